import { expect, test } from 'vitest';
import { leerRecientes, registrarReciente } from './recientes';
import { AlmacenFalso } from '$lib/store/almacen-falso';

const CLAVE = 'rendopak:recientes';

test.each([
	{ visitas: ['/recibo', '/caja', '/recibo'], queda: ['/recibo', '/caja'] },
	{
		visitas: ['/proforma', '/recibo', '/carta', '/contrato', '/cobro', '/pagare'],
		queda: ['/pagare', '/cobro', '/contrato', '/carta', '/recibo']
	},
	{ visitas: ['/caja', '/caja', '/caja'], queda: ['/caja'] }
])('visitar $visitas deja $queda', ({ visitas, queda }) => {
	const s = new AlmacenFalso();
	for (const v of visitas) registrarReciente(v, s);
	expect(leerRecientes(s)).toEqual(queda);
	expect(JSON.parse(s.getItem(CLAVE)!)).toEqual(queda);
});

test('sin clave la lista está vacía y leer no la crea', () => {
	const s = new AlmacenFalso();
	expect(leerRecientes(s)).toEqual([]);
	expect(s.length).toBe(0);
	expect(leerRecientes(null)).toEqual([]);
});

test.each(['no es json', '{"a": 1}', '"texto"', 'null'])(
	'un valor inválido (%s) se lee vacío y las visitas no lo tocan',
	(texto) => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE, texto);
		expect(leerRecientes(s)).toEqual([]);
		registrarReciente('/caja', s);
		expect(s.getItem(CLAVE)).toBe(texto);
	}
);

test('una escritura rechazada se ignora sin error', () => {
	const s = new AlmacenFalso();
	registrarReciente('/caja', s);
	s.limite = 0;
	expect(() => registrarReciente('/recibo', s)).not.toThrow();
	expect(leerRecientes(s)).toEqual(['/caja']);
	expect(() => registrarReciente('/recibo', null)).not.toThrow();
});
