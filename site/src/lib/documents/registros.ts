// The business documents' saved records: the page's form at the moment of saving, plus its id.
import type {
	DatosCatalogo,
	DatosCobro,
	DatosPagare,
	DatosProforma,
	DatosRecibo
} from '$lib/engine/documents';
import type { Cantidad } from '$lib/engine/labour';
import type { EmisorSinLogo } from '$lib/store/almacen';

/** The quotation as stored: never with the logo. */
export type ProformaGuardada = Omit<DatosProforma, 'emisor'> & { emisor: EmisorSinLogo; id: string };

export type ReciboGuardado = DatosRecibo & { id: string };

export interface CartaGuardada {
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
	agradecimiento: boolean;
	firma: string;
	id: string;
}

export interface ContratoGuardado {
	tipo: string;
	/** `id` here is the party's identification number, not a record id. */
	parteA: { nombre: string; id: string };
	parteB: { nombre: string; id: string };
	ciudad: string;
	fecha: string;
	extra: Record<string, Cantidad>;
	firmaA: string;
	firmaB: string;
	id: string;
}

export type CobroGuardado = DatosCobro & { id: string };

export type PagareGuardado = DatosPagare & { id: string };

/** The price list as stored: never with the logo. */
export type CatalogoGuardado = Omit<DatosCatalogo, 'emisor'> & { emisor: EmisorSinLogo; id: string };
