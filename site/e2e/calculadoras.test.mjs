// The quick calculators in Chromium: the four tabs' worked sums as a person types
// them, values kept across tabs, cleared fields, absurd amounts and the tour.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { recorrerGuia } from './guia.mjs';

const b = await paginaDeArchivo();
const p = b.pagina;

beforeEach(() => b.ir('/calculadoras/'));

const pestana = (nombre) => p.getByRole('tab', { name: nombre, exact: true }).click();
/** The shown tab's result rows as "concepto = monto". */
const filas = () =>
	p.locator('[role="tabpanel"]:not([hidden]) [data-prueba="resultado"] > div').evaluateAll((fs) =>
		fs.map((f) => `${f.querySelector('dt').textContent.trim()} = ${f.querySelector('dd').textContent.trim()}`)
	);

async function llenar(campos) {
	for (const [id, valor] of Object.entries(campos)) await p.fill(`#${id}`, valor);
}

test('al abrir: Décimos con el SBU de las tasas; encabezados con las tasas', async () => {
	assert.deepEqual(
		await Promise.all(
			['meta[name="description"]', 'meta[property="og:title"]', 'meta[property="og:description"]'].map((s) => p.locator(s).getAttribute('content'))
		),
		[
			'Calculadoras laborales y financieras para Ecuador: décimos (13° y 14°), IVA, utilidades (15%) y cuotas de préstamo. Gratis y offline.',
			'Calculadoras (RendoPak)',
			'Décimos, IVA, utilidades y préstamos, al instante.'
		]
	);
	assert.equal(await p.getByRole('tab', { selected: true }).innerText(), 'Décimos');
	assert.deepEqual(await filas(), ['Décimo tercero = $0,00', 'Décimo cuarto (SBU 2026 $482) = $482,00']);
	assert.deepEqual(await p.getByRole('tab').allInnerTexts(), ['Décimos', 'IVA', 'Utilidades', 'Préstamo']);
	await pestana('IVA');
	await p.getByRole('heading', { name: 'IVA (15%)', exact: true }).waitFor();
	await pestana('Utilidades');
	await p.getByRole('heading', { name: 'Utilidades (15%)', exact: true }).waitFor();
	assert.ok((await p.locator('main').innerText()).includes('El reparto exacto depende de los días trabajados y las cargas de cada empleado.'));
});

test('los ejemplos de cada pestaña, escritos como los escribe una persona', async () => {
	const casos = [
		// pestaña, campos, interruptor "ya incluye IVA", filas esperadas
		['Décimos', { 'calc-sueldo': '600', 'calc-meses': '7' }, null, ['Décimo tercero = $350,00', 'Décimo cuarto (SBU 2026 $482) = $281,17']],
		['Décimos', { 'calc-sueldo': '600', 'calc-meses': '15' }, null, ['Décimo tercero = $600,00', 'Décimo cuarto (SBU 2026 $482) = $482,00']],
		['Décimos', { 'calc-sueldo': '600', 'calc-meses': '-2' }, null, ['Décimo tercero = $-100,00', 'Décimo cuarto (SBU 2026 $482) = $-80,33']],
		['Décimos', { 'calc-sueldo': '600', 'calc-meses': '' }, null, ['Décimo tercero = $0,00', 'Décimo cuarto (SBU 2026 $482) = $0,00']],
		['IVA', { 'calc-iva-monto': '10' }, true, ['Base = $8,70', 'IVA = $1,30', 'Total = $10,00']],
		['IVA', { 'calc-iva-monto': '33.33' }, false, ['Base = $33,33', 'IVA = $5,00', 'Total = $38,33']],
		['Utilidades', { 'calc-utilidad': '1.50' }, null, ['10% trabajadores = $0,15', '5% cargas familiares = $0,08', 'Total a repartir = $0,22']],
		['Utilidades', { 'calc-utilidad': '1234.57' }, null, ['10% trabajadores = $123,46', '5% cargas familiares = $61,73', 'Total a repartir = $185,19']],
		['Préstamo', { 'calc-prestamo-monto': '1000' }, null, ['Cuota mensual = $90,73', 'Total a pagar = $1.088,77', 'Interés total = $88,77']],
		['Préstamo', { 'calc-prestamo-tasa': '0' }, null, ['Cuota mensual = $83,33', 'Total a pagar = $1.000,00', 'Interés total = $0,00']],
		['Préstamo', { 'calc-prestamo-tasa': '16', 'calc-prestamo-meses': '' }, null, ['Cuota mensual = $1.013,33', 'Total a pagar = $1.013,33', 'Interés total = $13,33']],
		['Préstamo', { 'calc-prestamo-meses': '0' }, null, ['Cuota mensual = $1.013,33', 'Total a pagar = $1.013,33', 'Interés total = $13,33']],
		['Préstamo', { 'calc-prestamo-meses': '12.7' }, null, ['Cuota mensual = $90,73', 'Total a pagar = $1.088,77', 'Interés total = $88,77']]
	];
	for (const [tab, campos, incluido, esperadas] of casos) {
		await pestana(tab);
		await llenar(campos);
		const interruptor = p.locator('#calc-iva-incluido');
		if (incluido !== null && (await interruptor.getAttribute('aria-checked')) !== String(incluido)) await interruptor.click();
		assert.deepEqual(await filas(), esperadas, `${tab} ${JSON.stringify(campos)}`);
	}
});

