// The severance calculator in Chromium: live result, wrong dates, the three PDF
// modes, saving with one document id, clearing, untrusted input and the tour texts.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';

const CLAVE = 'rendopak:liquidaciones';
const RESULTADO = '[data-guia="resultado"]';

// No automatic tour over the form, and a web view that cannot share files; the full browser,
// whose viewer shows the PDF that "Imprimir" opens in a window.
const b = await paginaDeArchivo({ compartir: false, completo: true });
const { pagina: p, carpeta } = b;

beforeEach(() => b.ir('/liquidacion/', { claves: { [CLAVE]: null } }));

async function llenar(sueldo = '482', ingreso = '2020-01-01', salida = '2025-01-01') {
	await p.fill('#liq-sueldo', sueldo);
	await p.fill('#liq-ingreso', ingreso);
	await p.fill('#liq-salida', salida);
}

const total = () => p.locator(`${RESULTADO} [data-prueba="total"]`);
const registros = () => leerClave(p, CLAVE);
const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });

test('el caso de 482 se calcula en vivo; fechas al revés ocultan el resultado', async () => {
	await assert.doesNotReject(
		p.getByText('Completa sueldo y fechas para ver el cálculo.').waitFor(),
		'sin datos se ve la tarjeta vacía'
	);
	assert.equal(await boton('Descargar PDF').count(), 0);
	await llenar();
	assert.equal(await total().innerText(), '$5.421,73');
	assert.match(await p.locator(`${RESULTADO} h2`).innerText(), /^Liquidación referencial\s+\(5a 0m 0d\)$/);
	const texto = await p.locator(RESULTADO).innerText();
	// One twelfth per month of the period: one month of thirteenth, five of fourteenth; 48 months of reserve fund.
	for (const linea of ['Décimo tercero proporcional\n$40,17', 'Décimo cuarto proporcional\n$200,83', 'Fondos de reserva\n$1.927,23', 'Bonificación por desahucio (Art. 185)\n$602,50'])
		assert.ok(texto.includes(linea), linea);

	for (const salida of ['2019-12-31', '2020-01-01']) {
		await p.fill('#liq-salida', salida);
		await p.getByText('Debe ser posterior al ingreso').waitFor();
		assert.equal(await total().count(), 0);
		assert.equal(await boton('Descargar PDF').count(), 0);
		assert.equal(await p.getByText('Por qué este cálculo').count(), 0);
	}
	await p.fill('#liq-salida', '2025-01-01');
	assert.equal(await p.getByText('Debe ser posterior al ingreso').count(), 0);
	assert.equal(await total().innerText(), '$5.421,73');
});

test('el botón SBU llena el sueldo y los interruptores cambian los rubros', async () => {
	await boton('SBU 2026 $482').click();
	assert.equal(await p.inputValue('#liq-sueldo'), '482');
	await p.fill('#liq-ingreso', '2020-01-01');
	await p.fill('#liq-salida', '2025-01-01');
	assert.equal(await total().innerText(), '$5.421,73');
	await p.getByRole('switch', { name: 'Despido en período de prueba (primeros 90 días)' }).click();
	assert.equal(await total().innerText(), '$2.409,23');
	assert.ok((await p.locator(RESULTADO).innerText()).includes('Período de prueba (primeros 90 días, Art. 15)'));
	await p.getByRole('switch', { name: 'Despido en período de prueba (primeros 90 días)' }).click();
	await p.locator('#liq-motivo').click();
	await p.getByRole('option', { name: 'Mutuo acuerdo' }).click();
	assert.ok((await p.locator(RESULTADO).innerText()).includes('Mutuo acuerdo: solo bonificación del Art. 185'));
	assert.equal(await total().innerText(), '$3.011,73');
});

test('la Costa cuenta el décimo cuarto desde el 1 de marzo; un período entero paga un SBU; un año justo no da fondos', async () => {
	const linea = async (concepto) => {
		const texto = await p.locator(RESULTADO).innerText();
		return texto.split('\n').find((l, i, ls) => ls[i - 1] === concepto) ?? null;
	};
	await llenar('482', '2020-01-01', '2025-03-20');
	await p.locator('#liq-region').click();
	await p.getByRole('option', { name: 'Costa / Galápagos' }).click();
	// 19 days of the period that began on 1 March.
	assert.equal(await linea('Décimo cuarto proporcional'), '$25,44');

	await p.locator('#liq-region').click();
	await p.getByRole('option', { name: 'Sierra / Oriente' }).click();
	await llenar('600', '2024-01-01', '2025-07-31');
	assert.equal(await linea('Décimo cuarto proporcional'), '$482,00');

	await llenar('1000', '2024-11-30', '2025-11-30');
	assert.equal(await linea('Décimo tercero proporcional'), '$997,22');
	assert.equal(await linea('Fondos de reserva'), null);
});

