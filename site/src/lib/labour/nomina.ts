// Form state and readiness of the payroll statement (the figures are the engine's).
import { aNumero, periodoMes, type DatosNomina } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

export const FALTANTE_NOMINA = 'Pon el nombre del empleado y un sueldo mayor a cero.';

/** "Limpiar" leaves the company and the period of the statement as they are. */
export const CONSERVAR_NOMINA = ['empresa', 'periodo'] as const satisfies readonly (keyof DatosNomina)[];

/**
 * Start values: the company from the issuer profile and the local month as the period.
 * The legal figures follow the period; the page saves them with the record.
 */
export function formularioInicial(empresa = '', ahora: Date = new Date()): DatosNomina {
	return {
		empresa,
		empleado: '',
		cargo: '',
		periodo: periodoMes(ahora.getFullYear(), ahora.getMonth() + 1),
		sueldo: 0,
		horasExtra: 0,
		otrosIngresos: 0,
		anticipos: 0,
		otrosDescuentos: 0,
		fondosReserva: false
	};
}

/** The issuer's name when it has one, else empty. */
export function empresaDeEmisor(emisor: { nombre?: string } | null): string {
	const nombre = emisor?.nombre ?? '';
	return nombre.trim() === '' ? '' : nombre;
}

export function estadoNomina(form: DatosNomina): EstadoPagina {
	const listo = form.empleado.trim() !== '' && aNumero(form.sueldo) > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_NOMINA };
}
