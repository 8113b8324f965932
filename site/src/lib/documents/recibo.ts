// Form state and readiness of the receipt.
import { hoy, montoDocumento, type DatosRecibo } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

export const FALTANTE_RECIBO = 'Completa el emisor, de quién recibes, el monto y el concepto.';

/** "Limpiar" keeps the issuer; the date goes back to today with the rest. */
export const CONSERVAR_RECIBO = ['emisor'] as const satisfies readonly (keyof DatosRecibo)[];

export function formularioInicial(emisor = '', fecha: string = hoy()): DatosRecibo {
	return { emisor, recibiDe: '', monto: 0, concepto: '', fecha, firma: '' };
}

const lleno = (s: string) => s.trim() !== '';

/**
 * Ready with issuer, payer and concept, and an amount that is more than 0 once
 * rounded to the cent, as the receipt states it (0.004 would print "$ 0.00").
 */
export function estadoRecibo(f: DatosRecibo): EstadoPagina {
	const listo = lleno(f.emisor) && lleno(f.recibiDe) && lleno(f.concepto) && montoDocumento(f.monto).valor > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_RECIBO };
}
