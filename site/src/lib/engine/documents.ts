// Business documents: quotation and price list.
import { llamar, llamarPdf } from './motor';
import type { Numerico, TasasLegales } from './core';

/**
 * The issuer as the documents print it. `logo` (an image data URL) travels only
 * to the preview and the PDF; stored records never hold it.
 */
export interface EmisorDocumento {
	nombre: string;
	ruc: string;
	direccion: string;
	telefono: string;
	email: string;
	logo?: string;
}

export interface ClienteProforma {
	nombre: string;
	identificacion: string;
	direccion: string;
}

/** One row; `cantidad` and `precio` as typed ("" once the field is cleared). */
export interface ItemProforma {
	descripcion: string;
	cantidad: Numerico;
	precio: Numerico;
}

export interface DatosProforma {
	fecha: string;
	numero: string;
	notas: string;
	emisor: EmisorDocumento;
	cliente: ClienteProforma;
	items: ItemProforma[];
	conIva: boolean;
	firma: string;
	/** The figures a saved quotation was computed with (its VAT); older records have none. */
	tasas?: TasasLegales;
}

export interface TotalesProforma {
	/** Each row's amount, rounded to cents, in the order of the rows. */
	importes: number[];
	subtotal: number;
	iva: number;
	total: number;
	/** The rate used, percent. */
	tasaIva: number;
}

/** Rounded line amounts, their sum as subtotal, VAT on the subtotal, total. */
export function totalesProforma(items: readonly ItemProforma[], conIva: boolean, tasaIva: number): TotalesProforma {
	return llamar<TotalesProforma>('totalesProforma', items, conIva, tasaIva);
}

/** The quotation's PDF with this VAT rate; rows flow onto further pages. */
export function pdfProforma(proforma: DatosProforma, tasaIva: number, imprimir = false): Uint8Array {
	return llamarPdf('pdfProforma', [proforma, tasaIva], imprimir);
}

export interface ProductoCatalogo {
	nombre: string;
	descripcion: string;
	precio: Numerico;
}

export interface DatosCatalogo {
	titulo: string;
	emisor: EmisorDocumento;
	items: ProductoCatalogo[];
	notas: string;
	fecha: string;
}

export function pdfCatalogo(catalogo: DatosCatalogo, imprimir = false): Uint8Array {
	return llamarPdf('pdfCatalogo', [catalogo], imprimir);
}

/**
 * The next document number: the prefix and one more than the highest number
 * already used with it, four digits at least ("P-0001", "P-0102").
 */
export function proponerNumero(prefijo: string, usados: readonly string[]): string {
	return llamar<string>('proponerNumero', prefijo, usados);
}

/**
 * An amount as the documents state it: rounded once to the cent, and the figures
 * and the words both taken from that one value. `letras` is "" beyond what can be
 * written out exactly (documents then print "—").
 */
export interface MontoDocumento {
	valor: number;
	/** "$ 120.00" */
	cifras: string;
	/** "ciento veinte con 00/100 dólares" */
	letras: string;
}

export function montoDocumento(monto: Numerico): MontoDocumento {
	return llamar<MontoDocumento>('montoDocumento', monto);
}

/** "{ciudad or —}, {fecha in long form}"; only the place and its comma without a date. */
export function lugarYFecha(ciudad: string, fecha: string): string {
	return llamar<string>('lugarYFecha', ciudad, fecha);
}

export interface DatosRecibo {
	emisor: string;
	recibiDe: string;
	monto: Numerico;
	concepto: string;
	fecha: string;
	firma: string;
}

/** "Recibí de … la cantidad de $ 120.00 (ciento veinte con 00/100 dólares)" */
export function fraseRecibo(recibo: DatosRecibo): string {
	return llamar<string>('fraseRecibo', recibo);
}

/** "Por concepto de: …" */
export function conceptoRecibo(recibo: DatosRecibo): string {
	return llamar<string>('conceptoRecibo', recibo);
}

export function pdfRecibo(recibo: DatosRecibo, imprimir = false): Uint8Array {
	return llamarPdf('pdfRecibo', [recibo], imprimir);
}

export interface DatosCobro {
	acreedor: string;
	deudor: string;
	monto: Numerico;
	concepto: string;
	fechaVencimiento: string;
	ciudad: string;
	fecha: string;
	/** "cordial" or "firme"; anything else reads as cordial. */
	tono: string;
	firma: string;
}

export function tituloCobro(cobro: DatosCobro): string {
	return llamar<string>('tituloCobro', cobro);
}

