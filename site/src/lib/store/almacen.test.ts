import { describe, expect, test } from 'vitest';
import {
	Almacen,
	CLAVE_EMISOR,
	CLAVE_LIQUIDACIONES,
	CLAVE_MOVIMIENTOS,
	CLAVE_PROFORMAS,
	CLAVE_RECIBOS,
	MOTIVO_DANADO,
	MOTIVO_LLENO,
	MOTIVO_NO_DISPONIBLE,
	MOTIVO_NO_ES_RESPALDO,
	MOTIVO_RECHAZADO,
	clavesRespaldo,
	exportarRespaldo,
	guardarMovimiento,
	agregarMovimientos,
	guardarEnLista,
	listarRegistros,
	usarAlmacen,
	type Emisor
} from './almacen';
import { AlmacenFalso } from './almacen-falso';
import { soporteLocal, soporteNinguno, type Resultado, type Soporte } from './soportes';
import type { ProformaGuardada, ReciboGuardado } from '$lib/documents/registros';
import type { Movimiento } from '$lib/utilities/registros';

const guardarRecibo = guardarEnLista(CLAVE_RECIBOS);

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

async function abrir(s = new AlmacenFalso(), anterior: Storage | null = null) {
	const a = new Almacen(soporteLocal(s, clavesRespaldo), { anterior });
	await a.abrir();
	return a;
}

const ids = (a: Almacen, clave: typeof CLAVE_RECIBOS | typeof CLAVE_MOVIMIENTOS) =>
	a.listarRegistros(clave).map((r) => r.id);

