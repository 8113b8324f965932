// Malformed backup files: each is refused by the history page's check and by the
// store, the store's values stay byte for byte as they were, and nothing in the
// files reaches Object.prototype. Bytes go through Blob.text(), as the page reads a file.
import { describe, expect, test } from 'vitest';
import {
	Almacen,
	CLAVE_EMISOR,
	CLAVE_MOVIMIENTOS,
	CLAVE_RECIBOS,
	MOTIVO_NO_ES_RESPALDO,
	TOPE_RESPALDO_BYTES,
	clavesRespaldo,
	type Emisor
} from './almacen';
import { AlmacenFalso } from './almacen-falso';
import { soporteLocal } from './soportes';
import { examinar } from '$lib/shell/historial';

const emisor: Emisor = { nombre: 'Tienda Ana', ruc: '1790011674001', direccion: 'Quito', telefono: '', email: '', logo: '' };
const recibo = (id: unknown) => ({ emisor: 'Tienda Ana', recibiDe: 'Luis', monto: 10, concepto: 'pago', fecha: '2026-07-08', firma: '', id });
const movimiento = { tipo: 'ingreso', fecha: '2026-07-08', concepto: 'venta', monto: 5, id: 'm' };

/** A good backup of other values than the stored ones. */
const bueno = { app: 'rendopak', data: { [CLAVE_EMISOR]: { ...emisor, nombre: 'Otra' }, [CLAVE_RECIBOS]: [recibo('n1'), recibo('n2')] } };
const textoBueno = JSON.stringify(bueno, null, 2);
const conRecibos = (lista: unknown) => JSON.stringify({ app: 'rendopak', data: { [CLAVE_RECIBOS]: lista } });
const bytes = (...partes: (string | number[])[]) =>
	new Uint8Array(partes.flatMap((p) => (typeof p === 'string' ? [...new TextEncoder().encode(p)] : p)));
const utf16 = (t: string) => [0xff, 0xfe, ...[...t].flatMap((c) => [c.charCodeAt(0) & 0xff, c.charCodeAt(0) >> 8])];
const anidado = (n: number) => conRecibos([{ id: 'a', x: '['.repeat(n) + ']'.repeat(n) }]).replace(/"(\[+\]+)"/, '$1');

const corpus: [string, string | Uint8Array<ArrayBuffer>][] = [
	['vacío', ''],
	['solo espacios', ' \n\t\r '],
	['no es JSON', 'respaldo de la tienda'],
	['JSON cortado a la mitad', textoBueno.slice(0, textoBueno.length / 2)],
	['JSON con basura al final', textoBueno + ' x'],
	['comillas simples', "{'rendopak:recibos': []}"],
	['con comentario', '// respaldo\n' + textoBueno],
	['null', 'null'],
	['un número', '42'],
	['un texto', '"rendopak"'],
	['true', 'true'],
	['una lista', JSON.stringify([recibo('a')])],
	['objeto vacío', '{}'],
	['data vacío', '{"app": "rendopak", "data": {}}'],
	['data que es lista', '{"app": "rendopak", "data": [{"id": "a"}]}'],
	['data que es número', '{"app": "rendopak", "data": 5}'],
	['sin claves conocidas', JSON.stringify({ app: 'rendopak', data: { 'rendopak:otra': [recibo('a')], recibos: [] } })],
	['lista que es texto', conRecibos('recibos')],
	['lista que es número', conRecibos(3)],
	['lista que es objeto', conRecibos({ id: 'a' })],
	['lista que es null', conRecibos(null)],
	['emisor que es lista', JSON.stringify({ [CLAVE_EMISOR]: [emisor] })],
	['emisor que es texto', JSON.stringify({ [CLAVE_EMISOR]: 'Tienda Ana' })],
	['emisor null', JSON.stringify({ [CLAVE_EMISOR]: null })],
	['registros que son números', conRecibos([1, 2])],
	['registros que son textos', conRecibos(['a'])],
	['registros null', conRecibos([null])],
	['registro que es lista', conRecibos([[recibo('a')]])],
	['un registro malo entre buenos', JSON.stringify({ data: { [CLAVE_EMISOR]: emisor, [CLAVE_RECIBOS]: [recibo('a'), 7, recibo('b')] } })],
	['registro sin id', conRecibos([recibo('a'), { concepto: 'sin id' }])],
	['id numérico', conRecibos([recibo(7)])],
	['id null', conRecibos([recibo(null)])],
	['id objeto', conRecibos([recibo({ toString: 'x' })])],
	['id lista', conRecibos([recibo(['a'])])],
	['__proto__ arriba', '{"__proto__": {"rendopak:recibos": [{"id": "a"}], "contaminado": true}}'],
	['__proto__ junto a una clave buena', '{"rendopak:recibos": [{"id": "a"}], "__proto__": {"contaminado": true}}'],
	['__proto__ en data', '{"app": "rendopak", "data": {"__proto__": {"contaminado": true}, "rendopak:recibos": []}}'],
	['__proto__ en un registro', '{"rendopak:recibos": [{"id": "a", "__proto__": {"contaminado": true}}]}'],
	['constructor.prototype en un registro', '{"rendopak:recibos": [{"id": "a", "constructor": {"prototype": {"contaminado": true}}}]}'],
	['prototype en el emisor', '{"rendopak:emisor": {"nombre": "x", "prototype": {"contaminado": true}}}'],
	['constructor arriba', '{"constructor": {"prototype": {"contaminado": true}}, "rendopak:recibos": []}'],
	['anidado 41 niveles', anidado(37)],
	['anidado 100 000 niveles', anidado(100_000)],
	['más grande que el tope', '{"rendopak:recibos": [' + ' '.repeat(TOPE_RESPALDO_BYTES) + ']}'],
	['BOM y basura', bytes([0xef, 0xbb, 0xbf], 'basura')],
	['UTF-16 con BOM', bytes(utf16(textoBueno))],
	['UTF-16 sin BOM', bytes(utf16(textoBueno).slice(2))],
	['bytes que no son UTF-8', bytes([0xff, 0xfe, 0xfd, 0x80, 0x00, 0x7b, 0x7d])],
	['NaN', '{"rendopak:recibos": [{"id": "a", "monto": NaN}]}'],
	['Infinity', '{"rendopak:recibos": [{"id": "a", "monto": Infinity}]}'],
	['-Infinity', '{"rendopak:recibos": [{"id": "a", "monto": -Infinity}]}'],
	['clave repetida arriba', '{"rendopak:recibos": [{"id": "a"}], "rendopak:recibos": []}'],
	['data repetido', `{"data": ${JSON.stringify(bueno.data)}, "data": {"rendopak:recibos": []}}`],
	['campo repetido en un registro', '{"rendopak:recibos": [{"id": "a", "monto": 1, "monto": 1000}]}'],
	['id repetido con escape', '{"rendopak:recibos": [{"id": "a", "\\u0069d": "b"}]}']
];

