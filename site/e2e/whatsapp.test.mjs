// The message templates in Chromium: the empty form word for word, values kept
// across templates, the business name from the issuer profile, copying (and a
// refused clipboard) and the chat links opened.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';

const VACIO =
	'Hola …, le escribo de …. Le recuerdo amablemente que tiene un saldo pendiente de $… por …. ¿Lo podemos coordinar? Muchas gracias.';

const b = await paginaDeArchivo({ serviceWorkers: 'block' });
const p = b.pagina;
await b.contexto.addInitScript(() => {
	// Links opened by the page are noted instead of opened.
	window.open = (url) => {
		window.__abiertos = [...(window.__abiertos ?? []), String(url)];
		return null;
	};
});
await b.contexto.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: b.url });

const abrirPagina = (emisor = null) => b.ir('/whatsapp/', { claves: { 'rendopak:emisor': emisor } });
beforeEach(() => abrirPagina());

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const mensaje = () => p.locator('[data-prueba="mensaje"]').textContent();
const campo = (etiqueta) => p.getByLabel(etiqueta, { exact: true });
const abiertos = () => p.evaluate(() => window.__abiertos ?? []);
const aviso = (texto) => p.locator('[data-sonner-toast]', { hasText: texto });

test('formulario vacío y datos que pasan de una plantilla a otra', async () => {
	assert.equal(await mensaje(), VACIO);
	assert.equal(await boton('Cobro').getAttribute('aria-pressed'), 'true');
	assert.match(await p.locator('[data-prueba="burbuja"]').innerText(), /12:00 ✓✓$/);

	await campo('Nombre del cliente').fill('  Ana Pérez  ');
	await campo('Monto (USD)').fill('12.50');
	await campo('Concepto / detalle').fill('Banco Pichincha, Ahorros 2200');
	assert.equal(
		await mensaje(),
		'Hola Ana Pérez, le escribo de …. Le recuerdo amablemente que tiene un saldo pendiente de $12.50 por Banco Pichincha, Ahorros 2200. ¿Lo podemos coordinar? Muchas gracias.'
	);
	await boton('Datos de pago').click();
	assert.equal(
		await mensaje(),
		'Hola Ana Pérez, para completar su compra en … (total $12.50) puede pagar a: Banco Pichincha, Ahorros 2200. Por favor envíe el comprobante por este medio. ¡Gracias!'
	);

	await boton('Proforma enviada').click();
	assert.equal(await campo('Concepto / detalle').count(), 0);
	assert.ok((await mensaje()).endsWith('quedo a sus órdenes.'));
	await campo('Enlace (opcional)').fill('https://x.ec/<b>p</b>');
	assert.ok((await mensaje()).endsWith('quedo a sus órdenes.\nhttps://x.ec/<b>p</b>'));
	assert.equal(await p.locator('[data-prueba="mensaje"] b').count(), 0);

	await boton('Recordatorio de cita').click();
	await campo('Fecha').fill('2026-03-15');
	assert.match(await mensaje(), /para el 2026-03-15\. Si no puede/);
	await boton('Pedido confirmado').click();
	await campo('Monto (USD)').fill('');
	assert.match(await mensaje(), /El total es \$…\./);
});

test('el nombre del negocio viene del perfil del emisor', async () => {
	await abrirPagina({ nombre: 'Ferretería El Clavo', ruc: '', direccion: '', telefono: '', email: '' });
	assert.equal(await campo('Tu negocio').inputValue(), 'Ferretería El Clavo');
	assert.match(await mensaje(), /le escribo de Ferretería El Clavo\./);
});

test('copiar: el mensaje al portapapeles, o el aviso de error si lo rechaza', async () => {
	await campo('Nombre del cliente').fill('Ana');
	await boton('Copiar mensaje').click();
	await aviso('Mensaje copiado').waitFor();
	assert.equal(await p.evaluate(() => navigator.clipboard.readText()), await mensaje());

	await p.evaluate(() => {
		navigator.clipboard.writeText = () => Promise.reject(new Error('denegado'));
	});
	const antes = await mensaje();
	await boton('Copiar mensaje').click();
	await aviso('No se pudo copiar').waitFor();
	assert.match(await aviso('No se pudo copiar').innerText(), /Selecciona y copia a mano\./);
	assert.equal(await mensaje(), antes);
});

test('abrir en WhatsApp con y sin número', async () => {
	await campo('Nombre del cliente').fill('Ana');
	const texto = encodeURIComponent(await mensaje());
	await campo('WhatsApp del cliente (opcional)').fill('099 123 4567');
	await boton('Abrir en WhatsApp').click();
	await campo('WhatsApp del cliente (opcional)').fill('');
	await boton('Abrir en WhatsApp').click();
	assert.deepEqual(await abiertos(), [`https://wa.me/593991234567?text=${texto}`, `https://wa.me/?text=${texto}`]);
});