describe('listas', () => {
	test('guardar el mismo id dos veces deja un registro, al frente, con el contenido nuevo', async () => {
		const a = await abrir();
		expect(await a.guardarRegistro(CLAVE_RECIBOS, recibo('a', 'primero'), 100)).toEqual({ ok: true });
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('b'), 100);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('a', 'segundo'), 100);
		const lista = a.listarRegistros(CLAVE_RECIBOS);
		expect(lista.map((r) => r.id)).toEqual(['a', 'b']);
		expect(lista[0].concepto).toBe('segundo');
	});

	test('un id vacío nunca reemplaza a otro registro', async () => {
		const a = await abrir();
		await a.guardarRegistro(CLAVE_RECIBOS, recibo(''), 100);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo(''), 100);
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['', '']);
	});

	test('la caja guarda todos sus movimientos: pasados los 1000 no se pierde ninguno', async () => {
		const a = await abrir();
		usarAlmacen(a);
		const todos = [];
		for (let i = 1; i <= 1001; i++) todos.push(guardarMovimiento(movimiento(`m${i}`)));
		await Promise.all(todos);
		const lista = listarRegistros(CLAVE_MOVIMIENTOS).map((r) => r.id);
		expect(lista).toHaveLength(1001);
		expect([lista[0], lista.at(-1)]).toEqual(['m1001', 'm1']);
	});

	test.each([
		{ clave: CLAVE_RECIBOS, tope: 100, guardar: (i: number) => guardarRecibo(recibo(`r${i}`)) }
	] as const)('$clave: el registro $tope + 1 saca al más antiguo', async ({ clave, tope, guardar }) => {
		const a = await abrir();
		usarAlmacen(a);
		// Started without waiting: they still land one after another, in order.
		const todos = [];
		for (let i = 1; i <= tope; i++) todos.push(guardar(i));
		await Promise.all(todos);
		expect(ids(a, clave)).toHaveLength(tope);
		await guardar(tope + 1);
		const lista = listarRegistros(clave).map((r) => r.id);
		expect(lista).toHaveLength(tope);
		expect(lista[0]).toBe(clave === CLAVE_RECIBOS ? 'r101' : 'm1001');
		expect(lista).not.toContain(clave === CLAVE_RECIBOS ? 'r1' : 'm1');
		expect(lista.at(-1)).toBe(clave === CLAVE_RECIBOS ? 'r2' : 'm2');
	});

	test('agregar a una lista escribe el texto guardado con el nuevo al frente, también tras cambios de fuera o un rechazo', async () => {
		const s = new AlmacenFalso();
		// Written by hand or by an older version: spaces and line breaks.
		s.setItem(CLAVE_MOVIMIENTOS, ` [\n ${JSON.stringify(movimiento('m1'))} ]`);
		const a = await abrir(s);
		usarAlmacen(a);
		const guardado = () => JSON.parse(s.getItem(CLAVE_MOVIMIENTOS)!).map((m: Movimiento) => m.id);
		await guardarMovimiento(movimiento('m2'));
		expect(guardado()).toEqual(['m2', 'm1']);
		// A refused write is not kept anywhere for the next one.
		s.limite = 0;
		expect((await guardarMovimiento(movimiento('no'))).ok).toBe(false);
		s.limite = Infinity;
		await guardarMovimiento(movimiento('m3'));
		expect(guardado()).toEqual(['m3', 'm2', 'm1']);
		// A restore replaces the list: the next entry goes in front of the restored one.
		expect((await a.restaurarRespaldo(JSON.stringify({ [CLAVE_MOVIMIENTOS]: [movimiento('r1')] }))).ok).toBe(true);
		await guardarMovimiento(movimiento('m4'));
		expect(guardado()).toEqual(['m4', 'r1']);
		// Saved again under its id, it moves to the front once.
		await guardarMovimiento({ ...movimiento('r1'), concepto: 'corregido' });
		expect(guardado()).toEqual(['r1', 'm4']);
		expect(listarRegistros(CLAVE_MOVIMIENTOS)[0].concepto).toBe('corregido');
	});

	test('una importación entra con una sola escritura, como si cada movimiento se hubiera guardado a su turno, o no entra', async () => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		usarAlmacen(a);
		await guardarMovimiento(movimiento('m1'));
		expect(await agregarMovimientos([movimiento('i1'), movimiento('i2')])).toEqual({ ok: true });
		expect(JSON.parse(s.getItem(CLAVE_MOVIMIENTOS)!).map((m: Movimiento) => m.id)).toEqual(['i2', 'i1', 'm1']);
		s.limite = s.getItem(CLAVE_MOVIMIENTOS)!.length + 10;
		expect((await agregarMovimientos([movimiento('x1'), movimiento('x2')])).ok).toBe(false);
		expect(ids(a, CLAVE_MOVIMIENTOS)).toEqual(['i2', 'i1', 'm1']);
	});

	test('otra pestaña recibe los valores cortos y vuelve a leer los largos', async () => {
		const s = new AlmacenFalso();
		const oyentes: ((e: MessageEvent) => void)[] = [];
		const mensajes: unknown[] = [];
		const canal = (propio: boolean) =>
			({
				postMessage: (d: unknown) => {
					mensajes.push(d);
					if (propio) for (const f of oyentes) f({ data: structuredClone(d) } as MessageEvent);
				},
				addEventListener: (_: string, f: (e: MessageEvent) => void) => void (propio ? null : oyentes.push(f))
			}) as unknown as BroadcastChannel;
		const otra = new Almacen(soporteLocal(s, clavesRespaldo), { canal: canal(false) });
		await otra.abrir();
		const a = new Almacen(soporteLocal(s, clavesRespaldo), { canal: canal(true) });
		await a.abrir();
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('corto'), 100);
		expect(ids(otra, CLAVE_RECIBOS)).toEqual(['corto']);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('largo', 'x'.repeat(70 * 1024)), 100);
		expect(JSON.stringify(mensajes.at(-1)).length).toBeLessThan(200);
		await expect.poll(() => ids(otra, CLAVE_RECIBOS)).toEqual(['largo', 'corto']);
	});

	test('borrar quita todos los registros con ese id y deja los demás en orden', async () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('a'), recibo('x'), recibo('b'), recibo('x')]));
		const a = await abrir(s);
		expect(await a.borrarRegistro(CLAVE_RECIBOS, 'x')).toEqual({ ok: true });
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['a', 'b']);
		expect(JSON.parse(s.getItem(CLAVE_RECIBOS)!).map((r: ReciboGuardado) => r.id)).toEqual(['a', 'b']);
	});

	test('una clave ausente se lee vacía y no se crea al leer', async () => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		expect(a.listarRegistros(CLAVE_PROFORMAS)).toEqual([]);
		expect(a.leerEmisor()).toBeNull();
		expect(s.length).toBe(0);
	});

	test('el emisor se reemplaza entero, con logo', async () => {
		const a = await abrir();
		await a.guardarEmisor({ ...emisor, nombre: 'Viejo' });
		expect(await a.guardarEmisor(emisor)).toEqual({ ok: true });
		expect(a.leerEmisor()).toEqual(emisor);
	});

	test('un emisor restaurado con números donde van textos se lee con esos campos vacíos', async () => {
		const a = await abrir();
		expect((await a.restaurarRespaldo(JSON.stringify({ [CLAVE_EMISOR]: { nombre: 123, ruc: null, telefono: '099', extra: 1 } }))).ok).toBe(true);
		expect(a.leerEmisor()).toEqual({ nombre: '', ruc: '', direccion: '', telefono: '099', email: '', logo: '' });
	});
});

