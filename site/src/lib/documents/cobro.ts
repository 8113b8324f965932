// Form state and readiness of the collection letter.
import { hoy, montoDocumento, type DatosCobro } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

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
