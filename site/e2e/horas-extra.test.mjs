// The overtime calculator in Chromium: the live result, when the actions show,
// the PDF read back, saving with one document id, clearing, odd input and the tour.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';

const CLAVE = 'rendopak:horas';
const RESULTADO = '[data-guia="resultado"]';
const SIN_HORAS = 'Ingresa las horas para ver el cálculo.';
const CAMPOS = ['#he-sueldo', '#he-diurnas', '#he-nocturnas', '#he-extraordinarias'];

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

beforeEach(() => b.ir('/horas-extra/', { claves: { [CLAVE]: null } }));

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const registros = () => leerClave(p, CLAVE);
const enResultado = (prueba) => p.locator(`${RESULTADO} [data-prueba="${prueba}"]`).innerText();
/** The result's lines as "concepto (horas) = monto". */
const lineas = () =>
	p.locator(`${RESULTADO} [data-prueba="lineas"] > div`).evaluateAll((filas) =>
		filas.map((f) => `${f.querySelector('dt').textContent.replace(/\s+/g, ' ').trim()} = ${f.querySelector('dd').textContent.trim()}`)
	);
const avisos = (titulo, n) =>
	p.waitForFunction(
		([t, n]) => [...document.querySelectorAll('[data-sonner-toast]')].filter((e) => e.textContent.includes(t)).length === n,
		[titulo, n]
	);

async function llenar(sueldo, diurnas, nocturnas, extraordinarias) {
	for (const [campo, valor] of [
		['#he-sueldo', sueldo],
		['#he-diurnas', diurnas],
		['#he-nocturnas', nocturnas],
		['#he-extraordinarias', extraordinarias]
	])
		await p.fill(campo, valor);
}

test('482 con 10, 4 y 8 horas: líneas, total y botones en vivo', async () => {
	await p.getByText(SIN_HORAS).waitFor();
	assert.equal(await enResultado('valor-hora'), '$0,00');
	assert.equal(await enResultado('total'), '$0,00');
	assert.equal(await boton('Descargar PDF').count(), 0);

	await boton('SBU 2026 $482').click();
	assert.equal(await p.inputValue('#he-sueldo'), '482');
	assert.equal(await enResultado('valor-hora'), '$2,01');
	await llenar('482', '10', '4', '8');
	assert.deepEqual(await lineas(), [
		'Suplementarias diurnas (06:00–24:00) (10h, +50%) = $30,13',
		'Suplementarias nocturnas (24:00–06:00) (4h, +100%) = $16,07',
		'Extraordinarias (fines de semana/feriados) (8h, +100%) = $32,13'
	]);
	assert.equal(await enResultado('total'), '$78,33');
	assert.equal(await p.getByText(SIN_HORAS).count(), 0);
	for (const n of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar', 'Limpiar']) assert.equal(await boton(n).isEnabled(), true, n);
	assert.ok((await p.locator(RESULTADO).innerText()).includes('Cálculo referencial. Verifica con tu rol de pagos.'));
});

test('qué líneas y qué botones se ven según sueldo y horas', async () => {
	const casos = [
		// sueldo, diurnas, nocturnas, extraordinarias, líneas, total, con botones
		['482', '1', '0', '0', ['Suplementarias diurnas (06:00–24:00) (1h, +50%) = $3,01'], '$3,01', true],
		['482', '2.5', '', '-3', ['Suplementarias diurnas (06:00–24:00) (2.5h, +50%) = $7,53'], '$7,53', true],
		['482', '0', '0', '0', [], '$0,00', false],
		['482', '-1', 'abc', '', [], '$0,00', false],
		['0', '10', '0', '0', ['Suplementarias diurnas (06:00–24:00) (10h, +50%) = $0,00'], '$0,00', false],
		['', '0', '0', '2', ['Extraordinarias (fines de semana/feriados) (2h, +100%) = $0,00'], '$0,00', false]
	];
	for (const [sueldo, d, n, e, esperadas, total, botones] of casos) {
		const caso = [sueldo, d, n, e].join('/');
		await llenar(sueldo, d, n, e);
		assert.deepEqual(await lineas(), esperadas, caso);
		assert.equal(await enResultado('total'), total, caso);
		assert.equal(await p.getByText(SIN_HORAS).count(), esperadas.length === 0 ? 1 : 0, caso);
		assert.equal(await boton('Guardar').count(), botones ? 1 : 0, caso);
		assert.equal(await boton('Limpiar').count(), botones ? 1 : 0, caso);
	}
});

test('el PDF trae el cálculo; guardar dos veces deja uno; "Limpiar" pone todo en 0 y empieza otro', async () => {
	await llenar('482', '10', '4', '8');
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'horas-extra-rendopak.pdf');
	const ruta = join(carpeta, 'horas.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	assert.match(texto, /Sueldo: \$ 482\.00\. +Valor hora: \$ 2\.01/);
	for (const t of [
		'Suplementarias diurnas (06:00–24:00) (10h, +50%)',
		'$ 30.13',
		'Extraordinarias (fines de semana/feriados) (8h, +100%)',
		'Total a pagar',
		'$ 78.33',
		'Leer el Código del Trabajo'
	])
		assert.ok(texto.includes(t), t);

	await boton('Guardar').click();
	await avisos('Cálculo guardado', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await boton('Guardar').click();
	await avisos('Cálculo guardado', 2);
	const uno = await registros();
	assert.equal(uno.length, 1, 'el PDF y los dos guardados son un registro');
	assert.deepEqual(uno[0], { sueldo: 482, suplementariasDiurnas: 10, suplementariasNocturnas: 4, extraordinarias: 8, id: uno[0].id });

	await boton('Limpiar').click();
	await p.getByText(SIN_HORAS).waitFor();
	assert.deepEqual(await Promise.all(CAMPOS.map((c) => p.inputValue(c))), ['0', '0', '0', '0']);
	assert.equal(await boton('Guardar').count(), 0);
	await llenar('600', '0', '3', '0');
	await boton('Guardar').click();
	await avisos('Cálculo guardado', 3);
	const dos = await registros();
	assert.equal(dos.length, 2);
	assert.deepEqual([dos[0].sueldo, dos[0].suplementariasNocturnas, dos[1].sueldo], [600, 3, 482]);
	assert.notEqual(dos[0].id, dos[1].id);
});

test('entradas absurdas no muestran exponentes, NaN ni Infinity', async () => {
	for (const v of ['1e21', '99999999999999999999999', '-482', 'abc', '1e308', '']) {
		await llenar(v, v, '1', v);
		const texto = await p.locator('main').innerText();
		assert.doesNotMatch(texto, /NaN|Infinity|undefined|\de[+-]?\d/i, v);
	}
});

test('la guía tiene los cuatro pasos con sus textos', async () => {
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo calcular las horas extra. Puedes salir cuando quieras.', null],
		['Sueldo', 'Escribe el sueldo mensual. El valor de tu hora es el sueldo dividido para 240.', 'sueldo'],
		[
			'Horas',
			'Llena las horas según el tipo: suplementarias diurnas (+50%), nocturnas (+100%) o de fin de semana o feriado (+100%).',
			'horas'
		],
		['Resultado', 'Se calcula en vivo. Abajo puedes descargar el PDF, compartir o guardar.', 'resultado']
	]);
});
