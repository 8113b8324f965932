// Every page in Chromium: axe finds nothing serious in either look, markup typed
// into any text field stays text, and the main flows work from the keyboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { paginaDocumento } from './documento.mjs';
import { infraccionesGraves, quieto as sinAnimaciones } from './axe.mjs';

const HERRAMIENTAS = ['/proforma', '/recibo', '/carta', '/contrato', '/cobro', '/pagare', '/liquidacion', '/nomina', '/horas-extra', '/finiquito', '/calculadoras', '/precio', '/calendario', '/validador', '/caja', '/catalogo', '/agenda', '/qr', '/whatsapp', '/cv'];
const RUTAS = ['/', '/historial', '/cifras', ...HERRAMIENTAS];

const b = await paginaDeArchivo({ compartir: false });
const p = b.pagina;

const listo = () => p.waitForFunction(() => document.documentElement.dataset.listo === '1');
const url = (ruta) => `${b.url}${ruta === '/' ? '/' : `${ruta}/`}`;

/** Goes to `ruta` inside the app (no reload: the engine stays loaded). */
async function navegar(ruta) {
	const destino = ruta === '/' ? '/' : `${ruta}/`;
	await p.evaluate((r) => {
		const a = Object.assign(document.createElement('a'), { href: r });
		document.body.append(a);
		a.click();
		a.remove();
	}, destino);
	await p.waitForFunction((r) => location.pathname === r, destino);
	await quieto();
}

/** Finite animations (entrances, the theme fade) done: colours are final. */
const quieto = () => sinAnimaciones(p);
const graves = () => infraccionesGraves(p, { detalle: true });

async function tema(t) {
	if (!(await p.evaluate((t) => document.documentElement.classList.contains(t), t))) await p.getByRole('button', { name: 'Tema' }).first().click();
	await p.waitForFunction((t) => document.documentElement.classList.contains(t), t);
	await quieto();
}

test('axe: ninguna infracción grave o crítica en las 22 páginas y la 404, claro y oscuro', async () => {
	const halladas = [];
	const revisar = async (ruta) => {
		for (const t of ['light', 'dark']) {
			await tema(t);
			for (const h of await graves()) halladas.push(`${t} ${ruta} ${h}`);
		}
	};
	await p.goto(url('/'));
	await listo();
	for (const ruta of RUTAS) {
		await navegar(ruta);
		await revisar(ruta);
	}
	// The 404 page has no header: its look comes from the stored choice.
	for (const t of ['light', 'dark']) {
		await p.evaluate((t) => localStorage.setItem('mode-watcher-mode', t), t);
		await p.goto(url('/no-existe'));
		await p.waitForFunction((t) => document.documentElement.classList.contains(t), t);
		for (const h of await graves()) halladas.push(`${t} /no-existe ${h}`);
	}
	await p.evaluate(() => localStorage.setItem('mode-watcher-mode', 'light'));
	assert.deepEqual(halladas, []);
});

const MARCADO = '<img src=x onerror="window.__x=1"><script>window.__x=1</script>{{7*7}}';
const CAMPOS_DE_TEXTO = 'input:not([type]), input[type="text"], input[type="search"], input[type="email"], input[type="tel"], input[type="url"], textarea';

// The document pages whose preview repeats what is typed.
const VISTAS_CON_TEXTO = ['/proforma', '/recibo', '/carta', '/contrato', '/cobro', '/pagare', '/nomina', '/finiquito', '/catalogo', '/cv'];

