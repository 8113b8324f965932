// Cash book, quick calculators, price and margin, ID and tax-number validator, the agenda.
import { llamar, llamarPdf } from './motor';
import type { Entrada, Numerico } from './core';
import type * as Motor from './registros.generados';
import type {
	FilaImportada,
	GraficoCaja,
	MesCaja,
	PeriodoCaja,
	CuotaPrestamo,
	PasoValidacion,
	SeccionAgenda,
	PrecioVenta,
	Provincia,
	RepartoUtilidades,
	ResultadoIva,
	TotalesCaja
} from './registros.generados';

export type {
	FilaImportada,
	GraficoCaja,
	MesCaja,
	PeriodoCaja,
	CampoAgenda,
	ClienteAgenda,
	CuotaPrestamo,
	PasoValidacion,
	ProductoAgenda,
	SeccionAgenda,
	TrabajadorAgenda,
	PrecioVenta,
	Provincia,
	RepartoUtilidades,
	ResultadoIva,
	TotalesCaja
} from './registros.generados';

/** One cash-book entry, stored as typed; a `tipo` other than "ingreso" is an expense. */
export type Movimiento = Entrada<Motor.Movimiento>;

/** Income, expenses and balance of the entries, each rounded to cents. */
export function resumirCaja(movimientos: Movimiento[]): TotalesCaja {
	return llamar<TotalesCaja>('resumirCaja', movimientos);
}

/** The entries of a month (YYYY-MM; "" keeps all), latest date first, stable. */
export function movimientosDelMes(lista: Movimiento[], mes: string): Movimiento[] {
	// Only the month's entries cross into the engine (which keeps the same ones):
	// a cash book of years would otherwise be copied whole on every change.
	const delMes = mes === '' ? lista : lista.filter((m) => typeof m.fecha === 'string' && m.fecha.startsWith(mes));
	return llamar<Movimiento[]>('movimientosDelMes', delMes, mes);
}

export type TipoPeriodo = 'este-mes' | 'mes-anterior' | 'trimestre' | 'anio' | 'rango' | 'mes';

/** A period's dates, label and file key; "mes" reads the month from `desde`, "rango" both dates. */
export function periodoCaja(tipo: TipoPeriodo, hoy: string, desde: string, hasta: string): PeriodoCaja {
	return llamar<PeriodoCaja>('periodoCaja', tipo, hoy, desde, hasta);
}

/** The entries from `desde` to `hasta` (inclusive), latest date first, stable. */
export function movimientosDelPeriodo(lista: Movimiento[], desde: string, hasta: string): Movimiento[] {
	// Only the period's entries cross into the engine, as for a month.
	const dentro = lista.filter((m) => typeof m.fecha === 'string' && m.fecha.slice(0, 10) >= desde && m.fecha.slice(0, 10) <= hasta);
	return llamar<Movimiento[]>('movimientosDelPeriodo', dentro, desde, hasta);
}

/** Every month of the period with its totals. */
export function resumenMensual(movimientos: Movimiento[], desde: string, hasta: string): MesCaja[] {
	return llamar<MesCaja[]>('resumenMensual', movimientos, desde, hasta);
}

/** The monthly chart's shapes (bars, balance line, axis marks, month names). */
export function graficoCaja(meses: MesCaja[]): GraficoCaja {
	return llamar<GraficoCaja>('graficoCaja', meses);
}

/** "Marzo 2026" for "2026-03"; "" for "". */
export function etiquetaMes(mes: string): string {
	return llamar<string>('etiquetaMes', mes);
}

/** The CSV text of the entries, without the byte-order mark. */
export function csvCaja(movimientos: Movimiento[]): string {
	return llamar<string>('csvCaja', movimientos);
}

/** The entries as a spreadsheet (.xlsx), as a data URL; `periodo` names the period in the sheet. */
export function xlsxCaja(movimientos: Movimiento[], periodo: string): string {
	return llamar<string>('xlsxCaja', movimientos, periodo);
}

