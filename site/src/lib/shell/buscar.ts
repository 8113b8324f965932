// Search over the catalogue: plain substring, no accent folding, no ranking.
import { herramientas, type Herramienta } from './catalogo';

export function buscarHerramientas(texto: string, lista: Herramienta[] = herramientas): Herramienta[] {
	const q = texto.trim().toLowerCase();
	if (!q) return lista;
	return lista.filter((h) => `${h.label} ${h.keywords}`.toLowerCase().includes(q));
}
