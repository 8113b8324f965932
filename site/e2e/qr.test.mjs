// The QR generator in Chromium: codes decoded back to their content, the PNG and
// the poster (read back and decoded from its vector squares), kinds keeping
// their values, and contents that give no code.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';

const CHAT = 'https://wa.me/';
const VACIO = 'Llena los datos para ver tu QR.';

const b = await paginaDeArchivo({ serviceWorkers: 'block' });
const { pagina: p, carpeta } = b;
beforeEach(() => b.ir('/qr/'));

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const imagen = () => p.getByRole('img', { name: 'Código QR' });
/** What zbarimg reads in an image file. */
const leerCodigo = (archivo) => execFileSync('zbarimg', ['-q', '--raw', archivo], { encoding: 'utf8' }).replace(/\n$/, '');

/** The shown code's content, read by zbarimg from a screenshot of the drawn preview. */
async function codigoMostrado(esperado) {
	await p.waitForFunction(
		([previo]) => {
			const m = document.querySelector('[data-prueba="codigo-qr"]')?.getAttribute('data-modulos');
			return m !== undefined && m !== null && m !== previo;
		},
		[await p.evaluate(() => window.__ultimoQr ?? '')]
	);
	await p.evaluate(() => (window.__ultimoQr = document.querySelector('[data-prueba="codigo-qr"]').getAttribute('data-modulos')));
	const archivo = join(carpeta, `vista-${Date.now()}.png`);
	await imagen().screenshot({ path: archivo });
	const leido = leerCodigo(archivo);
	if (esperado !== undefined) assert.equal(leido, esperado);
	return leido;
}

async function descargar(nombre) {
	const [d] = await Promise.all([p.waitForEvent('download'), boton(nombre).click()]);
	const archivo = join(carpeta, `${Date.now()}-${d.suggestedFilename()}`);
	await d.saveAs(archivo);
	return { nombre: d.suggestedFilename(), archivo };
}

test('WhatsApp: el número con o sin 0 y con +593, y el mensaje codificado', async () => {
	await p.fill('#qr-telefono', '0991234567');
	await codigoMostrado(CHAT + '593991234567');
	await p.fill('#qr-telefono', '+593 99 123 4567');
	await p.fill('#qr-mensaje', 'Hola, quiero hacer un pedido');
	await codigoMostrado(CHAT + '593991234567?text=Hola%2C%20quiero%20hacer%20un%20pedido');
	await p.fill('#qr-telefono', '99 123 4567');
	await p.fill('#qr-mensaje', '');
	await codigoMostrado(CHAT + '593991234567');

	const png = await descargar('Descargar imagen');
	assert.equal(png.nombre, 'qr-rendopak.png');
	assert.equal(leerCodigo(png.archivo), CHAT + '593991234567');
	assert.match(execFileSync('file', [png.archivo], { encoding: 'utf8' }), /PNG image data, 512 x 512/);
});

test('sin dígitos en el número no hay código ni botones', async () => {
	for (const t of ['   ', 'abc']) {
		await p.fill('#qr-telefono', t);
		await p.fill('#qr-mensaje', 'Hola');
		await p.getByText(VACIO).waitFor();
		assert.equal(await imagen().count(), 0);
		assert.equal(await boton('Descargar imagen').isDisabled(), true);
		assert.equal(await boton('Cartel para imprimir (PDF)').isDisabled(), true);
	}
});

test('cada tipo conserva lo escrito y el enlace va sin espacios', async () => {
	await p.fill('#qr-telefono', '0991234567');
	await p.fill('#qr-mensaje', 'Hola');
	await boton('Texto / datos').click();
	await p.fill('#qr-texto', 'Banco Pichincha, Ahorros 2200');
	await codigoMostrado('Banco Pichincha, Ahorros 2200');
	await boton('WhatsApp').click();
	assert.equal(await p.inputValue('#qr-telefono'), '0991234567');
	assert.equal(await p.inputValue('#qr-mensaje'), 'Hola');
	await codigoMostrado(CHAT + '593991234567?text=Hola');
	assert.equal(await boton('WhatsApp').getAttribute('aria-pressed'), 'true');

	await boton('Enlace').click();
	await p.fill('#qr-enlace', '   https://mi.tienda.ec/catalogo   ');
	await codigoMostrado('https://mi.tienda.ec/catalogo');
	await boton('Texto / datos').click();
	assert.equal(await p.inputValue('#qr-texto'), 'Banco Pichincha, Ahorros 2200');
});

test('cartel: título, subtítulo y el código en cuadros vectoriales que se leen', async () => {
	await boton('Enlace').click();
	await p.fill('#qr-enlace', '  https://mi.tienda.ec/pagar  ');
	await codigoMostrado('https://mi.tienda.ec/pagar');
	let pdf = await descargar('Cartel para imprimir (PDF)');
	assert.equal(pdf.nombre, 'qr-rendopak.pdf');
	let texto = execFileSync('pdftotext', ['-layout', pdf.archivo, '-'], { encoding: 'utf8' });
	assert.match(texto, /Escanéame/);
	assert.match(texto, /https:\/\/mi\.tienda\.ec\/pagar\n/);
	assert.match(texto, /Apunta la cámara de tu teléfono al código/);
	assert.equal(execFileSync('pdfimages', ['-list', pdf.archivo], { encoding: 'utf8' }).trim().split('\n').length, 2, 'sin imagen: cuadros');
	execFileSync('pdftoppm', ['-png', '-r', '100', '-singlefile', pdf.archivo, join(carpeta, 'cartel')]);
	assert.equal(leerCodigo(join(carpeta, 'cartel.png')), 'https://mi.tienda.ec/pagar');

	await boton('WhatsApp').click();
	await p.fill('#qr-telefono', '0991234567');
	await p.fill('#qr-negocio', 'Panadería <b>Sol</b>');
	await codigoMostrado(CHAT + '593991234567');
	pdf = await descargar('Cartel para imprimir (PDF)');
	texto = execFileSync('pdftotext', ['-layout', pdf.archivo, '-'], { encoding: 'utf8' });
	assert.match(texto, /Panadería <b>Sol<\/b>/);
	assert.match(texto, /Escríbeme por WhatsApp/);
});

test('un contenido demasiado largo da un aviso corto, sin código ni botones', async () => {
	await boton('Texto / datos').click();
	await p.fill('#qr-texto', 'x'.repeat(3000));
	const aviso = p.locator('[data-prueba="fallo-qr"]');
	await aviso.waitFor();
	assert.match(await aviso.innerText(), /demasiado largo/);
	assert.equal(await imagen().count(), 0);
	assert.equal(await boton('Descargar imagen').isDisabled(), true);
	await p.fill('#qr-texto', 'corto');
	await codigoMostrado('corto');
	assert.equal(await aviso.count(), 0);
});
