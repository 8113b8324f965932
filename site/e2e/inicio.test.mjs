// The home page in Chromium with the holiday service stubbed and the clock fixed
// in Ecuador's zone: the band's day counts, the year end, the law's holidays
// offline with their moved rest days, the continue link, the 20 cards, the FAQ's
// structured data and a narrow window in both looks.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';

const SERVICIO = /\/api\/v3\/PublicHolidays\/(\d+)\/EC$/;
const RUTAS = [
	'proforma', 'recibo', 'carta', 'contrato', 'cobro', 'pagare', 'liquidacion', 'nomina',
	'horas-extra', 'finiquito', 'calculadoras', 'precio', 'calendario', 'validador', 'caja',
	'catalogo', 'agenda', 'qr', 'whatsapp', 'cv'
];

const FERIADOS = {
	2026: [
		{ date: '2026-12-25', localName: 'Navidad', name: 'Christmas Day' },
		{ date: '2026-11-03', localName: 'Independencia de Cuenca', name: 'Independence of Cuenca' },
		{ date: '2026-11-02', localName: '<img src=x onerror="window.__inyectado=1">Difuntos', name: 'All Souls' }
	],
	2027: [
		{ date: '2027-02-08', localName: 'Carnaval', name: 'Carnival' },
		{ date: '2027-01-01', localName: 'Año Nuevo', name: "New Year's Day" }
	]
};

// Nothing leaves the machine: any outside request but the stubbed one fails.
const b = await paginaDeArchivo({ serviceWorkers: 'block', timezoneId: 'America/Guayaquil' });
const p = b.pagina;
/** (ruta, anio) => Promise: how the stub answers; set per test. */
let responder;
let pedidos = [];
await b.contexto.route(SERVICIO, async (ruta) => {
	const anio = SERVICIO.exec(ruta.request().url())[1];
	pedidos.push(anio);
	return responder(ruta, anio);
});

const servir = (ruta, anio) =>
	ruta.fulfill({
		status: 200,
		contentType: 'application/json',
		headers: { 'access-control-allow-origin': '*' },
		body: JSON.stringify(FERIADOS[anio] ?? [])
	});

async function inicio(hora) {
	pedidos = [];
	if (hora) await p.clock.setFixedTime(new Date(hora));
	await b.ir('/');
}

const banda = () => p.locator('[data-prueba="banda-feriado"]');
const textoBanda = async () => (await banda().innerText()).replace(/\s+/g, ' ').trim();

test('la banda cuenta los días con la fecha local y cruza el fin de año', async () => {
	responder = servir;
	const casos = [
		// hour in Ecuador, expected band, years asked
		['2026-11-02T08:00:00-05:00', 'Difuntos, 2 de noviembre (es hoy)', ['2026']],
		// 20:30 on 1 Nov in Ecuador is already 2 Nov in UTC: still one day to go.
		['2026-11-01T20:30:00-05:00', 'Difuntos, 2 de noviembre (en 1 día)', ['2026']],
		['2026-11-04T10:00:00-05:00', 'Navidad, 25 de diciembre (en 51 días)', ['2026']],
		['2026-12-28T09:00:00-05:00', 'Año Nuevo, 1 de enero (en 4 días)', ['2026', '2027']]
	];
	for (const [hora, esperado, anios] of casos) {
		await inicio(hora);
		await banda().waitFor();
		const t = await textoBanda();
		assert.ok(t.startsWith('Próximo feriado: '), t);
		assert.ok(t.endsWith(esperado), `${hora}: ${t}`);
		assert.deepEqual(pedidos, anios, hora);
	}
	// The name with markup was shown as text.
	await inicio('2026-11-02T08:00:00-05:00');
	await banda().waitFor();
	assert.match(await banda().locator('strong').innerText(), /^<img src=x onerror=/);
	assert.equal(await banda().locator('img').count(), 0);
	assert.equal(await p.evaluate(() => window.__inyectado), undefined);
	assert.equal(await banda().locator('.text-acento').last().innerText(), '(es hoy)');
});

test('sin conexión, con error del servicio o con una respuesta inservible la banda toma los feriados de la ley', async () => {
	const fallos = [
		(ruta) => ruta.abort('internetdisconnected'),
		(ruta) => ruta.fulfill({ status: 503, body: 'no' }),
		(ruta) => ruta.fulfill({ status: 200, contentType: 'application/json', headers: { 'access-control-allow-origin': '*' }, body: '{"x":1}' })
	];
	for (const f of fallos) {
		responder = f;
		await inicio('2026-06-01T10:00:00-05:00');
		await banda().waitFor();
		assert.equal(await textoBanda(), 'Próximo feriado: Primer Grito de Independencia, 10 de agosto (en 70 días)');
		assert.equal(await p.getByRole('heading', { level: 1 }).innerText(), 'Cuadra tu negocio sin complicarte.');
	}
});

test('sin conexión, un descanso trasladado se dice y cuenta desde su día, también en 2027', async () => {
	responder = (ruta) => ruta.abort('internetdisconnected');
	const casos = [
		// Sunday 24 May 2026 rests on Monday 25.
		['2026-05-20T10:00:00-05:00', 'Batalla de Pichincha, 24 de mayo — descanso el lunes 25 (en 5 días)', ['2026']],
		// Nothing left in 2026 after Christmas: New Year 2027, never moved.
		['2026-12-26T10:00:00-05:00', 'Año Nuevo, 1 de enero (en 6 días)', ['2026', '2027']],
		// Saturday 1 May 2027 rests on Friday 30 April.
		['2027-04-30T08:00:00-05:00', 'Día del Trabajo, 1 de mayo — descanso el viernes 30 de abril (es hoy)', ['2027']]
	];
	for (const [hora, esperado, anios] of casos) {
		await inicio(hora);
		await banda().waitFor();
		assert.equal(await textoBanda(), `Próximo feriado: ${esperado}`, hora);
		assert.deepEqual(pedidos, anios, hora);
	}
	assert.equal(await banda().locator('[data-prueba="nota-feriado"]').innerText(), 'descanso el viernes 30 de abril');
});

