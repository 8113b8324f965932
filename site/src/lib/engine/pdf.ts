// PDF kit: the legal links and the maker's address, document file names, image sizes.
import { llamar, llamarPdf } from './motor';
import type * as Motor from './registros.generados';
import type { MedidasImagen } from './registros.generados';

export type { MedidasImagen } from './registros.generados';

/** The kit's sample page; every field may be left out. */
export type DatosMuestra = Partial<Motor.DatosMuestra>;

export type ModoPdf = 'descargar' | 'imprimir' | 'compartir';

export interface EnlacesPdf {
	webFabricante: string;
	enlaceCodigoTrabajo: string;
	enlaceLeyDiscapacidades: string;
	enlaceIess: string;
}

export type DocumentoPdf =
	| 'liquidacion'
	| 'actaFiniquito'
	| 'rolDePagos'
	| 'horasExtra'
	| 'proforma'
	| 'recibo'
	| 'contrato'
	| 'carta'
	| 'cartaCobro'
	| 'pagare'
	| 'catalogo'
	| 'caja'
	| 'qr'
	| 'hojaDeVida';

let enlaces: EnlacesPdf | null = null;
let nombres: Readonly<Record<DocumentoPdf, string>> | null = null;

/** The addresses the documents and pages link to (read once from the engine). */
export function enlacesPdf(): EnlacesPdf {
	enlaces ??= Object.freeze(llamar<EnlacesPdf>('enlacesPdf'));
	return enlaces;
}
/** Same record under the name the legal-reference panels use. */
export const enlacesLegales = enlacesPdf;
export const webFabricante = (): string => enlacesPdf().webFabricante;
export const enlaceCodigoTrabajo = (): string => enlacesPdf().enlaceCodigoTrabajo;
export const enlaceLeyDiscapacidades = (): string => enlacesPdf().enlaceLeyDiscapacidades;
export const enlaceIess = (): string => enlacesPdf().enlaceIess;

/** Every document's file name, e.g. `liquidacion` → "liquidacion-rendopak.pdf". */
export function nombresArchivoPdf(): Readonly<Record<DocumentoPdf, string>> {
	nombres ??= Object.freeze(llamar<Record<DocumentoPdf, string>>('nombresArchivoPdf'));
	return nombres;
}
/** One document's file name, from the same table. */
export function nombreArchivoPdf(documento: DocumentoPdf): string {
	return nombresArchivoPdf()[documento];
}

/** Natural size in pixels of a PNG or JPEG data URL, or null when it cannot be decoded. Never fails. */
export async function medidasImagen(dataUrl: string): Promise<MedidasImagen | null> {
	try {
		return llamar<MedidasImagen | null>('medidasImagen', dataUrl);
	} catch {
		return null;
	}
}

export function pdfMuestra(datos: DatosMuestra, imprimir = false): Uint8Array {
	return llamarPdf('pdfMuestra', [datos], imprimir);
}

/**
 * A signature PNG from the pad as a small palette PNG with the same strokes
 * ("" stays ""; anything that is not a one-ink drawing comes back unchanged).
 */
export function firmaCompacta(dataUrl: string): string {
	return llamar<string>('firmaCompacta', dataUrl);
}
