// The guided tour on the severance page: starts by itself once on a fresh
// profile, never again by itself, and again from the "Guía" button.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';

const ANCLAS = ['sueldo', 'motivo', 'fechas', 'detalles', 'resultado'];
const BURBUJA = '.driver-popover.guia-rp';

// The tour is under test: not marked as seen.
const b = await paginaDeArchivo({ guiaVista: false });

async function burbuja(p) {
	return p.evaluate((sel) => {
		const el = document.querySelector(sel);
		if (!el) return null;
		const q = (s) => el.querySelector(s)?.textContent?.trim() ?? null;
		const activo = document.querySelector('.driver-active-element');
		return {
			titulo: q('.driver-popover-title'),
			progreso: q('.driver-popover-progress-text'),
			siguiente: q('.driver-popover-next-btn'),
			anterior: q('.driver-popover-prev-btn'),
			ancla: activo?.getAttribute('data-guia') ?? null
		};
	}, BURBUJA);
}

async function recorrer(p) {
	await p.waitForSelector(BURBUJA, { state: 'visible' });
	const vistos = [];
	for (let i = 1; i <= 6; i++) {
		await p.waitForFunction(
			([sel, t]) => document.querySelector(sel + ' .driver-popover-progress-text')?.textContent?.trim() === t,
			[BURBUJA, `${i} de 6`]
		);
		vistos.push(await burbuja(p));
		await p.click(`${BURBUJA} .driver-popover-next-btn`);
	}
	await p.waitForSelector(BURBUJA, { state: 'detached' });
	return vistos;
}

test('la guía de /liquidacion arranca sola una vez y otra vez desde "Guía"', async () => {
	const p = b.pagina;
	await p.goto(b.url + '/liquidacion/');

	const vistos = await recorrer(p);
	assert.equal(vistos[0].titulo, 'Guía rápida');
	assert.equal(vistos[0].ancla, null, 'el primer paso va centrado');
	assert.deepEqual(vistos.slice(1).map((v) => v.ancla), ANCLAS);
	assert.deepEqual(vistos.map((v) => v.progreso), ['1', '2', '3', '4', '5', '6'].map((n) => `${n} de 6`));
	assert.deepEqual(vistos.slice(0, 5).map((v) => v.siguiente), Array(5).fill('Siguiente'));
	assert.equal(vistos[5].siguiente, 'Entendido');
	assert.equal(vistos[1].anterior, 'Anterior');
	assert.equal(await p.evaluate(() => localStorage.getItem('rendopak:tour-visto')), '1');

	// Another visit: the mark is set, so no tour starts by itself.
	await p.goto(b.url + '/');
	await p.goto(b.url + '/liquidacion/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
	await p.waitForTimeout(1500);
	assert.equal(await p.$(BURBUJA), null);

	await p.getByRole('button', { name: 'Guía', exact: true }).click();
	const otra = await recorrer(p);
	assert.equal(otra[0].titulo, 'Guía rápida');
	assert.equal(otra.length, 6);
});

test('la burbuja y el velo tienen el aspecto del producto', async () => {
	const p = b.pagina;
	await p.goto(b.url + '/liquidacion/');
	await p.getByRole('button', { name: 'Guía', exact: true }).click();
	await p.waitForSelector(BURBUJA, { state: 'visible' });
	// driver.js shows the bubble first and draws the veil on a later animation frame.
	await p.waitForSelector('.driver-overlay path', { state: 'attached' });
	const estilo = await p.evaluate((sel) => {
		const c = getComputedStyle(document.querySelector(sel));
		const velo = document.querySelector('.driver-overlay path');
		return {
			ancho: c.maxWidth,
			radio: c.borderTopLeftRadius,
			relleno: velo?.style.fill ?? velo?.getAttribute('fill'),
			opacidad: velo ? getComputedStyle(velo).opacity : null
		};
	}, BURBUJA);
	assert.equal(estilo.ancho, '320px');
	assert.equal(estilo.radio, '12px');
	assert.equal(estilo.relleno.replace(/\s/g, ''), 'rgb(12,35,64)');
	assert.equal(estilo.opacidad, '0.72');
	await p.keyboard.press('Escape');
});
