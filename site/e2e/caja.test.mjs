// The cash book in Chromium: adding with Enter and with the button, the month's
// tiles and order, delete, the cleared month field, the PDF, the CSV and the spreadsheet read back,
// the periods with the months' chart and table, a CSV import with its preview,
// a refused write that keeps the form, long concepts and both looks.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { hoyLocal } from './documento.mjs';
import { infraccionesGraves } from './axe.mjs';

const CLAVE = 'rendopak:movimientos';
const MESES = ['Enero', 'Febrero', 'Marzo', 'Abril', 'Mayo', 'Junio', 'Julio', 'Agosto', 'Septiembre', 'Octubre', 'Noviembre', 'Diciembre'];
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

const mov = (tipo, fecha, concepto, monto, id) => ({ tipo, fecha, concepto, monto, id });
// Stored newest first: "c" was added last.
const MARZO = [
	mov('ingreso', '2026-03-02', 'Abono', 30.5, 'c'),
	mov('gasto', '2026-03-31', 'Insumos', 45.25, 'b'),
	mov('ingreso', '2026-04-01', 'Otro mes', 999, 'x'),
	mov('ingreso', '2026-03-02', 'Venta del día', 100, 'a')
];

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

const listo = () => p.waitForFunction(() => document.documentElement.dataset.listo === '1');
const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const guardados = () => leerClave(p, CLAVE);
const tiles = () => Promise.all(['ingresos', 'gastos', 'balance'].map((t) => p.locator(`[data-prueba="${t}"]`).innerText()));
const filas = () =>
	p
		.locator('[data-prueba="movimientos"] li')
		.evaluateAll((ls) => ls.map((l) => ['concepto', 'fecha', 'monto'].map((k) => l.querySelector(`[data-prueba="${k}"]`).textContent.trim())));
const pulsado = (nombre) => boton(nombre).getAttribute('aria-pressed');

/** Opens the page on `movimientos` (null: none stored) and picks `mes` unless it is null. */
async function abrirCaja({ movimientos = null, mes = '2026-03', ancho = 1280 } = {}) {
	await b.ir('/caja/', { ancho, claves: { [CLAVE]: movimientos } });
	if (mes !== null) await p.fill('#caja-mes', mes);
}

/** Waits until the form was cleared after an add (the write lands first). */
const esperarFormularioVacio = () => p.waitForFunction(() => document.querySelector('#caja-concepto').value === '');

async function descargar(nombreBoton, archivo) {
	const [d] = await Promise.all([p.waitForEvent('download'), boton(nombreBoton).click()]);
	const ruta = join(carpeta, archivo);
	await d.saveAs(ruta);
	return { nombre: d.suggestedFilename(), ruta };
}

