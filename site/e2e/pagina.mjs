// The page every browser test starts from: Debian's Chromium (its headless shell unless a test
// asks for the full browser) driven by playwright-core on a throwaway profile (an empty store),
// the built site served on 127.0.0.1, the tour marked as seen, a temporary folder for
// downloads, and one call that tears it all down.
import { after } from 'node:test';
import { chromium } from 'playwright-core';
import { existsSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { iniciarServidor } from './servidor.mjs';
import { clavesGuardadas, escribirClave } from './almacen.mjs';

/** The full browser, as users have it: its PDF viewer and install check, and the benchmarks' figures. */
export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

/**
 * What the tests run on unless they ask for the full browser: Chromium's headless shell, the same
 * Blink without the full browser's window layers, which loads a page with about a third less work.
 */
export const CHROMIUM_LIGERO =
	process.env.CHROMIUM_LIGERO ?? (existsSync('/usr/bin/chromium-headless-shell') ? '/usr/bin/chromium-headless-shell' : CHROMIUM);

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

// No name resolves but the test server's address: requests off it fail at once, as offline. Done
// by Chromium rather than a route on the context, since any route there turns its cache off.
const SOLO_LOCAL = '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1';

const listo = (pagina) => pagina.waitForFunction(() => document.documentElement.dataset.listo === '1');

/**
 * A pre-rendered page shows before its code runs, and a click or key before then is lost or
 * reloads the page; under load that window is long. So every `goto` and `reload` waits until the layout
 * marks the page as running, unless asked not to with `{ listo: false }`.
 */
function esperarArranque(pagina) {
	const goto = pagina.goto.bind(pagina);
	const reload = pagina.reload.bind(pagina);
	pagina.goto = async (url, { listo: esperar = true, ...opciones } = {}) => {
		const respuesta = await goto(url, opciones);
		if (esperar) await listo(pagina);
		return respuesta;
	};
	pagina.reload = async ({ listo: esperar = true, ...opciones } = {}) => {
		const respuesta = await reload(opciones);
		if (esperar) await listo(pagina);
		return respuesta;
	};
}

/**
 * What every page of `contexto` starts with: the tour's mark (`guiaVista`), no share sheet when
 * `compartir` is false, and `goto`/`reload` that wait for the page to run.
 */
export async function prepararContexto(contexto, { guiaVista = true, compartir = true } = {}) {
	if (guiaVista || !compartir)
		await contexto.addInitScript(
			([guiaVista, compartir]) => {
				if (guiaVista) localStorage.setItem('rendopak:tour-visto', '1');
				if (!compartir) Object.defineProperty(Navigator.prototype, 'canShare', { value: () => false, configurable: true });
			},
			[guiaVista, compartir]
		);
	contexto.on('page', esperarArranque);
}

/**
 * Opens a page in the state the tests start from; returns { url, contexto, pagina, carpeta, ir, cerrar }.
 * - `guiaVista` (default true): the first-visit tour counts as seen; the tour's own tests turn it off.
 * - `compartir` (default true): false makes the page a web view that cannot share files.
 * - `servidor`: serve from this running server ({ url }) instead of starting one over the build;
 *   `cache: false` starts one that lets nothing be kept (see servidor.mjs).
 * - `soloLocal` (default true): requests off the test server fail at once, as offline; a test that
 *   needs an outside service stubs it with its own route.
 * - `completo` (default false): the full browser instead of the headless shell, for what only it
 *   has (a PDF shown in a print window) and for timings.
 * Anything else goes to Chromium's context (the offline worker is blocked unless `serviceWorkers`
 * says otherwise: it would answer requests that tests hold or count).
 */
export async function abrirPagina({ guiaVista = true, compartir = true, servidor = null, cache = true, soloLocal = true, completo = false, ...opciones } = {}) {
	const propio = servidor ? null : await iniciarServidor(undefined, { cache });
	const url = (servidor ?? propio).url;
	const perfil = await mkdtemp(join(tmpdir(), 'rendopak-e2e-'));
	const carpeta = await mkdtemp(join(tmpdir(), 'rendopak-descargas-'));
	let contexto;
	try {
		contexto = await chromium.launchPersistentContext(perfil, {
			executablePath: completo ? CHROMIUM : CHROMIUM_LIGERO,
			args: soloLocal ? [...ARGS_CHROMIUM, SOLO_LOCAL] : ARGS_CHROMIUM,
			viewport: { width: 1280, height: 820 },
			acceptDownloads: true,
			serviceWorkers: 'block',
			...opciones
		});
	} catch (e) {
		await propio?.cerrar();
		await rm(perfil, { recursive: true, force: true });
		await rm(carpeta, { recursive: true, force: true });
		throw e;
	}
	await prepararContexto(contexto, { guiaVista, compartir });
	const pagina = contexto.pages()[0] ?? (await contexto.newPage());
	esperarArranque(pagina);
	let cerrada = false;

	return {
		url,
		contexto,
		pagina,
		carpeta,

		/**
		 * Opens `ruta` (a path such as '/caja/') on the page `pg`, on a store that holds `claves`
		 * (key → value, null removes it; `vaciar` empties every key first). A page reads the store when
		 * it opens, so the keys are written first, from the site's icon: a page of the same origin that
		 * runs no program, so that the tool opens once, already on them. `ancho` sets the width first.
		 */
		async ir(ruta, { claves = null, vaciar = false, ancho = null, pg = pagina } = {}) {
			if (ancho !== null) await pg.setViewportSize({ width: ancho, height: 820 });
			if (claves || vaciar) {
				await pg.goto(`${url}/favicon.svg`, { listo: false });
				if (vaciar) for (const c of await clavesGuardadas(pg)) await escribirClave(pg, c, null);
				for (const [c, v] of Object.entries(claves ?? {})) await escribirClave(pg, c, v === null ? null : JSON.stringify(v));
			}
			await pg.goto(url + ruta);
		},

		async cerrar() {
			if (cerrada) return;
			cerrada = true;
			await contexto.close();
			await propio?.cerrar();
			await rm(perfil, { recursive: true, force: true });
			await rm(carpeta, { recursive: true, force: true });
		}
	};
}

/** abrirPagina for a test file: opened once for all its tests and torn down after the last. */
export async function paginaDeArchivo(opciones) {
	const b = await abrirPagina(opciones);
	after(() => b.cerrar());
	return b;
}