/** Each line of an imported CSV (the kit's or a spreadsheet's): its entry without id, or its reason; repeats marked. */
export function leerCsvCaja(texto: string, existentes: Movimiento[]): FilaCsvCaja[] {
	return llamar<FilaCsvCaja[]>('leerCsvCaja', texto, existentes);
}

/** An imported line, its entry typed as the book's (the amount is always a number). */
export type FilaCsvCaja = Omit<FilaImportada, 'movimiento'> & { movimiento: Movimiento & { monto: number } };

/** The statement of a period of months: the months' chart and summary first, then the entries. */
export function pdfCajaPeriodo(movimientos: Movimiento[], periodo: string, totales: TotalesCaja, meses: MesCaja[], imprimir = false): Uint8Array {
	return llamarPdf('pdfCajaPeriodo', [movimientos, periodo, totales, meses], imprimir);
}

export function pdfCaja(movimientos: Movimiento[], periodo: string, totales: TotalesCaja, imprimir = false): Uint8Array {
	return llamarPdf('pdfCaja', [movimientos, periodo, totales], imprimir);
}

export function decimoTercero(sueldo: Numerico, meses: Numerico): number {
	return llamar<number>('decimoTercero', sueldo, meses);
}

export function decimoCuarto(sbu: Numerico, meses: Numerico): number {
	return llamar<number>('decimoCuarto', sbu, meses);
}

export function calcularIva(monto: Numerico, tasa: Numerico, incluido: boolean): ResultadoIva {
	return llamar<ResultadoIva>('calcularIva', monto, tasa, incluido);
}

export function repartoUtilidades(utilidad: Numerico): RepartoUtilidades {
	return llamar<RepartoUtilidades>('repartoUtilidades', utilidad);
}

export function cuotaPrestamo(monto: Numerico, tasaAnual: Numerico, meses: Numerico): CuotaPrestamo {
	return llamar<CuotaPrestamo>('cuotaPrestamo', monto, tasaAnual, meses);
}

export type ModoPrecio = 'markup' | 'margen';

export function precioVenta(costo: Numerico, porcentaje: Numerico, modo: ModoPrecio | string, tasaIva: Numerico): PrecioVenta {
	return llamar<PrecioVenta>('precioVenta', costo, porcentaje, modo, tasaIva);
}

export function provinciasEcuador(): Provincia[] {
	return llamar<Provincia[]>('provinciasEcuador');
}

/** The province of the first two digits ("1" alone is Azuay); "" when none. */
export function provinciaDe(numero: string): string {
	return llamar<string>('provinciaDe', numero);
}

/** The taxpayer kind of a third digit; "No reconocido" for 7, 8 or no digit. */
export function tipoContribuyente(digito: string | number): string {
	return llamar<string>('tipoContribuyente', digito);
}

export function validarCedula(numero: string): boolean {
	return llamar<boolean>('validarCedula', numero);
}

/** A check digit 0–9, or −1 when none is possible. */
export function digitoModulo11(numero: string, pesos: number[]): number {
	return llamar<number>('digitoModulo11', numero, pesos);
}

export function validarRuc(numero: string): boolean {
	return llamar<boolean>('validarRuc', numero);
}

export type TipoNumero = 'cedula' | 'ruc';

/** The explained lines for the digits typed so far on the given tab. */
export function pasosValidacion(numero: string, tipo: TipoNumero): PasoValidacion[] {
	return llamar<PasoValidacion[]>('pasosValidacion', numero, tipo);
}

let secciones: readonly SeccionAgenda[] | null = null;

/** The agenda's kinds (clients, products, workers) with their fields and labels, in page order. */
export function seccionesAgenda(): readonly SeccionAgenda[] {
	secciones ??= Object.freeze(llamar<SeccionAgenda[]>('seccionesAgenda'));
	return secciones;
}

/** Why a C.I./RUC would not pass the validator; "" when empty or valid. A warning, never a refusal. */
export function avisoIdentificacion(numero: string): string {
	return llamar<string>('avisoIdentificacion', numero);
}
