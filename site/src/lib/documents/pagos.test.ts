// Receipt, collection letter and promissory note: start values, ready rules,
// what "Limpiar" keeps, the note's number proposal and the issuer's name.
import { expect, test } from 'vitest';
import { cargarMotor, type Numerico } from '$lib/engine';
import type { DescriptorDe } from '$lib/shell/descriptor';
import { ControladorPagina } from '$lib/shell/pagina.svelte';
import { CLAVE_RECIBOS } from '$lib/store/almacen';
import { CONSERVAR_COBRO, estadoCobro, FALTANTE_COBRO, formularioInicial as cobroInicial } from './cobro';
import {
	CONSERVAR_PAGARE,
	estadoPagare,
	FALTANTE_PAGARE,
	formularioInicial as pagareInicial,
	numeroPropuesto
} from './pagare';
import { nombreDelPerfil } from './perfil';
import { CONSERVAR_RECIBO, estadoRecibo, FALTANTE_RECIBO, formularioInicial as reciboInicial } from './recibo';

await cargarMotor();

// [case, names filled, amount, ready]
const casos: [string, boolean, Numerico, boolean][] = [
	['vacío', false, 0, false],
	['nombres sin monto', true, 0, false],
	['monto sin nombres', false, 120, false],
	['monto borrado', true, '', false],
	['monto que no es número', true, 'abc', false],
	['monto negativo', true, -5, false],
	// Rounded once to the cent it states $ 0.00: nothing to sign for.
	['monto bajo medio centavo', true, 0.004, false],
	['medio centavo', true, 0.005, true],
	['un centavo', true, 0.01, true],
	['completo', true, 120, true],
	['monto escrito como texto', true, '1.115', true]
];

test.each(casos)('recibo: %s', (_, nombres, monto, listo) => {
	const n = nombres ? 'x' : '';
	const f = { ...reciboInicial('', '2026-07-08'), emisor: n, recibiDe: n, concepto: n, monto };
	expect(estadoRecibo(f)).toEqual(listo ? { listo } : { listo, faltante: FALTANTE_RECIBO });
});

test.each(casos)('carta de cobro: %s', (_, nombres, monto, listo) => {
	const n = nombres ? 'x' : '';
	const f = { ...cobroInicial('', '2026-07-08'), acreedor: n, deudor: n, monto };
	expect(estadoCobro(f)).toEqual(listo ? { listo } : { listo, faltante: FALTANTE_COBRO });
});

test.each(casos)('pagaré: %s', (_, nombres, monto, listo) => {
	const n = nombres ? 'x' : '';
	const f = { ...pagareInicial('', 'PG-0001', '2026-07-08'), acreedor: n, deudor: n, monto };
	expect(estadoPagare(f)).toEqual(listo ? { listo } : { listo, faltante: FALTANTE_PAGARE });
});

// Each required name alone missing or blank keeps the document from being ready.
test.each([
	['recibo sin emisor', estadoRecibo({ ...reciboInicial(), recibiDe: 'Ana', concepto: 'Abono', monto: 5, emisor: '  ' })],
	['recibo sin pagador', estadoRecibo({ ...reciboInicial('Tienda'), concepto: 'Abono', monto: 5 })],
	['recibo sin concepto', estadoRecibo({ ...reciboInicial('Tienda'), recibiDe: 'Ana', monto: 5, concepto: ' ' })],
	['carta sin acreedor', estadoCobro({ ...cobroInicial(), deudor: 'Ana', monto: 5 })],
	['carta sin deudor', estadoCobro({ ...cobroInicial('Tienda'), monto: 5, deudor: '\t' })],
	['pagaré sin acreedor', estadoPagare({ ...pagareInicial(), deudor: 'Ana', monto: 5 })],
	['pagaré sin deudor', estadoPagare({ ...pagareInicial('Tienda'), monto: 5 })]
])('%s no está listo', (_, e) => {
	expect(e.listo).toBe(false);
});

