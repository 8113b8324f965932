// The browser build as published (`make web`) on a plain static server: installable by
// Chromium's own check, the offline worker installs, serves the site with no network and
// keeps a record across a browser restart, and takes an update without throwing away what
// is being typed. Served from a copy of the build, so a test can publish a changed worker.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { ARGS_CHROMIUM, CHROMIUM, prepararContexto } from './pagina.mjs';
import { CARPETA_WEB, iniciarServidor } from './servidor.mjs';

let carpeta;
let servidor;
let navegador;
let original;

before(async () => {
	if (!existsSync(join(CARPETA_WEB, 'sw.js'))) throw new Error(`falta ${CARPETA_WEB}: make web`);
	carpeta = await mkdtemp(join(tmpdir(), 'rendopak-offline-'));
	await cp(CARPETA_WEB, carpeta, { recursive: true });
	original = await readFile(join(carpeta, 'sw.js'), 'utf8');
	servidor = await iniciarServidor(carpeta, { cache: false });
	navegador = await chromium.launch({ executablePath: CHROMIUM, args: ARGS_CHROMIUM });
});
after(async () => {
	await navegador?.close();
	await servidor?.cerrar();
	if (carpeta) await rm(carpeta, { recursive: true, force: true });
});

const listaDe = (fuente) => JSON.parse(fuente.match(/iniciarTrabajador\("[0-9a-f]+", (\[.*\])\);/)[1]);

/** A fresh profile (own store and workers) on the test server, in the one browser of this file. */
async function contexto(t) {
	const c = await navegador.newContext({ viewport: { width: 1280, height: 820 } });
	t.after(() => c.close());
	await prepararContexto(c, { compartir: false });
	return c;
}

/** Opens a page and waits until the installed worker controls it. */
async function instalar(c, ruta) {
	const p = await c.newPage();
	await p.goto(servidor.url + ruta);
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
	await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
	return p;
}

const cachesDeVersion = (p) =>
	p.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('rendopak-v-')).sort());

