import { beforeAll, expect, test } from 'vitest';
import { calcularLiquidacion, cargarMotor, type DatosLiquidacion } from '$lib/engine';
import { estadoLiquidacion, formularioInicial } from './liquidacion';

beforeAll(async () => {
	await cargarMotor();
});

const caso = (cambios: Partial<DatosLiquidacion>): DatosLiquidacion => ({
	...formularioInicial(),
	sueldo: 482,
	fechaIngreso: '2020-01-01',
	fechaSalida: '2025-01-01',
	...cambios
});

test.each([
	['formulario vacío', formularioInicial(), false, false],
	['sueldo 0', caso({ sueldo: 0 }), false, false],
	['sueldo borrado', caso({ sueldo: '' }), false, false],
	['sueldo a medio escribir', caso({ sueldo: '-' }), false, false],
	['falta la salida', caso({ fechaSalida: '' }), false, false],
	['misma fecha', caso({ fechaSalida: '2020-01-01' }), false, true],
	['salida anterior', caso({ fechaSalida: '2019-12-31' }), false, true],
	['completo', caso({}), true, false]
])('%s', (_, form, listo, ordenErroneo) => {
	const e = estadoLiquidacion(form, calcularLiquidacion);
	expect([e.listo, e.ordenErroneo, e.resultado !== null]).toEqual([listo, ordenErroneo, listo]);
	expect(e.error).toBe('');
});

test('el caso de 482 da el total del motor', () => {
	const e = estadoLiquidacion(caso({}), calcularLiquidacion);
	expect(e.resultado?.total).toBe(5421.73);
	expect(e.resultado?.tiempo).toEqual({ anios: 5, meses: 0, dias: 0, totalDias: 1827 });
});

test.each([
	['sueldo absurdo', caso({ sueldo: 1e308 }), 'demasiado alto'],
	['año de seis cifras', caso({ fechaSalida: '275760-01-01' }), 'no es una fecha válida']
])('%s: sin resultado y con el mensaje del motor', (_, form, mensaje) => {
	const e = estadoLiquidacion(form, calcularLiquidacion);
	expect(e.resultado).toBeNull();
	expect(e.error).toContain(mensaje);
});

test('calcula sobre una copia del formulario', () => {
	const form = caso({});
	estadoLiquidacion(form, (d) => {
		d.sueldo = 1;
		return calcularLiquidacion(d);
	});
	expect(form.sueldo).toBe(482);
});
