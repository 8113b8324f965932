// A saved tool described once: its route, list, start values, ready rule, the
// fields "Limpiar" keeps, the document it draws and its history card. The page
// controller, the store and the history all read this, so a reprint is the same
// call as the page's own PDF.
import { aNumero, dineroPantalla } from '$lib/engine/core';
import type { DocumentoPdf } from '$lib/engine/pdf';
import type { AgendaDePagina } from '$lib/agenda/enlace';
import type { ClaveLista, RegistrosPorClave, Resultado } from '$lib/store/almacen';
import type { EstadoPagina } from './pagina.svelte';
import type { PasoGuia } from './tour';

/** The lists made by a tool page (the cash book, the legal figures and the agenda have their own pages). */
export type ClaveDocumento = Exclude<
	ClaveLista,
	'rendopak:movimientos' | 'rendopak:cifras' | 'rendopak:clientes' | 'rendopak:productos' | 'rendopak:trabajadores'
>;

/** A document drawn from a record: the file name key and the call, print flag last. */
export interface Generador<R> {
	documento: DocumentoPdf;
	generar: (registro: R, imprimir: boolean) => Uint8Array;
}

/** A generator's arguments before the print flag. */
export type ArgumentosPdf<G extends (...a: never[]) => Uint8Array> =
	Required<Parameters<G>> extends [...infer A, boolean] ? A : [];

/**
 * The engine generator and the arguments it takes from a record of the list; the
 * print flag is appended here once instead of by every caller.
 */
export function generador<K extends ClaveLista, G extends (...a: never[]) => Uint8Array>(
	_clave: K,
	documento: DocumentoPdf,
	pdf: G,
	argumentos: (registro: RegistrosPorClave[K]) => [...ArgumentosPdf<G>]
): Generador<RegistrosPorClave[K]> {
	const llamar = pdf as unknown as (...a: unknown[]) => Uint8Array;
	return { documento, generar: (registro, imprimir) => llamar(...argumentos(registro), imprimir) };
}

/** A stored record's card in the history. */
export interface Tarjeta<R> {
	titulo: (r: R) => string;
	detalle: (r: R) => string;
	/** The amount shown, for kinds that have one. */
	monto?: (r: R) => number;
}

/** A document started from another list's record: the button that starts it and the fields it fills. */
export interface Desde<O, F> {
	etiqueta: string;
	llenar: (origen: O) => Partial<F>;
}

/**
 * K is the list, F the form, E what the page derives from it and P the record the
 * page makes (the stored one, or more: the quotation's still carries the logo).
 */
export interface Descriptor<
	K extends ClaveDocumento,
	F extends object,
	E extends EstadoPagina = EstadoPagina,
	P extends RegistrosPorClave[K] = RegistrosPorClave[K]
> {
	/** The page's route, as the catalogue of tools has it. */
	ruta: string;
	/** The list its records are saved to. */
	clave: K;
	/** Title of the success toast, such as "Recibo guardado". */
	tituloGuardado: string;
	/** The start values (a fresh object each call). */
	inicial: () => F;
	/** Ready rule, hint, result or preview: recomputed on every change of the form. */
	evaluar: (form: F) => E;
	/** Fields "Limpiar" leaves as they are (the issuer's data, the date…). */
	conservar?: readonly (keyof F)[];
	/** What the record keeps beside the form: the legal figures its amounts were computed with. */
	fijar?: (form: F) => Partial<F>;
	/** The parties and rows the agenda fills, and offers to keep after "Guardar". */
	agenda?: AgendaDePagina;
	/** The record the document and the list are made of, from the form with its id. */
	registro: (form: F & { id: string }) => P;
	/** Saving when it is more than adding to the list (the issuer's profile first, the logo left out). */
	guardar?: (registro: P) => Promise<Resultado>;
	pdf: Generador<RegistrosPorClave[K]>;
	tarjeta: Tarjeta<RegistrosPorClave[K]>;
	/** A stored record's fields the form holds otherwise ("Abrir"); the rest are taken as stored. */
	abrir?: (registro: RegistrosPorClave[K]) => Partial<F>;
	/** Fields "Duplicar" takes from the start values instead: the document's date, its next number. */
	renovar?: readonly (keyof F)[];
	/** Records of other lists this tool starts a document from ("Crear recibo" on a quotation). */
	desde?: { [O in ClaveDocumento]?: Desde<RegistrosPorClave[O], F> };
	/** The page's tour. */
	guia: PasoGuia[];
}

/** A descriptor seen from outside its page: the form's own types no longer matter. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type DescriptorDe<K extends ClaveDocumento> = Descriptor<K, any, any, any>;

/** Checks a descriptor against its form's types where it is written. */
export const describir = <
	K extends ClaveDocumento,
	F extends object,
	E extends EstadoPagina,
	P extends RegistrosPorClave[K] = RegistrosPorClave[K]
>(
	d: Descriptor<K, F, E, P>
): Descriptor<K, F, E, P> => d;

/** The form with its id is already the record. */
export const tal = <R>(r: R): R => r;

// Card helpers: records written by another hand may lack fields, which read as empty.
export const texto = (v: unknown): string =>
	typeof v === 'string' ? v : v === undefined || v === null ? '' : String(v);
export const cuenta = (v: unknown): number => (Array.isArray(v) ? v.length : 0);
export const conComa = (v: unknown): string => (texto(v) !== '' ? `${texto(v)}, ` : '');
export const o = (v: unknown, si: string): string => (texto(v) !== '' ? texto(v) : si);
export const dinero = (v: unknown): string => dineroPantalla(aNumero(v as number | string));
