// The core wrappers against the real WebAssembly module.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { cargarMotor } from './motor';
import {
	aNumero,
	dinero,
	dineroPantalla,
	fechaLarga,
	hoy,
	montoEnLetras,
	nombresMes,
	nombresMesTitulo,
	numeroCorto,
	oVacio,
	periodoMes,
	redondear2,
	tasasLegales,
	VACIO
} from './core';

beforeAll(async () => {
	await cargarMotor();
});

describe('core del motor', () => {
	it('redondea y lee números como en el motor nativo', () => {
		expect([0.125, -0.125, 1.005, 2.675, 482 / 12, 0.285].map(redondear2)).toEqual([
			0.13, -0.12, 1, 2.68, 40.17, 0.28
		]);
		expect(Object.is(redondear2(-0.001), 0)).toBe(true);
		expect(['', ' 12.5 ', '1,5', 'abc', null, undefined, 7, -3, true].map(aNumero)).toEqual([
			0, 12.5, 0, 0, 0, 0, 7, -3, 1
		]);
		expect(aNumero(Number.NaN)).toBe(0);
		expect([9.45, 15, 2.5, 1e21, 1e-7].map(numeroCorto)).toEqual([
			'9.45',
			'15',
			'2.5',
			'1000000000000000000000',
			'0.0000001'
		]);
	});

	it('escribe montos en letras', () => {
		expect(montoEnLetras(1234.56)).toBe('mil doscientos treinta y cuatro con 56/100 dólares');
		expect(montoEnLetras(21021021)).toBe(
			'veintiún millones veintiún mil veintiún con 00/100 dólares'
		);
		expect(montoEnLetras(2500000000)).toBe('dos mil quinientos millones con 00/100 dólares');
		expect(montoEnLetras(-1)).toBe('menos un con 00/100 dólares');
		expect(montoEnLetras(1e12)).toBe('');
		expect(montoEnLetras('abc')).toBe('cero con 00/100 dólares');
	});

	it('da formato al dinero redondeando el valor exacto', () => {
		expect([0, 40.17, 1234.5, -10, 1.005, 2.675, 0.125, -0.125, -0.001].map(dinero)).toEqual([
			'$ 0.00',
			'$ 40.17',
			'$ 1234.50',
			'$ -10.00',
			'$ 1.00',
			'$ 2.67',
			'$ 0.13',
			'$ -0.13',
			'$ 0.00'
		]);
		expect(dinero('12,5')).toBe('$ 0.00');
		expect([1234.5, 0, -0.5, 1234567.891, -0].map(dineroPantalla)).toEqual([
			'$1.234,50',
			'$0,00',
			'$-0,50',
			'$1.234.567,89',
			'$0,00'
		]);
	});

	it('coincide con toFixed, que también redondea el valor exacto', () => {
		// toFixed picks the larger magnitude on an exact tie: half away from zero.
		let semilla = 12345;
		const azar = () => ((semilla = (semilla * 1103515245 + 12345) % 2147483648) / 2147483648);
		for (let i = 0; i < 5000; i++) {
			const x = i % 2 ? (azar() - 0.5) * 2e6 : Math.round((azar() - 0.5) * 2e9) / 1000;
			const fijo = Math.abs(x).toFixed(2);
			const esperado = '$ ' + (x < 0 && fijo !== '0.00' ? '-' : '') + fijo;
			expect(dinero(x), String(x)).toBe(esperado);
		}
	});

	it('escribe fechas largas y periodos', () => {
		expect(fechaLarga('2026-07-08')).toBe('8 de julio de 2026');
		expect(fechaLarga('2025-12-01')).toBe('1 de diciembre de 2025');
		expect(fechaLarga('2026-07')).toBe('2026-07');
		expect(fechaLarga('')).toBe('');
		expect(fechaLarga(undefined)).toBe('');
		expect(periodoMes(2026, 7)).toBe('Julio 2026');
		expect(periodoMes(2026, 13)).toBe('');
	});

	it('guarda los nombres de los meses y las tasas tras la primera lectura', () => {
		expect(nombresMes()).toHaveLength(12);
		expect(nombresMes()[8]).toBe('septiembre');
		expect(nombresMesTitulo()[0]).toBe('Enero');
		expect(nombresMes()).toBe(nombresMes());
		expect(Object.isFrozen(nombresMesTitulo())).toBe(true);
		expect(tasasLegales()).toBe(tasasLegales());
		expect(tasasLegales().iessPersonal).toBe(9.45);
	});

	it('marca los vacíos y lee el día del calendario local', () => {
		expect(VACIO).toBe('\u2014');
		expect(['', '  ', null, undefined, 'Ana'].map(oVacio)).toEqual([VACIO, VACIO, VACIO, VACIO, 'Ana']);
		vi.stubEnv('TZ', 'America/Guayaquil');
		try {
			// 20:00 in Quito is already the next day in UTC.
			expect(hoy(new Date('2026-03-03T20:00:00-05:00'))).toBe('2026-03-03');
			expect(hoy(new Date('2026-12-31T23:59:59-05:00'))).toBe('2026-12-31');
			expect(hoy(new Date('2027-01-01T00:00:00-05:00'))).toBe('2027-01-01');
		} finally {
			vi.unstubAllEnvs();
		}
		expect(hoy()).toMatch(/^\d{4}-\d{2}-\d{2}$/);
	});
});