/** The letter's three body paragraphs in its tone. */
export function parrafosCobro(cobro: DatosCobro): string[] {
	return llamar<string[]>('parrafosCobro', cobro);
}

/** The tones for the select, in order, with their labels. */
export function tonosCobro(): { valor: string; etiqueta: string }[] {
	return llamar<{ valor: string; etiqueta: string }[]>('tonosCobro');
}

export function pdfCobro(cobro: DatosCobro, imprimir = false): Uint8Array {
	return llamarPdf('pdfCobro', [cobro], imprimir);
}

export interface DatosPagare {
	numero: string;
	deudor: string;
	cedulaDeudor: string;
	acreedor: string;
	monto: Numerico;
	fechaEmision: string;
	fechaVencimiento: string;
	ciudad: string;
	lugarPago: string;
	interes: Numerico;
	firma: string;
}

/**
 * The note's body paragraphs (three, or four with interest). Pass
 * `montoDocumento(pagare.monto).letras` so the words state the figures' amount.
 */
export function parrafosPagare(pagare: DatosPagare, letras: string): string[] {
	return llamar<string[]>('parrafosPagare', pagare, letras);
}

export function pdfPagare(pagare: DatosPagare, imprimir = false): Uint8Array {
	return llamarPdf('pdfPagare', [pagare], imprimir);
}

/** One data field of a contract kind; `tipo` only where the input is not plain text. */
export interface CampoContrato {
	key: string;
	label: string;
	tipo?: 'number' | 'date';
}

export interface TipoContrato {
	id: string;
	/** The kind button's text: "Trabajo", … */
	label: string;
	titulo: string;
	rolA: string;
	rolB: string;
	/** How the text names each party, with the article that agrees: "EL EMPLEADOR", "LA PARTE RECEPTORA". */
	denominacionA: string;
	denominacionB: string;
	/** The role on the form: "Empleador", "Parte divulgante". */
	etiquetaA: string;
	etiquetaB: string;
	campos: CampoContrato[];
}

export interface ParteContrato {
	nombre: string;
	/** The party's C.I./RUC number. */
	id: string;
}

export interface DatosContrato {
	tipo: string;
	parteA: ParteContrato;
	parteB: ParteContrato;
	ciudad: string;
	fecha: string;
	/** The kind's data fields by key; values of other kinds stay without effect. */
	extra: Record<string, Numerico>;
	firmaA: string;
	firmaB: string;
}

export interface TextoContrato {
	titulo: string;
	comparecientes: string;
	clausulas: { t: string; d: string }[];
	cierre: string;
}

let tipos: readonly TipoContrato[] | null = null;

/** The four kinds in button order, with their fields (read once). */
export function tiposContrato(): readonly TipoContrato[] {
	tipos ??= Object.freeze(llamar<TipoContrato[]>('tiposContrato'));
	return tipos;
}

export function ordinalesClausula(): string[] {
	return llamar<string[]>('ordinalesClausula');
}

/** The kind with this id, or the employment contract when none matches. */
export function tipoContrato(id: string): TipoContrato {
	return llamar<TipoContrato>('tipoContrato', id);
}

/** The whole text the preview and the PDF render. */
export function textoContrato(contrato: DatosContrato): TextoContrato {
	return llamar<TextoContrato>('textoContrato', contrato);
}

export function pdfContrato(contrato: DatosContrato, imprimir = false): Uint8Array {
	return llamarPdf('pdfContrato', [contrato], imprimir);
}

export interface DatosCarta {
	/** "renuncia" or "desahucio". */
	tipo: string;
	trabajador: string;
	cedula: string;
	cargo: string;
	empresa: string;
	representante: string;
	ciudad: string;
	fecha: string;
	ultimoDia: string;
	motivo: string;
	/** A record without it counts as true. */
	agradecimiento: boolean;
	firma: string;
}

export function tituloCarta(carta: DatosCarta): string {
	return llamar<string>('tituloCarta', carta);
}

export function parrafosCarta(carta: DatosCarta): string[] {
	return llamar<string[]>('parrafosCarta', carta);
}

/** The letter kinds for the select, in order, with their labels. */
export function tiposCarta(): { valor: string; etiqueta: string }[] {
	return llamar<{ valor: string; etiqueta: string }[]>('tiposCarta');
}

export function pdfCarta(carta: DatosCarta, imprimir = false): Uint8Array {
	return llamarPdf('pdfCarta', [carta], imprimir);
}
