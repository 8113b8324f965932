import { describe, expect, test } from 'vitest';
import {
	CLAVE_EMISOR,
	CLAVE_MOVIMIENTOS,
	CLAVE_PROFORMAS,
	CLAVE_RECIBOS,
	MOTIVO_DANADO,
	MOTIVO_LLENO,
	MOTIVO_NO_DISPONIBLE,
	MOTIVO_RECHAZADO,
	borrarRegistro,
	clavesDanadas,
	clavesRespaldo,
	exportarRespaldo,
	guardarEmisor,
	guardarMovimiento,
	guardarProforma,
	guardarRecibo,
	importarRespaldo,
	leerEmisor,
	listarRegistros,
	restaurarRespaldo,
	type Emisor,
	type Movimiento,
	type ProformaGuardada,
	type ReciboGuardado
} from './almacen';
import { AlmacenFalso } from './almacen-falso';

const recibo = (id: string, concepto = 'pago'): ReciboGuardado => ({
	emisor: 'Tienda',
	recibiDe: 'Ana',
	monto: 10,
	concepto,
	fecha: '2026-07-08',
	firma: '',
	id
});

const movimiento = (id: string): Movimiento => ({
	tipo: 'ingreso',
	fecha: '2026-07-08',
	concepto: 'venta',
	monto: 5,
	id
});

const emisor: Emisor = {
	nombre: 'Tienda Ana',
	ruc: '1790011674001',
	direccion: 'Quito',
	telefono: '0999999999',
	email: 'a@b.ec',
	logo: 'data:image/png;base64,AAAA'
};

const ids = (s: Storage, clave: typeof CLAVE_RECIBOS | typeof CLAVE_MOVIMIENTOS) =>
	listarRegistros(clave, s).map((r) => r.id);

describe('listas', () => {
	test('guardar el mismo id dos veces deja un registro, al frente, con el contenido nuevo', () => {
		const s = new AlmacenFalso();
		expect(guardarRecibo(recibo('a', 'primero'), s)).toEqual({ ok: true });
		guardarRecibo(recibo('b'), s);
		guardarRecibo(recibo('a', 'segundo'), s);
		const lista = listarRegistros(CLAVE_RECIBOS, s);
		expect(lista.map((r) => r.id)).toEqual(['a', 'b']);
		expect(lista[0].concepto).toBe('segundo');
	});

	test('un id vacío nunca reemplaza a otro registro', () => {
		const s = new AlmacenFalso();
		guardarRecibo(recibo(''), s);
		guardarRecibo(recibo(''), s);
		expect(ids(s, CLAVE_RECIBOS)).toEqual(['', '']);
	});

	test.each([
		{ clave: CLAVE_RECIBOS, tope: 100, guardar: (i: number, s: Storage) => guardarRecibo(recibo(`r${i}`), s) },
		{ clave: CLAVE_MOVIMIENTOS, tope: 1000, guardar: (i: number, s: Storage) => guardarMovimiento(movimiento(`m${i}`), s) }
	] as const)('$clave: el registro $tope + 1 saca al más antiguo', ({ clave, tope, guardar }) => {
		const s = new AlmacenFalso();
		for (let i = 1; i <= tope; i++) guardar(i, s);
		expect(ids(s, clave)).toHaveLength(tope);
		guardar(tope + 1, s);
		const lista = ids(s, clave);
		expect(lista).toHaveLength(tope);
		expect(lista[0]).toBe(clave === CLAVE_RECIBOS ? 'r101' : 'm1001');
		expect(lista).not.toContain(clave === CLAVE_RECIBOS ? 'r1' : 'm1');
		expect(lista.at(-1)).toBe(clave === CLAVE_RECIBOS ? 'r2' : 'm2');
	});

	test('borrar quita todos los registros con ese id y deja los demás en orden', () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('a'), recibo('x'), recibo('b'), recibo('x')]));
		expect(borrarRegistro(CLAVE_RECIBOS, 'x', s)).toEqual({ ok: true });
		expect(ids(s, CLAVE_RECIBOS)).toEqual(['a', 'b']);
	});

	test('una clave ausente se lee vacía y no se crea al leer', () => {
		const s = new AlmacenFalso();
		expect(listarRegistros(CLAVE_PROFORMAS, s)).toEqual([]);
		expect(leerEmisor(s)).toBeNull();
		expect(s.length).toBe(0);
	});

	test('el emisor se reemplaza entero, con logo', () => {
		const s = new AlmacenFalso();
		guardarEmisor({ ...emisor, nombre: 'Viejo' }, s);
		expect(guardarEmisor(emisor, s)).toEqual({ ok: true });
		expect(leerEmisor(s)).toEqual(emisor);
	});
});