test('empieza en hoy; Agregar solo con concepto, monto mayor que 0 y fecha; Enter en Concepto o Monto y el botón agregan, tipo y fecha quedan', async () => {
	await abrirCaja({ mes: null });
	const hoy = await hoyLocal(p);
	assert.equal(await p.inputValue('#caja-fecha'), hoy);
	assert.equal(await p.inputValue('#caja-mes'), hoy.slice(0, 7));
	assert.equal(await p.inputValue('#caja-monto'), '0');
	assert.equal(await pulsado('Ingreso'), 'true');
	const etiqueta = `${MESES[Number(hoy.slice(5, 7)) - 1]} ${Number(hoy.slice(0, 4))}`;
	assert.equal(await p.locator('[data-prueba="vacio"]').innerText(), `No hay movimientos en ${etiqueta}. Agrega el primero arriba.`);
	assert.deepEqual([await boton('PDF').isEnabled(), await boton('CSV').isEnabled()], [false, false]);

	await p.fill('#caja-concepto', 'Venta del día');
	for (const [monto, fecha, concepto, habilitado] of [
		['0', hoy, 'Venta del día', false],
		['-3', hoy, 'Venta del día', false],
		['', hoy, 'Venta del día', false],
		['100', '', 'Venta del día', false],
		['100', hoy, '   ', false],
		['100', '2026-03-02', 'Venta del día', true]
	]) {
		await p.fill('#caja-monto', monto);
		await p.fill('#caja-fecha', fecha);
		await p.fill('#caja-concepto', concepto);
		assert.equal(await boton('Agregar').isEnabled(), habilitado, `${monto} ${fecha} "${concepto}"`);
	}
	// Enter while not allowed adds nothing.
	await p.fill('#caja-monto', '0');
	await p.press('#caja-concepto', 'Enter');
	await p.fill('#caja-monto', '100');

	await p.press('#caja-concepto', 'Enter');
	await esperarFormularioVacio();
	assert.equal(await p.inputValue('#caja-monto'), '0');
	assert.equal(await p.inputValue('#caja-fecha'), '2026-03-02');
	assert.equal(await boton('Agregar').isEnabled(), false);

	await boton('Gasto').click();
	await p.fill('#caja-concepto', 'Insumos');
	await p.fill('#caja-monto', '45.25');
	await p.press('#caja-monto', 'Enter');
	await esperarFormularioVacio();
	assert.equal(await pulsado('Gasto'), 'true');
	assert.equal(await pulsado('Ingreso'), 'false');

	await boton('Ingreso').click();
	await p.fill('#caja-concepto', 'Abono');
	await p.fill('#caja-monto', '30.5');
	await boton('Agregar').click();
	await esperarFormularioVacio();

	const g = await guardados();
	assert.equal(g.length, 3);
	assert.deepEqual(Object.keys(g[0]), ['tipo', 'fecha', 'concepto', 'monto', 'id']);
	assert.deepEqual(
		g.map(({ id, ...r }) => r),
		[
			{ tipo: 'ingreso', fecha: '2026-03-02', concepto: 'Abono', monto: 30.5 },
			{ tipo: 'gasto', fecha: '2026-03-02', concepto: 'Insumos', monto: 45.25 },
			{ tipo: 'ingreso', fecha: '2026-03-02', concepto: 'Venta del día', monto: 100 }
		]
	);
	assert.ok(g.every((r) => UUID.test(r.id)) && new Set(g.map((r) => r.id)).size === 3);

	// The entries are in March; the page is still on this month until it is picked.
	await p.fill('#caja-mes', '2026-03');
	assert.deepEqual(await tiles(), ['$130,50', '$45,25', '$85,25']);
	// Same date: the one added last comes first.
	assert.deepEqual(await filas(), [
		['Abono', '2026-03-02', '+$30,50'],
		['Insumos', '2026-03-02', '-$45,25'],
		['Venta del día', '2026-03-02', '+$100,00']
	]);
});

test('el mes: otro mes no cuenta, el 31 antes que el 2; eliminar; el campo vacío muestra todo y el CSV se llama caja-.csv', async () => {
	await abrirCaja({ movimientos: MARZO });
	assert.deepEqual(await tiles(), ['$130,50', '$45,25', '$85,25']);
	assert.deepEqual(
		(await filas()).map((f) => f[0]),
		['Insumos', 'Abono', 'Venta del día']
	);

	await boton('Eliminar').nth(1).click();
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="movimientos"] li').length === 2);
	assert.deepEqual(
		(await guardados()).map((m) => m.id),
		['b', 'x', 'a']
	);
	assert.deepEqual(await tiles(), ['$100,00', '$45,25', '$54,75']);

	await p.fill('#caja-mes', '');
	assert.deepEqual(
		(await filas()).map((f) => f[0]),
		['Otro mes', 'Insumos', 'Venta del día']
	);
	assert.deepEqual(await tiles(), ['$1.099,00', '$45,25', '$1.053,75']);
	assert.equal((await descargar('CSV', 'todo.csv')).nombre, 'caja-.csv');

	// A negative balance is red.
	await boton('Eliminar').nth(0).click();
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="movimientos"] li').length === 2);
	await boton('Eliminar').nth(1).click();
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="movimientos"] li').length === 1);
	assert.deepEqual(await tiles(), ['$0,00', '$45,25', '$-45,25']);
	assert.match(await p.locator('[data-prueba="balance"]').getAttribute('class'), /text-error/);

	await boton('Eliminar').click();
	await p.locator('[data-prueba="vacio"]').waitFor();
	assert.equal(await p.locator('[data-prueba="vacio"]').innerText(), 'No hay movimientos en . Agrega el primero arriba.');
	assert.deepEqual(await guardados(), []);
	assert.deepEqual([await boton('PDF').isEnabled(), await boton('CSV').isEnabled()], [false, false]);
});

