// Holidays shown for a year and the month cards drawn from them.
import { agruparFeriados, celdasMes, feriados2026, nombresMesTitulo, type GrupoFeriado, type ItemFeriado } from '$lib/engine';

export const ANIOS = ['2025', '2026', '2027', '2028', '2029', '2030'];
export const ANIO_INICIAL = 2026;
export const DIGITOS = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0'];

export interface FeriadosDelAnio {
	grupos: GrupoFeriado[];
	/** "" when there is nothing to tell. */
	fallo: string;
}

export const mensajeFallo = (anio: number): string =>
	`No se pudieron cargar los feriados de ${anio}. Revisa tu conexión.`;

/**
 * The groups to show for a year: the service's, or for 2026 the built-in list
 * when the service fails or gives no usable holiday.
 */
export async function feriadosDelAnio(
	anio: number,
	cargar: (anio: number) => Promise<ItemFeriado[]>
): Promise<FeriadosDelAnio> {
	let grupos: GrupoFeriado[] = [];
	try {
		const items = await cargar(anio);
		if (items.length > 0) grupos = agruparFeriados(items);
	} catch {
		// Same as an empty answer.
	}
	if (grupos.length > 0) return { grupos, fallo: '' };
	if (anio === 2026) return { grupos: feriados2026(), fallo: '' };
	return { grupos: [], fallo: mensajeFallo(anio) };
}

export interface TarjetaMes {
	mes: number;
	titulo: string;
	grupos: GrupoFeriado[];
	/** Holiday name by day; the later group wins a shared day. */
	nombres: Map<number, string>;
	celdas: number[];
}

export function tarjetasMes(grupos: readonly GrupoFeriado[], anio: number): TarjetaMes[] {
	const meses = [...new Set(grupos.map((g) => g.mes))].sort((a, b) => a - b);
	return meses.map((mes) => {
		const suyos = grupos.filter((g) => g.mes === mes);
		const nombres = new Map<number, string>();
		for (const g of suyos) for (const d of g.dias) nombres.set(d, g.nombre);
		return { mes, titulo: nombresMesTitulo()[mes] ?? '', grupos: suyos, nombres, celdas: celdasMes(anio, mes) };
	});
}