test('"Descargar PDF" baja el archivo y guarda; "Guardar" dos veces deja un registro; "Limpiar" empieza otro', async () => {
	await llenar();
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'liquidacion-rendopak.pdf');
	const ruta = join(carpeta, 'descarga.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	for (const t of ['Liquidación referencial', 'Motivo: Despido intempestivo.', 'Décimo tercero proporcional', '$ 40.17', '$ 200.83', 'Fondos de reserva', '$ 1927.23', 'Total referencial', '$ 5421.73', 'Cifras legales 2026', 'Leer el Código del Trabajo'])
		assert.ok(texto.includes(t), t);
	assert.equal((await registros()).length, 1);

	await boton('Guardar').click();
	await p.getByText('Liquidación guardada').first().waitFor();
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await boton('Guardar').click();
	const uno = await registros();
	assert.equal(uno.length, 1);
	assert.deepEqual(Object.keys(uno[0]).sort(), ['decimosMensualizados', 'diasVacacionesGozados', 'fechaIngreso', 'fechaSalida', 'fondosMensualizados', 'id', 'motivo', 'periodoPrueba', 'proteccion', 'region', 'sueldo', 'tasas']);
	assert.equal(uno[0].sueldo, 482);

	await boton('Limpiar').click();
	await p.getByText('Completa sueldo y fechas para ver el cálculo.').waitFor();
	assert.deepEqual([await p.inputValue('#liq-sueldo'), await p.inputValue('#liq-ingreso'), await p.inputValue('#liq-salida')], ['0', '', '']);
	await llenar('600', '2024-01-01', '2025-07-31');
	await boton('Guardar').click();
	const dos = await registros();
	assert.equal(dos.length, 2);
	assert.equal(dos[0].sueldo, 600);
	assert.notEqual(dos[0].id, dos[1].id);
});

test('un guardado rechazado muestra el aviso de error y no el de éxito', async () => {
	await llenar();
	await p.evaluate(() => {
		IDBObjectStore.prototype.put = () => {
			throw new DOMException('lleno', 'QuotaExceededError');
		};
	});
	await boton('Guardar').click();
	await p.getByText('No se pudo guardar').first().waitFor();
	assert.equal(await p.getByText('Liquidación guardada').count(), 0);
	assert.equal((await registros()).length, 0);
});

test('"Imprimir" abre una sola ventana con el PDF y no descarga nada', async () => {
	await llenar();
	let descargas = 0;
	const contar = () => descargas++;
	p.on('download', contar);
	const ventanas = [];
	const nueva = (v) => ventanas.push(v);
	b.contexto.on('page', nueva);
	try {
		const [ventana] = await Promise.all([b.contexto.waitForEvent('page'), boton('Imprimir').click()]);
		await ventana.waitForLoadState('domcontentloaded').catch(() => {});
		assert.match(ventana.url(), /^blob:/);
		await p.waitForTimeout(1000);
		assert.equal(ventanas.length, 1);
		assert.equal(descargas, 0);
		assert.equal((await registros()).length, 1, 'imprimir también guarda');
		await ventana.close();
	} finally {
		p.off('download', contar);
		b.contexto.off('page', nueva);
	}
});

test('"Compartir" sin hoja para compartir descarga el mismo archivo', async () => {
	await llenar();
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Compartir').click()]);
	assert.equal(descarga.suggestedFilename(), 'liquidacion-rendopak.pdf');
	assert.equal((await registros()).length, 1);
});

test('entradas absurdas no muestran NaN ni Infinity ni rompen la página', async () => {
	const casos = [
		['99999999999999999999', '2020-01-01', '2025-01-01', 'El sueldo es demasiado alto para calcular.'],
		['1e308', '2020-01-01', '2025-01-01', 'Completa sueldo y fechas para ver el cálculo.'],
		['-482', '2020-01-01', '2025-01-01', 'Completa sueldo y fechas para ver el cálculo.'],
		['abc', '2020-01-01', '2025-01-01', 'Completa sueldo y fechas para ver el cálculo.'],
		['482', '0001-01-01', '2025-01-01', 'Total referencial']
	];
	for (const [sueldo, ingreso, salida, esperado] of casos) {
		await llenar(sueldo, ingreso, salida);
		await p.locator(RESULTADO).getByText(esperado).first().waitFor();
		const texto = await p.locator('main').innerText();
		assert.doesNotMatch(texto, /NaN|Infinity|undefined/, sueldo);
	}
	await p.fill('#liq-vacaciones', '-100000');
	assert.doesNotMatch(await p.locator('main').innerText(), /NaN|Infinity/);
});

test('la guía tiene los seis pasos con sus textos', async () => {
	await boton('Guía').click();
	const pasos = [
		['Guía rápida', 'Te muestro cómo va cada parte de la calculadora. Puedes salir cuando quieras.'],
		['Sueldo mensual', 'Escribe el sueldo. El botón SBU usa el básico unificado del año.'],
		['Motivo de salida', 'Despido, renuncia, desahucio o mutuo acuerdo. Cambia los rubros del cálculo.'],
		['Fechas', 'Ingreso y salida. Con esto se calcula el tiempo trabajado.'],
		['Detalles de tu caso', 'Marca lo que aplique: décimos o fondos mensualizados y período de prueba.'],
		['Resultado en vivo', 'Se calcula solo mientras llenas. Abajo puedes descargar el PDF, compartir o guardar.']
	];
	for (const [i, [titulo, texto]] of pasos.entries()) {
		const burbuja = p.locator('.driver-popover');
		await p.waitForFunction((n) => document.querySelector('.driver-popover-progress-text')?.textContent?.trim() === n, `${i + 1} de 6`);
		assert.equal((await burbuja.locator('.driver-popover-title').innerText()).trim(), titulo);
		assert.equal((await burbuja.locator('.driver-popover-description').innerText()).trim(), texto);
		await burbuja.locator('.driver-popover-next-btn').click();
	}
	await p.locator('.driver-popover').waitFor({ state: 'detached' });
});
