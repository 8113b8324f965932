// Walks a page's tour from its "Guía" button and checks every bubble's
// progress, title, text and lit anchor against the page's steps
// ([titulo, texto, ancla], ancla null for the centred first step).
import assert from 'node:assert/strict';

export async function recorrerGuia(p, pasos) {
	await p.getByRole('button', { name: 'Guía', exact: true }).click();
	const burbuja = p.locator('.driver-popover');
	for (const [i, [titulo, texto, ancla]] of pasos.entries()) {
		await p.waitForFunction(
			(n) => document.querySelector('.driver-popover-progress-text')?.textContent?.trim() === n,
			`${i + 1} de ${pasos.length}`
		);
		assert.equal((await burbuja.locator('.driver-popover-title').innerText()).trim(), titulo);
		assert.equal((await burbuja.locator('.driver-popover-description').innerText()).trim(), texto);
		const lit = await p.evaluate(() => document.querySelector('.driver-active-element')?.getAttribute('data-guia') ?? null);
		assert.equal(lit, ancla, titulo);
		await burbuja.locator('.driver-popover-next-btn').click();
	}
	await burbuja.waitFor({ state: 'detached' });
}