/** A backend whose writes wait until the test lets them finish. */
function soporteLento(base: Soporte) {
	const pendientes: (() => void)[] = [];
	const s: Soporte = {
		...base,
		escribir: (c) =>
			new Promise<Resultado>((ok) => pendientes.push(() => void base.escribir(c).then(ok)))
	};
	return { s, soltar: () => pendientes.splice(0).forEach((f) => f()), pendientes };
}

describe('durabilidad', () => {
	test('lo que se lee cambia solo cuando la escritura terminó; los cambios van en orden', async () => {
		const f = new AlmacenFalso();
		const lento = soporteLento(soporteLocal(f, clavesRespaldo));
		const a = new Almacen(lento.s);
		await a.abrir();
		const uno = a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100);
		const dos = a.guardarRegistro(CLAVE_RECIBOS, recibo('b'), 100);
		await new Promise((r) => setTimeout(r, 0));
		expect(a.listarRegistros(CLAVE_RECIBOS)).toEqual([]);
		expect(lento.pendientes).toHaveLength(1);
		lento.soltar();
		expect(await uno).toEqual({ ok: true });
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['a']);
		await new Promise((r) => setTimeout(r, 0));
		lento.soltar();
		await dos;
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['b', 'a']);
		expect(f.getItem(CLAVE_RECIBOS)).toBe(JSON.stringify([recibo('b'), recibo('a')]));
	});

	test.each([
		{ caso: 'lleno', preparar: (s: AlmacenFalso) => (s.limite = s.getItem(CLAVE_RECIBOS)!.length + 10), motivo: MOTIVO_LLENO },
		{
			caso: 'prohibido',
			preparar: (s: AlmacenFalso) => (s.errorEscritura = Object.assign(new Error('no'), { name: 'SecurityError' })),
			motivo: MOTIVO_RECHAZADO
		}
	])('una escritura rechazada ($caso) se informa y deja todo como estaba', async ({ preparar, motivo }) => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100);
		await a.guardarEmisor(emisor);
		preparar(s);
		const antes = s.foto();
		expect(await a.guardarRegistro(CLAVE_RECIBOS, recibo('b', 'x'.repeat(200)), 100)).toEqual({ ok: false, motivo });
		expect(await a.guardarEmisor({ ...emisor, logo: 'x'.repeat(500) })).toEqual({ ok: false, motivo });
		expect(s.foto()).toEqual(antes);
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['a']);
		expect(a.leerEmisor()).toEqual(emisor);
	});

	test('sin almacenamiento (pre-renderizado) se lee vacío y guardar falla con motivo', async () => {
		const a = new Almacen(soporteNinguno);
		expect(a.listarRegistros(CLAVE_RECIBOS)).toEqual([]);
		expect(a.leerEmisor()).toBeNull();
		expect(await a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100)).toEqual({ ok: false, motivo: MOTIVO_NO_DISPONIBLE });
		expect(a.exportarRespaldo()).toBe('{\n  "app": "rendopak",\n  "data": {}\n}');
	});

	test('si no se puede leer lo guardado, no se escribe nada encima', async () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('a')]));
		const roto: Soporte = {
			...soporteLocal(s, clavesRespaldo),
			leer: () => Promise.reject(new Error('E/S'))
		};
		const a = new Almacen(roto);
		expect(await a.abrir()).toEqual({ danados: [], ilegible: true });
		expect(await a.guardarRegistro(CLAVE_RECIBOS, recibo('b'), 100)).toEqual({ ok: false, motivo: MOTIVO_NO_DISPONIBLE });
		expect(await a.importarRespaldo(JSON.stringify({ [CLAVE_RECIBOS]: [] }))).toBe(false);
		expect(s.getItem(CLAVE_RECIBOS)).toBe(JSON.stringify([recibo('a')]));
	});
});

