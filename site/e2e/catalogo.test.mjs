// The price list in Chromium: the business shared with the quotation, products and
// the preview against the form, the PDF read back, saving with one id and without
// the logo, "Limpiar", a store that refuses, and the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';
import { gif, imagenDePagina } from './imagenes.mjs';

const CLAVE = 'rendopak:catalogos';
const EMISOR = 'rendopak:emisor';
const VISTA = '[data-guia="preview"]';
const FALTA = 'Pon el nombre del negocio y al menos un producto con precio.';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

const abrirCatalogo = (emisor = null) => b.ir('/catalogo/', { claves: { [CLAVE]: null, [EMISOR]: emisor } });

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const registros = () => leerClave(p, CLAVE);
const perfil = () => leerClave(p, EMISOR, null);
const en = (prueba) => p.locator(`${VISTA} [data-prueba="${prueba}"]`);
// Waits until `n` toasts titled `titulo` are shown (each one follows a finished save).
const avisos = (titulo, n) =>
	p.waitForFunction(
		([t, n]) => [...document.querySelectorAll('[data-sonner-toast]')].filter((e) => e.textContent.includes(t)).length === n,
		[titulo, n]
	);
async function esperarRegistros(n) {
	for (let i = 0; i < 50; i++) {
		const r = await registros();
		if (r.length === n) return r;
		await p.waitForTimeout(100);
	}
	return registros();
}
const hoyLocal = () =>
	p.evaluate(() => {
		const d = new Date();
		return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
	});
const productosVista = () =>
	p.locator(`${VISTA} [data-prueba="producto"]`).evaluateAll((ps) => ps.map((e) => [...e.querySelectorAll('p')].map((x) => x.textContent.trim())));

const PERFIL = {
	nombre: 'Panadería La Espiga',
	ruc: '1790011674001',
	direccion: 'Calle Sucre 12, Sangolquí',
	telefono: '0991234567',
	email: 'pedidos@espiga.ec',
	logo: ''
};

async function llenarProductos() {
	const productos = [
		['Pan de yuca', '0.25', 'Recién horneado, con queso'],
		['Torta de chocolate para 20 personas con relleno de manjar y decoración a elección del cliente', '18.5', ''],
		['Café pasado', 'abc', '']
	];
	for (const [i, [nombre, precio, descripcion]] of productos.entries()) {
		if (i > 0) await boton('Agregar producto').click();
		await p.fill(`#cat-producto-${i}-nombre`, nombre);
		await p.fill(`#cat-producto-${i}-precio`, precio);
		await p.fill(`#cat-producto-${i}-descripcion`, descripcion);
	}
	return productos;
}

test('el perfil guardado llena el negocio; la vista previa es el formulario; el PDF lo dice igual', async () => {
	await abrirCatalogo();
	const logo = 'data:image/png;base64,' + (await imagenDePagina(p, 480, 180)).toString('base64');
	await abrirCatalogo({ ...PERFIL, logo });
	assert.equal(await p.inputValue('#cat-nombre'), 'Panadería La Espiga');
	assert.equal(await p.inputValue('#cat-titulo'), 'Lista de precios');
	assert.equal(await en('logo').getAttribute('src'), logo);
	assert.equal(await en('fecha').innerText(), await hoyLocal());
	assert.equal(await en('titulo').innerText(), 'Lista de precios');
	assert.match(await en('contacto').innerText(), /0991234567\s+pedidos@espiga\.ec\s+Calle Sucre 12, Sangolquí/);

	await llenarProductos();
	await p.fill('#cat-titulo', 'Precios de temporada');
	await p.fill('#cat-notas', 'Pedidos con un día de anticipación.\nPrecios incluyen IVA.');
	assert.equal(await en('titulo').innerText(), 'Precios de temporada');
	assert.deepEqual(await productosVista(), [
		['Pan de yuca', 'Recién horneado, con queso', '$ 0.25'],
		['Torta de chocolate para 20 personas con relleno de manjar y decoración a elección del cliente', '$ 18.50'],
		['Café pasado', '$ 0.00']
	]);
	assert.equal(await en('notas').innerText(), 'Notas: Pedidos con un día de anticipación.\nPrecios incluyen IVA.');
	await p.fill('#cat-titulo', '');
	assert.equal(await en('titulo').innerText(), 'Lista de precios');

	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'catalogo-rendopak.pdf');
	const ruta = join(carpeta, 'catalogo.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	for (const t of ['LISTA DE PRECIOS', 'Panadería La Espiga', '0991234567', 'pedidos@espiga.ec', 'Producto / servicio', 'Pan de yuca', '$ 0.25', 'Recién horneado, con queso', '$ 18.50', 'Café pasado', '$ 0.00', 'Notas: Pedidos con un día de anticipación.'])
		assert.ok(texto.includes(t), t);

	const [uno] = await esperarRegistros(1);
	assert.deepEqual(uno.emisor, { nombre: 'Panadería La Espiga', ruc: '1790011674001', direccion: 'Calle Sucre 12, Sangolquí', telefono: '0991234567', email: 'pedidos@espiga.ec' });
	assert.equal(uno.titulo, '');
	assert.deepEqual(uno.items[2], { nombre: 'Café pasado', descripcion: '', precio: 'abc' });
	assert.deepEqual(await perfil(), { ...PERFIL, logo });
});

