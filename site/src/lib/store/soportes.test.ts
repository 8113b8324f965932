import { describe, expect, it } from 'vitest';
import { partirTexto, TROZO } from './soportes';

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
