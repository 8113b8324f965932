// The receipt: start values, ready rule, tour and how it is saved, drawn and listed.
import { aNumero, conceptoPagoProforma, hoy, montoDocumento, pdfRecibo, type DatosRecibo } from '$lib/engine';
import { describir, generador, o, tal, texto } from '$lib/shell/descriptor';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import { CLAVE_PROFORMAS, CLAVE_RECIBOS, leerEmisor } from '$lib/store/almacen';
import { formatoRecibo } from './formatoRecibo.svelte';
import { nombreDelPerfil } from './perfil';
import { totalProforma } from './proforma';

export const FALTANTE_RECIBO = 'Completa el emisor, de quién recibes, el monto y el concepto.';

/** "Limpiar" keeps the issuer; the date goes back to today with the rest. */
export const CONSERVAR_RECIBO = ['emisor'] as const satisfies readonly (keyof DatosRecibo)[];

export function formularioInicial(emisor = '', fecha: string = hoy()): DatosRecibo {
	return { emisor, recibiDe: '', monto: 0, concepto: '', fecha, firma: '' };
}

const lleno = (s: string) => s.trim() !== '';

/**
 * Ready with issuer, payer and concept, and an amount that is more than 0 once
 * rounded to the cent, as the receipt states it (0.004 would print "$ 0.00").
 */
export function estadoRecibo(f: DatosRecibo): EstadoPagina {
	const listo = lleno(f.emisor) && lleno(f.recibiDe) && lleno(f.concepto) && montoDocumento(f.monto).valor > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_RECIBO };
}

export const recibo = describir({
	ruta: '/recibo',
	clave: CLAVE_RECIBOS,
	tituloGuardado: 'Recibo guardado',
	agenda: { partes: [{ tipo: 'clientes', campos: { nombre: 'recibiDe' } }] },
	inicial: () => formularioInicial(nombreDelPerfil(leerEmisor())),
	evaluar: estadoRecibo,
	conservar: CONSERVAR_RECIBO,
	registro: tal,
	// On the paper chosen on this computer, the history's reprints too.
	pdf: generador(CLAVE_RECIBOS, 'recibo', pdfRecibo, (r) => [r, formatoRecibo.valor]),
	tarjeta: {
		titulo: (r) => o(r.recibiDe, 'Sin nombre'),
		detalle: (r) => `${texto(r.fecha)}, ${o(r.concepto, 'sin concepto')}`,
		monto: (r) => aNumero(r.monto)
	},
	renovar: ['fecha'],
	desde: {
		[CLAVE_PROFORMAS]: {
			etiqueta: 'Crear recibo',
			llenar: (p) => ({
				recibiDe: texto(p.cliente?.nombre),
				monto: totalProforma(p),
				concepto: conceptoPagoProforma(texto(p.numero))
			})
		}
	},
	guia: [
		{
			titulo: 'Guía rápida',
			texto: 'Te muestro cómo armar un recibo. Puedes salir cuando quieras.'
		},
		{
			anchor: 'datos',
			side: 'right',
			align: 'start',
			titulo: 'Datos del recibo',
			texto: 'Quién recibe el pago, de quién, el monto y por qué concepto. El monto va en letras automáticamente.'
		},
		{
			anchor: 'firma',
			side: 'top',
			align: 'start',
			titulo: 'Firma',
			texto: 'Opcional: fírmalo con el mouse o el dedo y saldrá en el PDF.'
		},
		{
			anchor: 'acciones',
			side: 'top',
			align: 'start',
			titulo: 'Listo',
			texto: 'Descarga el PDF, compártelo, imprímelo o guárdalo en tu equipo.'
		},
		{
			anchor: 'preview',
			side: 'left',
			align: 'start',
			titulo: 'Vista previa',
			texto: 'Así se ve mientras llenas. Es igual al PDF final.'
		}
	]
});