test('"Guardar" dos veces deja un registro; "Limpiar" conserva negocio, logo y fecha y vuelve al título', async () => {
	await abrirCatalogo();
	assert.ok(await p.getByText(FALTA).isVisible());
	assert.equal(await boton('Guardar').isEnabled(), false);
	await p.fill('#cat-nombre', 'Bazar Rosita');
	await p.fill('#cat-telefono', '022345678');
	const bytes = gif(60, 20);
	await p.setInputFiles('#cat-logo', { name: 'logo.gif', mimeType: 'image/gif', buffer: bytes });
	await p.waitForFunction(() => document.querySelector('[data-guia="preview"] [data-prueba="logo"]')?.getAttribute('src')?.startsWith('data:image/png;'));
	const logo = await en('logo').getAttribute('src');
	await llenarProductos();
	await p.fill('#cat-titulo', 'Útiles escolares');
	assert.equal(await p.getByText(FALTA).count(), 0);

	await boton('Guardar').click();
	await avisos('Catálogo guardado', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await boton('Guardar').click();
	await avisos('Catálogo guardado', 2);
	const uno = await registros();
	assert.equal(uno.length, 1);
	assert.equal('logo' in uno[0].emisor, false);
	assert.equal((await perfil()).logo, logo);

	await boton('Limpiar').click();
	assert.deepEqual(
		await Promise.all(['#cat-nombre', '#cat-telefono', '#cat-titulo', '#cat-producto-0-nombre', '#cat-producto-0-precio', '#cat-notas'].map((s) => p.inputValue(s))),
		['Bazar Rosita', '022345678', 'Lista de precios', '', '0', '']
	);
	assert.equal(await p.locator('[data-prueba="caja-producto"]').count(), 1);
	assert.equal(await en('logo').getAttribute('src'), logo);
	assert.equal(await en('fecha').innerText(), await hoyLocal());
	await p.fill('#cat-producto-0-nombre', 'Cuaderno');
	await p.fill('#cat-producto-0-precio', '1.2');
	await boton('Guardar').click();
	const dos = await esperarRegistros(2);
	assert.equal(dos.length, 2);
	assert.notEqual(dos[0].id, dos[1].id);
	assert.equal(dos[0].titulo, 'Lista de precios');
});

test('"Quitar" de un producto lo saca; quitar el último deja uno nuevo', async () => {
	await abrirCatalogo();
	await llenarProductos();
	await p.getByRole('button', { name: 'Quitar producto 2' }).click();
	assert.deepEqual((await productosVista()).map((x) => x[0]), ['Pan de yuca', 'Café pasado']);
	await p.getByRole('button', { name: 'Quitar producto 1' }).click();
	await p.getByRole('button', { name: 'Quitar producto 1' }).click();
	assert.deepEqual(await productosVista(), [['—', '$ 0.00']]);
	assert.deepEqual([await p.inputValue('#cat-producto-0-nombre'), await p.inputValue('#cat-producto-0-precio')], ['', '0']);
});

test('un almacén lleno muestra el error y el PDF igual se descarga', async () => {
	await abrirCatalogo(PERFIL);
	await llenarProductos();
	await p.evaluate(() => {
		IDBObjectStore.prototype.put = () => {
			throw new DOMException('lleno', 'QuotaExceededError');
		};
	});
	await boton('Guardar').click();
	await p.getByText('No se pudo guardar').first().waitFor();
	assert.equal(await p.getByText('Catálogo guardado').count(), 0);
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Compartir').click()]);
	assert.equal(descarga.suggestedFilename(), 'catalogo-rendopak.pdf');
	assert.equal((await registros()).length, 0);
});

test('la guía tiene los cinco pasos con sus textos', async () => {
	await abrirCatalogo();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar tu catálogo. Puedes salir cuando quieras.', null],
		['Tu negocio', 'Nombre, logo y contacto. Se guardan para la próxima.', 'negocio'],
		['Productos', 'Agrega cada producto con su precio y una descripción corta.', 'productos'],
		['Listo', 'Descarga el PDF o compártelo por WhatsApp.', 'acciones'],
		['Vista previa', 'Tu catálogo en vivo, igual al PDF final.', 'preview']
	]);
});
