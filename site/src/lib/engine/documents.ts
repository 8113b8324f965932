// Business documents: quotation and price list.
import { llamar, llamarPdf } from './motor';
import type { Numerico } from './core';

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
}

export interface TotalesProforma {
	subtotal: number;
	iva: number;
	total: number;
	/** The rate used, percent. */
	tasaIva: number;
}

/** Subtotal of the unrounded line amounts, VAT on the rounded subtotal, total. */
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
