// The obligations calendar in Chromium with the holiday service stubbed: the SRI
// due day and its next dates moved to working days, the law's holidays offline
// (2026 and 2027, moved rest days stated), a service answer shown as text, a
// request that never answers and a late answer for a year no longer selected;
// the digit and region remembered, the year's .ics file and the home page's week.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';

const SERVICIO = /\/api\/v3\/PublicHolidays\/(\d+)\/EC$/;

const b = await paginaDeArchivo({ serviceWorkers: 'block' });
const p = b.pagina;
/** How the stub answers each year: (ruta, anio) => Promise|void; missing years fail with 503. */
let respuestas = {};
const pendientes = [];
await b.contexto.route(SERVICIO, async (ruta) => {
	const anio = SERVICIO.exec(ruta.request().url())[1];
	const r = respuestas[anio];
	if (r) return r(ruta, anio);
	return ruta.fulfill({ status: 503, body: 'no' });
});
after(async () => {
	for (const r of pendientes) await r.abort().catch(() => {});
});

const json = (cuerpo) => (ruta) =>
	ruta.fulfill({ status: 200, contentType: 'application/json', headers: { 'access-control-allow-origin': '*' }, body: JSON.stringify(cuerpo) });

// The page opens on the user's year: these tests read 2026 first.
async function abrirCalendario() {
	await p.clock.setFixedTime(new Date('2026-09-15T10:00:00-05:00'));
	await b.ir('/calendario/');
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

test('vencimiento del SRI por noveno dígito y las próximas fechas en días hábiles', async () => {
	respuestas = {};
	// Mid-morning in Ecuador: the same calendar date in any zone the tests run in.
	await p.clock.setFixedTime(new Date('2026-09-15T10:00:00-05:00'));
	await abrirCalendario();
	const frase = p.locator('[data-prueba="vencimiento"]');
	const proximas = () => p.locator('[data-prueba="proximos-vencimientos"] li').allInnerTexts();
	assert.match(await frase.innerText(), /vence hasta el día 10 del mes siguiente\./);
	// 10 October 2026 is a Saturday.
	assert.deepEqual(await proximas(), ['lunes 12 de octubre (el 10 cae en sábado)', 'martes 10 de noviembre', 'jueves 10 de diciembre']);
	assert.deepEqual(
		await p.locator('[data-prueba="proximos-vencimientos"] li').evaluateAll((ls) => ls.map((l) => l.dataset.movido)),
		['true', 'false', 'false']
	);
	for (const [d, dia, fechas] of [
		['0', 28, ['lunes 28 de septiembre', 'miércoles 28 de octubre', 'lunes 30 de noviembre (el 28 cae en sábado)']],
		['5', 18, ['viernes 18 de septiembre', 'lunes 19 de octubre (el 18 cae en domingo)', 'miércoles 18 de noviembre']]
	]) {
		await elegir(p.locator('#cal-digito'), d);
		assert.match(await frase.innerText(), new RegExp(`día ${dia} del mes`));
		assert.deepEqual(await proximas(), fechas);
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

test('sin servicio: los feriados de la ley para 2026 y 2027, con el descanso trasladado dicho', async () => {
	respuestas = {};
	await abrirCalendario();
	await sinCarga();
	const m = await meses();
	assert.deepEqual(m, [
		'Enero: Año Nuevo 1 | Descanso por Año Nuevo 2',
		'Febrero: Carnaval 16 y 17',
		'Abril: Viernes Santo 3',
		'Mayo: Día del Trabajo 1 | Batalla de Pichincha 24 descanso el lunes 25',
		'Agosto: Primer Grito de Independencia 10',
		'Octubre: Independencia de Guayaquil 9',
		'Noviembre: Día de los Difuntos 2 | Independencia de Cuenca 3',
		'Diciembre: Navidad 25'
	]);
	const enero = p.locator('[data-prueba="mes"]').first();
	assert.equal(await enero.locator('.grid > span:empty').count(), 3);
	assert.equal(await enero.locator('[data-prueba="feriado"]').first().getAttribute('title'), 'Año Nuevo');
	// In May the rest day (25) is filled and Sunday 24 only ringed.
	const mayo = p.locator('[data-prueba="mes"]').nth(3);
	assert.deepEqual(await mayo.locator('[data-prueba="feriado"]').allInnerTexts(), ['1', '25']);
	assert.deepEqual(await mayo.locator('[data-prueba="feriado-trasladado"]').allInnerTexts(), ['24']);
	assert.equal(await mayo.locator('[data-prueba="feriado"]').last().getAttribute('title'), 'Batalla de Pichincha');
	assert.equal(await p.locator('[data-prueba="fallo"]').count(), 0);
	if (process.env.CAPTURAS) await p.screenshot({ path: `${process.env.CAPTURAS}/calendario-2026.png`, fullPage: true });

	await anio('2027');
	await sinCarga();
	assert.deepEqual(await meses(), [
		'Enero: Año Nuevo 1',
		'Febrero: Carnaval 8 y 9',
		'Marzo: Viernes Santo 26',
		'Abril: Día del Trabajo descanso el viernes 30 de abril',
		'Mayo: Día del Trabajo 1 descanso el viernes 30 de abril | Batalla de Pichincha 24',
		'Agosto: Primer Grito de Independencia 10 descanso el lunes 9',
		'Octubre: Independencia de Guayaquil 9 descanso el viernes 8',
		'Noviembre: Día de los Difuntos 2 descanso el lunes 1 | Independencia de Cuenca 3 descanso el martes 2',
		'Diciembre: Navidad 25'
	]);
	const noviembre = p.locator('[data-prueba="mes"]').nth(7);
	assert.deepEqual(await noviembre.locator('[data-prueba="feriado"]').allInnerTexts(), ['1', '2']);
	assert.deepEqual(await noviembre.locator('[data-prueba="feriado-trasladado"]').allInnerTexts(), ['3']);
	assert.equal(await p.locator('[data-prueba="fallo"]').count(), 0);
	if (process.env.CAPTURAS) await p.screenshot({ path: `${process.env.CAPTURAS}/calendario-2027.png`, fullPage: true });

	await anio('2026');
	await sinCarga();
	assert.equal((await meses()).length, 8);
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

test('una petición que nunca responde deja los feriados de la ley al vencer el plazo', async () => {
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

test('el dígito y la región se recuerdan; "Añadir a mi calendario" descarga el año en .ics y el inicio dice lo que vence en la semana', async () => {
	respuestas = {};
	await abrirCalendario();
	await p.evaluate(() => localStorage.removeItem('rendopak:calendario'));
	await p.reload();
	await elegir(p.locator('#cal-digito'), '1');
	await elegir(p.locator('#cal-region'), 'Costa y Galápagos');
	await p.reload();
	assert.equal(await p.locator('#cal-digito').innerText(), '1');
	assert.equal(await p.locator('#cal-region').innerText(), 'Costa y Galápagos');
	const [d] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Añadir a mi calendario' }).click()]);
	assert.equal(d.suggestedFilename(), 'obligaciones-2026.ics');
	const ruta = join(b.carpeta, 'obligaciones.ics');
	await d.saveAs(ruta);
	const ics = await readFile(ruta, 'utf8');
	assert.match(ics, /^BEGIN:VCALENDAR\r\n/);
	// 10 January 2026 is a Saturday: the return moves to Monday 12; the fourteenth is the coast's.
	assert.match(ics, /UID:2026-01-iva@rendopak\r\nDTSTAMP:20260915T000000Z\r\nDTSTART;VALUE=DATE:20260112\r\n/);
	assert.match(ics, /UID:2026-decimo-cuarto@rendopak\r\nDTSTAMP:\d{8}T000000Z\r\nDTSTART;VALUE=DATE:20260315\r\n/);

	// The home page a week before: the obligations due, on the local date.
	await p.clock.setFixedTime(new Date('2026-01-09T10:00:00-05:00'));
	await b.ir('/');
	assert.deepEqual(await p.locator('[data-prueba="proximas-obligaciones"] li').allInnerTexts(), [
		'IVA de diciembre: vence el lunes 12 de enero, en 3 días',
		'Aportes al IESS de diciembre: vence el jueves 15 de enero, en 6 días'
	]);
	await p.evaluate(() => localStorage.removeItem('rendopak:calendario'));
	await p.reload();
	assert.equal(await p.locator('[data-prueba="proximas-obligaciones"]').count(), 0);
});