test('marcado escrito en cada campo de texto de cada página se queda en texto', async () => {
	await p.goto(url('/'));
	await listo();
	const conTexto = [];
	for (const ruta of RUTAS) {
		await navegar(ruta);
		// What fill() does, for every visible, editable text field in one trip.
		await p.evaluate(
			([selector, texto]) => {
				for (const e of document.querySelectorAll(selector)) {
					if (e.disabled || e.readOnly || !e.checkVisibility()) continue;
					e.focus();
					Object.getOwnPropertyDescriptor(Object.getPrototypeOf(e), 'value').set.call(e, texto);
					e.dispatchEvent(new Event('input', { bubbles: true }));
					e.dispatchEvent(new Event('change', { bubbles: true }));
				}
			},
			[CAMPOS_DE_TEXTO, MARCADO]
		);
		await quieto();
		const vista = p.locator('[data-guia="preview"]');
		if ((await vista.count()) && (await vista.first().innerText()).includes(MARCADO)) conTexto.push(ruta);
		const r = await p.evaluate(() => ({ x: window.__x, img: document.querySelectorAll('img[src="x"]').length, script: [...document.scripts].filter((s) => s.textContent.includes('__x')).length }));
		assert.deepEqual(r, { x: undefined, img: 0, script: 0 }, ruta);
	}
	assert.deepEqual(conTexto, VISTAS_CON_TEXTO);
});

/** Presses Tab until focus is on what `selector` names, holding `texto` if given (at most 80 stops). */
async function tabularHasta(selector, texto = null) {
	for (let i = 0; i < 80; i++) {
		await p.keyboard.press('Tab');
		const ok = await p.evaluate(([s, t]) => {
			const e = document.activeElement;
			return !!e?.matches(s) && (t === null || e.textContent.trim() === t);
		}, [selector, texto]);
		if (ok) return;
	}
	assert.fail(`${selector} ${texto ?? ''} no se alcanza con Tab`);
}

test('teclado: recibo, validador, precio y QR se llenan y se usan solo con Tab, Enter, Espacio y flechas', async () => {
	// A receipt filled and saved without the mouse.
	const recibo = paginaDocumento(b, 'recibo', 'rendopak:recibos');
	await recibo.abrir();
	for (const [campo, texto] of [['#rec-emisor', 'Tienda Ana'], ['#rec-recibi-de', 'Juan Pérez'], ['#rec-monto', '120'], ['#rec-concepto', 'Abono']]) {
		await tabularHasta(campo);
		await p.keyboard.press('ControlOrMeta+A');
		await p.keyboard.type(texto);
	}
	await tabularHasta('button', 'Guardar');
	await p.keyboard.press('Enter');
	const [r] = await recibo.esperarRegistros(1);
	assert.deepEqual([r?.emisor, r?.recibiDe, r?.monto, r?.concepto], ['Tienda Ana', 'Juan Pérez', 120, 'Abono']);

	// The validator: type a number, then the arrow keys move to the RUC tab.
	await p.goto(url('/validador'));
	await listo();
	await tabularHasta('#val-numero');
	await p.keyboard.type('0100000008');
	await p.getByText('Cédula no válida').waitFor();
	await tabularHasta('[role="tab"][data-state="active"]', 'Cédula');
	await p.keyboard.press('ArrowRight');
	await p.keyboard.press('Enter');
	await p.getByLabel('Número de RUC (13 dígitos)').waitFor();

	// The price: the cost typed, the VAT switch turned off with Space.
	await p.goto(url('/precio'));
	await listo();
	await tabularHasta('#pre-costo');
	await p.keyboard.type('10');
	await p.getByText('$14,95').first().waitFor();
	await tabularHasta('#pre-con-iva');
	await p.keyboard.press('Space');
	assert.equal(await p.getAttribute('#pre-con-iva', 'aria-checked'), 'false');
	await p.getByText('$13,00').first().waitFor();

	// The QR: another kind chosen, its text typed, the image downloaded.
	await p.goto(url('/qr'));
	await listo();
	await tabularHasta('button', 'Texto / datos');
	await p.keyboard.press('Space');
	assert.equal(await p.getByRole('button', { name: 'Texto / datos', exact: true }).getAttribute('aria-pressed'), 'true');
	await tabularHasta('#qr-texto');
	await p.keyboard.type('Banco Pichincha');
	await p.getByRole('img', { name: 'Código QR' }).waitFor();
	await tabularHasta('button', 'Descargar imagen');
	const [descarga] = await Promise.all([p.waitForEvent('download'), p.keyboard.press('Enter')]);
	assert.equal(descarga.suggestedFilename(), 'qr-rendopak.png');
});
