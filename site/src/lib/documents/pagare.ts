// Form state, numbering and readiness of the promissory note.
import { aNumero, hoy, montoDocumento, pdfPagare, proponerNumero, type DatosPagare } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { conComa, describir, generador, o, tal } from '$lib/shell/descriptor';
import { CLAVE_PAGARES, leerEmisor, listarRegistros } from '$lib/store/almacen';
import { nombreDelPerfil } from './perfil';

export const FALTANTE_PAGARE = 'Pon el deudor, el acreedor y el monto.';
export const PREFIJO_PAGARE = 'PG-';

/** "Limpiar" keeps the creditor, the issue date and the city; the number is proposed again. */
export const CONSERVAR_PAGARE = ['acreedor', 'fechaEmision', 'ciudad'] as const satisfies readonly (keyof DatosPagare)[];

export function formularioInicial(acreedor = '', numero = '', fechaEmision: string = hoy()): DatosPagare {
	return {
		numero,
		deudor: '',
		cedulaDeudor: '',
		acreedor,
		monto: 0,
		fechaEmision,
		fechaVencimiento: '',
		ciudad: '',
		lugarPago: '',
		interes: 0,
		firma: ''
	};
}

/** The next number after the highest one stored, so a deleted note's number never comes back. */
export function numeroPropuesto(guardados: readonly { numero?: unknown }[]): string {
	const usados = guardados.flatMap((g) => (typeof g.numero === 'string' ? [g.numero] : []));
	return proponerNumero(PREFIJO_PAGARE, usados);
}

const lleno = (s: string) => s.trim() !== '';

/** Ready with debtor, creditor and an amount above 0 once rounded to the cent. */
export function estadoPagare(f: DatosPagare): EstadoPagina {
	const listo = lleno(f.deudor) && lleno(f.acreedor) && montoDocumento(f.monto).valor > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_PAGARE };
}

/** The page's tour. */
export const GUIA_PAGARE: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar tu pagaré. Puedes salir cuando quieras.'
	},
	{
		anchor: 'datos',
		side: 'right',
		align: 'start',
		titulo: 'Datos del pagaré',
		texto: 'Quién debe (deudor), a la orden de quién (acreedor), el monto y las fechas.'
	},
	{
		anchor: 'acciones',
		side: 'top',
		align: 'start',
		titulo: 'Listo',
		texto: 'Descarga el PDF, compártelo o guárdalo.'
	},
	{
		anchor: 'preview',
		side: 'left',
		align: 'start',
		titulo: 'Vista previa',
		texto: 'El pagaré se arma en vivo, con el monto en letras. Es igual al PDF final.'
	}
];

export const pagare = describir({
	ruta: '/pagare',
	clave: CLAVE_PAGARES,
	tituloGuardado: 'Pagaré guardado',
	agenda: { partes: [{ tipo: 'clientes', campos: { nombre: 'deudor', identificacion: 'cedulaDeudor' } }] },
	// Read at opening and at every "Limpiar", so the proposal follows what is stored.
	inicial: () => formularioInicial(nombreDelPerfil(leerEmisor()), numeroPropuesto(listarRegistros(CLAVE_PAGARES))),
	evaluar: estadoPagare,
	conservar: CONSERVAR_PAGARE,
	registro: tal,
	pdf: generador(CLAVE_PAGARES, 'pagare', pdfPagare, (r) => [r]),
	tarjeta: {
		titulo: (r) => o(r.deudor, 'Sin deudor'),
		detalle: (r) => `${conComa(r.numero)}vence ${o(r.fechaVencimiento, '—')}`,
		monto: (r) => aNumero(r.monto)
	},
	renovar: ['fechaEmision', 'numero'],
	guia: GUIA_PAGARE
});
