import { expect, test } from 'vitest';
import { crearIdDocumento } from './documento';
import { Almacen, clavesRespaldo, guardarEnLista, listarRegistros, usarAlmacen, CLAVE_RECIBOS } from '$lib/store/almacen';
import { AlmacenFalso } from '$lib/store/almacen-falso';
import { soporteLocal } from '$lib/store/soportes';
import type { ReciboGuardado } from '$lib/documents/registros';

const guardarRecibo = guardarEnLista(CLAVE_RECIBOS);

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

test('asegurar crea un UUID una vez y lo mantiene hasta reiniciar', () => {
	const doc = crearIdDocumento();
	expect(doc.actual).toBe('');
	const a = doc.asegurar();
	expect(a).toMatch(UUID);
	expect(doc.asegurar()).toBe(a);
	doc.reiniciar();
	expect(doc.actual).toBe('');
	const b = doc.asegurar();
	expect(b).toMatch(UUID);
	expect(b).not.toBe(a);
});

test('cada instancia de página tiene su propio id', () => {
	expect(crearIdDocumento().asegurar()).not.toBe(crearIdDocumento().asegurar());
});

test('sin generador de UUID usa los milisegundos; dos ids del mismo ms son el mismo registro', async () => {
	const ahora = () => 1783468800123;
	const a = crearIdDocumento({ uuid: undefined, ahora });
	const b = crearIdDocumento({ uuid: undefined, ahora });
	expect(a.asegurar()).toBe('1783468800123');
	expect(b.asegurar()).toBe(a.asegurar());

	usarAlmacen(new Almacen(soporteLocal(new AlmacenFalso(), clavesRespaldo)));
	const recibo = (id: string, concepto: string): ReciboGuardado =>
		({ emisor: 'E', recibiDe: 'R', monto: 1, concepto, fecha: '2026-07-08', firma: '', id });
	await guardarRecibo(recibo(a.asegurar(), 'primero'));
	await guardarRecibo(recibo(b.asegurar(), 'segundo'));
	expect(listarRegistros(CLAVE_RECIBOS).map((r) => r.concepto)).toEqual(['segundo']);
});
