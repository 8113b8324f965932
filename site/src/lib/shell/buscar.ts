// Search over the catalogue: substring match that ignores case and accents, so
// "nomina" finds "Nómina" as people type it; no ranking.
import { herramientas, type Herramienta } from './herramientas';

/** The text as search compares it: no accents, lower case. */
export const plano = (t: string) =>
	t
		.normalize('NFD')
		.replace(/\p{M}/gu, '')
		.toLowerCase();

export function buscarHerramientas(texto: string, lista: Herramienta[] = herramientas): Herramienta[] {
	const q = plano(texto.trim());
	if (!q) return lista;
	return lista.filter((h) => plano(`${h.label} ${h.keywords}`).includes(q));
}
