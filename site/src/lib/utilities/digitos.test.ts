import { describe, expect, it } from 'vitest';
import { insertarDigitos, soloDigitos } from './digitos';

describe('soloDigitos', () => {
	it.each([
		['010-000-0009', 10, '0100000009'],
		[' 01 0000 0009 ', 10, '0100000009'],
		['0100000009002 extra 99', 13, '0100000009002'],
		['010-000-0009-001', 10, '0100000009'],
		['abc', 10, ''],
		['١٢٣ 12', 10, '12'],
		['12345', 0, '']
	])('%j cut to %i → %j', (texto, maximo, esperado) => {
		expect(soloDigitos(texto, maximo)).toBe(esperado);
	});
});

describe('insertarDigitos', () => {
	it.each([
		// valor, inicio, fin, texto, máximo → valor, cursor
		['', 0, 0, '010-000-0009', 10, '0100000009', 10],
		['', 0, 0, '0100000009002 ', 13, '0100000009002', 13],
		['01', 2, 2, 'x', 10, '01', 2],
		['01', 2, 2, '0-0 0', 10, '01000', 5],
		['0100000009', 10, 10, '7', 10, '0100000009', 10],
		['0100000009', 0, 10, '  17-1', 10, '171', 3],
		['0199', 2, 2, '00-00', 6, '010099', 4],
		['0199', 1, 3, '2', 10, '029', 2],
		['0199', 3, 1, '', 10, '09', 1]
	])('%j [%i,%i) ← %j (máx %i) → %j', (valor, inicio, fin, texto, maximo, esperado, cursor) => {
		expect(insertarDigitos(valor, inicio, fin, texto, maximo)).toEqual({ valor: esperado, cursor });
	});
});
