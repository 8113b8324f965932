// axe-core in a page, as every accessibility check runs it: after the page's finite animations
// (a panel's entrance, the theme fade), whose colours in mid-flight are not the page's.
import { createRequire } from 'node:module';
import { readFile } from 'node:fs/promises';

const codigo = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** Waits two frames (so what just started counts) and then for every finite animation to end. */
export const quieto = (p) =>
	p.evaluate(async () => {
		await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
		await Promise.all(
			document
				.getAnimations()
				.filter((a) => a.effect?.getComputedTiming().iterations !== Infinity)
				.map((a) => a.finished.catch(() => {}))
		);
	});

/** Puts axe in the page once per document, after its animations. */
export async function cargarAxe(p) {
	await quieto(p);
	if (!(await p.evaluate(() => 'axe' in window))) await p.addScriptTag({ content: codigo });
}

/**
 * The page's serious and critical violations, each as "rule: targets" (with axe's reason for
 * each target when `detalle`).
 */
export async function infraccionesGraves(p, { detalle = false } = {}) {
	await cargarAxe(p);
	const r = await p.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
	const donde = (n) => (detalle ? `${n.target.join(' ')} (${n.failureSummary?.split('\n').slice(1).join(' ').slice(0, 160)})` : n.target.join(' '));
	return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => `${v.id}: ${v.nodes.map(donde).join(', ')}`);
}
