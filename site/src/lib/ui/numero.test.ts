import { describe, expect, it } from 'vitest';
import { leerCampoNumero } from './numero';

describe('leerCampoNumero', () => {
	it.each([
		['482', 482],
		['12.5', 12.5],
		[' 7 ', 7],
		['-3', -3],
		['.5', 0.5],
		['1.', 1],
		['', ''],
		['abc', 'abc'],
		['1,5', '1,5'],
		['0x10', '0x10'],
		['1e3', '1e3'],
		['Infinity', 'Infinity']
	])('"%s"', (texto, esperado) => {
		expect(leerCampoNumero(texto)).toBe(esperado);
	});
});
