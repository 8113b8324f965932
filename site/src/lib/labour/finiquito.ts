// Form state, readiness and amounts of the settlement record (acta de finiquito).
// The amounts are the severance engine's on the same inputs, without a protection.
import {
	calcularLiquidacion,
	hoy,
	liquidacionDeFiniquito,
	pdfActaFiniquito,
	type DatosFiniquito,
	type ResultadoLiquidacion
} from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import { estadoLiquidacion } from './liquidacion';
import { tasasDeRegistro } from '$lib/shell/cifras.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { conComa, describir, generador, o, texto } from '$lib/shell/descriptor';
import { CLAVE_FINIQUITOS, leerEmisor } from '$lib/store/almacen';

export const FALTANTE_FINIQUITO = 'Pon el trabajador, el sueldo y las dos fechas.';
export { ORDEN_ERRONEO } from './liquidacion';

/** "Limpiar" keeps the employer, the place and date, the cause and the region. */
export const CONSERVAR_FINIQUITO = [
	'empleador',
	'rucEmpleador',
	'ciudad',
	'fecha',
	'motivo',
	'region'
] as const satisfies readonly (keyof DatosFiniquito)[];

export interface Empleador {
	empleador: string;
	rucEmpleador: string;
}

/** The issuer profile's name, and its tax number only when there is a name. */
export function empleadorDeEmisor(emisor: { nombre?: string; ruc?: string } | null): Empleador {
	const nombre = emisor?.nombre ?? '';
	if (nombre.trim() === '') return { empleador: '', rucEmpleador: '' };
	const ruc = emisor?.ruc ?? '';
	return { empleador: nombre, rucEmpleador: ruc.trim() === '' ? '' : ruc };
}

/**
 * Start values. The legal figures are those in force on the exit date; the page
 * saves them with the record, so that a signed acta reprints with its amounts.
 */
export function formularioInicial(
	empleador: Empleador = { empleador: '', rucEmpleador: '' },
	fecha: string = hoy()
): DatosFiniquito {
	return {
		...empleador,
		trabajador: '',
		cedula: '',
		cargo: '',
		ciudad: '',
		fecha,
		sueldo: 0,
		fechaIngreso: '',
		fechaSalida: '',
		motivo: 'despido_intempestivo',
		region: 'sierra_oriente',
		periodoPrueba: false,
		decimosMensualizados: false,
		fondosMensualizados: false,
		diasVacacionesGozados: 0,
		firmaEmpleador: '',
		firmaTrabajador: ''
	};
}

/** What the preview shows while the amounts cannot be computed. */
export function resultadoVacio(): ResultadoLiquidacion {
	return { rubros: [], total: 0, tiempo: { anios: 0, meses: 0, dias: 0, totalDias: 0 }, notas: [], vigencia: '' };
}

/** The figures a record keeps, else those in force on its exit date. */
export const tasasDeFiniquito = (f: DatosFiniquito) => tasasDeRegistro(f, f.fechaSalida);

export interface EstadoFiniquito extends EstadoPagina {
	/** Both dates filled and the exit not later than the entry. */
	ordenErroneo: boolean;
	/** The amounts, or the empty result when salary and dates do not allow them. */
	resultado: ResultadoLiquidacion;
}

export function estadoFiniquito(
	form: DatosFiniquito,
	calcular: (d: DatosFiniquito) => ResultadoLiquidacion = (d) =>
		calcularLiquidacion(liquidacionDeFiniquito(d), tasasDeFiniquito(d))
): EstadoFiniquito {
	// Salary and dates follow the severance calculator's rule; the worker's name is only needed to export.
	const e = estadoLiquidacion(liquidacionDeFiniquito(form), () => calcular(form));
	const resultado = e.resultado ?? resultadoVacio();
	const trabajador = form.trabajador.trim() !== '';
	// Data the engine refuses (an absurd salary) cannot make a document: its message says why.
	const faltante = e.error || (!trabajador || !e.listo ? FALTANTE_FINIQUITO : '');
	const listo = faltante === '';
	return listo
		? { listo, ordenErroneo: e.ordenErroneo, resultado }
		: { listo, faltante, ordenErroneo: e.ordenErroneo, resultado };
}

/** The page's tour. */
export const GUIA_FINIQUITO: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar el acta de finiquito. Puedes salir cuando quieras.'
	},
	{
		anchor: 'partes',
		side: 'right',
		align: 'start',
		titulo: 'Empleador y trabajador',
		texto: 'Datos de ambas partes. El empleador se prellena con tus datos guardados.'
	},
	{
		anchor: 'datos',
		side: 'right',
		align: 'start',
		titulo: 'Datos del cálculo',
		texto: 'Sueldo, fechas y motivo. Con esto se calculan los haberes igual que en la liquidación.'
	},
	{
		anchor: 'firmas',
		side: 'top',
		align: 'start',
		titulo: 'Firmas',
		texto: 'Opcional: cada parte puede firmar con el mouse o el dedo.'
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
		texto: 'El acta se arma en vivo, igual al PDF final.'
	}
];

export const finiquito = describir({
	ruta: '/finiquito',
	clave: CLAVE_FINIQUITOS,
	tituloGuardado: 'Acta guardada',
	agenda: {
		partes: [
			{
				tipo: 'trabajadores',
				campos: { nombre: 'trabajador', cedula: 'cedula', cargo: 'cargo', sueldo: 'sueldo', fechaIngreso: 'fechaIngreso', region: 'region' }
			}
		]
	},
	inicial: () => formularioInicial(empleadorDeEmisor(leerEmisor())),
	evaluar: (f) => estadoFiniquito(f),
	conservar: CONSERVAR_FINIQUITO,
	fijar: (f) => ({ tasas: tasasDeFiniquito(f) }),
	registro: (r) => r,
	pdf: generador(CLAVE_FINIQUITOS, 'actaFiniquito', pdfActaFiniquito, (r) => [r, tasasDeRegistro(r, texto(r.fechaSalida))]),
	tarjeta: {
		titulo: (r) => o(r.trabajador, 'Sin trabajador'),
		detalle: (r) => `${conComa(r.cargo)}${texto(r.fechaSalida)}`
	},
	renovar: ['fecha'],
	guia: GUIA_FINIQUITO
});
