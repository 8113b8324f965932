// Form state, numbering and readiness of the quotation.
import {
	aNumero,
	hoy,
	pdfProforma,
	proponerNumero,
	totalesProforma,
	type DatosProforma,
	type ItemProforma,
	type TasasLegales
} from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import {
	CLAVE_PROFORMAS,
	guardarEnLista,
	leerEmisor,
	listarRegistros,
	type Emisor,
	type RegistrosPorClave
} from '$lib/store/almacen';
import type { PasoGuia } from '$lib/shell/tour';
import { conComa, cuenta, describir, generador, o, tal, texto } from '$lib/shell/descriptor';
import { tasasDeRegistro, tasasEn } from '$lib/shell/cifras.svelte';
import { emisorDePerfil, emisorVacio, guardarConEmisor } from './emisor';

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

/** The page's tour. */
export const GUIA_PROFORMA: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar una proforma paso a paso. Puedes salir cuando quieras.'
	},
	{
		anchor: 'emisor',
		side: 'right',
		align: 'start',
		titulo: 'Tus datos',
		texto: 'Tu nombre o razón social, RUC y logo. Se guardan para la próxima proforma.'
	},
	{ anchor: 'cliente', side: 'right', align: 'start', titulo: 'Cliente', texto: 'A quién va dirigida la proforma.' },
	{
		anchor: 'items',
		side: 'right',
		align: 'start',
		titulo: 'Ítems',
		texto: 'Agrega cada producto o servicio con su cantidad y precio. Usa "Agregar" para más filas.'
	},
	{
		anchor: 'firma',
		side: 'top',
		align: 'start',
		titulo: 'Firma',
		texto: 'Opcional: fírmala con el mouse o el dedo y saldrá en el PDF.'
	},
	{
		anchor: 'acciones',
		side: 'top',
		align: 'start',
		titulo: 'Listo',
		texto: 'Descarga el PDF, compártelo o guárdalo en tu equipo.'
	},
	{
		anchor: 'preview',
		side: 'left',
		align: 'start',
		titulo: 'Vista previa',
		texto: 'Así se ve mientras llenas. Es igual al PDF final.'
	}
];

const tasasProforma = (r: { tasas?: TasasLegales | null; fecha?: unknown }) => tasasDeRegistro(r, texto(r.fecha));

/** A stored quotation's total, with the VAT it was saved with. */
export const totalProforma = (r: RegistrosPorClave[typeof CLAVE_PROFORMAS]): number =>
	totalesProforma(r.items ?? [], !!r.conIva, tasasProforma(r).iva).total;

export const proforma = describir({
	ruta: '/proforma',
	clave: CLAVE_PROFORMAS,
	tituloGuardado: 'Proforma guardada',
	agenda: {
		partes: [
			{
				tipo: 'clientes',
				campos: { nombre: 'cliente.nombre', identificacion: 'cliente.identificacion', direccion: 'cliente.direccion' }
			}
		],
		filas: { lista: 'items', tipo: 'productos', campos: { nombre: 'descripcion', precio: 'precio' } }
	},
	// Read at opening and at every "Limpiar", so the proposal follows what is stored.
	inicial: () => formularioInicial(emisorDePerfil(leerEmisor()), numeroPropuesto(listarRegistros(CLAVE_PROFORMAS))),
	evaluar: estadoProforma,
	conservar: CONSERVAR_PROFORMA,
	// The VAT in force on the quotation's date, kept with it so a reprint adds up the same.
	fijar: (f) => ({ tasas: tasasEn(f.fecha) }),
	// The page's record keeps the logo for its PDF; the list gets it without.
	registro: tal<FormularioProforma & { id: string }>,
	guardar: guardarConEmisor<FormularioProforma & { id: string }>(guardarEnLista(CLAVE_PROFORMAS)),
	pdf: generador(CLAVE_PROFORMAS, 'proforma', pdfProforma, (r) => [r, tasasProforma(r).iva]),
	tarjeta: {
		titulo: (r) => o(r.cliente?.nombre, 'Sin cliente'),
		detalle: (r) => `${conComa(r.numero)}${texto(r.fecha)}, ${cuenta(r.items)} ítem(s)`,
		monto: totalProforma
	},
	renovar: ['fecha', 'numero'],
	guia: GUIA_PROFORMA
});
