// Form state and readiness of the overtime calculator (the figures are the engine's).
import {
	aNumero,
	calcularHorasExtra,
	pdfHorasExtra,
	type DatosHorasExtra,
	type ResultadoHorasExtra
} from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { describir, dinero, generador } from '$lib/shell/descriptor';
import { CLAVE_HORAS } from '$lib/store/almacen';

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

/** The page's tour. */
export const GUIA_HORAS_EXTRA: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo calcular las horas extra. Puedes salir cuando quieras.'
	},
	{
		anchor: 'sueldo',
		side: 'right',
		align: 'start',
		titulo: 'Sueldo',
		texto: 'Escribe el sueldo mensual. El valor de tu hora es el sueldo dividido para 240.'
	},
	{
		anchor: 'horas',
		side: 'right',
		align: 'start',
		titulo: 'Horas',
		texto:
			'Llena las horas según el tipo: suplementarias diurnas (+50%), nocturnas (+100%) o de fin de semana o feriado (+100%).'
	},
	{
		anchor: 'resultado',
		side: 'left',
		align: 'start',
		titulo: 'Resultado',
		texto: 'Se calcula en vivo. Abajo puedes descargar el PDF, compartir o guardar.'
	}
];

export const horasExtra = describir({
	ruta: '/horas-extra',
	clave: CLAVE_HORAS,
	tituloGuardado: 'Cálculo guardado',
	agenda: { partes: [{ tipo: 'trabajadores', campos: { sueldo: 'sueldo' } }] },
	inicial: formularioInicial,
	evaluar: (f) => estadoHorasExtra(f, calcularHorasExtra),
	registro: (r) => r,
	pdf: generador(CLAVE_HORAS, 'horasExtra', pdfHorasExtra, (r) => [calcularHorasExtra(r), aNumero(r.sueldo)]),
	tarjeta: {
		titulo: () => 'Horas extra',
		detalle: (r) => `Sueldo ${dinero(r.sueldo)}`,
		monto: (r) => calcularHorasExtra(r).total
	},
	guia: GUIA_HORAS_EXTRA
});
