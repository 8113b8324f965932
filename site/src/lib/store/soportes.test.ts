import { describe, expect, it } from 'vitest';
import { partirTexto, soporteEscritorio, TROZO } from './soportes';

const lista = (n: number, desde = 0) =>
	JSON.stringify(Array.from({ length: n }, (_, i) => ({ id: `m${desde + i}`, concepto: `Venta ñandú ${desde + i}`, monto: i })));

describe('partirTexto', () => {
	it('splits a long text into a short head and pieces that give it back whole', () => {
		const t = lista(3000);
		const { cabeza, piezas, nuevas } = partirTexto('k', t, undefined);
		expect(cabeza + piezas.textos.join('')).toBe(t);
		expect(cabeza.length).toBeLessThanOrEqual(2 * TROZO);
		expect(piezas.textos.every((x) => x.length === TROZO)).toBe(true);
		expect(nuevas).toBe(piezas.claves.length);
		expect(new Set(piezas.claves).size).toBe(piezas.claves.length);
		expect(piezas.claves.every((k) => k.startsWith('trozo:k:'))).toBe(true);
	});

	it('keeps the pieces a changed text still ends with, and only those', () => {
		const t = lista(3000);
		const antes = partirTexto('k', t, undefined);
		const casos: [string, string, (n: number) => boolean][] = [
			// A record in front: every piece stays; at most the head grows into a new one.
			['delante', `[{"id":"nuevo"},${t.slice(1)}`, (n) => n <= 1],
			// Many records in front: the old pieces stay, the new text is cut into new ones.
			['muchos delante', `${lista(2000, 9000).slice(0, -1)},${t.slice(1)}`, (n) => n >= 2],
			// A record changed near the end: the pieces before it and its own are written again.
			['cambio al final', t.replace('"m2999"', '"x2999"'), (n) => n === antes.piezas.claves.length],
			// Something else entirely: nothing kept.
			['otro texto', lista(2500, 5), (n) => n === partirTexto('k', lista(2500, 5), undefined).nuevas]
		];
		for (const [caso, nuevo, nuevasBien] of casos) {
			const r = partirTexto('k', nuevo, antes.piezas);
			expect(r.cabeza + r.piezas.textos.join(''), caso).toBe(nuevo);
			expect(r.cabeza.length, caso).toBeLessThanOrEqual(2 * TROZO);
			expect(nuevasBien(r.nuevas), `${caso}: ${r.nuevas} nuevas`).toBe(true);
			const viejas = r.piezas.claves.slice(r.nuevas);
			expect(viejas.every((k) => antes.piezas.claves.includes(k)), caso).toBe(true);
		}
	});
});

describe('soporteEscritorio', () => {
	// The program's side, as the host answers: files by key with their sizes, and "anteponer"
	// only onto a file of the size given (`sinTamanos`: an answer without them).
	function programa({ sinTamanos = false } = {}) {
		const archivos = new Map<string, string>();
		const pedidos: { op: string; largo: number }[] = [];
		const manejador = {
			async postMessage(mensaje: string) {
				const p = JSON.parse(mensaje);
				pedidos.push({ op: p.op, largo: mensaje.length });
				const tamanos = () => Object.fromEntries([...archivos].map(([c, t]) => [c, Buffer.byteLength(t)]));
				if (p.op === 'leer')
					return JSON.stringify({ ok: true, valores: Object.fromEntries(archivos), ...(sinTamanos ? {} : { bytes: tamanos() }), apartados: [] });
				if (p.op === 'escribir') {
					for (const [c, t] of Object.entries(p.cambios)) t === null ? archivos.delete(c) : archivos.set(c, t as string);
					return JSON.stringify({ ok: true });
				}
				if (p.op === 'anteponer') {
					const actual = archivos.get(p.clave);
					if (actual === undefined || Buffer.byteLength(actual) !== p.bytes) return JSON.stringify({ ok: false, error: 'distinto' });
					archivos.set(p.clave, `[${p.delante},${actual.slice(1)}`);
					return JSON.stringify(sinTamanos ? { ok: true } : { ok: true, bytes: tamanos()[p.clave] });
				}
				return JSON.stringify({ ok: false, error: 'pedido' });
			}
		};
		return { archivos, pedidos, soporte: soporteEscritorio(manejador) };
	}
	const nuevo = (texto: string, concepto: string) => `[${JSON.stringify({ id: concepto, concepto })},${texto.slice(1)}`;

	it.each([
		['with the sizes the program gives', false],
		['counting them itself when the program gives none', true]
	])('sends only the new entry of a long list, and the whole text when the file is not the one known (%s)', async (_, sinTamanos) => {
		const { archivos, pedidos, soporte } = programa({ sinTamanos });
		const larga = lista(3000);
		archivos.set('rendopak:movimientos', larga);
		await soporte.leer();

		const uno = nuevo(larga, 'Venta ñ €');
		expect(await soporte.escribir({ 'rendopak:movimientos': uno })).toEqual({ ok: true });
		const dos = nuevo(uno, 'Venta 😀');
		expect(await soporte.escribir({ 'rendopak:movimientos': dos })).toEqual({ ok: true });
		expect(archivos.get('rendopak:movimientos')).toBe(dos);
		expect(pedidos.slice(1).map((p) => p.op)).toEqual(['anteponer', 'anteponer']);
		expect(Math.max(...pedidos.slice(1).map((p) => p.largo))).toBeLessThan(200);

		// Changed behind this page's back: refused, then written whole.
		archivos.set('rendopak:movimientos', lista(2000));
		const tres = nuevo(dos, 'Venta tres');
		expect(await soporte.escribir({ 'rendopak:movimientos': tres })).toEqual({ ok: true });
		expect(archivos.get('rendopak:movimientos')).toBe(tres);
		expect(pedidos.slice(3).map((p) => p.op)).toEqual(['anteponer', 'escribir']);

		// Short lists, other changes and several keys at once go whole as before.
		expect(await soporte.escribir({ 'rendopak:recibos': '[{"id":"a"}]' })).toEqual({ ok: true });
		expect(await soporte.escribir({ 'rendopak:movimientos': tres.replace('Venta tres', 'Venta 3') })).toEqual({ ok: true });
		expect(pedidos.slice(5).map((p) => p.op)).toEqual(['escribir', 'escribir']);
	});
});
