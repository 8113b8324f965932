import { expect, test } from 'vitest';
import { cargarMotor } from '$lib/engine';
import {
	archivoCsv,
	formularioInicial,
	formularioTrasAgregar,
	mesDe,
	nombreCsv,
	nuevoId,
	nuevoMovimiento,
	puedeAgregar,
	type FormularioMovimiento
} from './caja';

await cargarMotor();

const caso = (cambios: Partial<FormularioMovimiento>): FormularioMovimiento => ({
	...formularioInicial('2026-03-15'),
	concepto: 'Venta',
	monto: 25,
	...cambios
});

test('empieza como ingreso, sin concepto, monto 0, en la fecha dada y su mes', () => {
	expect(formularioInicial('2026-03-15')).toEqual({ tipo: 'ingreso', fecha: '2026-03-15', concepto: '', monto: 0 });
	expect(mesDe('2026-03-15')).toBe('2026-03');
	expect(formularioInicial().fecha).toMatch(/^\d{4}-\d{2}-\d{2}$/);
});

test.each([
	['completo', caso({}), true],
	['gasto con centavos en texto', caso({ tipo: 'gasto', monto: '0.01' }), true],
	['sin concepto', caso({ concepto: '' }), false],
	['concepto solo de espacios', caso({ concepto: '   ' }), false],
	['monto 0', caso({ monto: 0 }), false],
	['monto negativo', caso({ monto: -5 }), false],
	['monto vacío', caso({ monto: '' }), false],
	['monto que no es número', caso({ monto: 'abc' }), false],
	['sin fecha', caso({ fecha: '' }), false]
])('se puede agregar: %s', (_, form, esperado) => {
	expect(puedeAgregar(form)).toBe(esperado);
});

test('el movimiento guarda el formulario tal como se escribió, con sus campos en orden', () => {
	const m = nuevoMovimiento(caso({ tipo: 'gasto', concepto: '  Insumos "A", =1+1 ', monto: 12.5 }), 'x1');
	expect(Object.keys(m)).toEqual(['tipo', 'fecha', 'concepto', 'monto', 'id']);
	expect(m).toEqual({ tipo: 'gasto', fecha: '2026-03-15', concepto: '  Insumos "A", =1+1 ', monto: 12.5, id: 'x1' });
	expect(nuevoMovimiento(caso({ monto: '7.' }), 'x2').monto).toBe(7);
});

test('cada movimiento lleva un id nuevo: UUID, o los milisegundos donde no hay UUID', () => {
	const a = nuevoId();
	expect(a).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
	expect(nuevoId()).not.toBe(a);
	expect(nuevoId({ uuid: undefined, ahora: () => 1773600000123 })).toBe('1773600000123');
	expect(nuevoMovimiento(caso({})).id).not.toBe(nuevoMovimiento(caso({})).id);
});

test('tras agregar: concepto vacío y monto 0; tipo y fecha quedan', () => {
	expect(formularioTrasAgregar(caso({ tipo: 'gasto', fecha: '2026-02-01' }))).toEqual({
		tipo: 'gasto',
		fecha: '2026-02-01',
		concepto: '',
		monto: 0
	});
});

test('el archivo CSV: marca de orden de bytes UTF-8, el texto tal cual y su nombre', async () => {
	const f = archivoCsv('"Fecha","Concepto"\n"2026-03-02","Año"');
	expect(f.type).toBe('text/csv;charset=utf-8');
	const bytes = new Uint8Array(await f.arrayBuffer());
	expect([...bytes.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
	expect(new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes.slice(3))).toBe('"Fecha","Concepto"\n"2026-03-02","Año"');
	expect([nombreCsv('2026-03'), nombreCsv('')]).toEqual(['caja-2026-03.csv', 'caja-.csv']);
});