describe('datos dañados', () => {
	test.each([
		{ clave: CLAVE_RECIBOS, texto: '{"roto": ' },
		{ clave: CLAVE_RECIBOS, texto: '{"id": "a"}' },
		{ clave: CLAVE_RECIBOS, texto: '[1, 2]' },
		{ clave: CLAVE_EMISOR, texto: 'no es json' },
		{ clave: CLAVE_EMISOR, texto: '[]' }
	])('$clave con $texto se aparta al abrir, con copia, y se sigue trabajando', async ({ clave, texto }) => {
		const s = new AlmacenFalso();
		s.setItem(clave, texto);
		s.setItem(CLAVE_MOVIMIENTOS, JSON.stringify([movimiento('m')]));
		const a = new Almacen(soporteLocal(s, clavesRespaldo));
		const ap = await a.abrir();
		expect(ap.ilegible).toBe(false);
		expect(ap.danados.map((d) => d.clave)).toEqual([clave]);
		const copia = ap.danados[0].copia!;
		expect(s.getItem(copia)).toBe(texto);
		expect(s.getItem(clave)).toBeNull();
		expect(a.listarRegistros(CLAVE_RECIBOS)).toEqual([]);
		expect(a.leerEmisor()).toBeNull();
		expect(ids(a, CLAVE_MOVIMIENTOS)).toEqual(['m']);
		const r = clave === CLAVE_EMISOR ? await a.guardarEmisor(emisor) : await a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100);
		expect(r).toEqual({ ok: true });
		expect(s.getItem(copia)).toBe(texto);
	});

	test('si la copia no se puede apartar, el valor se queda y nada lo sobrescribe', async () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_RECIBOS, '[{"id": "a"');
		const base = soporteLocal(s, clavesRespaldo);
		const a = new Almacen({ ...base, apartar: () => Promise.reject(new Error('lleno')) });
		expect((await a.abrir()).danados).toEqual([{ clave: CLAVE_RECIBOS, copia: null }]);
		expect(await a.guardarRegistro(CLAVE_RECIBOS, recibo('b'), 100)).toEqual({ ok: false, motivo: MOTIVO_DANADO });
		expect(s.getItem(CLAVE_RECIBOS)).toBe('[{"id": "a"');
		// Restoring a backup that holds the key replaces it on purpose.
		expect(await a.importarRespaldo(JSON.stringify({ [CLAVE_RECIBOS]: [recibo('c')] }))).toBe(true);
		expect(await a.guardarRegistro(CLAVE_RECIBOS, recibo('d'), 100)).toEqual({ ok: true });
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['d', 'c']);
	});

	test('la copia diaria más nueva que sirve se ofrece y devuelve la lista', async () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_RECIBOS, '[{"id": "a"');
		// Newest first: the 15th is readable JSON but not a list of receipts, so the 14th serves.
		const copias: Record<string, string | null> = {
			'2026-12-15': '{"id": "x"}',
			'2026-12-14': JSON.stringify([recibo('b'), recibo('a')]),
			'2026-12-10': JSON.stringify([recibo('a')])
		};
		const a = new Almacen({
			...soporteLocal(s, clavesRespaldo),
			copias: async (c) => (c === CLAVE_RECIBOS ? Object.keys(copias) : []),
			leerCopia: async (_c, f) => copias[f] ?? null
		});
		const [d] = (await a.abrir()).danados;
		expect([d.clave, d.diaria?.fecha]).toEqual([CLAVE_RECIBOS, '2026-12-14']);
		expect(await a.recuperarCopia(CLAVE_RECIBOS)).toEqual({ ok: true });
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['b', 'a']);
		expect(s.getItem(CLAVE_RECIBOS)).toBe(copias['2026-12-14']);
		// A key with no damaged value found at opening has nothing to recover.
		expect((await a.recuperarCopia(CLAVE_EMISOR)).ok).toBe(false);
	});
});