test('los valores escritos siguen ahí al volver a cada pestaña; "SBU 2026 $482" copia el sueldo básico', async () => {
	await p.getByRole('button', { name: 'SBU 2026 $482', exact: true }).click();
	assert.equal(await p.inputValue('#calc-sueldo'), '482');
	await llenar({ 'calc-meses': '6' });
	await pestana('IVA');
	await llenar({ 'calc-iva-monto': '10' });
	await p.locator('#calc-iva-incluido').click();
	await pestana('Préstamo');
	assert.deepEqual(
		await Promise.all(['calc-prestamo-monto', 'calc-prestamo-tasa', 'calc-prestamo-meses'].map((c) => p.inputValue(`#${c}`))),
		['0', '16', '12']
	);
	await llenar({ 'calc-prestamo-monto': '1000' });
	await pestana('Décimos');
	assert.deepEqual([await p.inputValue('#calc-sueldo'), await p.inputValue('#calc-meses')], ['482', '6']);
	assert.deepEqual(await filas(), ['Décimo tercero = $241,00', 'Décimo cuarto (SBU 2026 $482) = $241,00']);
	await pestana('IVA');
	assert.equal(await p.locator('#calc-iva-incluido').getAttribute('aria-checked'), 'true');
	assert.deepEqual(await filas(), ['Base = $8,70', 'IVA = $1,30', 'Total = $10,00']);
	await pestana('Préstamo');
	assert.equal((await filas())[0], 'Cuota mensual = $90,73');
});

test('montos absurdos no muestran NaN, Infinity, exponentes ni "$-0,00"', async () => {
	const campos = {
		Décimos: ['calc-sueldo', 'calc-meses'],
		IVA: ['calc-iva-monto'],
		Utilidades: ['calc-utilidad'],
		Préstamo: ['calc-prestamo-monto', 'calc-prestamo-tasa', 'calc-prestamo-meses']
	};
	for (const v of ['1e309', '-1e309', '1e21', '99999999999999999999999', '-0', '-0.001', 'abc']) {
		for (const [tab, ids] of Object.entries(campos)) {
			await pestana(tab);
			for (const id of ids) await p.fill(`#${id}`, v);
			const texto = (await filas()).join(' | ');
			assert.doesNotMatch(texto, /NaN|Infinity|undefined|\de[+-]?\d|\$-0,00/, `${tab} ${v}: ${texto}`);
		}
	}
});

test('la guía: tres pasos sobre las pestañas y la tarjeta de Décimos', async () => {
	await recorrerGuia(p, [
		['Guía rápida', 'Aquí tienes cuatro calculadoras en una. Puedes salir cuando quieras.', null],
		['Elige la calculadora', 'Cambia entre Décimos, IVA, Utilidades y Cuota de préstamo.', 'tabs'],
		['Resultado en vivo', 'Llena los campos y el resultado se actualiza solo, sin botón.', 'panel']
	]);
	await pestana('IVA');
	assert.equal(await p.locator('[data-guia="panel"]').count(), 0, 'el ancla solo existe con Décimos a la vista');
});
