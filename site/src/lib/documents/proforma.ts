// Form state, numbering and readiness of the quotation.
import { aNumero, hoy, proponerNumero, type DatosProforma, type ItemProforma } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { Emisor } from '$lib/store/almacen';
import { emisorVacio } from './emisor';

export const FALTANTE_PROFORMA = 'Pon el nombre de tu negocio y al menos un ítem con precio.';
export const PREFIJO_PROFORMA = 'P-';

/** The form: the quotation with the issuer's logo, which only the preview and the PDF get. */
export type FormularioProforma = Omit<DatosProforma, 'emisor'> & { emisor: Emisor };

/** "Limpiar" keeps the issuer (logo included) and the date. */
export const CONSERVAR_PROFORMA = ['emisor', 'fecha'] as const satisfies readonly (keyof FormularioProforma)[];

export const itemNuevo = (): ItemProforma => ({ descripcion: '', cantidad: 1, precio: 0 });

export function formularioInicial(emisor: Emisor = emisorVacio(), numero = '', fecha: string = hoy()): FormularioProforma {
	return {
		fecha,
		numero,
		notas: '',
		emisor: { ...emisor },
		cliente: { nombre: '', identificacion: '', direccion: '' },
		items: [itemNuevo()],
		conIva: true,
		firma: ''
	};
}

/** The next number after the highest one stored, so a deleted quotation's number never comes back. */
export function numeroPropuesto(guardadas: readonly { numero?: unknown }[]): string {
	const usados = guardadas.flatMap((g) => (typeof g.numero === 'string' ? [g.numero] : []));
	return proponerNumero(PREFIJO_PROFORMA, usados);
}

/** Ready with the issuer's name and one row that has a description and a price above 0. */
export function estadoProforma(f: FormularioProforma): EstadoPagina {
	const listo =
		f.emisor.nombre.trim() !== '' && f.items.some((i) => i.descripcion.trim() !== '' && aNumero(i.precio) > 0);
	return listo ? { listo } : { listo, faltante: FALTANTE_PROFORMA };
}