test('formularios nuevos', () => {
	expect(reciboInicial('Tienda Ana', '2026-07-08')).toEqual({
		emisor: 'Tienda Ana',
		recibiDe: '',
		monto: 0,
		concepto: '',
		fecha: '2026-07-08',
		firma: ''
	});
	expect(cobroInicial('Tienda Ana', '2026-07-08')).toEqual({
		acreedor: 'Tienda Ana',
		deudor: '',
		monto: 0,
		concepto: '',
		fechaVencimiento: '',
		ciudad: '',
		fecha: '2026-07-08',
		tono: 'cordial',
		firma: ''
	});
	expect(pagareInicial('Tienda Ana', 'PG-0004', '2026-07-08')).toEqual({
		numero: 'PG-0004',
		deudor: '',
		cedulaDeudor: '',
		acreedor: 'Tienda Ana',
		monto: 0,
		fechaEmision: '2026-07-08',
		fechaVencimiento: '',
		ciudad: '',
		lugarPago: '',
		interes: 0,
		firma: ''
	});
});

// "Limpiar" through the page controller: every field changed, then cleared.
function limpiado<F extends object>(inicial: () => F, conservar: readonly (keyof F)[], cambios: F): F {
	const d: DescriptorDe<typeof CLAVE_RECIBOS> = {
		ruta: '',
		clave: CLAVE_RECIBOS,
		inicial,
		evaluar: () => ({ listo: true }),
		registro: (r) => r,
		guardar: async () => ({ ok: true as const }),
		tituloGuardado: '',
		conservar,
		pdf: { documento: 'recibo', generar: () => new Uint8Array() },
		tarjeta: { titulo: () => '', detalle: () => '' },
		guia: []
	};
	const p = new ControladorPagina(d);
	p.form = cambios;
	p.limpiar();
	return p.form;
}

test('"Limpiar" del recibo conserva el emisor y vuelve a la fecha de hoy', () => {
	const lleno = { emisor: 'Otro', recibiDe: 'Ana', monto: 9, concepto: 'Abono', fecha: '2020-01-01', firma: 'data:image/png;base64,AA' };
	expect(limpiado(() => reciboInicial('Tienda', '2026-07-08'), CONSERVAR_RECIBO, lleno)).toEqual({
		...reciboInicial('Otro', '2026-07-08')
	});
});

test('"Limpiar" de la carta conserva acreedor, ciudad, fecha y tono', () => {
	const lleno = {
		acreedor: 'Otro',
		deudor: 'Ana',
		monto: 9,
		concepto: 'Factura 1',
		fechaVencimiento: '2026-01-31',
		ciudad: 'Loja',
		fecha: '2026-02-01',
		tono: 'firme',
		firma: 'data:image/png;base64,AA'
	};
	expect(limpiado(() => cobroInicial('Tienda', '2026-07-08'), CONSERVAR_COBRO, lleno)).toEqual({
		...cobroInicial('Otro', '2026-02-01'),
		ciudad: 'Loja',
		tono: 'firme'
	});
});

test('"Limpiar" del pagaré conserva acreedor, emisión y ciudad; el número es la nueva propuesta', () => {
	const lleno = {
		numero: 'PG-0001',
		deudor: 'Ana',
		cedulaDeudor: '1712345678',
		acreedor: 'Otro',
		monto: 9,
		fechaEmision: '2026-02-01',
		fechaVencimiento: '2026-03-01',
		ciudad: 'Loja',
		lugarPago: 'Calle 1',
		interes: 2.5,
		firma: 'data:image/png;base64,AA'
	};
	expect(limpiado(() => pagareInicial('Tienda', 'PG-0002', '2026-07-08'), CONSERVAR_PAGARE, lleno)).toEqual({
		...pagareInicial('Otro', 'PG-0002', '2026-02-01'),
		ciudad: 'Loja'
	});
});

test.each([
	[[], 'PG-0001'],
	[['PG-0001', 'PG-0007', 'PG-0003'], 'PG-0008'],
	// Numbers of other kinds, or edited by hand, do not count.
	[['PG-0012', 'P-0040', 'Letra 99', 5], 'PG-0013']
])('número propuesto tras %j', (numeros, esperado) => {
	expect(numeroPropuesto(numeros.map((numero) => ({ numero })))).toBe(esperado);
});

test.each([
	[null, ''],
	[{}, ''],
	[{ nombre: '' }, ''],
	[{ nombre: '   ' }, ''],
	[{ nombre: 42 }, ''],
	[{ nombre: 'Tienda Ana', ruc: '1790012345001' }, 'Tienda Ana']
])('nombre del perfil %j', (perfil, nombre) => {
	expect(nombreDelPerfil(perfil)).toBe(nombre);
});
