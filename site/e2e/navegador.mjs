// Debian's Chromium driven by playwright-core, with a throwaway profile.
import { chromium } from 'playwright-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { iniciarServidor } from './servidor.mjs';

export const ARGS_CHROMIUM = [
	'--headless',
	'--no-sandbox',
	'--disable-gpu',
	'--disable-quic',
	'--no-first-run',
	'--disable-background-networking',
	'--disable-component-update',
	'--disable-sync'
];

/**
 * A pre-rendered page shows before its code runs, and a click or key before then is lost or
 * reloads the page; under load that window is long. So every `goto` and `reload` waits until the layout
 * marks the page as running, unless asked not to with `{ listo: false }`.
 */
function esperarArranque(pagina) {
	const corriendo = () => pagina.waitForFunction(() => document.documentElement.dataset.listo === '1');
	const goto = pagina.goto.bind(pagina);
	const reload = pagina.reload.bind(pagina);
	pagina.goto = async (url, { listo = true, ...opciones } = {}) => {
		const respuesta = await goto(url, opciones);
		if (listo) await corriendo();
		return respuesta;
	};
	pagina.reload = async ({ listo = true, ...opciones } = {}) => {
		const respuesta = await reload(opciones);
		if (listo) await corriendo();
		return respuesta;
	};
}

/**
 * Starts the site server and a browser; returns { url, contexto, pagina, cerrar }.
 * The offline worker is blocked (it would answer requests that tests hold or
 * count; its own test opts in) and requests off the test server fail at once,
 * as offline: a test that needs an outside service stubs it with its own route.
 */
export async function abrir(opciones = {}) {
	const servidor = await iniciarServidor();
	const perfil = await mkdtemp(join(tmpdir(), 'rendopak-e2e-'));
	const contexto = await chromium.launchPersistentContext(perfil, {
		executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
		args: ARGS_CHROMIUM,
		viewport: { width: 1280, height: 820 },
		acceptDownloads: true,
		serviceWorkers: 'block',
		...opciones
	});
	await contexto.route((u) => !u.href.startsWith(servidor.url), (r) => r.abort('internetdisconnected'));
	const pagina = contexto.pages()[0] ?? (await contexto.newPage());
	esperarArranque(pagina);
	contexto.on('page', esperarArranque);
	return {
		url: servidor.url,
		contexto,
		pagina,
		async cerrar() {
			await contexto.close();
			await servidor.cerrar();
			await rm(perfil, { recursive: true, force: true });
		}
	};
}
