// The layout in the browser: header dropdowns, narrow menu, search, colour mode,
// keyboard use, recents, the stand-alone not-found page and an accessibility audit.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { abrirPagina, paginaDeArchivo } from './pagina.mjs';
import { infraccionesGraves } from './axe.mjs';

const ACENTO_CLARO = 'rgb(180, 83, 9)';
const ACENTO_OSCURO = 'rgb(234, 88, 12)';

// The shell is under test here, not the first-visit tour of the tool pages it opens.
const b = await paginaDeArchivo();

const listo = (p) => p.waitForFunction(() => document.documentElement.dataset.listo === '1');

const ir = (p, ruta, ancho = 1280) => b.ir(ruta, { pg: p, ancho });

const grupo = (p, nombre) => p.getByRole('button', { name: nombre, exact: true });
const cabecera = (p) => p.getByRole('navigation', { name: 'Herramientas' });
const abiertos = (p) => p.locator('[data-desplegable] button[aria-expanded="true"]').allInnerTexts();
// The theme toggle swaps the class on a timer (with transitions paused around it).
const temaEs = (p, c) => p.waitForFunction((c) => document.documentElement.className === c, c);
// The colour at rest, after any running transition.
const color = (loc) =>
	loc.evaluate((el) => {
		for (const a of el.getAnimations()) a.finish();
		return getComputedStyle(el).color;
	});

test('los desplegables abren de a uno y se cierran con clic fuera y al navegar', async () => {
	const p = b.pagina;
	await ir(p, '/');
	await grupo(p, 'Documentos').click();
	assert.deepEqual(await abiertos(p), ['Documentos']);
	await cabecera(p).getByRole('link', { name: 'Recibo' }).waitFor();

	await grupo(p, 'Laboral').click();
	assert.deepEqual(await abiertos(p), ['Laboral']);
	assert.equal(await cabecera(p).getByRole('link', { name: 'Recibo' }).count(), 0);

	await grupo(p, 'Laboral').click();
	assert.deepEqual(await abiertos(p), []);

	await grupo(p, 'Negocio').click();
	await p.mouse.click(20, 600);
	assert.deepEqual(await abiertos(p), []);

	await grupo(p, 'Laboral').click();
	await cabecera(p).getByRole('link', { name: 'Nómina' }).click();
	await p.waitForURL('**/nomina/');
	assert.deepEqual(await abiertos(p), []);

	// The current tool and its group in the accent colour.
	assert.equal(await color(grupo(p, 'Laboral')), ACENTO_CLARO);
	assert.notEqual(await color(grupo(p, 'Documentos')), ACENTO_CLARO);
	await grupo(p, 'Laboral').click();
	const actual = p.locator('[data-desplegable] a[aria-current="page"]');
	assert.deepEqual(await actual.allInnerTexts(), ['Nómina']);
	assert.equal(await color(actual), ACENTO_CLARO);
	// A click on the page already shown closes it too.
	await actual.click();
	await p.locator('[data-desplegable] a').first().waitFor({ state: 'detached' });
});

test('en /historial se resalta "Historial" y ningún grupo', async () => {
	const p = b.pagina;
	await ir(p, '/historial/');
	const historial = cabecera(p).getByRole('link', { name: 'Historial' });
	assert.equal(await color(historial), ACENTO_CLARO);
	for (const g of ['Documentos', 'Laboral', 'Cálculos y fechas', 'Negocio', 'Empleo']) {
		assert.notEqual(await color(grupo(p, g)), ACENTO_CLARO, g);
	}
});

test('el menú angosto a 700 px', async () => {
	const p = b.pagina;
	await ir(p, '/recibo/', 700);
	assert.equal(await grupo(p, 'Documentos').isVisible(), false);
	assert.equal(await p.getByRole('button', { name: 'Buscar', exact: true }).isVisible(), true);
	const menu = p.getByRole('button', { name: 'Menú' });
	await menu.click();
	assert.equal(await menu.getAttribute('aria-expanded'), 'true');
	const panel = p.locator('#menu-movil');
	assert.deepEqual(
		await panel.locator('h2').allInnerTexts(),
		['DOCUMENTOS', 'LABORAL', 'CÁLCULOS Y FECHAS', 'NEGOCIO', 'EMPLEO']
	);
	assert.equal(await panel.getByRole('link').count(), 21);
	assert.equal(await color(panel.locator('a[aria-current="page"]')), ACENTO_CLARO);
	// A click on the dimmed page under the menu closes it.
	await p.mouse.click(350, 810);
	assert.equal(await panel.count(), 0);
	await menu.click();
	await panel.getByRole('link', { name: 'Caja: ingresos y gastos' }).click();
	await p.waitForURL('**/caja/');
	assert.equal(await panel.count(), 0);
	assert.equal(await menu.getAttribute('aria-expanded'), 'false');
});

