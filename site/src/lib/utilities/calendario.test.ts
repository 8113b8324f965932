import { beforeAll, describe, expect, test, vi } from 'vitest';
import { cargarMotor, type ItemFeriado } from '$lib/engine';
import { feriadosDelAnio, mensajeFallo, tarjetasMes } from './calendario';
import { cargarFeriados, direccionFeriados } from './feriados';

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

describe('feriadosDelAnio', () => {
	const items: ItemFeriado[] = [{ date: '2027-02-08', nombre: 'Carnaval' }];
	test('servicio, lista incorporada de 2026 o el aviso', async () => {
		expect((await feriadosDelAnio(2027, async () => items)).grupos[0].dias).toEqual([8]);
		const falla = async () => {
			throw new Error('sin red');
		};
		for (const cargar of [falla, async () => [], async () => [{ date: '2026-13-01', nombre: 'X' }]]) {
			const r26 = await feriadosDelAnio(2026, cargar);
			expect(r26.grupos).toHaveLength(10);
			expect(r26.fallo).toBe('');
			expect(await feriadosDelAnio(2027, cargar)).toEqual({ grupos: [], fallo: mensajeFallo(2027) });
		}
		expect(mensajeFallo(2027)).toBe('No se pudieron cargar los feriados de 2027. Revisa tu conexión.');
	});
});

test('tarjetas de mes: meses en orden, la grilla del año y el último nombre gana un día compartido', () => {
	const t = tarjetasMes(
		[
			{ mes: 10, dias: [2], nombre: 'Difuntos', icono: 'flower' },
			{ mes: 0, dias: [1], nombre: 'Año Nuevo', icono: 'party-popper' },
			{ mes: 10, dias: [2, 3], nombre: 'Cuenca', icono: 'flag' }
		],
		2026
	);
	expect(t.map((x) => x.titulo)).toEqual(['Enero', 'Noviembre']);
	expect(t[0].celdas.slice(0, 4)).toEqual([0, 0, 0, 1]);
	expect(t[1].grupos.map((g) => g.nombre)).toEqual(['Difuntos', 'Cuenca']);
	expect(t[1].nombres.get(2)).toBe('Cuenca');
});
