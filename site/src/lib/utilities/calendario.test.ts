import { beforeAll, describe, expect, test, vi } from 'vitest';
import { cargarMotor, feriadosDeLey, type GrupoFeriado, type ItemFeriado } from '$lib/engine';
import { anioInicial, gruposDelAnio, tarjetasMes } from './calendario';
import { cargarFeriados, direccionFeriados, feriadosConRespaldo } from './feriados';

beforeAll(async () => {
	await cargarMotor();
});

const respuesta = (cuerpo: unknown, status = 200) =>
	vi.fn(async () => new Response(JSON.stringify(cuerpo), { status })) as unknown as typeof fetch;

describe('cargarFeriados', () => {
	test('pide el año de Ecuador y toma el nombre local, o el inglés sin él', async () => {
		const pedir = respuesta([
			{ date: '2027-01-01', localName: 'Año Nuevo', name: "New Year's Day" },
			{ date: '2027-12-25', localName: '', name: 'Christmas Day' },
			{ date: '2027-11-02', name: 'All Souls' },
			'basura'
		]);
		expect(await cargarFeriados(2027, { pedir })).toEqual([
			{ date: '2027-01-01', nombre: 'Año Nuevo' },
			{ date: '2027-12-25', nombre: 'Christmas Day' },
			{ date: '2027-11-02', nombre: 'All Souls' }
		]);
		expect(vi.mocked(pedir).mock.calls[0][0]).toBe(direccionFeriados(2027));
		expect(direccionFeriados(2027)).toMatch(/\/api\/v3\/PublicHolidays\/2027\/EC$/);
	});

	test('una respuesta que no es lista da []; un error o ninguna respuesta falla', async () => {
		expect(await cargarFeriados(2027, { pedir: respuesta({ error: 'x' }) })).toEqual([]);
		await expect(cargarFeriados(2027, { pedir: respuesta([], 500) })).rejects.toThrow();
		const colgada = ((_: unknown, init?: RequestInit) =>
			new Promise((_, rechazar) => init?.signal?.addEventListener('abort', () => rechazar(new Error('abortada'))))) as typeof fetch;
		await expect(cargarFeriados(2027, { pedir: colgada, espera: 20 })).rejects.toThrow();
	});
});

describe('feriados con respaldo', () => {
	const items: ItemFeriado[] = [{ date: '2027-02-08', nombre: 'Carnaval' }];
	const falla = async (): Promise<ItemFeriado[]> => {
		throw new Error('sin red');
	};
	test('el servicio primero; sin él o sin nada usable, los de la ley de ese año', async () => {
		expect(await feriadosConRespaldo(2027, async () => items)).toEqual(items);
		expect((await gruposDelAnio(2027, async () => items))[0].dias).toEqual([8]);
		for (const cargar of [falla, async () => [], async () => [{ date: '2027-13-01', nombre: 'X' }]]) {
			expect(await feriadosConRespaldo(2027, cargar)).toEqual(feriadosDeLey(2027));
			const g = await gruposDelAnio(2026, cargar);
			expect(g.map((x) => x.nombre)).toEqual([
				'Año Nuevo',
				'Descanso por Año Nuevo',
				'Carnaval',
				'Viernes Santo',
				'Día del Trabajo',
				'Batalla de Pichincha',
				'Primer Grito de Independencia',
				'Independencia de Guayaquil',
				'Día de los Difuntos',
				'Independencia de Cuenca',
				'Navidad'
			]);
			expect(g[5]).toMatchObject({ mes: 4, dias: [24], descansos: [{ mes: 4, dia: 25 }], nota: 'descanso el lunes 25' });
		}
	});
});

const grupo = (mes: number, dias: number[], nombre: string, descansos = dias.map((dia) => ({ mes, dia })), nota = ''): GrupoFeriado => ({
	mes,
	dias,
	nombre,
	icono: 'flag',
	descansos,
	nota
});

test('tarjetas de mes: meses en orden, la grilla del año y el último nombre gana un día compartido', () => {
	const t = tarjetasMes([grupo(10, [2], 'Difuntos'), grupo(0, [1], 'Año Nuevo'), grupo(10, [2, 3], 'Cuenca')], 2026);
	expect(t.map((x) => x.titulo)).toEqual(['Enero', 'Noviembre']);
	expect(t[0].celdas.slice(0, 4)).toEqual([0, 0, 0, 1]);
	expect(t[1].grupos.map((g) => g.nombre)).toEqual(['Difuntos', 'Cuenca']);
	expect(t[1].marcas.get(2)).toEqual({ nombre: 'Cuenca', descanso: true });
});

test('tarjetas de mes con descansos trasladados: el día de descanso lleno, el del feriado aparte, también en otro mes', () => {
	const t = tarjetasMes(
		[
			grupo(4, [1], 'Trabajo', [{ mes: 3, dia: 30 }], 'descanso el viernes 30 de abril'),
			grupo(10, [2], 'Difuntos', [{ mes: 10, dia: 1 }]),
			grupo(10, [3], 'Cuenca', [{ mes: 10, dia: 2 }])
		],
		2027
	);
	expect(t.map((x) => x.titulo)).toEqual(['Abril', 'Mayo', 'Noviembre']);
	expect(t[0].grupos.map((g) => g.nombre)).toEqual(['Trabajo']);
	expect([...t[0].marcas]).toEqual([[30, { nombre: 'Trabajo', descanso: true }]]);
	expect([...t[1].marcas]).toEqual([[1, { nombre: 'Trabajo', descanso: false }]]);
	// The rest of Difuntos falls on the 1st, Cuenca's on the 2nd, the date of Difuntos.
	expect(Object.fromEntries(t[2].marcas)).toEqual({
		1: { nombre: 'Difuntos', descanso: true },
		2: { nombre: 'Cuenca', descanso: true },
		3: { nombre: 'Cuenca', descanso: false }
	});
});

test.each([
	['2026-12-31', 2026],
	['2027-01-01', 2027],
	['2024-06-01', 2025],
	['2040-01-01', 2030]
])('el calendario abre el %s en el año %i', (hoyDia, anio) => {
	expect(anioInicial(hoyDia)).toBe(anio);
});