test('PDF del mes: nombre, periodo, filas y totales; sin aviso', async () => {
	await abrirCaja({ movimientos: MARZO });
	const { nombre, ruta } = await descargar('PDF', 'caja.pdf');
	assert.equal(nombre, 'caja-rendopak.pdf');
	const lineas = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' })
		.split('\n')
		.map((l) => l.trim().replace(/\s+/g, ' '))
		.filter(Boolean);
	for (const l of [
		'Periodo: Marzo 2026',
		'2026-03-31 Insumos $ 45.25',
		'2026-03-02 Abono $ 30.50',
		'2026-03-02 Venta del día $ 100.00',
		'Total ingresos $ 130.50',
		'Total gastos $ 45.25',
		'BALANCE $ 85.25'
	])
		assert.ok(lineas.includes(l), `${l}\n${lineas.join('\n')}`);
	assert.ok(!lineas.some((l) => l.includes('Otro mes')));
	assert.equal(await p.locator('[data-sonner-toast]').count(), 0);
});

test('CSV del mes, byte por byte: marca UTF-8, comillas dobladas, la coma dentro de su celda y la fórmula inerte', async () => {
	await abrirCaja({
		movimientos: [
			mov('ingreso', '2026-03-02', 'Dijo "hola", ya', 25, 'a'),
			mov('gasto', '2026-03-31', '=1+1', 12.5, 'b'),
			mov('gasto', '2026-02-28', 'Febrero', 3, 'c')
		]
	});
	const { nombre, ruta } = await descargar('CSV', 'caja.csv');
	assert.equal(nombre, 'caja-2026-03.csv');
	const esperado =
		'\uFEFF"Fecha","Tipo","Concepto","Monto"\n' + '"2026-03-31","gasto","\'=1+1","12.5"\n' + '"2026-03-02","ingreso","Dijo ""hola"", ya","25"';
	assert.deepEqual(await readFile(ruta), Buffer.from(esperado, 'utf8'));
	await p.getByText('CSV descargado').waitFor();
	assert.equal(await p.locator('[data-sonner-toast][data-type="success"]').count(), 1);

	// The same month as a spreadsheet, read back by openpyxl: a date, the amounts and their sums.
	const xlsx = await descargar('Descargar Excel', 'caja.xlsx');
	assert.equal(xlsx.nombre, 'caja-2026-03.xlsx');
	const leer = `import sys, openpyxl
h = openpyxl.load_workbook(sys.argv[1], data_only=True).active
print(h['A5'].value.date(), h['A5'].number_format, h['C6'].value, h['D6'].value, h['E5'].value, h['D8'].value, h['E8'].value, h['D9'].value)`;
	assert.equal(
		execFileSync('/usr/bin/python3', ['-c', leer, xlsx.ruta], { encoding: 'utf8' }).trim(),
		'2026-03-31 dd/mm/yyyy Dijo "hola", ya 25 12.5 25 12.5 12.5'
	);
});

