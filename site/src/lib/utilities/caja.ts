// Cash-book page: the entry form, when an entry may be added, the entry as stored,
// and the CSV file (the text is the engine's; the file adds the byte-order mark).
import { aNumero, hoy, type Movimiento, type Numerico } from '$lib/engine';
import { crearIdDocumento } from '$lib/shell/documento';
import { descargar } from '$lib/pdf/entregar';

export type TipoMovimiento = 'ingreso' | 'gasto';

export interface FormularioMovimiento {
	tipo: TipoMovimiento;
	fecha: string;
	concepto: string;
	/** What the number field delivers: a number, or the raw text. */
	monto: Numerico;
}

export function formularioInicial(fecha: string = hoy()): FormularioMovimiento {
	return { tipo: 'ingreso', fecha, concepto: '', monto: 0 };
}

/** The month (YYYY-MM) of a date, the month the page opens on. */
export const mesDe = (fecha: string): string => fecha.slice(0, 7);

/** An entry needs a concept with something in it, an amount above 0 and a date. */
export function puedeAgregar(f: FormularioMovimiento): boolean {
	return f.concepto.trim() !== '' && aNumero(f.monto) > 0 && f.fecha !== '';
}

/** A fresh id per entry: a random UUID, or the clock in milliseconds where there is none. */
export function nuevoId(fuentes?: Parameters<typeof crearIdDocumento>[0]): string {
	return crearIdDocumento(fuentes).asegurar();
}

/** The entry as stored, fields in order; the concept as typed, the amount as a number. */
export function nuevoMovimiento(f: FormularioMovimiento, id: string = nuevoId()): Movimiento {
	const monto = typeof f.monto === 'number' ? f.monto : aNumero(f.monto);
	return { tipo: f.tipo, fecha: f.fecha, concepto: f.concepto, monto, id };
}

/** After adding: kind and date stay, so several entries of a day go in a row. */
export function formularioTrasAgregar(f: FormularioMovimiento): FormularioMovimiento {
	return { ...f, concepto: '', monto: 0 };
}

export const TIPO_CSV = 'text/csv;charset=utf-8';

/** "caja-2026-03.csv"; "caja-.csv" when the month field is empty. */
export const nombreCsv = (mes: string): string => `caja-${mes}.csv`;

/** The file: a UTF-8 byte-order mark (so spreadsheets read the accents) and the text. */
export function archivoCsv(texto: string): Blob {
	return new Blob(['\uFEFF', texto], { type: TIPO_CSV });
}

// The address stays alive long enough for the download to read it.
const REVOCAR_MS = 60_000;

export function descargarCsv(texto: string, mes: string): void {
	const url = URL.createObjectURL(archivoCsv(texto));
	const a = document.createElement('a');
	a.href = url;
	a.download = nombreCsv(mes);
	a.rel = 'noopener';
	a.style.display = 'none';
	document.body.appendChild(a);
	a.click();
	a.remove();
	setTimeout(() => URL.revokeObjectURL(url), REVOCAR_MS);
}

/** "caja-2026-03.xlsx" */
export const nombreXlsx = (periodo: string): string => `caja-${periodo}.xlsx`;

/** The bytes of the engine's base64 data URL. */
export function bytesDataUrl(url: string): Uint8Array<ArrayBuffer> {
	const b = atob(url.slice(url.indexOf(',') + 1));
	const bytes = new Uint8Array(b.length);
	for (let i = 0; i < b.length; i++) bytes[i] = b.charCodeAt(i);
	return bytes;
}

export function descargarXlsx(dataUrl: string, periodo: string): void {
	const tipo = dataUrl.slice(5, dataUrl.indexOf(';'));
	descargar(new Blob([bytesDataUrl(dataUrl)], { type: tipo }), nombreXlsx(periodo));
}
