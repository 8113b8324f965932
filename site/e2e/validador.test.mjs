// The cédula and RUC validator in Chromium: typing and pasting with dashes,
// spaces and letters, the explained lines, the verdict, the ID-card imitation,
// the SRI link on the RUC tab only and the field emptied on a tab change.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';

const CAMPO = '#val-numero';
const VACIO = 'Empieza a escribir y te voy explicando cada parte.';
const SRI = 'Abrir la consulta oficial del SRI';

// The page has no tour: nothing marks it as seen.
const b = await paginaDeArchivo({ guiaVista: false });
await b.contexto.grantPermissions(['clipboard-read', 'clipboard-write']);
const p = b.pagina;

beforeEach(() => b.ir('/validador/'));

const pestana = (nombre) => p.getByRole('tab', { name: nombre, exact: true }).click();
const en = (prueba) => p.locator(`[data-prueba="${prueba}"]`);
/** Everything a person reads: lines with ✓/✗, verdict, card. */
const estado = () =>
	p.evaluate(() => {
		const t = (s) => document.querySelector(`[data-prueba="${s}"]`)?.textContent.replace(/\s+/g, ' ').trim() ?? null;
		return {
			valor: document.querySelector('#val-numero').value,
			lineas: [...document.querySelectorAll('[data-prueba="pasos"] li')].map((l) => `${l.dataset.ok === 'true' ? '✓' : '✗'} ${l.textContent.trim()}`),
			veredicto: t('veredicto'),
			tarjeta: [t('digitos'), t('provincia'), t('tipo'), t('sello')]
		};
	});

async function pegar(texto) {
	await p.evaluate((t) => navigator.clipboard.writeText(t), texto);
	await p.focus(CAMPO);
	await p.keyboard.press('Control+V');
}

test('vacío: la invitación, la tarjeta de muestra y sin enlace al SRI en Cédula', async () => {
	assert.deepEqual(
		await Promise.all(
			['meta[name="description"]', 'meta[property="og:title"]', 'meta[property="og:description"]'].map((s) => p.locator(s).getAttribute('content'))
		),
		[
			'Valida cédulas y RUC de Ecuador al instante: dígito verificador, provincia y tipo de contribuyente. Gratis, sin registro y sin internet.',
			'Validador de cédula y RUC (RendoPak)',
			'Comprueba si una cédula o RUC ecuatoriano es válido y de qué provincia es.'
		]
	);
	assert.equal(await p.evaluate(() => localStorage.getItem('rendopak:tour-visto')), null, 'página sin guía');
	await p.getByText(VACIO).waitFor();
	assert.equal(await p.getByLabel('Número de cédula (10 dígitos)').getAttribute('placeholder'), 'Solo números');
	assert.equal(await p.getAttribute(CAMPO, 'inputmode'), 'numeric');
	const e = await estado();
	assert.deepEqual(e.tarjeta, ['0000000000', '—', '—', 'Escribe el número completo']);
	assert.equal(e.veredicto, null);
	assert.equal(await p.getByRole('link', { name: SRI }).count(), 0);
	assert.ok((await p.locator('main').innerText()).includes('no que exista en el Registro Civil'));
});

test('el 1 solo ya dice Azuay en la tarjeta, sin líneas; letras, guiones y espacios no entran ni ocupan sitio', async () => {
	await p.focus(CAMPO);
	await p.keyboard.type('1');
	let e = await estado();
	assert.deepEqual(e.lineas, []);
	assert.deepEqual(e.tarjeta.slice(0, 3), ['1', 'Azuay', '—']);
	await p.getByText(VACIO).waitFor();

	await p.fill(CAMPO, '');
	await p.keyboard.type('a0b1-0 0x0.0,0e0+0 9 9 9');
	e = await estado();
	assert.equal(e.valor, '0100000009', 'las letras no ocupan sitio y el dígito 11 no entra');
	assert.equal(e.veredicto, 'Cédula válida');
	assert.deepEqual(e.tarjeta, ['0100000009', 'Azuay', 'Persona natural', 'Válido']);
});

test('pegar la cédula con guiones o espacios conserva sus 10 dígitos', async () => {
	for (const texto of ['010-000-0009', ' 01 0000 0009 ', '010.000.000-9 (Azuay)']) {
		await p.fill(CAMPO, '');
		await pegar(texto);
		const e = await estado();
		assert.equal(e.valor, '0100000009', texto);
		assert.deepEqual(
			e.lineas,
			['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (0): persona natural', '✓ Dígito verificador: correcto'],
			texto
		);
		assert.equal(e.veredicto, 'Cédula válida', texto);
	}
	// In the middle of what is typed, a paste takes only the room left.
	await p.fill(CAMPO, '');
	await p.keyboard.type('0100');
	await pegar('00-0009-999');
	assert.equal((await estado()).valor, '0100000009');
});