test('una escritura rechazada deja el formulario lleno y muestra el error (también al eliminar); al volver a intentar se agrega', async () => {
	await abrirCaja({ movimientos: MARZO.slice(0, 1) });
	await boton('Gasto').click();
	await p.fill('#caja-concepto', 'Luz del local');
	await p.fill('#caja-monto', '18.4');
	await p.fill('#caja-fecha', '2026-03-05');
	await p.evaluate(() => {
		window.__poner = IDBObjectStore.prototype.put;
		IDBObjectStore.prototype.put = () => {
			throw new DOMException('lleno', 'QuotaExceededError');
		};
	});
	await p.press('#caja-monto', 'Enter');
	await p.getByText('No se pudo guardar').first().waitFor();
	assert.deepEqual(
		await Promise.all(['#caja-concepto', '#caja-monto', '#caja-fecha'].map((s) => p.inputValue(s))),
		['Luz del local', '18.4', '2026-03-05']
	);
	assert.equal(await pulsado('Gasto'), 'true');
	assert.equal(await boton('Agregar').isEnabled(), true);
	assert.equal((await filas()).length, 1);
	assert.deepEqual(await guardados(), MARZO.slice(0, 1));
	// A refused delete says so and the row stays.
	await boton('Eliminar').click();
	await p.getByText('No se pudo eliminar').first().waitFor();
	assert.equal((await filas()).length, 1);

	await p.evaluate(() => (IDBObjectStore.prototype.put = window.__poner));
	await boton('Agregar').click();
	await esperarFormularioVacio();
	assert.deepEqual(
		(await filas()).map((f) => f[0]),
		['Luz del local', 'Abono']
	);
	assert.equal((await guardados()).length, 2);
});

test('un concepto largo se corta con puntos suspensivos dentro de su fila; la página no se desborda', async () => {
	const largo = 'Compra'.repeat(60);
	for (const ancho of [1280, 700, 390]) {
		await abrirCaja({
			movimientos: [mov('gasto', '2026-03-02', largo, 123456789012.34, 'a'), mov('ingreso', '2026-03-03', 'Palabra '.repeat(40), 5, 'b')],
			ancho
		});
		const medidas = await p.evaluate(() => {
			const ul = document.querySelector('[data-prueba="movimientos"]');
			const conceptos = [...ul.querySelectorAll('[data-prueba="concepto"]')];
			const fuera = [...ul.querySelectorAll('li *')].filter((e) => e.getBoundingClientRect().right > ul.getBoundingClientRect().right + 0.5);
			return {
				fila: ul.scrollWidth <= ul.clientWidth,
				pagina: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
				fuera: fuera.length,
				cortados: conceptos.map((c) => c.scrollWidth > c.clientWidth && getComputedStyle(c).textOverflow === 'ellipsis'),
				unaLinea: conceptos.map((c) => c.getBoundingClientRect().height < 30)
			};
		});
		assert.deepEqual(medidas, { fila: true, pagina: true, fuera: 0, cortados: [true, true], unaLinea: [true, true] }, `${ancho}`);
		assert.equal(await p.locator('[data-prueba="concepto"]').nth(1).textContent(), largo);
	}
});

test('axe: sin infracciones graves, claro y oscuro, a 1280 y 700 de ancho', async () => {
	for (const tema of ['light', 'dark']) {
		for (const ancho of [1280, 700]) {
			await abrirCaja({ movimientos: MARZO, ancho });
			await p.evaluate((t) => localStorage.setItem('mode-watcher-mode', t), tema);
			await p.reload();
			await listo();
			await p.waitForFunction((t) => document.documentElement.classList.contains(t), tema);
			await p.fill('#caja-mes', '2026-03');
			await boton('Gasto').click();
			assert.deepEqual(await infraccionesGraves(p), [], `${tema} ${ancho}`);
		}
	}
	await p.evaluate(() => localStorage.setItem('mode-watcher-mode', 'light'));
});

