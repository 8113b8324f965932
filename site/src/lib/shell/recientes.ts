// Recently used tools: up to 5 paths, most recent first, each once.
import { CLAVE_RECIENTES, almacenPorDefecto } from '$lib/store/almacen';

export const MAX_RECIENTES = 5;

/**
 * Puts `ruta` first. Any failure (a stored text that is not a JSON list, a
 * refused write) is swallowed and leaves the stored value untouched.
 */
export function registrarReciente(ruta: string, s: Storage | null = almacenPorDefecto()): void {
	try {
		if (!s) return;
		const anterior: unknown = JSON.parse(s.getItem(CLAVE_RECIENTES) ?? '[]');
		if (!Array.isArray(anterior)) return;
		const lista = [ruta, ...anterior.filter((r) => r !== ruta)].slice(0, MAX_RECIENTES);
		s.setItem(CLAVE_RECIENTES, JSON.stringify(lista));
	} catch {
		// recents are a convenience; never disturb the page
	}
}

/** The stored paths; empty when absent, unreadable or not a list of texts. */
export function leerRecientes(s: Storage | null = almacenPorDefecto()): string[] {
	try {
		const v: unknown = JSON.parse(s?.getItem(CLAVE_RECIENTES) ?? '[]');
		return Array.isArray(v) ? v.filter((r): r is string => typeof r === 'string') : [];
	} catch {
		return [];
	}
}
