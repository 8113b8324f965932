// Public holidays of Ecuador from the public-holiday web service.
import type { ItemFeriado } from '$lib/engine';

export const SERVICIO_FERIADOS = 'https://date.nager.at';
/** The desktop web view can leave a request unanswered; past this it counts as failed. */
export const ESPERA_FERIADOS_MS = 8000;

export function direccionFeriados(anio: number): string {
	return `${SERVICIO_FERIADOS}/api/v3/PublicHolidays/${anio}/EC`;
}

const texto = (v: unknown): string => (typeof v === 'string' ? v : '');

/**
 * The year's holidays as `date` and `nombre` (the Spanish name, or the English one
 * when it is missing). An answer that is not a list gives []; no connection, an
 * error status or no answer within `espera` ms throws.
 */
export async function cargarFeriados(
	anio: number,
	{ espera = ESPERA_FERIADOS_MS, pedir = fetch }: { espera?: number; pedir?: typeof fetch } = {}
): Promise<ItemFeriado[]> {
	const control = new AbortController();
	const plazo = setTimeout(() => control.abort(), espera);
	try {
		const r = await pedir(direccionFeriados(anio), { signal: control.signal });
		if (!r.ok) throw new Error(`El servicio de feriados respondió ${r.status}.`);
		const datos: unknown = await r.json();
		if (!Array.isArray(datos)) return [];
		return datos
			.filter((x): x is Record<string, unknown> => typeof x === 'object' && x !== null)
			.map((x) => ({ date: texto(x.date), nombre: texto(x.localName) || texto(x.name) }));
	} finally {
		clearTimeout(plazo);
	}
}
