import { expect, test } from 'vitest';
import { calcularLiquidacion, cargarMotor, tasasLegales, type DatosFiniquito } from '$lib/engine';
import { formularioInicial as liquidacionInicial } from './liquidacion';
import { empleadorDeEmisor, estadoFiniquito, FALTANTE_FINIQUITO, formularioInicial, resultadoVacio } from './finiquito';

// The table below is built with the engine's helpers, so it loads before collection.
await cargarMotor();

const caso = (cambios: Partial<DatosFiniquito>): DatosFiniquito => ({
	...formularioInicial(),
	trabajador: 'Ana Pérez',
	sueldo: 482,
	fechaIngreso: '2020-01-01',
	fechaSalida: '2025-01-01',
	...cambios
});

// [case, form, ready, amounts computed, dates in wrong order]
test.each([
	['formulario vacío', formularioInicial(), false, false, false],
	['sin trabajador', caso({ trabajador: '' }), false, true, false],
	['trabajador en blanco', caso({ trabajador: '   ' }), false, true, false],
	['sueldo 0', caso({ sueldo: 0 }), false, false, false],
	['sueldo borrado', caso({ sueldo: '' }), false, false, false],
	['falta el ingreso', caso({ fechaIngreso: '' }), false, false, false],
	['misma fecha', caso({ fechaSalida: '2020-01-01' }), false, false, true],
	['salida anterior', caso({ fechaSalida: '2019-12-31' }), false, false, true],
	['completo', caso({}), true, true, false]
])('%s', (_, form, listo, calculado, ordenErroneo) => {
	const e = estadoFiniquito(form);
	expect([e.listo, e.resultado.rubros.length > 0, e.ordenErroneo]).toEqual([listo, calculado, ordenErroneo]);
	expect(e.faltante).toBe(listo ? undefined : FALTANTE_FINIQUITO);
	if (!calculado) expect(e.resultado).toEqual(resultadoVacio());
});

test('los montos son los de la liquidación sin protección reforzada', () => {
	for (const cambios of [{}, { motivo: 'renuncia', decimosMensualizados: true }, { region: 'costa_galapagos', diasVacacionesGozados: 5 }]) {
		const f = caso(cambios);
		const liquidacion = { ...liquidacionInicial(), ...cambios, sueldo: 482, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01' };
		expect(estadoFiniquito(f).resultado).toEqual(calcularLiquidacion(liquidacion));
	}
});

test('un acta guardada se calcula con sus propias tasas', () => {
	const sinFondos = caso({ tasas: { ...tasasLegales(), fondosReserva: 0 } });
	const fondos = (f: DatosFiniquito) => estadoFiniquito(f).resultado.rubros.find((r) => r.concepto === 'Fondos de reserva');
	expect(fondos(caso({}))?.valor).toBeGreaterThan(0);
	expect(fondos(sinFondos)?.valor ?? 0).toBe(0);
	// A record from before the rates were kept uses the year's.
	expect(estadoFiniquito(caso({ tasas: undefined })).resultado).toEqual(estadoFiniquito(caso({})).resultado);
});

test('un sueldo que el motor rechaza deja la vista vacía y dice por qué', () => {
	const e = estadoFiniquito(caso({ sueldo: 1e308 }));
	expect(e.listo).toBe(false);
	expect(e.resultado).toEqual(resultadoVacio());
	expect(e.faltante).toContain('demasiado alto');
});

test('fecha de hoy; las cifras siguen a la fecha de salida, no van en el formulario', () => {
	const f = formularioInicial({ empleador: 'Tienda Ana', rucEmpleador: '1790012345001' }, '2026-07-08');
	expect(f).toMatchObject({ empleador: 'Tienda Ana', rucEmpleador: '1790012345001', fecha: '2026-07-08', sueldo: 0 });
	expect(f.tasas).toBeUndefined();
});

test.each([
	[null, '', ''],
	[{ nombre: '', ruc: '1790012345001' }, '', ''],
	[{ nombre: '  ', ruc: '1790012345001' }, '', ''],
	[{ nombre: 'Tienda Ana', ruc: '' }, 'Tienda Ana', ''],
	[{ nombre: 'Tienda Ana', ruc: '1790012345001' }, 'Tienda Ana', '1790012345001']
])('empleador del emisor %j', (emisor, empleador, rucEmpleador) => {
	expect(empleadorDeEmisor(emisor)).toEqual({ empleador, rucEmpleador });
});