test('búsqueda: Ctrl+K fuera de campos, Enter no hace nada, elegir navega y limpia', async () => {
	const p = b.pagina;
	await ir(p, '/');
	const campo = p.getByPlaceholder('Buscar herramienta...');
	const resultados = p.locator('#resultados-busqueda a');

	// Not from a form field or an editable element.
	for (const html of ['<input id="campo-prueba">', '<textarea id="campo-prueba"></textarea>', '<div id="campo-prueba" contenteditable="true">x</div>']) {
		await p.evaluate((h) => document.querySelector('main').insertAdjacentHTML('beforeend', h), html);
		await p.locator('#campo-prueba').focus();
		await p.keyboard.press('Control+k');
		assert.equal(await campo.count(), 0, html);
		await p.evaluate(() => document.querySelector('#campo-prueba').remove());
	}

	await p.locator('body').click({ position: { x: 20, y: 600 } });
	await p.keyboard.press('Control+k');
	await campo.waitFor();
	assert.equal(await campo.evaluate((el) => el === document.activeElement), true);
	assert.equal(await resultados.count(), 20);

	await p.keyboard.type('CALC');
	assert.deepEqual(await resultados.allInnerTexts(), ['Calculadoras']);
	await p.keyboard.press('Enter');
	assert.equal(new URL(p.url()).pathname, '/');
	assert.equal(await campo.isVisible(), true);

	// Typed without accents, as people type.
	await campo.fill('nomina');
	await resultados.filter({ hasText: 'Nómina' }).waitFor();
	assert.deepEqual(await resultados.allInnerTexts(), ['Nómina']);
	await campo.fill('xyz');
	await p.getByText('Nada encontrado.').waitFor();

	// Closing in any other way clears the text.
	await p.keyboard.press('Escape');
	await campo.waitFor({ state: 'detached' });
	await p.keyboard.press('Control+k');
	assert.equal(await campo.inputValue(), '');

	await campo.fill('rol de');
	await resultados.filter({ hasText: 'Nómina' }).click();
	await p.waitForURL('**/nomina/');
	await campo.waitFor({ state: 'detached' });
	await p.getByRole('button', { name: /Buscar herramienta/ }).click();
	assert.equal(await campo.inputValue(), '');
	assert.equal(await p.getByRole('dialog').getByRole('link', { name: 'Historial' }).count(), 0);
	await p.keyboard.press('Escape');
});

test('teclado: cabecera, desplegables, menú angosto y diálogo', async () => {
	const p = b.pagina;
	await ir(p, '/');
	const enfocado = () => p.evaluate(() => document.activeElement?.textContent?.trim() || document.activeElement?.getAttribute('aria-label'));

	await p.keyboard.press('Tab'); // skip link
	await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'RendoPak');
	await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'Documentos');
	await p.keyboard.press('Enter');
	assert.deepEqual(await abiertos(p), ['Documentos']);
	await p.keyboard.press('ArrowDown');
	assert.equal(await enfocado(), 'Proforma');
	await p.keyboard.press('ArrowDown');
	assert.equal(await enfocado(), 'Recibo');
	await p.keyboard.press('ArrowUp');
	await p.keyboard.press('ArrowUp');
	assert.equal(await enfocado(), 'Pagaré');
	await p.keyboard.press('Escape');
	assert.deepEqual(await abiertos(p), []);
	assert.equal(await enfocado(), 'Documentos');

	await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'Laboral');
	await p.keyboard.press('ArrowDown');
	assert.equal(await enfocado(), 'Liquidación');
	await p.keyboard.press('Enter');
	await p.waitForURL('**/liquidacion/');
	assert.deepEqual(await abiertos(p), []);

	// Tabbing out of an open dropdown closes it.
	await grupo(p, 'Empleo').focus();
	await p.keyboard.press('Enter');
	await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'Hoja de vida');
	await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'Historial');
	assert.deepEqual(await abiertos(p), []);

	await p.keyboard.press('Tab');
	assert.match(await enfocado(), /Buscar herramienta/);
	await p.keyboard.press('Enter');
	await p.keyboard.type('pagar');
	await p.keyboard.press('ArrowDown');
	assert.equal(await enfocado(), 'Pagaré');
	await p.keyboard.press('Enter');
	await p.waitForURL('**/pagare/');
	await p.getByPlaceholder('Buscar herramienta...').waitFor({ state: 'detached' });

	await p.getByRole('button', { name: 'Tema' }).focus();
	await p.keyboard.press('Enter');
	await temaEs(p, 'dark');
	await p.keyboard.press(' ');
	await temaEs(p, 'light');

	// The narrow menu.
	await ir(p, '/', 700);
	await p.getByRole('button', { name: 'Menú' }).focus();
	await p.keyboard.press('Enter');
	await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'Proforma');
	await p.keyboard.press('Escape');
	assert.equal(await p.locator('#menu-movil').count(), 0);
	assert.equal(await enfocado(), 'Menú');
	await p.keyboard.press('Enter');
	for (let i = 0; i < 21; i++) await p.keyboard.press('Tab');
	assert.equal(await enfocado(), 'Historial');
	await p.keyboard.press('Enter');
	await p.waitForURL('**/historial/');
});

