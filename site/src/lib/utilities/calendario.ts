// Holidays shown for a year and the month cards drawn from them.
import { agruparFeriados, celdasMes, hoy, nombresMesTitulo, type GrupoFeriado, type ItemFeriado } from '$lib/engine';
import { feriadosConRespaldo } from './feriados';

export const ANIOS = ['2025', '2026', '2027', '2028', '2029', '2030'];

/** The year the page opens on: the user's own (local calendar), within the years offered. */
export function anioInicial(hoyDia: string = hoy()): number {
	const anios = ANIOS.map(Number);
	const anio = Number(hoyDia.slice(0, 4)) || anios[0];
	return Math.min(Math.max(anio, anios[0]), anios[anios.length - 1]);
}
export const DIGITOS = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0'];

/** The groups to show for a year: the service's, or the law's without it. */
export async function gruposDelAnio(anio: number, cargar: (anio: number) => Promise<ItemFeriado[]>): Promise<GrupoFeriado[]> {
	return agruparFeriados(await feriadosConRespaldo(anio, cargar));
}

/** A marked day of a month grid. */
export interface DiaMarcado {
	nombre: string;
	/** true: a rest day; false: a holiday whose rest the law moves to another day. */
	descanso: boolean;
}

export interface TarjetaMes {
	mes: number;
	titulo: string;
	/** The groups with a holiday or a rest day in this month. */
	grupos: GrupoFeriado[];
	/** Marked days; a rest day wins over a moved holiday, and the later group a shared day. */
	marcas: Map<number, DiaMarcado>;
	celdas: number[];
}

export function tarjetasMes(grupos: readonly GrupoFeriado[], anio: number): TarjetaMes[] {
	const meses = [...new Set(grupos.flatMap((g) => [g.mes, ...g.descansos.map((d) => d.mes)]))].sort((a, b) => a - b);
	return meses.map((mes) => {
		const suyos = grupos.filter((g) => g.mes === mes || g.descansos.some((d) => d.mes === mes));
		const marcas = new Map<number, DiaMarcado>();
		for (const g of suyos) {
			if (g.mes !== mes) continue;
			g.dias.forEach((d, i) => {
				const r = g.descansos[i];
				const movido = r !== undefined && (r.mes !== mes || r.dia !== d);
				if (movido && marcas.get(d)?.descanso) return;
				marcas.set(d, { nombre: g.nombre, descanso: !movido });
			});
		}
		for (const g of suyos)
			for (const r of g.descansos) if (r.mes === mes) marcas.set(r.dia, { nombre: g.nombre, descanso: true });
		return { mes, titulo: nombresMesTitulo()[mes] ?? '', grupos: suyos, marcas, celdas: celdasMes(anio, mes) };
	});
}
