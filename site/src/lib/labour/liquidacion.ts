// Form state and readiness of the severance calculator (UI rules; the
// calculation itself is the engine's).
import type { DatosLiquidacion, ResultadoLiquidacion } from '$lib/engine';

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
