// The business documents' saved records: the page's form at the moment of saving, plus its id.
import type {
	DatosCarta,
	DatosCatalogo,
	DatosCobro,
	DatosContrato,
	DatosPagare,
	DatosProforma,
	DatosRecibo
} from '$lib/engine/documents';
import type { EmisorSinLogo } from '$lib/store/almacen';

/** The quotation as stored: never with the logo. */
export type ProformaGuardada = Omit<DatosProforma, 'emisor'> & { emisor: EmisorSinLogo; id: string };

export type ReciboGuardado = DatosRecibo & { id: string };

export type CartaGuardada = DatosCarta & { id: string };

export type ContratoGuardado = DatosContrato & { id: string };

export type CobroGuardado = DatosCobro & { id: string };

export type PagareGuardado = DatosPagare & { id: string };

/** The price list as stored: never with the logo. */
export type CatalogoGuardado = Omit<DatosCatalogo, 'emisor'> & { emisor: EmisorSinLogo; id: string };