test('los recientes registran solo herramientas del catálogo', async () => {
	const p = b.pagina;
	await ir(p, '/');
	await p.evaluate(() => localStorage.removeItem('rendopak:recientes'));
	await ir(p, '/recibo/');
	await ir(p, '/caja/');
	// In-page navigations count as well.
	await grupo(p, 'Documentos').click();
	await cabecera(p).getByRole('link', { name: 'Recibo' }).click();
	await p.waitForURL('**/recibo/');
	await p.getByRole('link', { name: 'RendoPak' }).click();
	await p.waitForURL(b.url + '/');
	await cabecera(p).getByRole('link', { name: 'Historial' }).click();
	await p.waitForURL('**/historial/');
	const recientes = await p.evaluate(() => localStorage.getItem('rendopak:recientes'));
	assert.deepEqual(JSON.parse(recientes), ['/recibo', '/caja']);
});

test('la barra de progreso corre mientras carga la página siguiente', async () => {
	const p = b.pagina;
	await ir(p, '/');
	let soltar;
	const retenida = new Promise((r) => (soltar = r));
	// Hold the next page's code until the bar has been seen.
	await p.route(/\/_app\/immutable\/nodes\/.*\.js$/, async (ruta) => {
		await retenida;
		await ruta.continue();
	});
	try {
		await p.keyboard.press('Control+k');
		await p.keyboard.type('qr');
		await p.locator('#resultados-busqueda a').first().click();
		const barra = p.getByRole('progressbar');
		await barra.waitFor();
		const estilo = await barra.evaluate((el) => [getComputedStyle(el).height, getComputedStyle(el).backgroundColor]);
		assert.deepEqual(estilo, ['3px', ACENTO_CLARO]);
		soltar();
		await p.waitForURL('**/qr/');
		await barra.waitFor({ state: 'detached' });
	} finally {
		soltar();
		await p.unrouteAll();
	}
});

test('pie de página: textos, columnas por grupo y el enlace del fabricante', async () => {
	const p = b.pagina;
	await ir(p, '/');
	const pie = p.locator('footer');
	await pie.getByText('El kit del micronegocio. Documentos referenciales, no tributarios. Tus datos no salen de tu equipo.', { exact: true }).waitFor();
	await pie.getByText('Para Ecuador. No es asesoría legal ni tributaria.', { exact: true }).waitFor();
	assert.equal(await pie.getByRole('link', { name: 'Cifras legales', exact: true }).getAttribute('href'), '/cifras/');
	assert.deepEqual(await pie.locator('h2').allInnerTexts(), ['DOCUMENTOS', 'LABORAL', 'CÁLCULOS Y FECHAS', 'NEGOCIO', 'EMPLEO']);
	assert.equal(await pie.locator('nav a').count(), 20);
	const fabricante = pie.getByRole('link', { name: 'https://velmora.ec' });
	assert.equal(await fabricante.getAttribute('href'), 'https://velmora.ec');
	assert.equal(await fabricante.getAttribute('target'), '_blank');
	assert.equal(await fabricante.getAttribute('rel'), 'noopener');
	assert.match(await fabricante.locator('..').innerText(), /^Realizado por https:\/\/velmora\.ec$/);
	assert.equal(await p.title(), 'RendoPak');
});

