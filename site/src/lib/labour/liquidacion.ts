// Form state and readiness of the severance calculator (UI rules; the
// calculation itself is the engine's).
import { calcularLiquidacion, pdfLiquidacion, type DatosLiquidacion, type ResultadoLiquidacion } from '$lib/engine';
import type { PasoGuia } from '$lib/shell/tour';
import { dinero, describir, generador, texto } from '$lib/shell/descriptor';
import { tasasDeRegistro, tasasEn } from '$lib/shell/cifras.svelte';
import { CLAVE_LIQUIDACIONES } from '$lib/store/almacen';

/** Under the exit date when it is not after the entry. */
export const ORDEN_ERRONEO = 'Debe ser posterior al ingreso';

export function formularioInicial(): DatosLiquidacion {
	return {
		sueldo: 0,
		fechaIngreso: '',
		fechaSalida: '',
		motivo: 'despido_intempestivo',
		region: 'sierra_oriente',
		proteccion: 'ninguna',
		periodoPrueba: false,
		decimosMensualizados: false,
		fondosMensualizados: false,
		diasVacacionesGozados: 0
	};
}

export interface EstadoLiquidacion {
	/** Both dates filled and the exit not later than the entry. */
	ordenErroneo: boolean;
	listo: boolean;
	resultado: ResultadoLiquidacion | null;
	/** The engine's message when it refused ready data (an absurd salary, a date it cannot read). */
	error: string;
}

const FECHA = /^\d{4}-\d{2}-\d{2}$/;

export function estadoLiquidacion(
	form: DatosLiquidacion,
	calcular: (d: DatosLiquidacion) => ResultadoLiquidacion
): EstadoLiquidacion {
	const { fechaIngreso: ingreso, fechaSalida: salida } = form;
	const fechas = ingreso !== '' && salida !== '';
	// YYYY-MM-DD texts compare in date order; anything else is left to the engine to refuse.
	const ordenErroneo = fechas && FECHA.test(ingreso) && FECHA.test(salida) && salida <= ingreso;
	const listo = typeof form.sueldo === 'number' && form.sueldo > 0 && fechas && !ordenErroneo;
	if (!listo) return { ordenErroneo, listo, resultado: null, error: '' };
	try {
		return { ordenErroneo, listo, resultado: calcular({ ...form }), error: '' };
	} catch (e) {
		return { ordenErroneo, listo, resultado: null, error: e instanceof Error ? e.message : String(e) };
	}
}

/** The page's tour. */
export const GUIA_LIQUIDACION: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo va cada parte de la calculadora. Puedes salir cuando quieras.'
	},
	{
		anchor: 'sueldo',
		side: 'right',
		align: 'start',
		titulo: 'Sueldo mensual',
		texto: 'Escribe el sueldo. El botón SBU usa el básico unificado del año.'
	},
	{
		anchor: 'motivo',
		side: 'left',
		align: 'start',
		titulo: 'Motivo de salida',
		texto: 'Despido, renuncia, desahucio o mutuo acuerdo. Cambia los rubros del cálculo.'
	},
	{
		anchor: 'fechas',
		side: 'right',
		align: 'start',
		titulo: 'Fechas',
		texto: 'Ingreso y salida. Con esto se calcula el tiempo trabajado.'
	},
	{
		anchor: 'detalles',
		side: 'top',
		align: 'start',
		titulo: 'Detalles de tu caso',
		texto: 'Marca lo que aplique: décimos o fondos mensualizados y período de prueba.'
	},
	{
		anchor: 'resultado',
		side: 'left',
		align: 'start',
		titulo: 'Resultado en vivo',
		texto: 'Se calcula solo mientras llenas. Abajo puedes descargar el PDF, compartir o guardar.'
	}
];

const resultado = (r: DatosLiquidacion) => calcularLiquidacion(r, tasasDeRegistro(r, texto(r.fechaSalida)));

export const liquidacion = describir({
	ruta: '/liquidacion',
	clave: CLAVE_LIQUIDACIONES,
	tituloGuardado: 'Liquidación guardada',
	agenda: { partes: [{ tipo: 'trabajadores', campos: { sueldo: 'sueldo', fechaIngreso: 'fechaIngreso', region: 'region' } }] },
	inicial: formularioInicial,
	// The figures in force on the exit date (today's until there is one).
	evaluar: (f) => estadoLiquidacion(f, (d) => calcularLiquidacion(d, tasasEn(d.fechaSalida))),
	fijar: (f) => ({ tasas: tasasEn(f.fechaSalida) }),
	registro: (r) => r,
	pdf: generador(CLAVE_LIQUIDACIONES, 'liquidacion', pdfLiquidacion, (r) => [resultado(r), r]),
	tarjeta: {
		titulo: (r) => `Sueldo ${dinero(r.sueldo)}`,
		detalle: (r) => `${texto(r.fechaIngreso)} a ${texto(r.fechaSalida)}`,
		monto: (r) => resultado(r).total
	},
	guia: GUIA_LIQUIDACION
});
