// Form state and readiness of the collection letter.
import { aNumero, hoy, montoDocumento, pdfCobro, type DatosCobro } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { describir, generador, o, tal, texto } from '$lib/shell/descriptor';
import { CLAVE_COBROS, leerEmisor } from '$lib/store/almacen';
import { nombreDelPerfil } from './perfil';

export const FALTANTE_COBRO = 'Pon quién cobra, el cliente y el monto.';

/** "Limpiar" keeps who collects, where and when the letter is written, and its tone. */
export const CONSERVAR_COBRO = ['acreedor', 'ciudad', 'fecha', 'tono'] as const satisfies readonly (keyof DatosCobro)[];

export function formularioInicial(acreedor = '', fecha: string = hoy()): DatosCobro {
	return {
		acreedor,
		deudor: '',
		monto: 0,
		concepto: '',
		fechaVencimiento: '',
		ciudad: '',
		fecha,
		tono: 'cordial',
		firma: ''
	};
}

const lleno = (s: string) => s.trim() !== '';

/** Ready with creditor, debtor and an amount above 0 once rounded to the cent. */
export function estadoCobro(f: DatosCobro): EstadoPagina {
	const listo = lleno(f.acreedor) && lleno(f.deudor) && montoDocumento(f.monto).valor > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_COBRO };
}

/** The page's tour. */
export const GUIA_COBRO: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar tu carta de cobro. Puedes salir cuando quieras.'
	},
	{
		anchor: 'datos',
		side: 'right',
		align: 'start',
		titulo: 'Datos del cobro',
		texto: 'Quién cobra, a quién, el monto, el concepto y desde cuándo está vencido.'
	},
	{
		anchor: 'tono',
		side: 'right',
		align: 'start',
		titulo: 'Tono',
		texto: 'Cordial (recordatorio amable) o firme (requerimiento). Cambia el texto.'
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
		texto: 'La carta se arma en vivo, igual al PDF final.'
	}
];

export const cobro = describir({
	ruta: '/cobro',
	clave: CLAVE_COBROS,
	tituloGuardado: 'Carta guardada',
	agenda: { partes: [{ tipo: 'clientes', campos: { nombre: 'deudor' } }] },
	inicial: () => formularioInicial(nombreDelPerfil(leerEmisor())),
	evaluar: estadoCobro,
	conservar: CONSERVAR_COBRO,
	registro: tal,
	pdf: generador(CLAVE_COBROS, 'cartaCobro', pdfCobro, (r) => [r]),
	tarjeta: {
		titulo: (r) => o(r.deudor, 'Sin cliente'),
		detalle: (r) => texto(r.concepto),
		monto: (r) => aNumero(r.monto)
	},
	renovar: ['fecha'],
	guia: GUIA_COBRO
});
