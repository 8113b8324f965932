// The payroll statement in Chromium: the live preview, the issuer's name, the
// PDF read back, saving with one document id, clearing, odd input and the tour.
import { test, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';

const CLAVE = 'rendopak:nominas';
const VISTA = '[data-guia="preview"]';
const MESES = ['Enero', 'Febrero', 'Marzo', 'Abril', 'Mayo', 'Junio', 'Julio', 'Agosto', 'Septiembre', 'Octubre', 'Noviembre', 'Diciembre'];
const FALTA = 'Pon el nombre del empleado y un sueldo mayor a cero.';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

// Opens the page on an empty list, with `emisor` as the stored issuer (null: none).
const abrirNomina = (emisor = null) => b.ir('/nomina/', { claves: { [CLAVE]: null, 'rendopak:emisor': emisor } });

beforeEach(() => abrirNomina());

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const registros = () => leerClave(p, CLAVE);
// Waits until `n` toasts titled `titulo` are shown (each one follows a finished save).
const avisos = (titulo, n) =>
	p.waitForFunction(
		([t, n]) => [...document.querySelectorAll('[data-sonner-toast]')].filter((e) => e.textContent.includes(t)).length === n,
		[titulo, n]
	);
// The saved list once it holds `n` records (a save answers after the click does).
async function esperarRegistros(n) {
	for (let i = 0; i < 50; i++) {
		const r = await registros();
		if (r.length === n) return r;
		await p.waitForTimeout(100);
	}
	return registros();
}
const vista = () => p.locator(VISTA).innerText();
const neto = () => p.locator(`${VISTA} [data-prueba="neto"]`).innerText();

/** The preview's lines of one block as "concepto = monto". */
const lineas = (bloque) =>
	p.locator(`${VISTA} [data-prueba="${bloque}"] dl > div`).evaluateAll((filas) =>
		filas.map((f) => `${f.querySelector('dt').textContent.trim()} = ${f.querySelector('dd').textContent.trim()}`)
	);

async function llenar(empleado = 'Ana Pérez', sueldo = '482') {
	await p.fill('#nom-empleado', empleado);
	await p.fill('#nom-sueldo', sueldo);
}

test('vacío: rol en cero, décimo cuarto del SBU, botones apagados con la pista', async () => {
	const ahora = new Date();
	assert.equal(await p.inputValue('#nom-periodo'), `${MESES[ahora.getMonth()]} ${ahora.getFullYear()}`);
	assert.equal(await p.inputValue('#nom-empresa'), '');
	assert.deepEqual(await lineas('ingresos'), ['Sueldo = $ 0.00', 'Total = $ 0.00']);
	assert.deepEqual(await lineas('deducciones'), ['Aporte IESS (9.45%) = $ 0.00', 'Total = $ 0.00']);
	assert.equal(await neto(), '$ 0.00');
	assert.deepEqual(await lineas('provisiones'), [
		'Décimo tercero = $ 0.00',
		'Décimo cuarto = $ 40.17',
		'Aporte patronal IESS (11.15%) = $ 0.00',
		'Vacaciones = $ 0.00'
	]);
	const texto = await vista();
	for (const t of ['ROL DE PAGOS', 'Documento no tributario', '—', 'Rol referencial. Documento no tributario.']) assert.ok(texto.includes(t), t);
	for (const n of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) assert.equal(await boton(n).isDisabled(), true, n);
	assert.equal(await boton('Limpiar').isDisabled(), false);
	await p.getByText(FALTA).waitFor();

	// A name alone, or a salary alone, is not enough.
	await p.fill('#nom-empleado', 'Ana Pérez');
	assert.equal(await boton('Guardar').isDisabled(), true);
	await p.fill('#nom-empleado', '');
	await p.fill('#nom-sueldo', '482');
	assert.equal(await boton('Guardar').isDisabled(), true);
});

test('482: aporte, neto y provisiones en vivo; el interruptor suma fondos de reserva', async () => {
	await p.fill('#nom-empleado', 'Ana Pérez');
	await boton('SBU 2026 $482').click();
	assert.equal(await p.inputValue('#nom-sueldo'), '482');
	await p.fill('#nom-cargo', 'Cajera');
	assert.equal(await boton('Guardar').isDisabled(), false);
	assert.equal(await p.getByText(FALTA).count(), 0);
	assert.deepEqual(await lineas('deducciones'), ['Aporte IESS (9.45%) = $ 45.55', 'Total = $ 45.55']);
	assert.equal(await neto(), '$ 436.45');
	assert.ok((await vista()).includes('Ana Pérez, Cajera'));
	assert.deepEqual(await lineas('provisiones'), [
		'Décimo tercero = $ 40.17',
		'Décimo cuarto = $ 40.17',
		'Aporte patronal IESS (11.15%) = $ 53.74',
		'Vacaciones = $ 20.08'
	]);
	await p.getByRole('switch', { name: 'Recibe fondos de reserva (más de 1 año)' }).click();
	assert.deepEqual(await lineas('provisiones'), [
		'Décimo tercero = $ 40.17',
		'Décimo cuarto = $ 40.17',
		'Fondos de reserva (8.33%) = $ 40.15',
		'Aporte patronal IESS (11.15%) = $ 53.74',
		'Vacaciones = $ 20.08'
	]);
	assert.equal(await neto(), '$ 436.45', 'las provisiones no tocan el neto');
});

test('líneas opcionales: el 0 no se lista, un negativo sí y un neto negativo lleva su signo', async () => {
	await llenar();
	await p.fill('#nom-horas-extra', '0');
	await p.fill('#nom-otros-ingresos', '-10');
	await p.fill('#nom-anticipos', '500');
	assert.deepEqual(await lineas('ingresos'), ['Sueldo = $ 482.00', 'Otros ingresos = $ -10.00', 'Total = $ 472.00']);
	assert.deepEqual(await lineas('deducciones'), ['Aporte IESS (9.45%) = $ 44.60', 'Anticipos = $ 500.00', 'Total = $ 544.60']);
	assert.equal(await neto(), '$ -72.60');
});

test('el nombre del negocio guardado llena la empresa', async () => {
	await abrirNomina({ nombre: 'Tienda Don Lucho', ruc: '', direccion: '', telefono: '', email: '', logo: '' });
	assert.equal(await p.inputValue('#nom-empresa'), 'Tienda Don Lucho');
	assert.ok((await vista()).includes('Tienda Don Lucho'));
});

test('el PDF trae el rol; guardar dos veces deja uno; "Limpiar" conserva empresa y periodo y empieza otro', async () => {
	await p.fill('#nom-empresa', 'Tienda Don Lucho');
	await p.fill('#nom-periodo', 'Julio 2026');
	await llenar();
	await p.fill('#nom-cargo', 'Cajera');
	await p.fill('#nom-anticipos', '50');
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'rol-de-pagos-rendopak.pdf');
	const ruta = join(carpeta, 'rol.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	for (const t of [
		'Periodo: Julio 2026',
		'Tienda Don Lucho',
		'Empleado: Ana Pérez (Cajera)',
		'INGRESOS',
		'DEDUCCIONES',
		'Aporte IESS (9.45%)',
		'$ 45.55',
		'Anticipos',
		'NETO A RECIBIR',
		'$ 386.45',
		'Provisiones / costo del empleador (informativo)',
		'Décimo cuarto'
	])
		assert.ok(texto.includes(t), t);
	assert.equal((await esperarRegistros(1)).length, 1, 'el PDF también guarda');

	await boton('Guardar').click();
	await p.getByText('Rol guardado').first().waitFor();
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await boton('Guardar').click();
	await avisos('Rol guardado', 2);
	const uno = await registros();
	assert.equal(uno.length, 1);
	assert.deepEqual(Object.keys(uno[0]).sort(), [
		'anticipos', 'cargo', 'empleado', 'empresa', 'fondosReserva', 'horasExtra', 'id', 'otrosDescuentos', 'otrosIngresos', 'periodo', 'sueldo', 'tasas'
	]);
	assert.equal(uno[0].sueldo, 482);
	assert.equal(uno[0].tasas.sbu, 482);

	await boton('Limpiar').click();
	assert.deepEqual(
		await Promise.all(['#nom-empresa', '#nom-periodo', '#nom-empleado', '#nom-cargo', '#nom-sueldo', '#nom-anticipos'].map((s) => p.inputValue(s))),
		['Tienda Don Lucho', 'Julio 2026', '', '', '0', '0']
	);
	await p.getByText(FALTA).waitFor();
	await llenar('Luis Mora', '600');
	await boton('Guardar').click();
	await avisos('Rol guardado', 3);
	const dos = await registros();
	assert.equal(dos.length, 2);
	assert.deepEqual([dos[0].empleado, dos[0].empresa, dos[0].periodo, dos[1].empleado], ['Luis Mora', 'Tienda Don Lucho', 'Julio 2026', 'Ana Pérez']);
	assert.notEqual(dos[0].id, dos[1].id);
});

test('entradas absurdas no muestran exponentes, NaN ni Infinity', async () => {
	await p.fill('#nom-empleado', 'Ana');
	for (const sueldo of ['1e21', '99999999999999999999999', '-482', 'abc', '1e308', '']) {
		await p.fill('#nom-sueldo', sueldo);
		await p.fill('#nom-anticipos', sueldo);
		const texto = await p.locator('main').innerText();
		assert.doesNotMatch(texto, /NaN|Infinity|undefined|\de[+-]?\d/i, sueldo);
	}
});

test('la guía tiene los cinco pasos con sus textos', async () => {
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar el rol de pagos. Puedes salir cuando quieras.', null],
		['Empleado', 'Empresa, periodo, nombre y cargo del empleado.', 'empleado'],
		['Ingresos y descuentos', 'Sueldo, horas extra, anticipos y demás. El IESS y los décimos se calculan solos.', 'montos'],
		['Listo', 'Descarga el PDF, compártelo o guárdalo en tu equipo.', 'acciones'],
		['Vista previa', 'El rol calculado en vivo, igual al PDF final.', 'preview']
	]);
});