async function abierto() {
	const s = new AlmacenFalso();
	s.setItem(CLAVE_EMISOR, JSON.stringify(emisor));
	s.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('a'), recibo('b')]));
	s.setItem(CLAVE_MOVIMIENTOS, JSON.stringify([movimiento]));
	s.setItem('rendopak:tour-visto', '1');
	const a = new Almacen(soporteLocal(s, clavesRespaldo));
	await a.abrir();
	return { s, a };
}

const leer = async (c: string | Uint8Array<ArrayBuffer>) => (typeof c === 'string' ? c : new Blob([c]).text());
const prototipo = Object.getOwnPropertyNames(Object.prototype);

describe('respaldos malformados', () => {
	test.each(corpus)('%s: "Archivo inválido" y nada cambia', async (_, contenido) => {
		const texto = await leer(contenido);
		expect(examinar(texto, () => 1)).toEqual({ valido: false });
		const { s, a } = await abierto();
		const antes = s.foto();
		const respaldoAntes = a.exportarRespaldo();
		expect(await a.restaurarRespaldo(texto)).toEqual({ ok: false, motivo: MOTIVO_NO_ES_RESPALDO });
		expect(await a.importarRespaldo(texto)).toBe(false);
		await a.esperar();
		expect(s.foto()).toEqual(antes);
		expect(a.exportarRespaldo()).toBe(respaldoAntes);
	});

	test('después de todo el corpus, Object.prototype sigue intacto', () => {
		expect(Object.getOwnPropertyNames(Object.prototype)).toEqual(prototipo);
		expect(({} as Record<string, unknown>).contaminado).toBeUndefined();
	});
});

describe('respaldos raros pero buenos', () => {
	test.each([
		// A later version's extra members are left out; the known keys restore whole.
		['miembros desconocidos', JSON.stringify({ ...bueno, version: 9, data: { ...bueno.data, 'rendopak:futuro': [{ id: 'x' }] } })],
		['campos desconocidos en un registro', JSON.stringify({ data: { ...bueno.data, [CLAVE_RECIBOS]: [{ ...recibo('n1'), nuevo: { a: [1] } }, recibo('n2')] } })],
		// Notepad's BOM: Blob.text() drops it, as the page reads the file.
		['UTF-8 con BOM', bytes([0xef, 0xbb, 0xbf], textoBueno)],
		['id vacío', JSON.stringify({ data: { ...bueno.data, [CLAVE_RECIBOS]: [recibo(''), recibo('n2')] } })]
	] as [string, string | Uint8Array<ArrayBuffer>][])('%s: se restaura', async (_, contenido) => {
		const texto = await leer(contenido);
		expect(examinar(texto, () => 0)).toEqual({ valido: true, reemplazos: [] });
		const { s, a } = await abierto();
		expect(await a.restaurarRespaldo(texto)).toEqual({ ok: true });
		const esperado = JSON.parse(texto).data;
		expect(a.leerEmisor()).toEqual(esperado[CLAVE_EMISOR]);
		expect(a.listarRegistros(CLAVE_RECIBOS)).toEqual(esperado[CLAVE_RECIBOS]);
		expect(s.getItem(CLAVE_MOVIMIENTOS)).toBe(JSON.stringify([movimiento]));
		expect(s.getItem('rendopak:futuro')).toBeNull();
	});

	test('un respaldo completo del programa vuelve igual, aunque sus registros anidan', async () => {
		const { a } = await abierto();
		const cv = { id: 'v', plantilla: 'moderna', experiencia: [{ cargo: 'x', logros: [{ texto: [['a']] }] }] };
		await a.guardarRegistro('rendopak:cv', cv as never, 100);
		const texto = a.exportarRespaldo();
		const otro = await abierto();
		expect(await otro.a.restaurarRespaldo(texto)).toEqual({ ok: true });
		expect(otro.a.exportarRespaldo()).toBe(texto);
	});
});
