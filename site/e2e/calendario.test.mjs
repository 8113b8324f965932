// The obligations calendar in Chromium with the holiday service stubbed: the SRI
// due day, the built-in 2026 list, a service answer shown as text, a failure, a
// request that never answers and a late answer for a year no longer selected.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { abrir } from './navegador.mjs';

const SERVICIO = /\/api\/v3\/PublicHolidays\/(\d+)\/EC$/;

let b;
let p;
/** How the stub answers each year: (ruta, anio) => Promise|void; missing years fail with 503. */
let respuestas = {};
const pendientes = [];

before(async () => {
	b = await abrir({ serviceWorkers: 'block' });
	p = b.pagina;
	await b.contexto.addInitScript(() => localStorage.setItem('rendopak:tour-visto', '1'));
	await b.contexto.route(SERVICIO, async (ruta) => {
		const anio = SERVICIO.exec(ruta.request().url())[1];
		const r = respuestas[anio];
		if (r) return r(ruta, anio);
		return ruta.fulfill({ status: 503, body: 'no' });
	});
});
after(async () => {
	for (const r of pendientes) await r.abort().catch(() => {});
	await b?.cerrar();
});

const json = (cuerpo) => (ruta) =>
	ruta.fulfill({ status: 200, contentType: 'application/json', headers: { 'access-control-allow-origin': '*' }, body: JSON.stringify(cuerpo) });

