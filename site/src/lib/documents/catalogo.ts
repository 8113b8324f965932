// Form state and readiness of the price list.
import { aNumero, hoy, type DatosCatalogo, type ProductoCatalogo } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { Emisor } from '$lib/store/almacen';
import { emisorVacio } from './emisor';

export const FALTANTE_CATALOGO = 'Pon el nombre del negocio y al menos un producto con precio.';
export const TITULO_CATALOGO = 'Lista de precios';

/** The form: the price list with the issuer's logo, which only the preview and the PDF get. */
export type FormularioCatalogo = Omit<DatosCatalogo, 'emisor'> & { emisor: Emisor };

/** "Limpiar" keeps the business (logo included) and the date; the title goes back to its default. */
export const CONSERVAR_CATALOGO = ['emisor', 'fecha'] as const satisfies readonly (keyof FormularioCatalogo)[];

export const productoNuevo = (): ProductoCatalogo => ({ nombre: '', descripcion: '', precio: 0 });

export function formularioInicial(emisor: Emisor = emisorVacio(), fecha: string = hoy()): FormularioCatalogo {
	return { titulo: TITULO_CATALOGO, emisor: { ...emisor }, items: [productoNuevo()], notas: '', fecha };
}

/** Ready with the business name and one product that has a name and a price above 0. */
export function estadoCatalogo(f: FormularioCatalogo): EstadoPagina {
	const listo = f.emisor.nombre.trim() !== '' && f.items.some((p) => p.nombre.trim() !== '' && aNumero(p.precio) > 0);
	return listo ? { listo } : { listo, faltante: FALTANTE_CATALOGO };
}
