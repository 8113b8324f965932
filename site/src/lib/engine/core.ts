// Core exports: legal rates, arithmetic, formats, words.
import { llamar } from './motor';
import type {
	CifrasAnio,
	CifrasEnFecha,
	ErrorCifra as ErrorCifraMotor,
	Json,
	TasasLegales
} from './registros.generados';

export type { CifrasAnio, CifrasEnFecha, Json, TasasLegales } from './registros.generados';

/** A value as number inputs deliver it: a number, or the raw text when it does not read as one. */
export type Numerico = number | string;

/**
 * T with the fields named in O given O's types: a narrower text, an optional field.
 * Only T's own fields may be named, so a field the engine renames stops compiling here.
 */
export type Con<T, O extends { [K in keyof O]: K extends keyof T ? unknown : never }> = Omit<T, keyof O> & O;

type CampoEntrada<V> = [Json] extends [V]
	? Numerico
	: V extends number
		? Numerico
		: V extends readonly (infer E)[]
			? E extends object
				? Entrada<E>[]
				: V
			: V;

/**
 * A record as a form holds it and hands it to the engine, which reads every field
 * leniently: amounts (and the JSON it keeps as typed) may still be the text being
 * typed, in the record and in its rows; a nested record stays as the engine writes
 * it. O refines fields as in `Con`.
 */
export type Entrada<T, O extends { [K in keyof O]: K extends keyof T ? unknown : never } = {}> = Con<
	{ [K in keyof T]: CampoEntrada<T[K]> },
	O
>;

let tasas: TasasLegales | null = null;

/** The newest built-in legal figures, read from the engine (once). Pages look figures up by date instead. */
export function tasasLegales(): TasasLegales {
	tasas ??= Object.freeze(llamar<TasasLegales>('tasasLegales'));
	return tasas;
}

/** A refused field of a year's figures, named as in `TasasLegales`. */
export type ErrorCifra = Con<ErrorCifraMotor, { campo: keyof TasasLegales }>;

/** Every year known, newest first: the built-in ones and the user's entered ones. */
export function cifrasLegales(propias: readonly TasasLegales[]): CifrasAnio[] {
	return llamar<CifrasAnio[]>('cifrasLegales', propias);
}

/** The figures in force on `fecha` (the document's date), or on `hoyDia` when `fecha` is not a date. */
export function tasasEnFecha(fecha: string, hoyDia: string, propias: readonly TasasLegales[]): CifrasEnFecha {
	return llamar<CifrasEnFecha>('tasasEnFecha', fecha, hoyDia, propias);
}

/** The refused fields of a year's figures as typed; empty when all are valid. */
export function validarCifras(cifras: Record<keyof TasasLegales, Numerico>): ErrorCifra[] {
	return llamar<ErrorCifra[]>('validarCifras', cifras);
}

/** Rounds to cents: halves toward +∞ on the double product x × 100 (2.675 → 2.68, 1.005 → 1). */
export function redondear2(x: number): number {
	return llamar<number>('redondear2', x);
}

/** Any value as a number; 0 for anything that is not one ("1,5", "abc", "", absent). Never NaN. */
export function aNumero(v: number | string | boolean | null | undefined): number {
	return llamar<number>('aNumero', v);
}

/** Shortest plain decimal of a number that is not money: 9.45, 15, 2.5. */
export function numeroCorto(x: number): string {
	return llamar<string>('numeroCorto', x);
}

/**
 * The amount in Spanish words: "mil doscientos treinta y cuatro con 56/100 dólares".
 * Negative amounts start with "menos"; from one billion (10^12) on the result is ""
 * (print it through `oVacio`). Non-numbers read as 0.
 */
export function montoEnLetras(x: Numerico): string {
	return llamar<string>('montoEnLetras', x);
}

/** "2026-07-08" → "8 de julio de 2026"; anything else comes back unchanged, absent gives "". */
export function fechaLarga(texto: string | null | undefined): string {
	return llamar<string>('fechaLarga', texto ?? null);
}

/** Money for PDFs and previews: "$ 1234.50", "$ -10.00"; non-numbers print "$ 0.00". */
export function dinero(x: Numerico): string {
	return llamar<string>('dinero', x);
}

/** Money on screen: "$1.234,50", "$0,00", "$-0,50". */
export function dineroPantalla(x: Numerico): string {
	return llamar<string>('dineroPantalla', x);
}

/** Room taken by stored data: "0 KB", "12 KB", "1,2 MB", "3,4 GB". */
export function tamanoDatos(bytes: number): string {
	return llamar<string>('tamanoDatos', bytes);
}

/** "Julio 2026" for (2026, 7); "" for a month outside 1..12. */
export function periodoMes(anio: number, mes: number): string {
	return llamar<string>('periodoMes', anio, mes);
}

let meses: readonly string[] | null = null;
let mesesTitulo: readonly string[] | null = null;

/** "enero" … "diciembre". */
export function nombresMes(): readonly string[] {
	meses ??= Object.freeze(llamar<string[]>('nombresMes'));
	return meses;
}

/** "Enero" … "Diciembre". */
export function nombresMesTitulo(): readonly string[] {
	mesesTitulo ??= Object.freeze(llamar<string[]>('nombresMesTitulo'));
	return mesesTitulo;
}

/** What an empty text field shows in previews and PDFs. */
export const VACIO = '—';

/** The text, or VACIO when it is empty or only blanks. */
export function oVacio(texto: string | null | undefined): string {
	return texto == null || texto.trim() === '' ? VACIO : texto;
}

const dos = (n: number) => String(n).padStart(2, '0');

/**
 * Today's local calendar date as YYYY-MM-DD: the one clock read (the engine has none).
 * Local, not UTC: in Ecuador the UTC date turns at 19:00, a day early for the user.
 */
export function hoy(ahora: Date = new Date()): string {
	return `${String(ahora.getFullYear()).padStart(4, '0')}-${dos(ahora.getMonth() + 1)}-${dos(ahora.getDate())}`;
}
