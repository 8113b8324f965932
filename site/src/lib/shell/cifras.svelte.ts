// The legal figures every page computes with, looked up by the document's date in
// the engine's table plus the years the user entered (kept in the store).
// Pages read through `cifrasEn` inside their derived state, so entering or
// removing a year recomputes what is on screen.
import { hoy, tasasEnFecha, type CifrasEnFecha, type TasasLegales } from '$lib/engine/core';
import {
	borrarRegistro,
	CLAVE_CIFRAS,
	guardarRegistro,
	listarRegistros,
	TOPE_LISTA,
	type CifrasGuardadas,
	type Resultado
} from '$lib/store/almacen';

const estado = $state({ propias: [] as TasasLegales[] });

/** Reads the entered years again: after the store opens and after a restore. */
export function recargarCifras(): void {
	estado.propias = listarRegistros(CLAVE_CIFRAS);
}

/** The years the user entered, as stored. */
export const cifrasPropias = (): readonly TasasLegales[] => estado.propias;

/** The figures in force on `fecha` (a document's YYYY-MM-DD date), or today when it is empty or not a date. */
export function cifrasEn(fecha = ''): CifrasEnFecha {
	return tasasEnFecha(fecha, hoy(), estado.propias);
}

/** Just the figures of `cifrasEn`. */
export const tasasEn = (fecha = ''): TasasLegales => cifrasEn(fecha).tasas;

/** The figures a saved record was computed with when it keeps them, else those in force on its date. */
export const tasasDeRegistro = (r: { tasas?: TasasLegales | null }, fecha: string): TasasLegales =>
	r.tasas ?? tasasEn(fecha);

/** Saves (or replaces) an entered year; the figures must have passed `validarCifras`. */
export async function guardarCifras(t: TasasLegales): Promise<Resultado> {
	const registro: CifrasGuardadas = { ...t, desde: `${t.vigencia}-01-01`, id: t.vigencia };
	// A year per record: far fewer than the list's cap ever exist.
	const r = await guardarRegistro(CLAVE_CIFRAS, registro, TOPE_LISTA);
	if (r.ok) recargarCifras();
	return r;
}

export async function borrarCifras(vigencia: string): Promise<Resultado> {
	const r = await borrarRegistro(CLAVE_CIFRAS, vigencia);
	if (r.ok) recargarCifras();
	return r;
}