/** Publishes a worker of another version (same files) and lets the open page find it. */
async function publicarVersion(p, marca) {
	await writeFile(join(carpeta, 'sw.js'), original.replace(/iniciarTrabajador\("/, `iniciarTrabajador("${marca}`));
	await p.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
}

test('guarda cada archivo de la lista y sirve el sitio sin red, también rutas no visitadas', async (t) => {
	const c = await contexto(t);
	const p = await instalar(c, '/');
	const lista = listaDe(original);
	const [cache] = await cachesDeVersion(p);
	const guardadas = await p.evaluate(
		async (nombre) => (await (await caches.open(nombre)).keys()).map((r) => new URL(r.url).pathname),
		cache
	);
	assert.deepEqual(guardadas.sort(), lista.map((e) => e.url).sort());
	for (const url of ['/caja/', '/manifest.webmanifest', '/iconos/rendopak-512.png', '/capturas/inicio-angosta.png'])
		assert.ok(lista.some((e) => e.url === url), url);
	assert.ok(!lista.some((e) => e.url.startsWith('/sw')));

	await c.setOffline(true);
	await assert.rejects(p.evaluate(() => fetch('/no-existe.txt')));
	for (const [ruta, titulo] of [['/caja', /caja/i], ['/liquidacion/', /liquidaci/i], ['/', /./]]) {
		await p.goto(servidor.url + ruta);
		// Hydrated: the engine and the store opened with no network.
		await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
		assert.match(await p.locator('h1').first().innerText(), titulo, ruta);
	}
});

/** Width and height from a PNG's header. */
const medidasPng = (b) => (b.subarray(1, 4).toString() === 'PNG' ? `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}` : 'no es PNG');

test('cada página enlaza el manifiesto: su contenido, con iconos PNG y capturas del tamaño que declara', async () => {
	const m = await (await fetch(servidor.url + '/manifest.webmanifest')).json();
	const { icons, screenshots, ...resto } = m;
	assert.deepEqual(resto, {
		name: 'RendoPak, el kit de tu micronegocio',
		short_name: 'RendoPak',
		description: 'Calculadora de liquidación, proformas y recibos. Funciona sin internet y sin suscripción.',
		id: '/',
		start_url: '/',
		display: 'standalone',
		background_color: '#fbfaf6',
		theme_color: '#0c2340',
		lang: 'es',
		scope: '/'
	});
	assert.deepEqual(
		icons.map((i) => [i.sizes, i.type, i.purpose]),
		[
			['any', 'image/svg+xml', 'any'],
			['any', 'image/svg+xml', 'maskable'],
			['192x192', 'image/png', 'any'],
			['512x512', 'image/png', 'any'],
			['512x512', 'image/png', 'maskable']
		]
	);
	assert.deepEqual(screenshots.map((c) => c.form_factor), ['narrow', 'wide']);
	for (const { src, sizes, type } of [...icons, ...screenshots].filter((x) => x.type === 'image/png')) {
		const r = await fetch(servidor.url + src);
		assert.equal(r.headers.get('content-type'), type, src);
		assert.equal(medidasPng(Buffer.from(await r.arrayBuffer())), sizes, src);
	}
	for (const r of ['/', '/caja/', '/historial/', '/200.html', '/404.html'])
		assert.match(await (await fetch(servidor.url + r)).text(), /<link rel="manifest" href="\/manifest\.webmanifest"/, r);
});

/** Chromium on the profile folder `perfil`, kept from one start to the next as a user's browser. */
async function navegadorConPerfil(perfil, opciones = {}) {
	const c = await chromium.launchPersistentContext(perfil, {
		executablePath: CHROMIUM,
		args: ARGS_CHROMIUM,
		viewport: { width: 1280, height: 820 },
		...opciones
	});
	await prepararContexto(c, { compartir: false });
	return c;
}

test('Chromium la da por instalable; sin red y tras cerrar y abrir el navegador, lo guardado sigue ahí', async (t) => {
	const perfil = await mkdtemp(join(tmpdir(), 'rendopak-perfil-'));
	t.after(() => rm(perfil, { recursive: true, force: true }));

	let c = await navegadorConPerfil(perfil);
	try {
		const p = await instalar(c, '/liquidacion/');
		const cdp = await c.newCDPSession(p);
		assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
		for (const [campo, valor] of [['#liq-sueldo', '612.5'], ['#liq-ingreso', '2021-03-01'], ['#liq-salida', '2025-06-30']])
			await p.fill(campo, valor);
		await p.getByRole('button', { name: 'Guardar', exact: true }).click();
		await p.locator('[data-sonner-toast]').filter({ hasText: 'Liquidación guardada' }).waitFor();
	} finally {
		await c.close();
	}

	c = await navegadorConPerfil(perfil, { offline: true });
	try {
		const p = c.pages()[0] ?? (await c.newPage());
		await p.goto(servidor.url + '/historial/');
		await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
		assert.equal(await p.evaluate(() => navigator.onLine), false);
		assert.deepEqual(await p.locator('[data-prueba="titulo"]').allInnerTexts(), ['Sueldo $612,50']);
	} finally {
		await c.close();
	}
});

test('una actualización con un formulario a medio llenar no recarga: ofrece "Actualizar" y guarda la versión vieja', async (t) => {
	const c = await contexto(t);
	const p = await instalar(c, '/recibo/');
	const [vieja] = await cachesDeVersion(p);
	await p.locator('#rec-concepto').pressSequentially('Arreglo de pantalla');
	await p.evaluate(() => (window.__marca = 'sin-recarga'));

	await publicarVersion(p, 'a1');
	const boton = p.getByRole('button', { name: 'Actualizar' });
	await boton.waitFor();
	assert.equal(await p.evaluate(() => window.__marca), 'sin-recarga');
	assert.equal(await p.inputValue('#rec-concepto'), 'Arreglo de pantalla');
	// The open page still runs the old version: its copy stays.
	const ambas = await cachesDeVersion(p);
	assert.equal(ambas.length, 2);
	assert.ok(ambas.includes(vieja));

	await Promise.all([p.waitForEvent('load'), boton.click()]);
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
	assert.equal(await p.evaluate(() => window.__marca), undefined);
	// Once no page runs it, the old version's copy goes.
	await p.waitForFunction(
		async (v) => {
			const k = (await caches.keys()).filter((x) => x.startsWith('rendopak-v-'));
			return k.length === 1 && k[0] !== v;
		},
		vieja
	);
});

test('una actualización sin nada escrito recarga la página una sola vez', async (t) => {
	const c = await contexto(t);
	await c.addInitScript(() => sessionStorage.setItem('cargas', String(Number(sessionStorage.getItem('cargas') ?? 0) + 1)));
	const p = await instalar(c, '/recibo/');
	const recargada = p.waitForEvent('load');
	await publicarVersion(p, 'b2');
	await recargada;
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
	await p.evaluate(() => navigator.serviceWorker.ready);
	await p.waitForLoadState('networkidle');
	assert.equal(await p.evaluate(() => sessionStorage.getItem('cargas')), '2');
	assert.equal(await p.getByRole('button', { name: 'Actualizar' }).count(), 0);
	assert.match(await p.evaluate(() => navigator.serviceWorker.controller.scriptURL), /\/sw\.js$/);
});

test('en la ventana de escritorio no se registra ningún trabajador', async (t) => {
	const c = await contexto(t);
	await c.addInitScript(() => (window.__RENDOPAK__ = {}));
	const p = await c.newPage();
	await p.goto(servidor.url + '/recibo/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
	await p.waitForLoadState('networkidle');
	assert.deepEqual(await p.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
	assert.equal(await p.evaluate(() => navigator.serviceWorker.controller), null);
});
