import { beforeAll, expect, test } from 'vitest';
import { cargarMotor, type ItemProforma, type ProductoCatalogo } from '$lib/engine';
import { emisorVacio } from './emisor';
import { estadoCatalogo, FALTANTE_CATALOGO, formularioInicial as catalogoInicial } from './catalogo';
import { conFila, sinFila } from './lista';
import {
	estadoProforma,
	FALTANTE_PROFORMA,
	formularioInicial as proformaInicial,
	itemNuevo,
	numeroPropuesto
} from './proforma';

beforeAll(async () => {
	await cargarMotor();
});

const item = (descripcion: string, precio: ItemProforma['precio'], cantidad: ItemProforma['cantidad'] = 1) => ({
	descripcion,
	cantidad,
	precio
});

// [case, issuer name, rows, ready]
test.each([
	['vacía', '', [itemNuevo()], false],
	['sin nombre del negocio', '', [item('Pintura', 10)], false],
	['nombre en blanco', '   ', [item('Pintura', 10)], false],
	['fila sin descripción', 'Ferretería', [item('', 10)], false],
	['descripción en blanco', 'Ferretería', [item('  ', 10)], false],
	['precio 0', 'Ferretería', [item('Pintura', 0)], false],
	['precio negativo', 'Ferretería', [item('Pintura', -5)], false],
	['precio borrado', 'Ferretería', [item('Pintura', '')], false],
	['precio que no es número', 'Ferretería', [item('Pintura', 'abc')], false],
	['ninguna fila completa', 'Ferretería', [item('Pintura', 0), item('', 3)], false],
	['una fila completa entre otras', 'Ferretería', [item('', 3), item('Pintura', 0.01)], true],
	['cantidad borrada no importa', 'Ferretería', [item('Pintura', 10, '')], true]
] as const)('proforma %s', (_, nombre, items, listo) => {
	const f = { ...proformaInicial({ ...emisorVacio(), nombre }, 'P-0001', '2026-07-08'), items: [...items] };
	expect(estadoProforma(f)).toEqual(listo ? { listo } : { listo, faltante: FALTANTE_PROFORMA });
});

const producto = (nombre: string, precio: ProductoCatalogo['precio']) => ({ nombre, descripcion: '', precio });

test.each([
	['vacío', '', [producto('', 0)], false],
	['sin nombre del negocio', '', [producto('Pan', 0.25)], false],
	['producto sin nombre', 'Panadería', [producto('', 0.25)], false],
	['precio 0', 'Panadería', [producto('Pan', 0)], false],
	['precio borrado', 'Panadería', [producto('Pan', '')], false],
	['un producto completo', 'Panadería', [producto('', 1), producto('Pan', '0.25')], true]
] as const)('catálogo %s', (_, nombre, items, listo) => {
	const f = { ...catalogoInicial({ ...emisorVacio(), nombre }, '2026-07-08'), items: [...items] };
	expect(estadoCatalogo(f)).toEqual(listo ? { listo } : { listo, faltante: FALTANTE_CATALOGO });
});

test('quitar la última fila deja una nueva; quitar otra conserva el orden', () => {
	const nueva = () => ({ n: 0 });
	const [a, b, c] = [{ n: 1 }, { n: 2 }, { n: 3 }];
	expect(sinFila([a, b, c], 1, nueva)).toEqual([a, c]);
	expect(sinFila([a, b, c], 1, nueva)[1]).toBe(c);
	expect(sinFila([a], 0, nueva)).toEqual([{ n: 0 }]);
	expect(sinFila([a], 0, nueva)[0]).not.toBe(a);
	expect(conFila([a], nueva)).toEqual([a, { n: 0 }]);
	// Each fresh row is its own object, so editing one never edits another.
	const dos = conFila(conFila([], itemNuevo), itemNuevo);
	expect(dos[0]).not.toBe(dos[1]);
	expect(dos[0]).toEqual({ descripcion: '', cantidad: 1, precio: 0 });
});

test('el formulario nuevo de cada página', () => {
	const e = { ...emisorVacio(), nombre: 'Ferretería', logo: 'data:image/png;base64,AA' };
	const p = proformaInicial(e, 'P-0003', '2026-07-08');
	expect(p).toEqual({
		fecha: '2026-07-08',
		numero: 'P-0003',
		notas: '',
		emisor: e,
		cliente: { nombre: '', identificacion: '', direccion: '' },
		items: [{ descripcion: '', cantidad: 1, precio: 0 }],
		conIva: true,
		firma: ''
	});
	expect(p.emisor).not.toBe(e);
	expect(catalogoInicial(e, '2026-07-08')).toEqual({
		titulo: 'Lista de precios',
		emisor: e,
		items: [{ nombre: '', descripcion: '', precio: 0 }],
		notas: '',
		fecha: '2026-07-08'
	});
});

// The stored quotations' numbers → the proposal: one more than the highest, never a freed one again.
test.each([
	[[], 'P-0001'],
	[['P-0001', 'P-0002'], 'P-0003'],
	[['P-0009', 'P-0002'], 'P-0010'],
	[['P-0001', 'P-0007', 'P-0003'], 'P-0008'],
	[['PG-0040', 'Cotización 12', 'P-0004'], 'P-0005'],
	[[undefined, 7, 'P-0001'], 'P-0002']
])('%j → %s', (numeros, esperado) => {
	expect(numeroPropuesto(numeros.map((numero) => ({ numero })))).toBe(esperado);
});