describe('fallos del almacenamiento', () => {
	test.each([
		{ caso: 'lleno', preparar: (s: AlmacenFalso) => (s.limite = s.getItem(CLAVE_RECIBOS)!.length + 10), motivo: MOTIVO_LLENO },
		{
			caso: 'prohibido',
			preparar: (s: AlmacenFalso) => (s.errorEscritura = Object.assign(new Error('no'), { name: 'SecurityError' })),
			motivo: MOTIVO_RECHAZADO
		}
	])('una escritura rechazada ($caso) se informa y deja la clave como estaba', ({ preparar, motivo }) => {
		const s = new AlmacenFalso();
		guardarRecibo(recibo('a'), s);
		guardarEmisor(emisor, s);
		preparar(s);
		const antes = s.foto();
		expect(guardarRecibo(recibo('b', 'x'.repeat(200)), s)).toEqual({ ok: false, motivo });
		expect(guardarEmisor({ ...emisor, logo: 'x'.repeat(500) }, s)).toEqual({ ok: false, motivo });
		expect(s.foto()).toEqual(antes);
	});

	test('sin almacenamiento (pre-renderizado) se lee vacío y guardar falla con motivo', () => {
		expect(listarRegistros(CLAVE_RECIBOS, null)).toEqual([]);
		expect(leerEmisor(null)).toBeNull();
		expect(guardarRecibo(recibo('a'), null)).toEqual({ ok: false, motivo: MOTIVO_NO_DISPONIBLE });
		expect(exportarRespaldo(null)).toBe('{\n  "app": "rendopak",\n  "data": {}\n}');
	});

	test.each([
		{ clave: CLAVE_RECIBOS, texto: '{"roto": ' },
		{ clave: CLAVE_RECIBOS, texto: '{"id": "a"}' },
		{ clave: CLAVE_RECIBOS, texto: '[1, 2]' },
		{ clave: CLAVE_EMISOR, texto: 'no es json' },
		{ clave: CLAVE_EMISOR, texto: '[]' }
	])('un valor dañado en $clave ($texto) se lee vacío y no se destruye al guardar', ({ clave, texto }) => {
		const s = new AlmacenFalso();
		s.setItem(clave, texto);
		expect(listarRegistros(CLAVE_RECIBOS, s)).toEqual([]);
		expect(leerEmisor(s)).toBeNull();
		const r = clave === CLAVE_EMISOR ? guardarEmisor(emisor, s) : guardarRecibo(recibo('a'), s);
		expect(r).toEqual({ ok: false, motivo: MOTIVO_DANADO });
		if (clave === CLAVE_RECIBOS) expect(borrarRegistro(clave, 'a', s).ok).toBe(false);
		expect(s.getItem(clave)).toBe(texto);
		expect(clavesDanadas(s)).toEqual([clave]);
	});
});