describe('lo guardado por la versión anterior', () => {
	test('pasa entero al almacén y sale de localStorage solo cuando el almacén lo confirmó', async () => {
		const anterior = new AlmacenFalso();
		const liq = JSON.stringify([{ sueldo: 482, id: 'l' }]);
		anterior.setItem(CLAVE_LIQUIDACIONES, liq);
		anterior.setItem(CLAVE_EMISOR, JSON.stringify(emisor));
		anterior.setItem('rendopak:recientes', '["/caja"]');
		anterior.setItem('rendopak:tour-visto', '1');
		const s = new AlmacenFalso();
		const a = await abrir(s, anterior);
		expect(a.listarRegistros(CLAVE_LIQUIDACIONES)).toEqual([{ sueldo: 482, id: 'l' }]);
		expect(a.leerEmisor()).toEqual(emisor);
		expect(s.getItem(CLAVE_LIQUIDACIONES)).toBe(liq);
		expect(anterior.foto()).toEqual({ 'rendopak:recientes': '["/caja"]', 'rendopak:tour-visto': '1' });
	});

	test('si el almacén rechaza la copia, localStorage la conserva y se intenta otra vez', async () => {
		const anterior = new AlmacenFalso();
		anterior.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('viejo')]));
		const s = new AlmacenFalso();
		s.limite = 5;
		const a = await abrir(s, anterior);
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['viejo']);
		expect(anterior.getItem(CLAVE_RECIBOS)).not.toBeNull();
		s.limite = Infinity;
		const b = await abrir(s, anterior);
		expect(ids(b, CLAVE_RECIBOS)).toEqual(['viejo']);
		expect(anterior.getItem(CLAVE_RECIBOS)).toBeNull();
	});

	test('nunca pisa lo que el almacén ya tiene, y deja en localStorage lo que difiere', async () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('nuevo')]));
		const anterior = new AlmacenFalso();
		anterior.setItem(CLAVE_RECIBOS, JSON.stringify([recibo('viejo')]));
		const a = await abrir(s, anterior);
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['nuevo']);
		expect(anterior.getItem(CLAVE_RECIBOS)).toBe(JSON.stringify([recibo('viejo')]));
	});

	test('un valor viejo dañado se migra y queda apartado, no perdido', async () => {
		const anterior = new AlmacenFalso();
		anterior.setItem(CLAVE_PROFORMAS, '[{"id": "p"');
		const s = new AlmacenFalso();
		const ap = await (await abrir(s, anterior)).abrir();
		expect(ap.danados).toHaveLength(1);
		expect(s.getItem(ap.danados[0].copia!)).toBe('[{"id": "p"');
		expect(anterior.getItem(CLAVE_PROFORMAS)).toBeNull();
	});
});

