// Form state and readiness of the contracts page.
import { hoy, type DatosContrato } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

export const FALTANTE_CONTRATO = 'Pon el nombre de ambas partes.';

/** "Limpiar" keeps the kind; the date goes back to the day the page was opened. */
export const CONSERVAR_CONTRATO = ['tipo'] as const satisfies readonly (keyof DatosContrato)[];

export function formularioInicial(fecha: string = hoy()): DatosContrato {
	return {
		tipo: 'trabajo',
		parteA: { nombre: '', id: '' },
		parteB: { nombre: '', id: '' },
		ciudad: '',
		fecha,
		extra: {},
		firmaA: '',
		firmaB: ''
	};
}

const lleno = (s: string) => s.trim() !== '';

export function estadoContrato(f: DatosContrato): EstadoPagina {
	const listo = lleno(f.parteA.nombre) && lleno(f.parteB.nombre);
	return listo ? { listo } : { listo, faltante: FALTANTE_CONTRATO };
}