test('sin herramienta visitada no hay enlace para seguir; tras /recibo ofrece Recibo', async () => {
	responder = servir;
	await inicio();
	await p.evaluate(() => localStorage.removeItem('rendopak:recientes'));
	await inicio();
	await p.getByRole('heading', { level: 1 }).waitFor();
	assert.equal(await p.locator('[data-prueba="seguir"]').count(), 0);
	await p.goto(b.url + '/recibo/');
	await p.getByRole('heading', { level: 1, name: 'Recibo' }).waitFor();
	await p.locator('a[aria-label="RendoPak"]').click();
	await p.waitForURL(b.url + '/');
	const seguir = p.locator('[data-prueba="seguir"]');
	await seguir.waitFor();
	assert.equal((await seguir.innerText()).trim(), 'Seguir con Recibo');
	assert.equal(await seguir.getAttribute('href'), '/recibo/');
});

test('las 20 tarjetas por grupo llevan a su herramienta y la cifra sale del catálogo', async () => {
	responder = servir;
	await inicio();
	const tarjetas = p.locator('[data-prueba="tarjeta"]');
	assert.deepEqual(await tarjetas.evaluateAll((as) => as.map((a) => a.getAttribute('href'))), RUTAS.map((r) => `/${r}/`));
	assert.deepEqual(
		await p.locator('[data-prueba="grupo"] h3').evaluateAll((hs) => hs.filter((h) => !h.closest('a')).map((h) => h.textContent.trim())),
		['Documentos', 'Laboral', 'Cálculos y fechas', 'Negocio', 'Empleo']
	);
	assert.match(await p.locator('[data-prueba="lema"]').innerText(), / 20 herramientas gratis\. /);
	assert.equal(await p.locator('[data-prueba="pildora"]').first().innerText(), '20 herramientas');
	await p.getByText('20 herramientas, ordenadas por lo que necesitas.').waitFor();
	assert.deepEqual(
		(await p.locator('[data-prueba="proforma-ilustrada"] dl').last().innerText()).split('\n').filter(Boolean),
		['Subtotal', '$ 250.00', 'IVA 15%', '$ 37.50', 'Total', '$ 287.50']
	);
	for (const r of ['pagare', 'cv']) {
		await p.locator(`[data-prueba="tarjeta"][href="/${r}/"]`).click();
		await p.waitForURL(`${b.url}/${r}/`);
		await p.getByRole('heading', { level: 1 }).waitFor();
		await p.goBack();
		await p.locator('[data-prueba="tarjeta"]').first().waitFor();
	}
});

test('metadatos y datos estructurados de las preguntas frecuentes', async () => {
	responder = servir;
	await inicio();
	const meta = (sel) => p.locator(`head meta[${sel}]`).getAttribute('content');
	assert.match(await meta('name="description"'), /^Herramientas gratis para tu micronegocio en Ecuador: /);
	assert.equal(await meta('property="og:title"'), 'RendoPak, el kit de tu micronegocio');
	assert.equal(await meta('property="og:type"'), 'website');
	const scripts = await p.locator('script[type="application/ld+json"]').allTextContents();
	assert.equal(scripts.length, 1);
	const datos = JSON.parse(scripts[0]);
	assert.equal(datos['@type'], 'FAQPage');
	const visibles = await p.locator('[data-prueba="pregunta"]').evaluateAll((ps) =>
		ps.map((x) => [x.querySelector('dt').textContent.trim(), x.querySelector('dd').textContent.trim()])
	);
	assert.equal(visibles.length, 5);
	assert.deepEqual(datos.mainEntity.map((q) => [q.name, q.acceptedAnswer.text]), visibles);
	assert.equal(visibles[0][0], '¿Es gratis?');
});

test('a 700 px y en ambos looks nada desborda a lo ancho', async () => {
	responder = servir;
	await p.setViewportSize({ width: 700, height: 900 });
	for (const modo of ['light', 'dark']) {
		await p.evaluate((m) => localStorage.setItem('mode-watcher-mode', m), modo);
		await inicio('2026-11-01T10:00:00-05:00');
		await banda().waitFor();
		assert.equal(await p.evaluate(() => document.documentElement.classList.contains('dark')), modo === 'dark');
		assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), modo);
		if (process.env.CAPTURAS) await p.screenshot({ path: `${process.env.CAPTURAS}/inicio-700-${modo}.png`, fullPage: true });
	}
	await p.setViewportSize({ width: 1280, height: 820 });
	for (const modo of ['light', 'dark']) {
		await p.evaluate((m) => localStorage.setItem('mode-watcher-mode', m), modo);
		await inicio();
		await banda().waitFor();
		if (process.env.CAPTURAS) await p.screenshot({ path: `${process.env.CAPTURAS}/inicio-1280-${modo}.png`, fullPage: true });
	}
	await p.evaluate(() => localStorage.setItem('mode-watcher-mode', 'light'));
});