test('avisos: abajo a la derecha, cinco a la vez, con icono y línea de progreso, y se van solos', async () => {
	const p = b.pagina;
	// The severance page saves with a success toast once it has a result.
	await ir(p, '/liquidacion/');
	await p.evaluate(() => localStorage.setItem('rendopak:tour-visto', '1'));
	await ir(p, '/liquidacion/');
	for (const [campo, valor] of [['#liq-sueldo', '800'], ['#liq-ingreso', '2020-01-15'], ['#liq-salida', '2026-06-30']])
		await p.locator(campo).fill(valor);
	const guardar = p.getByRole('button', { name: 'Guardar', exact: true });
	assert.equal(await guardar.count(), 1, 'la página guarda');
	for (let i = 0; i < 7; i++) await guardar.click();
	const zona = p.locator('[data-sonner-toaster]');
	assert.deepEqual(
		[await zona.getAttribute('data-x-position'), await zona.getAttribute('data-y-position')],
		['right', 'bottom']
	);
	const avisos = p.locator('[data-sonner-toast]');
	await p.waitForFunction(() => document.querySelectorAll('[data-sonner-toast]').length >= 5);
	assert.ok((await p.locator('[data-sonner-toast][data-visible="true"]').count()) <= 5);
	const primero = avisos.first();
	assert.equal(await primero.getAttribute('data-type'), 'success');
	assert.equal(await primero.locator('[data-icon] svg').count(), 1);
	assert.equal(await primero.locator('[data-title]').innerText(), 'Liquidación guardada');
	assert.equal(await primero.locator('[data-description]').innerText(), 'Se guardó en este dispositivo.');
	assert.equal(await primero.evaluate((el) => getComputedStyle(el).animationName), 'rp-progreso-aviso');
	await p.mouse.move(10, 400);
	await avisos.first().waitFor({ state: 'detached', timeout: 30000 });
	await p.waitForFunction(() => document.querySelectorAll('[data-sonner-toast]').length === 0, null, { timeout: 30000 });
});

test('la página de no encontrado va sin el layout', async () => {
	const p = b.pagina;
	const res = await p.goto(b.url + '/no-existe/');
	assert.equal(res.status(), 404);
	await listo(p);
	await p.getByText('404').waitFor();
	assert.equal(await p.locator('header').count(), 0);
	assert.equal(await p.locator('footer').count(), 0);
	assert.equal(await p.locator('a[href="/"]').count(), 1);
});

test('el tema empieza claro aunque el sistema prefiera oscuro y sobrevive a la recarga', async () => {
	const o = await abrirPagina({ colorScheme: 'dark', guiaVista: false });
	try {
		const p = o.pagina;
		await p.goto(o.url + '/caja/');
		await listo(p);
		assert.equal(await p.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), true);
		const clase = () => p.evaluate(() => document.documentElement.className);
		assert.equal(await clase(), 'light');
		await p.getByRole('button', { name: 'Tema' }).click();
		await temaEs(p, 'dark');
		await p.reload();
		await listo(p);
		assert.equal(await clase(), 'dark');
		assert.equal(await color(p.getByRole('link', { name: 'Historial' }).first()), 'rgb(214, 211, 209)');
		await p.getByRole('button', { name: 'Tema' }).click();
		await temaEs(p, 'light');
		await p.reload();
		await listo(p);
		assert.equal(await clase(), 'light');
	} finally {
		await o.cerrar();
	}
});

test('axe: sin infracciones graves ni críticas en ambos temas', async () => {
	const p = b.pagina;
	const auditar = async (donde) => assert.deepEqual(await infraccionesGraves(p), [], donde);
	for (const tema of ['light', 'dark']) {
		for (const ancho of [1280, 700]) {
			await ir(p, '/nomina/', ancho);
			await p.evaluate((t) => localStorage.setItem('mode-watcher-mode', t), tema);
			await p.reload();
			await listo(p);
			await auditar(`${tema} ${ancho}`);
			if (ancho === 1280) {
				await grupo(p, 'Laboral').click();
				await auditar(`${tema} desplegable`);
				await p.mouse.click(20, 600);
			} else {
				await p.getByRole('button', { name: 'Menú' }).click();
				await auditar(`${tema} menú`);
				await p.getByRole('button', { name: 'Menú' }).click();
			}
			await p.keyboard.press('Control+k');
			await p.keyboard.type('ca');
			await auditar(`${tema} búsqueda ${ancho}`);
			await p.keyboard.press('Escape');
		}
	}
	await p.evaluate(() => localStorage.setItem('mode-watcher-mode', 'light'));
});
