// The quotation in Chromium: issuer with logo, three rows and the preview against
// the form, rows that add up to the subtotal everywhere, the PDF read back, the
// issuer profile around saving, "Limpiar", the number proposal, logos of every
// kind, a store that refuses, and the tour.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';
import { gif, imagenDePagina, medidas } from './imagenes.mjs';

const CLAVE = 'rendopak:proformas';
const EMISOR = 'rendopak:emisor';
const VISTA = '[data-guia="preview"]';
const FALTA = 'Pon el nombre de tu negocio y al menos un ítem con precio.';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

const listo = () => p.waitForFunction(() => document.documentElement.dataset.listo === '1');

// Opens the page on `proformas` and `emisor` (null: none stored).
const abrirProforma = ({ proformas = null, emisor = null } = {}) => b.ir('/proforma/', { claves: { [CLAVE]: proformas, [EMISOR]: emisor } });

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const registros = () => leerClave(p, CLAVE);
const perfil = () => leerClave(p, EMISOR, null);
const en = (prueba) => p.locator(`${VISTA} [data-prueba="${prueba}"]`);
const avisos = (titulo, n) =>
	p.waitForFunction(
		([t, n]) => [...document.querySelectorAll('[data-sonner-toast]')].filter((e) => e.textContent.includes(t)).length === n,
		[titulo, n]
	);
/** Polls `leer` until it gives `esperado` (a save answers after the click does); returns the last value. */
async function esperar(leer, esperado) {
	let v;
	for (let i = 0; i < 50; i++) {
		v = await leer();
		if (JSON.stringify(v) === JSON.stringify(esperado)) break;
		await p.waitForTimeout(100);
	}
	return v;
}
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

const FILAS = [
	['Cemento Holcim 50 kg', '2', '3.5'],
	['Clavos de 2 pulgadas (libra)', '3', '0.35'],
	['Lija', '', '2']
];

async function llenar() {
	await p.fill('#pro-nombre', 'Ferretería Don Lucho');
	await p.fill('#pro-ruc', '1790011674001');
	await p.fill('#pro-telefono', '0991234567');
	await p.fill('#pro-direccion', 'Av. Amazonas N23-45, Quito');
	await p.fill('#pro-cliente-nombre', 'Constructora Andina');
	await p.fill('#pro-cliente-identificacion', '1791234567001');
	for (const [i, [descripcion, cantidad, precio]] of FILAS.entries()) {
		if (i > 0) await boton('Agregar').click();
		await p.fill(`#pro-item-${i}-descripcion`, descripcion);
		await p.fill(`#pro-item-${i}-cantidad`, cantidad);
		await p.fill(`#pro-item-${i}-precio`, precio);
	}
	await p.fill('#pro-notas', 'Validez 15 días.\nPago contra entrega.');
}

async function subirLogo(nombre, mimeType, buffer, selector = '#pro-logo') {
	await p.setInputFiles(selector, { name: nombre, mimeType, buffer });
}

const filasVista = () =>
	p.locator(`${VISTA} [data-prueba="fila"]`).evaluateAll((filas) =>
		filas.map((f) => [...f.querySelectorAll('[role="cell"]')].map((c) => c.textContent.trim()))
	);

test('la vista previa es el formulario: filas, totales con IVA redondeado una vez, número y fecha', async () => {
	await abrirProforma();
	assert.equal(await p.inputValue('#pro-numero'), 'P-0001');
	assert.equal(await en('fecha').innerText(), await hoyLocal());
	assert.ok(await p.getByText('Incluir IVA (15%)', { exact: true }).isVisible());
	await llenar();
	// An emptied quantity counts 0 and shows 0.
	assert.deepEqual(await filasVista(), [
		['Cemento Holcim 50 kg', '2', '$ 3.50', '$ 7.00'],
		['Clavos de 2 pulgadas (libra)', '3', '$ 0.35', '$ 1.05'],
		['Lija', '0', '$ 2.00', '$ 0.00']
	]);
	assert.equal(await en('subtotal').innerText(), '$ 8.05');
	await p.fill('#pro-item-2-cantidad', '1');
	assert.equal(await en('subtotal').innerText(), '$ 10.05');
	assert.equal(await en('iva').innerText(), '$ 1.51');
	assert.equal(await en('total').innerText(), '$ 11.56');
	assert.match(await en('totales').innerText(), /IVA 15%/);
	const de = await en('de').innerText();
	for (const t of ['Ferretería Don Lucho', 'RUC/CI: 1790011674001', 'Av. Amazonas N23-45, Quito', 'Tel: 0991234567']) assert.ok(de.includes(t), t);
	assert.match(await en('para').innerText(), /Constructora Andina\s+1791234567001/);
	assert.equal(await en('numero').innerText(), 'P-0001');
	assert.equal(await en('notas').innerText(), 'Notas: Validez 15 días.\nPago contra entrega.');

	await p.getByRole('switch', { name: 'Incluir IVA (15%)' }).click();
	assert.equal(await en('iva').count(), 0);
	assert.equal(await en('total').innerText(), '$ 10.05');

	// Long texts wrap inside the sheet.
	const largo = 'Tubería de cobre de media pulgada '.repeat(8) + 'X'.repeat(120);
	await p.fill('#pro-item-0-descripcion', largo);
	await p.fill('#pro-cliente-nombre', 'Y'.repeat(150));
	await p.fill('#pro-item-1-precio', '123456789012345678');
	const hoja = await p.locator(`${VISTA} article`).evaluate((a) => [a.scrollWidth, a.clientWidth]);
	assert.ok(hoja[0] <= hoja[1], `la hoja no desborda: ${hoja}`);
	assert.equal((await filasVista())[0][0], largo, 'la descripción se muestra entera');
});