describe('respaldo', () => {
	test('un respaldo de un almacén vacío es exactamente {"app": "rendopak", "data": {}}', async () => {
		expect((await abrir()).exportarRespaldo()).toBe('{\n  "app": "rendopak",\n  "data": {}\n}');
	});

	test('el respaldo sigue el orden de las claves, omite las vacías y no lleva recientes ni la guía', async () => {
		const s = new AlmacenFalso();
		s.setItem(CLAVE_PROFORMAS, '');
		s.setItem('rendopak:recientes', '["/caja"]');
		s.setItem('rendopak:tour-visto', '1');
		const a = await abrir(s);
		usarAlmacen(a);
		await guardarMovimiento(movimiento('m'));
		await guardarRecibo(recibo('r'));
		await a.guardarEmisor(emisor);
		const texto = exportarRespaldo();
		const r = JSON.parse(texto);
		expect(Object.keys(r)).toEqual(['app', 'data']);
		expect(Object.keys(r.data)).toEqual([CLAVE_EMISOR, CLAVE_RECIBOS, CLAVE_MOVIMIENTOS]);
		expect(r.data[CLAVE_EMISOR]).toEqual(emisor);
		expect(texto).toContain('\n    "rendopak:emisor": {\n      "nombre"');
		expect(clavesRespaldo).toHaveLength(18);
	});

	test('exportar y restaurar en un almacén vacío deja los mismos valores', async () => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		await a.guardarEmisor(emisor);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100);
		await a.guardarRegistro(CLAVE_MOVIMIENTOS, movimiento('m'), 1000);
		const otro = new AlmacenFalso();
		expect(await (await abrir(otro)).importarRespaldo(a.exportarRespaldo())).toBe(true);
		expect(otro.foto()).toEqual(s.foto());
	});

	test.each([
		{ caso: 'completo', envolver: (d: object) => ({ app: 'rendopak', data: d }) },
		{ caso: 'objeto data suelto', envolver: (d: object) => d },
		{ caso: 'data nulo toma la raíz', envolver: (d: object) => ({ ...d, data: null }) }
	])('restaurar ($caso) reemplaza solo las claves presentes, enteras', async ({ envolver }) => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		await a.guardarEmisor(emisor);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('viejo1'), 100);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('viejo2'), 100);
		await a.guardarRegistro(CLAVE_MOVIMIENTOS, movimiento('m'), 1000);
		const emisorAntes = s.getItem(CLAVE_EMISOR);
		const movAntes = s.getItem(CLAVE_MOVIMIENTOS);
		s.setItem('rendopak:tour-visto', '1');
		const texto = JSON.stringify(
			envolver({ [CLAVE_RECIBOS]: [recibo('nuevo')], 'rendopak:tour-visto': '', 'rendopak:recientes': ['/caja'], otra: 1 })
		);
		expect(await a.importarRespaldo(texto)).toBe(true);
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['nuevo']);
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
	])('restaurar %s devuelve false y no cambia nada', async (texto) => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		await a.guardarEmisor(emisor);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100);
		const antes = s.foto();
		expect(await a.restaurarRespaldo(texto)).toEqual({ ok: false, motivo: MOTIVO_NO_ES_RESPALDO });
		expect(await a.importarRespaldo(texto)).toBe(false);
		expect(s.foto()).toEqual(antes);
	});

	test('una escritura rechazada a mitad de la restauración deshace lo ya escrito', async () => {
		const s = new AlmacenFalso();
		const a = await abrir(s);
		await a.guardarEmisor(emisor);
		await a.guardarRegistro(CLAVE_RECIBOS, recibo('a'), 100);
		const antes = s.foto();
		s.limite = JSON.stringify(antes).length + 200;
		const proforma = { id: 'p', notas: 'x'.repeat(1000) } as unknown as ProformaGuardada;
		const texto = JSON.stringify({
			data: { [CLAVE_EMISOR]: { ...emisor, nombre: 'Otro' }, [CLAVE_PROFORMAS]: [proforma], [CLAVE_RECIBOS]: [] }
		});
		expect(await a.restaurarRespaldo(texto)).toEqual({ ok: false, motivo: MOTIVO_LLENO });
		expect(await a.importarRespaldo(texto)).toBe(false);
		expect(s.foto()).toEqual(antes);
		expect(a.leerEmisor()).toEqual(emisor);
		expect(ids(a, CLAVE_RECIBOS)).toEqual(['a']);
	});
});
