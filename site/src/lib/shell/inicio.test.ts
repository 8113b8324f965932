import { beforeAll, describe, expect, it, vi } from 'vitest';
import { cargarMotor } from '$lib/engine/motor';
import type { ItemFeriado } from '$lib/engine/comunicacion';
import {
	datosEstructuradosFaq,
	diaYMes,
	herramientaParaSeguir,
	preguntasFrecuentes,
	proformaIlustrada,
	proximoFeriado,
	textoDias
} from './inicio';

beforeAll(async () => {
	await cargarMotor();
});

const F: Record<number, ItemFeriado[]> = {
	2026: [
		{ date: '2026-12-25', nombre: 'Navidad' },
		{ date: '2026-11-02', nombre: 'Día de Difuntos' },
		{ date: '2026-11-03', nombre: 'Independencia de Cuenca' },
		{ date: '', nombre: 'Sin fecha' },
		{ date: '2026-12-30', nombre: '' }
	],
	2027: [
		{ date: '2027-02-08', nombre: 'Carnaval' },
		{ date: '2027-01-01', nombre: 'Año Nuevo' },
		// Moved earlier by the law: it counts from its rest day.
		{ date: '2027-05-01', nombre: 'Día del Trabajo', descanso: '2027-04-30', nota: 'descanso el viernes 30 de abril' },
		{ date: '2027-04-29', nombre: 'Otro', descanso: '', nota: '' }
	]
};

function cargador() {
	return vi.fn(async (anio: number) => F[anio] ?? []);
}

/** A local wall-clock time (the tests run in whatever zone the machine has). */
const local = (a: number, m: number, d: number, h = 12) => new Date(a, m - 1, d, h, 0, 0);

describe('proximoFeriado', () => {
	it.each([
		['el mismo día', local(2026, 11, 2), 'Día de Difuntos', 0, [2026]],
		['al día siguiente', local(2026, 11, 1), 'Día de Difuntos', 1, [2026]],
		['semanas antes, en orden de fecha', local(2026, 10, 10), 'Día de Difuntos', 23, [2026]],
		['tras el último del año pide el siguiente', local(2026, 12, 26), 'Año Nuevo', 6, [2026, 2027]],
		['el 31 de diciembre por la noche', local(2026, 12, 31, 23), 'Año Nuevo', 1, [2026, 2027]],
		['un descanso trasladado cuenta desde su día', local(2027, 4, 30), 'Día del Trabajo', 0, [2027]],
		['pasado el descanso, aunque falte la fecha del feriado', local(2027, 5, 1), null, null, [2027, 2028]]
	])('%s', async (_, ahora, nombre, dias, anios) => {
		const cargar = cargador();
		const f = await proximoFeriado(cargar, ahora);
		expect(f?.nombre ?? null).toBe(nombre);
		expect(f?.dias ?? null).toBe(dias);
		expect(cargar.mock.calls.map((c) => c[0])).toEqual(anios);
	});

	it('da la nota del descanso solo cuando es otro día', async () => {
		expect(await proximoFeriado(cargador(), local(2027, 4, 20))).toEqual({
			nombre: 'Otro',
			date: '2027-04-29',
			dias: 9,
			nota: ''
		});
		expect(await proximoFeriado(cargador(), local(2027, 4, 30))).toEqual({
			nombre: 'Día del Trabajo',
			date: '2027-05-01',
			dias: 0,
			nota: 'descanso el viernes 30 de abril'
		});
	});

	it('cuenta con la fecha local, no la UTC', async () => {
		const antes = process.env.TZ;
		process.env.TZ = 'America/Guayaquil';
		try {
			// 20:30 in Ecuador on 1 Nov is already 2 Nov in UTC.
			const ahora = new Date('2026-11-02T01:30:00Z');
			expect(ahora.getDate()).toBe(1);
			expect((await proximoFeriado(cargador(), ahora))?.dias).toBe(1);
		} finally {
			if (antes === undefined) delete process.env.TZ;
			else process.env.TZ = antes;
		}
	});

	it('nada en ninguno de los dos años da null; un fallo se propaga', async () => {
		expect(await proximoFeriado(async () => [], local(2026, 5, 5))).toBeNull();
		await expect(
			proximoFeriado(async () => {
				throw new Error('sin conexión');
			})
		).rejects.toThrow('sin conexión');
	});
});

it.each([
	[0, '(es hoy)'],
	[1, '(en 1 día)'],
	[2, '(en 2 días)'],
	[45, '(en 45 días)']
])('textoDias(%i) = %s', (d, t) => expect(textoDias(d)).toBe(t));

it('día y mes sin año', () => {
	const meses = ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'];
	expect(diaYMes('2027-01-01', meses)).toBe('1 de enero');
	expect(diaYMes('2026-12-25', meses)).toBe('25 de diciembre');
});

it('sigue con la primera ruta reciente que es herramienta', () => {
	expect(herramientaParaSeguir([])).toBeUndefined();
	expect(herramientaParaSeguir(['/historial', '/recibo/', '/caja'])?.label).toBe('Recibo');
});

it('la proforma ilustrada toma el IVA de las tasas', () => {
	expect(proformaIlustrada({ iva: 15 }).totales).toEqual([
		{ concepto: 'Subtotal', valor: '$ 250.00' },
		{ concepto: 'IVA 15%', valor: '$ 37.50' },
		{ concepto: 'Total', valor: '$ 287.50' }
	]);
	expect(proformaIlustrada({ iva: 12 }).totales.slice(1).map((f) => f.valor)).toEqual(['$ 30.00', '$ 280.00']);
});

it('los datos estructurados son JSON y ningún texto cierra el script', () => {
	const hostil = [{ pregunta: '</script><b>x</b>', respuesta: 'a & b \u2028' }];
	const texto = datosEstructuradosFaq(hostil);
	expect(texto).not.toMatch(/[<>&\u2028]/);
	expect(JSON.parse(texto).mainEntity[0]).toEqual({
		'@type': 'Question',
		name: hostil[0].pregunta,
		acceptedAnswer: { '@type': 'Answer', text: hostil[0].respuesta }
	});
	expect(JSON.parse(datosEstructuradosFaq(preguntasFrecuentes)).mainEntity).toHaveLength(5);
});
