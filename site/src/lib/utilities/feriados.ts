// Public holidays of Ecuador: the public-holiday web service first, the law's
// own list (computed by the engine) without it.
import { agruparFeriados, feriadosDeLey, type ItemFeriado } from '$lib/engine';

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

/**
 * The year's holidays: the service's when it gives at least one usable date,
 * otherwise (no connection, an error, nothing usable) those of the law.
 */
export async function feriadosConRespaldo(
	anio: number,
	cargar: (anio: number) => Promise<ItemFeriado[]> = (a) => cargarFeriados(a)
): Promise<ItemFeriado[]> {
	try {
		const items = await cargar(anio);
		if (agruparFeriados(items).length > 0) return items;
	} catch {
		// Offline is the ordinary case here, not a failure.
	}
	return feriadosDeLey(anio);
}