test('cédulas de los ejemplos', async () => {
	const casos = [
		// Code 30: registered at a consulate abroad.
		['3050123458', ['✓ Dígitos 1-2 (30): Ecuatorianos registrados en el exterior', '✓ Dígito 3 (5): persona natural', '✓ Dígito verificador: correcto'], 'Cédula válida', ['Ecuatorianos registrados en el exterior', 'Persona natural', 'Válido']],
		['0100000008', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (0): persona natural', '✗ Dígito verificador: incorrecto'], 'Cédula no válida', ['Azuay', 'Persona natural', 'No válido']],
		['2500000009', ['✗ Dígitos 1-2 (25): no corresponde a una provincia (01-24)', '✓ Dígito 3 (0): persona natural', '✗ Dígito verificador: incorrecto'], 'Cédula no válida', ['—', 'Persona natural', 'No válido']],
		['0160000000', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✗ Dígito 3 (6): no válido para cédula (debe ser 0-5)', '✗ Dígito verificador: incorrecto'], 'Cédula no válida', ['Azuay', 'Sociedad pública', 'No válido']],
		['016', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✗ Dígito 3 (6): no válido para cédula (debe ser 0-5)'], null, ['Azuay', 'Sociedad pública', 'Escribe el número completo']]
	];
	for (const [numero, lineas, veredicto, tarjeta] of casos) {
		await p.fill(CAMPO, numero);
		const e = await estado();
		assert.deepEqual(e.lineas, lineas, numero);
		assert.equal(e.veredicto, veredicto, numero);
		assert.deepEqual(e.tarjeta, [numero, ...tarjeta], numero);
	}
	const cruz = await p.locator('[data-prueba="pasos"] li[data-ok="false"] span').first().evaluate((s) => getComputedStyle(s).color);
	const bien = await p.locator('[data-prueba="pasos"] li[data-ok="true"] span').first().evaluate((s) => getComputedStyle(s).color);
	assert.notEqual(cruz, bien, 'la línea que falla va en rojo');
});

test('RUC: enlace al SRI, muestra con 001, casos de los ejemplos; cambiar de pestaña vacía el campo', async () => {
	await p.fill(CAMPO, '0100000009');
	await pestana('RUC');
	assert.equal(await p.inputValue(CAMPO), '', 'al pasar a RUC');
	await p.getByLabel('Número de RUC (13 dígitos)').waitFor();
	assert.deepEqual((await estado()).tarjeta, ['0000000000001', '—', '—', 'Escribe el número completo']);
	const enlace = p.getByRole('link', { name: SRI });
	assert.match(await enlace.getAttribute('href'), /^https:\/\/srienlinea\.sri\.gob\.ec\//);
	assert.equal(await enlace.getAttribute('target'), '_blank');

	const casos = [
		['0100000009001', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (0): Persona natural', '✓ Termina en 001: establecimiento correcto', '✓ Dígito verificador: correcto'], true],
		// A right check digit reads as right; the suffix line and the verdict say why it fails.
		['0100000009002', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (0): Persona natural', '✗ Termina en 002: establecimiento inesperado', '✓ Dígito verificador: correcto'], false],
		['0160000000001', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (6): Sociedad pública', '✓ Termina en 0001: establecimiento correcto', '✓ Dígito verificador: correcto'], true],
		['0160000001001', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (6): Sociedad pública', '✗ Termina en 1001: establecimiento inesperado', '✓ Dígito verificador: correcto'], false],
		['0190000001001', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (9): Sociedad privada o extranjera', '✓ Termina en 001: establecimiento correcto', '✓ Dígito verificador: correcto'], true],
		['0190000001002', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✓ Dígito 3 (9): Sociedad privada o extranjera', '✗ Termina en 002: establecimiento inesperado', '✓ Dígito verificador: correcto'], false],
		['0170000000001', ['✓ Dígitos 1-2 (01): provincia de Azuay', '✗ Dígito 3 (7): No reconocido', '✓ Termina en 001: establecimiento correcto', '✗ Dígito verificador: incorrecto'], false]
	];
	for (const [numero, lineas, valido] of casos) {
		await p.fill(CAMPO, '');
		await pegar(numero.replace(/(\d{10})/, '$1-'));
		const e = await estado();
		assert.equal(e.valor, numero);
		assert.deepEqual(e.lineas, lineas, numero);
		assert.equal(e.veredicto, valido ? 'RUC válido' : 'RUC no válido', numero);
		assert.equal(e.tarjeta[3], valido ? 'Válido' : 'No válido', numero);
	}
	await p.getByText('RUC no válido').waitFor();
	await pestana('Cédula');
	assert.deepEqual([await p.inputValue(CAMPO), (await estado()).veredicto], ['', null], 'al volver a Cédula');
	assert.equal(await p.getByRole('link', { name: SRI }).count(), 0);
});
