// Every route opens directly and by in-page navigation, without reloads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';

const RUTAS = [
	'proforma', 'recibo', 'carta', 'contrato', 'cobro', 'pagare', 'liquidacion', 'nomina',
	'horas-extra', 'finiquito', 'calculadoras', 'precio', 'calendario', 'validador', 'caja',
	'catalogo', 'agenda', 'qr', 'whatsapp', 'cv', 'historial', 'cifras'
];

const b = await paginaDeArchivo({ guiaVista: false });

test('el inicio pre-renderizado muestra el IVA leído del motor', async () => {
	const res = await fetch(b.url + '/');
	const html = await res.text();
	assert.match(html, /IVA 15%/);
	assert.match(html, /<html lang="es"/);
	assert.match(html, /<title>RendoPak<\/title>/);
});

test('cada ruta abre directamente, con y sin barra final', async () => {
	const p = b.pagina;
	// The page as served, with its code off (it runs in every other test): status and heading.
	const cdp = await b.contexto.newCDPSession(p);
	await cdp.send('Emulation.setScriptExecutionDisabled', { value: true });
	try {
		for (const r of RUTAS) {
			for (const ruta of [`/${r}`, `/${r}/`]) {
				const res = await p.goto(b.url + ruta, { listo: false, waitUntil: 'domcontentloaded' });
				assert.equal(res.status(), 200, ruta);
				await p.waitForSelector('h1');
			}
			const html = await (await fetch(`${b.url}/${r}/`)).text();
			assert.match(html, /<h1[^>]*>/, `${r} pre-renderizada`);
		}
	} finally {
		await cdp.send('Emulation.setScriptExecutionDisabled', { value: false });
		await cdp.detach();
	}
});

test('la navegación dentro de la página no recarga el documento', async () => {
	const p = b.pagina;
	await p.goto(b.url + '/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
	await p.evaluate(() => (window.__marca = 'sin-recarga'));
	for (const r of RUTAS) {
		await p.evaluate((ruta) => {
			const a = document.createElement('a');
			a.href = `/${ruta}/`;
			a.id = 'enlace-prueba';
			document.body.append(a);
			a.click();
			a.remove();
		}, r);
		await p.waitForURL(`**/${r}/`);
		assert.equal(await p.evaluate(() => window.__marca), 'sin-recarga', r);
	}
});

test('una ruta desconocida muestra la página de no encontrado', async () => {
	const res = await b.pagina.goto(b.url + '/no-existe');
	assert.equal(res.status(), 404);
	await b.pagina.waitForSelector('text=404');
});
