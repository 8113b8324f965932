// The user's ninth RUC digit and region: preferences, kept in the web view's
// localStorage like the recent tools, read by the calendar and the home page.
import { almacenPorDefecto } from '$lib/store/almacen';
import { descargar } from '$lib/pdf/entregar';

export const CLAVE_PREFERENCIAS_CALENDARIO = 'rendopak:calendario';

export interface PreferenciasCalendario {
	/** "0"–"9"; "" until the user chose one. */
	digito: string;
	/** "sierra" or "costa"; "" until chosen (both fourteenth dates then). */
	region: string;
}

const VACIAS: PreferenciasCalendario = { digito: '', region: '' };

/** The stored preferences; empty ones when absent or unreadable. */
export function leerPreferencias(s: Storage | null = almacenPorDefecto()): PreferenciasCalendario {
	try {
		const v: unknown = JSON.parse(s?.getItem(CLAVE_PREFERENCIAS_CALENDARIO) ?? 'null');
		if (typeof v !== 'object' || v === null) return VACIAS;
		const { digito, region } = v as Record<string, unknown>;
		return {
			digito: typeof digito === 'string' && /^[0-9]$/.test(digito) ? digito : '',
			region: region === 'sierra' || region === 'costa' ? region : ''
		};
	} catch {
		return VACIAS;
	}
}

/** Keeps the preferences; a refused write is swallowed (they are a convenience). */
export function guardarPreferencias(p: PreferenciasCalendario, s: Storage | null = almacenPorDefecto()): void {
	try {
		s?.setItem(CLAVE_PREFERENCIAS_CALENDARIO, JSON.stringify({ digito: p.digito, region: p.region }));
	} catch {
		// the page keeps working with what is chosen
	}
}

/** "obligaciones-2026.ics" */
export const nombreIcs = (anio: number): string => `obligaciones-${anio}.ics`;

export function descargarIcs(texto: string, anio: number): void {
	descargar(new Blob([texto], { type: 'text/calendar;charset=utf-8' }), nombreIcs(anio));
}