test('cada fila se redondea una vez y el subtotal es su suma: vista, PDF y tarjeta del historial coinciden', async () => {
	await abrirProforma();
	await p.fill('#pro-nombre', 'Ferretería Don Lucho');
	for (const i of [0, 1]) {
		if (i > 0) await boton('Agregar').click();
		await p.fill(`#pro-item-${i}-descripcion`, `Tornillo ${i + 1}`);
		await p.fill(`#pro-item-${i}-cantidad`, '3');
		await p.fill(`#pro-item-${i}-precio`, '0.335');
	}
	assert.deepEqual(await filasVista(), [
		['Tornillo 1', '3', '$ 0.34', '$ 1.01'],
		['Tornillo 2', '3', '$ 0.34', '$ 1.01']
	]);
	assert.deepEqual(
		await Promise.all(['subtotal', 'iva', 'total'].map((c) => en(c).innerText())),
		['$ 2.02', '$ 0.30', '$ 2.32']
	);

	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	const ruta = join(carpeta, 'filas.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	for (const t of [/Tornillo 1 +3 +\$ 0\.34 +\$ 1\.01/, /Tornillo 2 +3 +\$ 0\.34 +\$ 1\.01/, /Subtotal +\$ 2\.02/, /IVA 15% +\$ 0\.30/, /TOTAL +\$ 2\.32/])
		assert.match(texto, t);

	await esperarRegistros(1);
	await p.goto(b.url + '/historial/');
	await listo();
	assert.equal(await p.locator(`[data-seccion="${CLAVE}"] [data-prueba="monto"]`).innerText(), '$2,32');
});

test('listo: nombre del negocio y un ítem con descripción y precio; borrar la única fila deja una nueva', async () => {
	await abrirProforma();
	const salidas = ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar'];
	const estado = async () => Promise.all(salidas.map((n) => boton(n).isEnabled()));
	await p.fill('#pro-nombre', 'Ferretería');
	await p.fill('#pro-item-0-descripcion', 'Pintura');
	assert.deepEqual(await estado(), [false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	assert.ok(await boton('Limpiar').isEnabled());
	await p.fill('#pro-item-0-precio', '4');
	assert.deepEqual(await estado(), [true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);

	await p.getByRole('button', { name: 'Eliminar ítem 1' }).click();
	assert.deepEqual(
		[await p.inputValue('#pro-item-0-descripcion'), await p.inputValue('#pro-item-0-cantidad'), await p.inputValue('#pro-item-0-precio')],
		['', '1', '0']
	);
	assert.equal(await p.locator('[data-prueba="fila-item"]').count(), 1);
	assert.deepEqual(await estado(), [false, false, false, false]);
});

test('PDF con logo; el registro sin logo, uno solo tras dos "Guardar"; el perfil con logo vuelve al abrir; "Limpiar"', async () => {
	await abrirProforma();
	await llenar();
	await p.fill('#pro-item-2-cantidad', '1');
	const png = await imagenDePagina(p, 480, 180);
	await subirLogo('logo.png', 'image/png', png);
	const logo = 'data:image/png;base64,' + png.toString('base64');
	assert.equal(await en('logo').getAttribute('src'), logo, 'un PNG pequeño queda tal cual');

	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'proforma-rendopak.pdf');
	const ruta = join(carpeta, 'proforma.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	for (const t of ['PROFORMA', 'Documento no tributario, no válido como comprobante autorizado por el SRI', 'Ferretería Don Lucho', 'RUC/CI: 1790011674001', 'Nº: P-0001', `Fecha: ${await hoyLocal()}`, 'Cliente: Constructora Andina', 'Cemento Holcim 50 kg', '$ 3.50', '$ 7.00', '$ 1.05', '$ 10.05', 'IVA 15%', '$ 1.51', '$ 11.56', 'Notas: Validez 15 días.'])
		assert.ok(texto.includes(t), t);
	const imagenes = execFileSync('pdfimages', ['-list', ruta], { encoding: 'utf8' });
	assert.ok(imagenes.trim().split('\n').length > 2, 'el logo está en el PDF');

	const [uno] = await esperarRegistros(1);
	assert.deepEqual(Object.keys(uno.emisor).sort(), ['direccion', 'email', 'nombre', 'ruc', 'telefono']);
	assert.equal(uno.numero, 'P-0001');
	assert.deepEqual(uno.items, [
		{ descripcion: 'Cemento Holcim 50 kg', cantidad: 2, precio: 3.5 },
		{ descripcion: 'Clavos de 2 pulgadas (libra)', cantidad: 3, precio: 0.35 },
		{ descripcion: 'Lija', cantidad: 1, precio: 2 }
	]);
	assert.equal(uno.conIva, true);
	assert.deepEqual(await perfil(), { nombre: 'Ferretería Don Lucho', ruc: '1790011674001', direccion: 'Av. Amazonas N23-45, Quito', telefono: '0991234567', email: '', logo });

	await boton('Guardar').click();
	await avisos('Proforma guardada', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await boton('Guardar').click();
	await avisos('Proforma guardada', 2);
	assert.equal((await registros()).length, 1);

	await boton('Limpiar').click();
	assert.equal(await p.inputValue('#pro-numero'), 'P-0002');
	assert.deepEqual(
		await Promise.all(['#pro-nombre', '#pro-ruc', '#pro-cliente-nombre', '#pro-item-0-descripcion', '#pro-item-0-cantidad', '#pro-item-0-precio', '#pro-notas'].map((s) => p.inputValue(s))),
		['Ferretería Don Lucho', '1790011674001', '', '', '1', '0', '']
	);
	assert.equal(await p.locator('[data-prueba="fila-item"]').count(), 1);
	assert.equal(await p.getByRole('switch', { name: 'Incluir IVA (15%)' }).getAttribute('aria-checked'), 'true');
	assert.equal(await en('logo').getAttribute('src'), logo);
	assert.equal(await en('fecha').innerText(), await hoyLocal());
	await p.fill('#pro-item-0-descripcion', 'Otra cosa');
	await p.fill('#pro-item-0-precio', '1');
	await boton('Guardar').click();
	const dos = await esperarRegistros(2);
	assert.equal(dos[0].numero, 'P-0002');
	assert.notEqual(dos[0].id, dos[1].id);

	// Opening again: the whole profile, logo included, and the next number.
	await p.reload();
	await listo();
	assert.equal(await p.inputValue('#pro-nombre'), 'Ferretería Don Lucho');
	assert.equal(await p.inputValue('#pro-direccion'), 'Av. Amazonas N23-45, Quito');
	assert.equal(await en('logo').getAttribute('src'), logo);
	assert.equal(await p.inputValue('#pro-numero'), 'P-0003');
});

test('el número propuesto es el mayor guardado más uno, aunque se hayan borrado proformas', async () => {
	const guardada = (numero, i) => ({ id: `x${i}`, fecha: '2026-06-01', numero, notas: '', emisor: {}, cliente: {}, items: [], conIva: true, firma: '' });
	const casos = [
		[[], 'P-0001'],
		[['P-0001', 'P-0007', 'P-0003'], 'P-0008'],
		[['P-0012', 'Cotización 40', 'PG-0099'], 'P-0013'],
		[Array.from({ length: 100 }, (_, i) => `P-${String(i + 2).padStart(4, '0')}`), 'P-0102']
	];
	for (const [numeros, esperado] of casos) {
		await abrirProforma({ proformas: numeros.map(guardada) });
		assert.equal(await p.inputValue('#pro-numero'), esperado, numeros.join(','));
	}
});

test('logos: PNG y JPEG grandes bajan a 600 px en su formato, GIF pasa a PNG, lo que no es imagen se rechaza; "Quitar" deja volver a elegir el mismo archivo', async () => {
	await abrirProforma();
	await p.fill('#pro-nombre', 'Tienda');
	await p.fill('#pro-item-0-descripcion', 'Algo');
	await p.fill('#pro-item-0-precio', '1');
	const casos = [
		['grande.png', 'image/png', await imagenDePagina(p, 1500, 500), 'data:image/png;', [600, 200]],
		['alto.jpg', 'image/jpeg', await imagenDePagina(p, 700, 2100, 'image/jpeg'), 'data:image/jpeg;', [200, 600]],
		['dibujo.gif', 'image/gif', gif(40, 20), 'data:image/png;', [40, 20]],
		// The declared type lies: the bytes are a GIF.
		['disfrazado.png', 'image/png', gif(30, 30), 'data:image/png;', [30, 30]]
	];
	for (const [nombre, tipo, bytes, prefijo, tamano] of casos) {
		await subirLogo(nombre, tipo, bytes);
		await p.waitForFunction((n) => document.querySelector('[data-guia="preview"] [data-prueba="logo"]')?.getAttribute('src')?.startsWith(n), prefijo);
		const url = await en('logo').getAttribute('src');
		assert.deepEqual(await medidas(p, url), tamano, nombre);
		await boton('Guardar').click();
		assert.equal(await esperar(async () => (await perfil())?.logo, url), url, nombre);
		assert.equal('logo' in (await registros())[0].emisor, false);
		await p.getByRole('button', { name: 'Quitar logo' }).click();
		assert.equal(await en('logo').count(), 0);
		assert.equal(await p.inputValue('#pro-logo'), '');
	}
	// The same file again after "Quitar".
	const png = await imagenDePagina(p, 100, 50);
	await subirLogo('logo.png', 'image/png', png);
	await en('logo').waitFor();
	await p.getByRole('button', { name: 'Quitar logo' }).click();
	await subirLogo('logo.png', 'image/png', png);
	await en('logo').waitFor();

	await subirLogo('notas.png', 'image/png', Buffer.from('esto no es una imagen'));
	await p.getByText('No se pudo usar esa imagen').first().waitFor();
	await p.getByText('Elige una imagen PNG o JPG de tu logo.').first().waitFor();
	assert.equal(await en('logo').getAttribute('src'), 'data:image/png;base64,' + png.toString('base64'), 'el logo anterior sigue');
});

test('un almacén que rechaza todo muestra el error y el PDF igual se descarga', async () => {
	await abrirProforma();
	await llenar();
	await subirLogo('logo.png', 'image/png', await imagenDePagina(p, 480, 180));
	await en('logo').waitFor();
	await p.evaluate(() => {
		IDBObjectStore.prototype.put = () => {
			throw new DOMException('lleno', 'QuotaExceededError');
		};
	});
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'proforma-rendopak.pdf');
	await p.getByText('No se pudo guardar').first().waitFor();
	assert.equal((await registros()).length, 0);
	assert.equal(await perfil(), null);
});

test('un perfil que no cabe avisa aparte; el registro se guarda y el PDF se descarga', async () => {
	await abrirProforma();
	await llenar();
	await subirLogo('logo.png', 'image/png', await imagenDePagina(p, 480, 180));
	await en('logo').waitFor();
	await p.evaluate(() => {
		const poner = IDBObjectStore.prototype.put;
		IDBObjectStore.prototype.put = function (valor, clave) {
			if (clave === 'rendopak:emisor') throw new DOMException('lleno', 'QuotaExceededError');
			return poner.call(this, valor, clave);
		};
	});
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'proforma-rendopak.pdf');
	await p.getByText('No se guardaron los datos de tu negocio').first().waitFor();
	assert.equal((await esperarRegistros(1)).length, 1);
	assert.equal(await perfil(), null);
	assert.equal(await p.getByText('No se pudo guardar', { exact: true }).count(), 0);
});

test('la guía tiene los siete pasos con sus textos', async () => {
	await abrirProforma();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar una proforma paso a paso. Puedes salir cuando quieras.', null],
		['Tus datos', 'Tu nombre o razón social, RUC y logo. Se guardan para la próxima proforma.', 'emisor'],
		['Cliente', 'A quién va dirigida la proforma.', 'cliente'],
		['Ítems', 'Agrega cada producto o servicio con su cantidad y precio. Usa "Agregar" para más filas.', 'items'],
		['Firma', 'Opcional: fírmala con el mouse o el dedo y saldrá en el PDF.', 'firma'],
		['Listo', 'Descarga el PDF, compártelo o guárdalo en tu equipo.', 'acciones'],
		['Vista previa', 'Así se ve mientras llenas. Es igual al PDF final.', 'preview']
	]);
});
