// Form state, numbering and readiness of the promissory note.
import { hoy, montoDocumento, proponerNumero, type DatosPagare } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

export const FALTANTE_PAGARE = 'Pon el deudor, el acreedor y el monto.';
export const PREFIJO_PAGARE = 'PG-';

/** "Limpiar" keeps the creditor, the issue date and the city; the number is proposed again. */
export const CONSERVAR_PAGARE = ['acreedor', 'fechaEmision', 'ciudad'] as const satisfies readonly (keyof DatosPagare)[];

export function formularioInicial(acreedor = '', numero = '', fechaEmision: string = hoy()): DatosPagare {
	return {
		numero,
		deudor: '',
		cedulaDeudor: '',
		acreedor,
		monto: 0,
		fechaEmision,
		fechaVencimiento: '',
		ciudad: '',
		lugarPago: '',
		interes: 0,
		firma: ''
	};
}

/** The next number after the highest one stored, so a deleted note's number never comes back. */
export function numeroPropuesto(guardados: readonly { numero?: unknown }[]): string {
	const usados = guardados.flatMap((g) => (typeof g.numero === 'string' ? [g.numero] : []));
	return proponerNumero(PREFIJO_PAGARE, usados);
}

const lleno = (s: string) => s.trim() !== '';

/** Ready with debtor, creditor and an amount above 0 once rounded to the cent. */
export function estadoPagare(f: DatosPagare): EstadoPagina {
	const listo = lleno(f.deudor) && lleno(f.acreedor) && montoDocumento(f.monto).valor > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_PAGARE };
}
