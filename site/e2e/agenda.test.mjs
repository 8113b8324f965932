// The agenda in Chromium: entries added, found without accents, edited and deleted
// with "Deshacer"; a C.I./RUC the validator refuses warns and is kept; entries
// picked in a receipt (keyboard only), a quotation and a severance fill their fields
// and the saved records; "Guardar en clientes" after a save with a new payer; an
// older backup without the agenda's keys restores as before and leaves them alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';

const PERFIL = { nombre: 'Tienda Ana', ruc: '1790012345001', direccion: 'Quito', telefono: '', email: '', logo: '' };
const CLIENTE = { id: 'c1', nombre: 'José Núñez Ávila', identificacion: '0100000009', direccion: 'Av. Amazonas 123', telefono: '0991234567', email: 'jose@correo.ec' };
const PRODUCTO = { id: 'p1', nombre: 'Instalación eléctrica', descripcion: 'Punto de luz', precio: 25.5, iva: true };
const TRABAJADOR = { id: 't1', nombre: 'María Quishpe', cedula: '0100000009', cargo: 'Cajera', sueldo: 600, fechaIngreso: '2024-03-01', region: 'costa_galapagos' };
const AGENDA = { 'rendopak:clientes': [CLIENTE], 'rendopak:productos': [PRODUCTO], 'rendopak:trabajadores': [TRABAJADOR], 'rendopak:emisor': PERFIL };

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

const aviso = (texto) => p.locator('[data-sonner-toast]').filter({ hasText: texto });

/** The list under `clave` once it holds `n` entries (a save lands after the click). */
async function esperar(clave, n) {
	for (let i = 0; i < 50; i++) {
		const r = await leerClave(p, clave);
		if (r.length === n) return r;
		await p.waitForTimeout(100);
	}
	return leerClave(p, clave);
}

test('agenda: alta con aviso del C.I./RUC sin bloquear, búsqueda sin tildes, edición y eliminación con "Deshacer"', async () => {
	await b.ir('/agenda/', { vaciar: true });
	await p.getByRole('heading', { name: 'Clientes, productos y trabajadores', level: 1 }).waitFor();

	await p.fill('#age-clientes-nombre', 'José Núñez Ávila');
	await p.fill('#age-clientes-identificacion', '0100000008');
	assert.equal(await p.locator('[data-prueba="aviso-identificacion"]').innerText(), 'Cédula no válida. Dígito verificador: incorrecto');
	await p.fill('#age-clientes-direccion', 'Av. Amazonas 123');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	let [jose] = await esperar('rendopak:clientes', 1);
	assert.deepEqual([jose.nombre, jose.identificacion, jose.direccion, jose.email], ['José Núñez Ávila', '0100000008', 'Av. Amazonas 123', '']);
	await p.fill('#age-clientes-nombre', 'Ana Tapia');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	await esperar('rendopak:clientes', 2);

	const entradas = p.locator('[data-prueba="entrada-agenda"]');
	await p.fill('#age-clientes-buscar', 'JOSE nunez');
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="entrada-agenda"]').length === 1);
	assert.match(await entradas.innerText(), /José Núñez Ávila/);

	// Edited in place: same id, the warning gone with a valid number.
	await p.getByRole('button', { name: 'Editar José Núñez Ávila' }).click();
	assert.equal(await p.inputValue('#age-clientes-identificacion'), '0100000008');
	await p.fill('#age-clientes-identificacion', '0100000009');
	assert.equal(await p.locator('[data-prueba="aviso-identificacion"]').count(), 0);
	await p.getByRole('button', { name: 'Guardar cambios' }).click();
	await aviso('Cambios guardados').waitFor();
	const tras = await esperar('rendopak:clientes', 2);
	assert.deepEqual(tras.filter((c) => c.id === jose.id).map((c) => c.identificacion), ['0100000009']);

	await p.fill('#age-clientes-buscar', '');
	await p.getByRole('button', { name: 'Eliminar Ana Tapia' }).click();
	await esperar('rendopak:clientes', 1);
	await aviso('Eliminado de la agenda').getByRole('button', { name: 'Deshacer' }).click();
	assert.deepEqual((await esperar('rendopak:clientes', 2)).map((c) => c.nombre).sort(), ['Ana Tapia', 'José Núñez Ávila']);

	// Another kind under its own key.
	await p.getByRole('tab', { name: 'Productos y servicios' }).click();
	await p.fill('#age-productos-nombre', 'Instalación eléctrica');
	await p.fill('#age-productos-precio', '25.50');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	const [producto] = await esperar('rendopak:productos', 1);
	assert.deepEqual([producto.nombre, producto.precio, producto.iva], ['Instalación eléctrica', 25.5, true]);
});

