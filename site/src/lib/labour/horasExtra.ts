// Form state and readiness of the overtime calculator (the figures are the engine's).
import { aNumero, type DatosHorasExtra, type ResultadoHorasExtra } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

export function formularioInicial(): DatosHorasExtra {
	return { sueldo: 0, suplementariasDiurnas: 0, suplementariasNocturnas: 0, extraordinarias: 0 };
}

export interface EstadoHorasExtra extends EstadoPagina {
	/** Always present: the result card shows even an empty calculation. */
	resultado: ResultadoHorasExtra;
}

/** Ready (the actions show) only when there is something to pay. */
export function estadoHorasExtra(
	form: DatosHorasExtra,
	calcular: (d: DatosHorasExtra) => ResultadoHorasExtra
): EstadoHorasExtra {
	const resultado = calcular({ ...form });
	return { listo: aNumero(form.sueldo) > 0 && resultado.total > 0, resultado };
}
