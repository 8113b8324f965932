import { describe, expect, it } from 'vitest';
import { leerCampoNumero, problemaCampoNumero } from './numero';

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
		['1,5', 1.5],
		['1250,75', 1250.75],
		['1.250,75', 1250.75],
		['1.234.567,8', 1234567.8],
		[' -3,5 ', -3.5],
		[',5', 0.5],
		['1,', 1],
		['1.250', 1.25],
		['1250.75', 1250.75],
		['1,250.75', '1,250.75'],
		['12.50,3', '12.50,3'],
		['1,2,3', '1,2,3'],
		[',', ','],
		['0x10', '0x10'],
		['1e3', '1e3'],
		['Infinity', 'Infinity']
	])('"%s"', (texto, esperado) => {
		expect(leerCampoNumero(texto)).toBe(esperado);
	});
});

describe('problemaCampoNumero', () => {
	it.each([
		['', undefined, ''],
		['1250,75', 0, ''],
		['abc', undefined, 'Escribe solo números, por ejemplo 1250,75.'],
		['-50', 0, 'No puede ser negativo.'],
		['-50', undefined, ''],
		['0', 1, 'Debe ser al menos 1.']
	])('"%s" (mínimo %s)', (texto, min, mensaje) => {
		expect(problemaCampoNumero(texto, min)).toBe(mensaje);
	});
});