test('solo con el teclado: el combobox sugiere, se recorre con flechas, Escape cierra y Enter elige', async () => {
	await b.ir('/recibo/', { vaciar: true, claves: AGENDA });
	const campo = p.getByRole('combobox', { name: 'Recibí de' });
	await campo.focus();
	await p.keyboard.type('jose');
	const lista = p.getByRole('listbox', { name: 'Sugerencias de clientes' });
	await lista.waitFor();
	assert.equal(await campo.getAttribute('aria-expanded'), 'true');
	assert.equal(await campo.getAttribute('aria-controls'), await lista.getAttribute('id'));
	await p.keyboard.press('ArrowDown');
	const opcion = lista.getByRole('option', { name: /José Núñez Ávila/ });
	assert.equal(await campo.getAttribute('aria-activedescendant'), await opcion.getAttribute('id'));
	assert.equal(await opcion.getAttribute('aria-selected'), 'true');
	await p.keyboard.press('Escape');
	assert.equal(await campo.getAttribute('aria-expanded'), 'false');
	assert.equal(await campo.inputValue(), 'jose');
	await p.keyboard.press('ArrowDown');
	await p.keyboard.press('Enter');
	assert.equal(await campo.inputValue(), 'José Núñez Ávila');
	assert.equal(await campo.getAttribute('aria-expanded'), 'false');

	// Tab leaves the field for the amount.
	await p.keyboard.press('Tab');
	await p.keyboard.press('ControlOrMeta+A');
	await p.keyboard.type('120');
	await p.fill('#rec-concepto', 'Abono');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	const [r] = await esperar('rendopak:recibos', 1);
	assert.deepEqual([r.recibiDe, r.monto], ['José Núñez Ávila', 120]);
	// Already in the agenda: nothing to offer.
	await aviso('Recibo guardado').waitFor();
	assert.equal(await aviso('Recibo guardado').getByRole('button', { name: 'Guardar en clientes' }).count(), 0);
});

test('lo elegido llena la proforma (cliente y fila) y la liquidación (sueldo, ingreso, región), y se guarda así', async () => {
	await b.ir('/proforma/', { vaciar: true, claves: AGENDA });
	await p.fill('#pro-cliente-nombre', 'nunez');
	await p.getByRole('option', { name: /José Núñez Ávila/ }).click();
	assert.equal(await p.inputValue('#pro-cliente-identificacion'), '0100000009');
	await p.fill('#pro-item-0-descripcion', 'INSTALACION');
	await p.getByRole('option', { name: /Instalación eléctrica/ }).click();
	assert.equal(await p.inputValue('#pro-item-0-descripcion'), 'Instalación eléctrica');
	assert.equal(await p.inputValue('#pro-item-0-precio'), '25.5');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	const [pro] = await esperar('rendopak:proformas', 1);
	assert.deepEqual(pro.cliente, { nombre: 'José Núñez Ávila', identificacion: '0100000009', direccion: 'Av. Amazonas 123' });
	assert.deepEqual([pro.items[0].descripcion, pro.items[0].precio], ['Instalación eléctrica', 25.5]);

	await b.ir('/liquidacion/', { claves: { 'rendopak:liquidaciones': null } });
	await p.fill('#liq-trabajador', 'maria');
	await p.getByRole('option', { name: /María Quishpe/ }).click();
	assert.deepEqual([await p.inputValue('#liq-sueldo'), await p.inputValue('#liq-ingreso')], ['600', '2024-03-01']);
	await p.fill('#liq-salida', '2025-06-30');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	const [liq] = await esperar('rendopak:liquidaciones', 1);
	assert.deepEqual([liq.sueldo, liq.fechaIngreso, liq.region], [600, '2024-03-01', 'costa_galapagos']);
});

test('"Guardar en clientes" tras guardar un recibo con un pagador nuevo; sin el clic no se agrega nada', async () => {
	await b.ir('/recibo/', { vaciar: true, claves: AGENDA });
	await p.fill('#rec-recibi-de', 'Pedro Gil Vera');
	await p.fill('#rec-monto', '45');
	await p.fill('#rec-concepto', 'Abono');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	await esperar('rendopak:recibos', 1);
	const boton = aviso('Recibo guardado').getByRole('button', { name: 'Guardar en clientes' });
	await boton.waitFor();
	assert.deepEqual((await leerClave(p, 'rendopak:clientes')).map((c) => c.nombre), ['José Núñez Ávila']);
	await boton.click();
	const clientes = await esperar('rendopak:clientes', 2);
	assert.deepEqual(
		clientes.filter((c) => c.nombre === 'Pedro Gil Vera').map(({ id, ...c }) => [typeof id, c]),
		[['string', { nombre: 'Pedro Gil Vera', identificacion: '', direccion: '', telefono: '', email: '' }]]
	);
});

test('el respaldo lleva la agenda; uno anterior, sin sus claves, se restaura como antes y la deja igual', async () => {
	await b.ir('/historial/', { vaciar: true, claves: AGENDA });
	const [descarga] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Descargar respaldo (.json)' }).click()]);
	await descarga.saveAs(join(carpeta, 'agenda.json'));
	const { data } = JSON.parse(await readFile(join(carpeta, 'agenda.json'), 'utf8'));
	assert.deepEqual([data['rendopak:clientes'], data['rendopak:productos'], data['rendopak:trabajadores']], [[CLIENTE], [PRODUCTO], [TRABAJADOR]]);

	const recibo = { emisor: 'Tienda Ana', recibiDe: 'Marcela Quishpe', monto: 80.5, concepto: 'Abono', fecha: '2026-06-02', firma: '', id: 'r1' };
	const anterior = JSON.stringify({ app: 'rendopak', data: { 'rendopak:recibos': [recibo] } });
	await p.setInputFiles('[data-prueba="archivo-respaldo"]', { name: 'viejo.json', mimeType: 'application/json', buffer: Buffer.from(anterior) });
	await aviso('Datos restaurados').waitFor();
	assert.deepEqual(await leerClave(p, 'rendopak:recibos'), [recibo]);
	for (const [clave, valor] of Object.entries(AGENDA)) assert.deepEqual(await leerClave(p, clave, null), valor, clave);
});
