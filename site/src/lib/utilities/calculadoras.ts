// The calculators page's tour.
import type { PasoGuia } from '$lib/shell/tour';

/** The page's tour. */
export const GUIA_CALCULADORAS: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Aquí tienes cuatro calculadoras en una. Puedes salir cuando quieras.'
	},
	{
		anchor: 'tabs',
		side: 'bottom',
		align: 'start',
		titulo: 'Elige la calculadora',
		texto: 'Cambia entre Décimos, IVA, Utilidades y Cuota de préstamo.'
	},
	{
		anchor: 'panel',
		side: 'top',
		align: 'start',
		titulo: 'Resultado en vivo',
		texto: 'Llena los campos y el resultado se actualiza solo, sin botón.'
	}
];
