// The sale-price page in Chromium: both modes, the VAT switch, the hint without a
// cost, the visible note when a margin is capped, and absurd amounts.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';

const PISTA = 'Escribe el costo para ver el precio.';
const AVISO = 'El margen sobre la venta no puede llegar al 100%: se calculó con 99.9%.';
const MARKUP = 'El costo (lo que sumo encima)';
const MARGEN = 'El precio (margen sobre venta)';

// The page has no tour: nothing marks it as seen.
const b = await paginaDeArchivo({ guiaVista: false });
const p = b.pagina;

beforeEach(() => b.ir('/precio/'));

const modo = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const interruptor = () => p.getByRole('switch', { name: 'Mostrar precio con IVA (15%)' });
/** The highlighted row and the rows under it as "concepto = valor". */
const resultado = () =>
	p.evaluate(() => {
		const d = document.querySelector('[data-prueba="destacado"]');
		if (!d) return null;
		const [t, v] = [...d.children].map((e) => e.textContent.trim());
		const filas = [...document.querySelectorAll('[data-prueba="filas"] > div')].map(
			(f) => `${f.querySelector('dt').textContent.trim()} = ${f.querySelector('dd').textContent.trim()}`
		);
		return [`${t} = ${v}`, ...filas];
	});
const aviso = () => p.getByText(AVISO, { exact: true }).count();

test('al abrir: 30 %, sobre el costo, con IVA, y solo la pista hasta que hay costo', async () => {
	assert.deepEqual(
		await Promise.all(
			['meta[name="description"]', 'meta[property="og:title"]', 'meta[property="og:description"]'].map((s) => p.locator(s).getAttribute('content'))
		),
		[
			'Calcula el precio de venta de tu producto según el costo y el margen de ganancia, con IVA. Gratis y al instante.',
			'Calculadora de precio de venta y margen (RendoPak)',
			'Pon el costo y el margen y te damos el precio, con IVA.'
		]
	);
	assert.equal(await p.evaluate(() => localStorage.getItem('rendopak:tour-visto')), null, 'página sin guía');
	assert.equal(await p.inputValue('#pre-porcentaje'), '30');
	assert.equal(await p.getAttribute('#pre-costo', 'placeholder'), '0.00');
	assert.equal(await modo(MARKUP).getAttribute('aria-pressed'), 'true');
	assert.equal(await modo(MARGEN).getAttribute('aria-pressed'), 'false');
	assert.equal(await interruptor().getAttribute('aria-checked'), 'true');
	for (const costo of ['0', '', '-5', 'abc']) {
		await p.fill('#pre-costo', costo);
		await p.getByText(PISTA).waitFor();
		assert.equal(await resultado(), null, costo);
	}
	await p.fill('#pre-costo', '10');
	assert.equal(await p.getByText(PISTA).count(), 0);
});

test('los ejemplos: costo 10 con recargo, con margen, sin IVA y con el margen tope', async () => {
	const casos = [
		// costo, porcentaje, modo, con IVA, filas, aviso de margen tope
		['10', '30', MARKUP, true, ['Precio de venta (con IVA) = $14,95', 'Precio sin IVA = $13,00', 'IVA = $1,95', 'Ganancia = $3,00', 'Margen sobre venta = 23.08%', 'Recargo sobre costo = 30%'], false],
		['10', '30', MARGEN, true, ['Precio de venta (con IVA) = $16,43', 'Precio sin IVA = $14,29', 'IVA = $2,14', 'Ganancia = $4,29', 'Margen sobre venta = 30%', 'Recargo sobre costo = 42.86%'], false],
		['10', '30', MARKUP, false, ['Precio de venta = $13,00', 'Precio sin IVA = $13,00', 'Ganancia = $3,00', 'Margen sobre venta = 23.08%', 'Recargo sobre costo = 30%'], false],
		['10', '100', MARGEN, false, ['Precio de venta = $10.000,00', 'Precio sin IVA = $10.000,00', 'Ganancia = $9.990,00', 'Margen sobre venta = 99.9%', 'Recargo sobre costo = 99900%'], true],
		['10', '150', MARGEN, true, ['Precio de venta (con IVA) = $11.500,00', 'Precio sin IVA = $10.000,00', 'IVA = $1.500,00', 'Ganancia = $9.990,00', 'Margen sobre venta = 99.9%', 'Recargo sobre costo = 99900%'], true],
		['10', '99.9', MARGEN, true, ['Precio de venta (con IVA) = $11.500,00', 'Precio sin IVA = $10.000,00', 'IVA = $1.500,00', 'Ganancia = $9.990,00', 'Margen sobre venta = 99.9%', 'Recargo sobre costo = 99900%'], false],
		['10', '150', MARKUP, true, ['Precio de venta (con IVA) = $28,75', 'Precio sin IVA = $25,00', 'IVA = $3,75', 'Ganancia = $15,00', 'Margen sobre venta = 60%', 'Recargo sobre costo = 150%'], false],
		['10', '-20', MARKUP, true, ['Precio de venta (con IVA) = $9,20', 'Precio sin IVA = $8,00', 'IVA = $1,20', 'Ganancia = $-2,00', 'Margen sobre venta = -25%', 'Recargo sobre costo = -20%'], false]
	];
	for (const [costo, porcentaje, m, conIva, filas, tope] of casos) {
		const caso = `${costo} ${porcentaje}% ${m} ${conIva ? 'con' : 'sin'} IVA`;
		await p.fill('#pre-costo', costo);
		await p.fill('#pre-porcentaje', porcentaje);
		await modo(m).click();
		if ((await interruptor().getAttribute('aria-checked')) !== String(conIva)) await interruptor().click();
		assert.deepEqual(await resultado(), filas, caso);
		assert.equal(await aviso(), tope ? 1 : 0, caso);
	}
});

test('montos absurdos no muestran NaN, Infinity, exponentes ni "$-0,00"', async () => {
	for (const [costo, porcentaje] of [
		['1e309', '30'],
		['10', '1e309'],
		['10', '-1e309'],
		['1e21', '30'],
		['99999999999999999999999', '99999999999999999999'],
		['0.001', '-100'],
		['10', '-100']
	]) {
		for (const m of [MARKUP, MARGEN]) {
			await p.fill('#pre-costo', costo);
			await p.fill('#pre-porcentaje', porcentaje);
			await modo(m).click();
			const texto = await p.locator('main').innerText();
			assert.doesNotMatch(texto, /NaN|Infinity|undefined|\de[+-]?\d|\$-0,00|-0%/, `${costo} ${porcentaje} ${m}`);
		}
	}
});