describe('respaldo', () => {
	test('un respaldo de un almacén vacío es exactamente {"app": "rendopak", "data": {}}', () => {
		expect(exportarRespaldo(new AlmacenFalso())).toBe('{\n  "app": "rendopak",\n  "data": {}\n}');
	});

	test('el respaldo sigue el orden de las claves, omite las vacías y no lleva recientes ni la guía', () => {
		const s = new AlmacenFalso();
		guardarMovimiento(movimiento('m'), s);
		s.setItem(CLAVE_PROFORMAS, '');
		guardarRecibo(recibo('r'), s);
		guardarEmisor(emisor, s);
		s.setItem('rendopak:recientes', '["/caja"]');
		s.setItem('rendopak:tour-visto', '1');
		const texto = exportarRespaldo(s);
		const r = JSON.parse(texto);
		expect(Object.keys(r)).toEqual(['app', 'data']);
		expect(Object.keys(r.data)).toEqual([CLAVE_EMISOR, CLAVE_RECIBOS, CLAVE_MOVIMIENTOS]);
		expect(r.data[CLAVE_EMISOR]).toEqual(emisor);
		expect(texto).toContain('\n    "rendopak:emisor": {\n      "nombre"');
		expect(clavesRespaldo).toHaveLength(14);
	});

	test('exportar y restaurar en un almacén vacío deja los mismos valores', () => {
		const s = new AlmacenFalso();
		guardarEmisor(emisor, s);
		guardarRecibo(recibo('a'), s);
		guardarMovimiento(movimiento('m'), s);
		const otro = new AlmacenFalso();
		expect(importarRespaldo(exportarRespaldo(s), otro)).toBe(true);
		expect(otro.foto()).toEqual(s.foto());
	});

	test.each([
		{ caso: 'completo', envolver: (d: object) => ({ app: 'rendopak', data: d }) },
		{ caso: 'objeto data suelto', envolver: (d: object) => d },
		{ caso: 'data nulo toma la raíz', envolver: (d: object) => ({ ...d, data: null }) }
	])('restaurar ($caso) reemplaza solo las claves presentes, enteras', ({ envolver }) => {
		const s = new AlmacenFalso();
		guardarEmisor(emisor, s);
		guardarRecibo(recibo('viejo1'), s);
		guardarRecibo(recibo('viejo2'), s);
		guardarMovimiento(movimiento('m'), s);
		const emisorAntes = s.getItem(CLAVE_EMISOR);
		const movAntes = s.getItem(CLAVE_MOVIMIENTOS);
		s.setItem('rendopak:tour-visto', '1');
		const texto = JSON.stringify(
			envolver({ [CLAVE_RECIBOS]: [recibo('nuevo')], 'rendopak:tour-visto': '', 'rendopak:recientes': ['/caja'], otra: 1 })
		);
		expect(importarRespaldo(texto, s)).toBe(true);
		expect(ids(s, CLAVE_RECIBOS)).toEqual(['nuevo']);
		expect(s.getItem(CLAVE_EMISOR)).toBe(emisorAntes);
		expect(s.getItem(CLAVE_MOVIMIENTOS)).toBe(movAntes);
		expect(s.getItem('otra')).toBeNull();
		expect(s.getItem('rendopak:tour-visto')).toBe('1');
		expect(s.getItem('rendopak:recientes')).toBeNull();
	});

	test.each([
		'null',
		'42',
		'"rendopak"',
		'[]',
		'no es json',
		'{"app": "rendopak", "data": 5}',
		'{"rendopak:recibos": {"id": "a"}}',
		'{"rendopak:recibos": [1]}',
		'{"rendopak:recibos": [null]}',
		'{"rendopak:emisor": []}',
		'{"rendopak:emisor": "Tienda"}',
		'{"data": {"rendopak:proformas": [], "rendopak:recibos": "x"}}'
	])('restaurar %s devuelve false y no cambia nada', (texto) => {
		const s = new AlmacenFalso();
		guardarEmisor(emisor, s);
		guardarRecibo(recibo('a'), s);
		const antes = s.foto();
		expect(importarRespaldo(texto, s)).toBe(false);
		expect(s.foto()).toEqual(antes);
	});

	test('una escritura rechazada a mitad de la restauración deshace lo ya escrito', () => {
		const s = new AlmacenFalso();
		guardarEmisor(emisor, s);
		guardarRecibo(recibo('a'), s);
		const antes = s.foto();
		s.limite = JSON.stringify(antes).length + 200;
		const proforma = { id: 'p', notas: 'x'.repeat(1000) } as unknown as ProformaGuardada;
		const texto = JSON.stringify({
			data: { [CLAVE_EMISOR]: { ...emisor, nombre: 'Otro' }, [CLAVE_PROFORMAS]: [proforma], [CLAVE_RECIBOS]: [] }
		});
		expect(restaurarRespaldo(texto, s)).toEqual({ ok: false, motivo: MOTIVO_LLENO });
		expect(importarRespaldo(texto, s)).toBe(false);
		expect(s.foto()).toEqual(antes);
	});

	test('un valor dañado va aparte en el respaldo, que se puede restaurar y lo repara', () => {
		const s = new AlmacenFalso();
		guardarEmisor(emisor, s);
		s.setItem(CLAVE_PROFORMAS, '[{"id": "p"');
		const texto = exportarRespaldo(s);
		const r = JSON.parse(texto);
		expect(Object.keys(r.data)).toEqual([CLAVE_EMISOR]);
		expect(r.danados).toEqual({ [CLAVE_PROFORMAS]: '[{"id": "p"' });
		expect(importarRespaldo(texto, s)).toBe(true);
		expect(s.getItem(CLAVE_PROFORMAS)).toBe('[{"id": "p"');
		expect(importarRespaldo(JSON.stringify({ [CLAVE_PROFORMAS]: [] }), s)).toBe(true);
		expect(guardarProforma({ id: 'q' } as ProformaGuardada, s)).toEqual({ ok: true });
	});
});
