// The history page's pure parts: a card per stored record, the PDF each record
// produces again, the backup file name and what a restore would replace.
import { dineroPantalla, hoy, type DocumentoPdf } from '$lib/engine';
import { cuenta, type ClaveDocumento } from './descriptor';
import { CLAVES_DOCUMENTOS, DESCRIPTORES } from './descriptores';
import { clavesListas, examinarRespaldo, nombresClaves, type ClaveLista, type RegistrosPorClave } from '$lib/store/almacen';

/** The listed kinds, in page order: every saved tool (the cash book has its own page). */
export const CLAVES_HISTORIAL = CLAVES_DOCUMENTOS;

export type ClaveHistorial = ClaveDocumento;

export interface Tarjeta {
	titulo: string;
	detalle: string;
	/** On-screen money, or null for kinds without an amount (or when it cannot be computed). */
	monto: string | null;
}

export interface Reimpresion {
	documento: DocumentoPdf;
	generar: (imprimir: boolean) => Uint8Array;
}

type Registro<K extends ClaveHistorial> = RegistrosPorClave[K];

/** The section heading of a kind. */
export const encabezado = (clave: ClaveHistorial): string => nombresClaves[clave];

/** A record's card. */
export function tarjeta<K extends ClaveHistorial>(clave: K, r: Registro<K>): Tarjeta {
	const t = DESCRIPTORES[clave].tarjeta;
	let monto: string | null = null;
	if (t.monto) {
		try {
			monto = dineroPantalla(t.monto(r));
		} catch {
			// Data the engine refuses (an absurd salary) shows no amount; the PDF says why.
		}
	}
	return { titulo: t.titulo(r), detalle: t.detalle(r), monto };
}

/**
 * The document a record produces again: the page's own generator. Amounts that
 * depend on the legal figures use those the record was saved with, or for older
 * records those in force on its own date, so a reprint equals the original.
 */
export function reimpresion<K extends ClaveHistorial>(clave: K, r: Registro<K>): Reimpresion {
	const pdf = DESCRIPTORES[clave].pdf;
	return { documento: pdf.documento, generar: (imprimir) => pdf.generar(r, imprimir) };
}

/** The backup file's name, with the user's calendar date (in Ecuador the UTC date turns at 19:00). */
export function nombreRespaldo(ahora: Date = new Date()): string {
	return `rendopak-respaldo-${hoy(ahora)}.json`;
}

/** Files above the store's limit are refused before being read. */
export { TOPE_RESPALDO_BYTES } from '$lib/store/almacen';

export interface Reemplazo {
	clave: ClaveLista;
	nombre: string;
	guardados: number;
	enArchivo: number;
}

export type Examen = { valido: false } | { valido: true; reemplazos: Reemplazo[] };

/**
 * What restoring `texto` would do: invalid when it is not a backup or holds none of
 * the known keys; otherwise the lists it would replace that hold records now.
 */
export function examinar(texto: string, guardados: (clave: ClaveLista) => number): Examen {
	const valores = examinarRespaldo(texto);
	if (valores === null || Object.keys(valores).length === 0) return { valido: false };
	const reemplazos: Reemplazo[] = [];
	for (const clave of clavesListas) {
		if (!Object.hasOwn(valores, clave)) continue;
		const n = guardados(clave);
		if (n > 0) reemplazos.push({ clave, nombre: nombresClaves[clave], guardados: n, enArchivo: cuenta(valores[clave]) });
	}
	return { valido: true, reemplazos };
}

/** `lista` with `registro` back at `posicion` (or at the end), unless a record with its id is there again. */
export function conRegistroDeVuelta<T extends { id?: unknown }>(lista: readonly T[], registro: T, posicion: number): T[] {
	if (lista.some((r) => r.id === registro.id)) return [...lista];
	const copia = [...lista];
	copia.splice(Math.min(posicion, copia.length), 0, registro);
	return copia;
}
