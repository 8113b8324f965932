// Form state and readiness of the price list.
import { aNumero, hoy, pdfCatalogo, type DatosCatalogo, type ProductoCatalogo } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import { CLAVE_CATALOGOS, guardarEnLista, leerEmisor, type Emisor } from '$lib/store/almacen';
import type { PasoGuia } from '$lib/shell/tour';
import { cuenta, describir, generador, o, tal, texto } from '$lib/shell/descriptor';
import { emisorDePerfil, emisorVacio, guardarConEmisor } from './emisor';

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

/** The page's tour. */
export const GUIA_CATALOGO: PasoGuia[] = [
	{ titulo: 'Guía rápida', texto: 'Te muestro cómo armar tu catálogo. Puedes salir cuando quieras.' },
	{
		anchor: 'negocio',
		side: 'right',
		align: 'start',
		titulo: 'Tu negocio',
		texto: 'Nombre, logo y contacto. Se guardan para la próxima.'
	},
	{
		anchor: 'productos',
		side: 'right',
		align: 'start',
		titulo: 'Productos',
		texto: 'Agrega cada producto con su precio y una descripción corta.'
	},
	{ anchor: 'acciones', side: 'top', align: 'start', titulo: 'Listo', texto: 'Descarga el PDF o compártelo por WhatsApp.' },
	{ anchor: 'preview', side: 'left', align: 'start', titulo: 'Vista previa', texto: 'Tu catálogo en vivo, igual al PDF final.' }
];

export const catalogo = describir({
	ruta: '/catalogo',
	clave: CLAVE_CATALOGOS,
	tituloGuardado: 'Catálogo guardado',
	agenda: { filas: { lista: 'items', tipo: 'productos', campos: { nombre: 'nombre', descripcion: 'descripcion', precio: 'precio' } } },
	inicial: () => formularioInicial(emisorDePerfil(leerEmisor())),
	evaluar: estadoCatalogo,
	conservar: CONSERVAR_CATALOGO,
	// The page's record keeps the logo for its PDF; the list gets it without.
	registro: tal<FormularioCatalogo & { id: string }>,
	guardar: guardarConEmisor<FormularioCatalogo & { id: string }>(guardarEnLista(CLAVE_CATALOGOS)),
	pdf: generador(CLAVE_CATALOGOS, 'catalogo', pdfCatalogo, (r) => [r]),
	tarjeta: {
		titulo: (r) => o(r.titulo, 'Catálogo'),
		detalle: (r) => `${texto(r.emisor?.nombre)}, ${cuenta(r.items)} producto(s)`
	},
	renovar: ['fecha'],
	guia: GUIA_CATALOGO
});
