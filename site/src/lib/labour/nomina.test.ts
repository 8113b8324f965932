import { expect, test } from 'vitest';
import { cargarMotor, type DatosNomina } from '$lib/engine';
import { empresaDeEmisor, estadoNomina, FALTANTE_NOMINA, formularioInicial } from './nomina';

// The table below is built with the engine's helpers, so it loads before collection.
await cargarMotor();

const caso = (cambios: Partial<DatosNomina>): DatosNomina => ({ ...formularioInicial(), ...cambios });

test.each([
	['formulario vacío', caso({}), false],
	['sin sueldo', caso({ empleado: 'Ana' }), false],
	['nombre en blanco', caso({ empleado: '   ', sueldo: 482 }), false],
	['sueldo borrado', caso({ empleado: 'Ana', sueldo: '' }), false],
	['sueldo que no es número', caso({ empleado: 'Ana', sueldo: 'abc' }), false],
	['sueldo negativo', caso({ empleado: 'Ana', sueldo: -482 }), false],
	['completo', caso({ empleado: 'Ana', sueldo: 482 }), true],
	['sueldo de un centavo', caso({ empleado: 'Ana', sueldo: 0.01 }), true]
])('%s', (_, form, listo) => {
	expect(estadoNomina(form)).toEqual(listo ? { listo } : { listo, faltante: FALTANTE_NOMINA });
});

test('el periodo es el mes local; las cifras siguen al periodo, no van en el formulario', () => {
	const a = formularioInicial('Tienda Ana', new Date(2026, 6, 31, 23, 59));
	expect(a).toMatchObject({ empresa: 'Tienda Ana', periodo: 'Julio 2026', sueldo: 0, fondosReserva: false });
	expect(formularioInicial('', new Date(2027, 0, 1, 0, 1)).periodo).toBe('Enero 2027');
	expect(a.tasas).toBeUndefined();
});

test.each([
	[null, ''],
	[{ nombre: '' }, ''],
	[{ nombre: '   ' }, ''],
	[{ nombre: 'Tienda Ana' }, 'Tienda Ana']
])('empresa del emisor %j', (emisor, empresa) => {
	expect(empresaDeEmisor(emisor)).toBe(empresa);
});
