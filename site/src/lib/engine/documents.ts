// Business documents: quotation and price list.
import { llamar, llamarPdf } from './motor';
import type { Entrada, Numerico } from './core';
import type * as Motor from './registros.generados';
import type { MontoDocumento, Opcion, TextoContrato, TipoContrato, TotalesProforma } from './registros.generados';

export type {
	CampoContrato,
	ClausulaContrato,
	ClienteProforma,
	MontoDocumento,
	ParteContrato,
	TextoContrato,
	TipoContrato,
	TotalesProforma
} from './registros.generados';

/** The issuer as the documents print it; `logo` travels only to the preview and the PDF, stored records never hold it. */
export type EmisorDocumento = Entrada<Motor.EmisorDocumento, { logo?: string }>;
export type ItemProforma = Entrada<Motor.ItemProforma>;
export type DatosProforma = Entrada<Motor.DatosProforma, { emisor: EmisorDocumento }>;
export type ProductoCatalogo = Entrada<Motor.ProductoCatalogo>;
export type DatosCatalogo = Entrada<Motor.DatosCatalogo, { emisor: EmisorDocumento }>;
export type DatosRecibo = Entrada<Motor.DatosRecibo>;
export type DatosCobro = Entrada<Motor.DatosCobro>;
export type DatosPagare = Entrada<Motor.DatosPagare>;
/** `extra`: the kind's data fields by key, as typed. */
export type DatosContrato = Entrada<Motor.DatosContrato, { extra: Record<string, Numerico> }>;
export type DatosCarta = Entrada<Motor.DatosCarta>;

/** Rounded line amounts, their sum as subtotal, VAT on the subtotal, total. */
export function totalesProforma(items: readonly ItemProforma[], conIva: boolean, tasaIva: number): TotalesProforma {
	return llamar<TotalesProforma>('totalesProforma', items, conIva, tasaIva);
}

/** The quotation's PDF with this VAT rate; rows flow onto further pages. */
export function pdfProforma(proforma: DatosProforma, tasaIva: number, imprimir = false): Uint8Array {
	return llamarPdf('pdfProforma', [proforma, tasaIva], imprimir);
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

/** The quotation's lines under the issuer's name ("RUC/CI: …", address, "Tel: …"), the blank ones left out. */
export function lineasEmisor(emisor: EmisorDocumento): string[] {
	return llamar<string[]>('lineasEmisor', emisor);
}

/** The price list's contact (phone, e-mail, address), the blank ones left out. */
export function contactoEmisor(emisor: EmisorDocumento): string[] {
	return llamar<string[]>('contactoEmisor', emisor);
}

export function montoDocumento(monto: Numerico): MontoDocumento {
	return llamar<MontoDocumento>('montoDocumento', monto);
}

/** "{ciudad or —}, {fecha in long form}"; only the place and its comma without a date. */
export function lugarYFecha(ciudad: string, fecha: string): string {
	return llamar<string>('lugarYFecha', ciudad, fecha);
}

/** "Recibí de … la cantidad de $ 120.00 (ciento veinte con 00/100 dólares)" */
export function fraseRecibo(recibo: DatosRecibo): string {
	return llamar<string>('fraseRecibo', recibo);
}

/** "Por concepto de: …" */
export function conceptoRecibo(recibo: DatosRecibo): string {
	return llamar<string>('conceptoRecibo', recibo);
}

/** "Pago de la proforma P-0102" */
export function conceptoPagoProforma(numero: string): string {
	return llamar<string>('conceptoPagoProforma', numero);
}

/** The papers a receipt prints on, for the select: A4 and the till rolls. */
export function formatosRecibo(): Opcion[] {
	return llamar<Opcion[]>('formatosRecibo');
}

/** `formato` is one of formatosRecibo()'s values; any other is A4. */
export function pdfRecibo(recibo: DatosRecibo, formato: string, imprimir = false): Uint8Array {
	return llamarPdf('pdfRecibo', [recibo, formato], imprimir);
}

export function tituloCobro(cobro: DatosCobro): string {
	return llamar<string>('tituloCobro', cobro);
}

/** The letter's three body paragraphs in its tone. */
export function parrafosCobro(cobro: DatosCobro): string[] {
	return llamar<string[]>('parrafosCobro', cobro);
}

/** The tones for the select, in order, with their labels. */
export function tonosCobro(): Opcion[] {
	return llamar<Opcion[]>('tonosCobro');
}

export function pdfCobro(cobro: DatosCobro, imprimir = false): Uint8Array {
	return llamarPdf('pdfCobro', [cobro], imprimir);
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

export function tituloCarta(carta: DatosCarta): string {
	return llamar<string>('tituloCarta', carta);
}

export function parrafosCarta(carta: DatosCarta): string[] {
	return llamar<string[]>('parrafosCarta', carta);
}

/** The letter kinds for the select, in order, with their labels. */
export function tiposCarta(): Opcion[] {
	return llamar<Opcion[]>('tiposCarta');
}

export function pdfCarta(carta: DatosCarta, imprimir = false): Uint8Array {
	return llamarPdf('pdfCarta', [carta], imprimir);
}
