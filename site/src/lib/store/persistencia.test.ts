import { describe, expect, test, vi } from 'vitest';
import { AlmacenFalso } from './almacen-falso';
import { CLAVE_PERSISTENCIA, espacioUsado, pedirPersistencia, tomarAvisoPersistencia, type Gestor } from './persistencia';

function gestor(yaPersistente: boolean, acepta: boolean | Error, estimacion: object = {}) {
	return {
		persisted: vi.fn(async () => yaPersistente),
		persist: vi.fn(async () => {
			if (acepta instanceof Error) throw acepta;
			return acepta;
		}),
		estimate: vi.fn(async () => estimacion)
	} satisfies Gestor;
}

describe('pedirPersistencia', () => {
	test.each([
		['ya persistente: no pregunta', true, false, 0, 'pedida', false],
		['acepta', false, true, 1, 'pedida', false],
		['rechaza: el historial lo dice una vez', false, false, 1, 'negada', true],
		['falla: no se dice nada', false, new Error('x'), 1, 'pedida', false]
	] as const)('%s', async (_, ya, acepta, preguntas, marca, avisa) => {
		const local = new AlmacenFalso();
		const g = gestor(ya, acepta);
		await pedirPersistencia(local, g);
		// Only the first saved record asks.
		await pedirPersistencia(local, g);
		expect(g.persist).toHaveBeenCalledTimes(preguntas);
		expect(local.getItem(CLAVE_PERSISTENCIA)).toBe(marca);
		expect(tomarAvisoPersistencia(local)).toBe(avisa);
		expect(tomarAvisoPersistencia(local)).toBe(false);
	});
});

test.each([
	[{ usage: 5_000_000, usageDetails: { indexedDB: 12_288, caches: 4_987_712 } }, 12_288],
	[{ usage: 5_000_000 }, 5_000_000],
	[{}, null]
])('espacioUsado(%j) = %s', async (estimacion, bytes) => {
	expect(await espacioUsado(gestor(false, false, estimacion))).toBe(bytes);
	expect(await espacioUsado(null)).toBe(null);
});