test('periodos: mes anterior, trimestre, año con su gráfico y su tabla, y un rango que nombra el Excel', async () => {
	await p.clock.setFixedTime(new Date('2026-03-15T10:00:00-05:00'));
	await abrirCaja({
		mes: null,
		movimientos: [
			mov('ingreso', '2026-01-10', 'Enero', 1000, 'a'),
			mov('gasto', '2026-02-03', 'Febrero', 400, 'b'),
			mov('ingreso', '2026-03-02', 'Marzo', 30.5, 'c'),
			mov('gasto', '2026-03-05', 'Insumos', 45.25, 'd'),
			mov('ingreso', '2025-12-31', 'Diciembre', 9, 'e')
		]
	});
	const tabla = () =>
		p.locator('[data-prueba="tabla-meses"] tbody tr').evaluateAll((fs) => fs.map((f) => [...f.children].map((c) => c.textContent.trim()).join(' | ')));
	assert.equal(await pulsado('Este mes'), 'true');
	assert.deepEqual(await tiles(), ['$30,50', '$45,25', '$-14,75']);
	await boton('Mes anterior').click();
	assert.equal(await p.inputValue('#caja-mes'), '2026-02');
	assert.deepEqual(await tiles(), ['$0,00', '$400,00', '$-400,00']);
	assert.equal(await p.locator('[data-prueba="grafico"]').count(), 0);

	await boton('Trimestre').click();
	assert.equal(await pulsado('Trimestre'), 'true');
	assert.deepEqual(await tiles(), ['$1.030,50', '$445,25', '$585,25']);
	assert.deepEqual(await tabla(), [
		'Enero 2026 | $1.000,00 | $0,00 | $1.000,00',
		'Febrero 2026 | $0,00 | $400,00 | $-400,00',
		'Marzo 2026 | $30,50 | $45,25 | $-14,75'
	]);

	await boton('Año').click();
	assert.equal((await tabla()).length, 12);
	assert.equal(await p.locator('[data-prueba="grafico"] svg rect').count(), 24);
	assert.equal(await p.locator('[data-prueba="grafico"] svg').getAttribute('aria-label'), 'Ingresos, gastos y balance por mes: Año 2026');
	assert.deepEqual((await filas()).map((f) => f[0]), ['Insumos', 'Marzo', 'Febrero', 'Enero']);
	if (process.env.CAPTURAS) await p.screenshot({ path: `${process.env.CAPTURAS}/caja-anio.png`, fullPage: true });
	// The year's statement: the months' summary with the page's figures, then the entries.
	const texto = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', (await descargar('PDF', 'anio.pdf')).ruta, '-'], { encoding: 'utf8' })
		.split('\n')
		.map((l) => l.trim().replace(/\s+/g, ' '));
	for (const l of ['Periodo: Año 2026', 'Enero 2026 $ 1000.00 $ 0.00 $ 1000.00', 'Marzo 2026 $ 30.50 $ 45.25 $ -14.75', 'BALANCE $ 585.25'])
		assert.ok(texto.includes(l), `${l}\n${texto.join('\n')}`);

	await boton('Rango').click();
	await p.fill('#caja-desde', '2025-12-01');
	await p.fill('#caja-hasta', '2026-01-31');
	assert.deepEqual(await tiles(), ['$1.009,00', '$0,00', '$1.009,00']);
	assert.equal((await descargar('Descargar Excel', 'rango.xlsx')).nombre, 'caja-2025-12-01-a-2026-01-31.xlsx');
});

test('importar un CSV: vista previa con el motivo de cada línea mala, los repetidos fuera salvo que se pidan, nada guardado hasta confirmar', async () => {
	await abrirCaja({ movimientos: [mov('ingreso', '2026-03-02', 'Caja', 5, 'x')] });
	const csv = 'Fecha;Tipo;Concepto;Monto\n05/03/2026;Ingreso;Venta;1.234,50\n2026-02-30;gasto;Luz;3\n2026-03-02;ingreso;Caja;5,00\n';
	await p.locator('[data-prueba="importar"]').setInputFiles({ name: 'hoja.csv', mimeType: 'text/csv', buffer: Buffer.from(csv, 'utf8') });
	await p.locator('[data-prueba="vista-importacion"]').waitFor();
	assert.deepEqual(await p.locator('[data-prueba="motivo"]').allInnerTexts(), [
		'La fecha «2026-02-30» no es una fecha válida (AAAA-MM-DD o DD/MM/AAAA).'
	]);
	assert.equal(await p.locator('[data-prueba="repetido"]').count(), 1);
	assert.equal((await guardados()).length, 1);
	await boton('Importar 1').click();
	await p.locator('[data-prueba="vista-importacion"]').waitFor({ state: 'detached' });
	const g = await guardados();
	assert.deepEqual(
		g.map((m) => [m.fecha, m.tipo, m.concepto, m.monto]),
		[['2026-03-05', 'ingreso', 'Venta', 1234.5], ['2026-03-02', 'ingreso', 'Caja', 5]]
	);
	assert.match(g[0].id, UUID);
});