async function abrirCalendario() {
	await p.goto(b.url + '/calendario/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
}

const cargando = () => p.locator('[data-prueba="cargando"]');
const sinCarga = () => cargando().waitFor({ state: 'detached', timeout: 15_000 });
/** Month cards as "Mes: nombre días | nombre días". */
const meses = () =>
	p.locator('[data-prueba="mes"]').evaluateAll((ms) =>
		ms.map(
			(m) =>
				`${m.querySelector('h3').textContent.trim()}: ` +
				[...m.querySelectorAll('[data-prueba="linea-feriado"]')].map((l) => l.textContent.replace(/\s+/g, ' ').trim()).join(' | ')
		)
	);

async function elegir(disparador, opcion) {
	await disparador.click();
	await p.getByRole('option', { name: opcion, exact: true }).click();
}
const anio = (a) => elegir(p.getByRole('combobox', { name: 'Año' }), a);

test('vencimiento del SRI por noveno dígito', async () => {
	respuestas = {};
	await abrirCalendario();
	const frase = p.locator('[data-prueba="vencimiento"]');
	assert.match(await frase.innerText(), /vence hasta el día 10 del mes siguiente\./);
	for (const [d, dia] of [['0', 28], ['5', 18]]) {
		await elegir(p.locator('#cal-digito'), d);
		assert.match(await frase.innerText(), new RegExp(`día ${dia} del mes`));
	}
	const obligaciones = await p.locator('[data-prueba="obligaciones"] li p:first-child').allInnerTexts();
	assert.deepEqual(obligaciones, [
		'Aportes al IESS',
		'Décimo cuarto sueldo',
		'Décimo tercer sueldo',
		'Utilidades a trabajadores (15%)',
		'Impuesto a la Renta'
	]);
});

test('sin servicio: lista incorporada de 2026, aviso para 2027 y de vuelta a 2026', async () => {
	respuestas = {};
	await abrirCalendario();
	await sinCarga();
	const m = await meses();
	assert.equal(m.length, 8);
	assert.deepEqual(m.map((x) => x.split(':')[0]), ['Enero', 'Febrero', 'Abril', 'Mayo', 'Agosto', 'Octubre', 'Noviembre', 'Diciembre']);
	assert.equal(m[1], 'Febrero: Carnaval 16 y 17');
	assert.equal(m[3], 'Mayo: Día del Trabajo 1 | Batalla de Pichincha 24');
	const enero = p.locator('[data-prueba="mes"]').first();
	assert.equal(await enero.locator('.grid > span:empty').count(), 3);
	assert.equal(await enero.locator('[data-prueba="feriado"]').getAttribute('title'), 'Año Nuevo');
	assert.equal(await p.locator('[data-prueba="fallo"]').count(), 0);

	await anio('2027');
	await sinCarga();
	assert.equal(await p.locator('[data-prueba="fallo"]').innerText(), 'No se pudieron cargar los feriados de 2027. Revisa tu conexión.');
	assert.equal((await meses()).length, 0);

	await anio('2026');
	await sinCarga();
	assert.equal((await meses()).length, 8);
	assert.equal(await p.locator('[data-prueba="fallo"]').count(), 0);
});

test('respuesta del servicio: grupos por nombre y mes, fechas imposibles fuera, nombres como texto', async () => {
	respuestas = {
		2027: json([
			{ date: '2027-02-08', localName: 'Carnaval', name: 'Carnival' },
			{ date: '2027-02-09', localName: 'Carnaval', name: 'Carnival' },
			{ date: '2027-02-30', localName: 'Imposible', name: 'x' },
			{ date: '2027-12-31', localName: '<img src=x onerror="window.__x=1">Puente', name: 'x' },
			{ date: '2028-01-01', localName: '<img src=x onerror="window.__x=1">Puente', name: 'x' },
			{ date: '2027-12-25', localName: '', name: 'CHRISTMAS Day' }
		])
	};
	await abrirCalendario();
	await sinCarga();
	await anio('2027');
	await sinCarga();
	const puente = '<img src=x onerror="window.__x=1">Puente';
	assert.deepEqual(await meses(), ['Enero: ' + puente + ' 1', 'Febrero: Carnaval 8 y 9', `Diciembre: ${puente} 31 | CHRISTMAS Day 25`]);
	assert.equal(await p.locator('[data-prueba="feriados"] img').count(), 0);
	assert.equal(await p.evaluate(() => window.__x), undefined);
	// 1 February 2027 is a Monday: no empty cell before it.
	assert.equal(await p.locator('[data-prueba="mes"]').nth(1).locator('.grid > span:empty').count(), 0);
	const navidad = p.locator('[data-prueba="mes"]').nth(2).locator('[data-prueba="linea-feriado"]').nth(1);
	assert.equal(await navidad.locator('svg').getAttribute('class').then((c) => /lucide-gift/.test(c)), true);
});

test('una petición que nunca responde deja la lista incorporada al vencer el plazo', async () => {
	respuestas = { 2026: (ruta) => void pendientes.push(ruta) };
	await abrirCalendario();
	await cargando().waitFor();
	await sinCarga();
	assert.equal((await meses()).length, 8);
	assert.equal(await p.locator('[data-prueba="fallo"]').count(), 0);
});

test('una respuesta lenta de un año ya no elegido no reemplaza las tarjetas', async () => {
	let soltar2027;
	const retenida = new Promise((r) => (soltar2027 = r));
	respuestas = {
		2027: async (ruta) => {
			await retenida;
			await json([{ date: '2027-06-01', localName: 'Tarde', name: 'Late' }])(ruta);
		},
		2028: json([{ date: '2028-03-05', localName: 'A tiempo', name: 'On time' }])
	};
	await abrirCalendario();
	await sinCarga();
	await anio('2027');
	await cargando().waitFor();
	await anio('2028');
	await p.locator('[data-prueba="mes"] h3', { hasText: 'Marzo' }).waitFor();
	const terminada = p.waitForEvent('requestfinished', (r) => r.url().includes('/2027/EC'));
	soltar2027();
	await terminada;
	// The page's handler runs in the frames after the body arrives.
	await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
	await sinCarga();
	assert.deepEqual(await meses(), ['Marzo: A tiempo 5']);
	assert.equal(await p.getByRole('combobox', { name: 'Año' }).innerText(), '2028');
});
