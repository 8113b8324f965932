// The settlement record in Chromium: amounts equal to the severance engine's
// with no protection, the employer from the issuer profile, the PDF read back,
// saving with one document id, clearing, the signature pads, contrast and the tour.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { crearMotorNode } from '../../engine/wasm/motor-node.mjs';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';
import { cargarAxe, infraccionesGraves } from './axe.mjs';

const CLAVE = 'rendopak:finiquitos';
const VISTA = '[data-guia="preview"]';
const FALTA = 'Pon el trabajador, el sueldo y las dos fechas.';
const PNG = 'data:image/png;base64,';

const motor = await crearMotorNode();
const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

/** The engine in Node, as the page calls it. */
function llamar(nombre, ...args) {
	const r = JSON.parse(motor.llamarJson(nombre, JSON.stringify(args)));
	if ('error' in r) throw new Error(r.error);
	return r.ok;
}

const listo = () => p.waitForFunction(() => document.documentElement.dataset.listo === '1');

// Opens the page on an empty list, with `emisor` as the stored issuer (null: none).
const abrirActa = (emisor = null, ancho = 1280) => b.ir('/finiquito/', { ancho, claves: { [CLAVE]: null, 'rendopak:emisor': emisor } });

beforeEach(() => abrirActa());

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const registros = () => leerClave(p, CLAVE);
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

/** The preview's money rows as "concepto = monto", the total last. */
const filas = () =>
	p.locator(`${VISTA} dl > div`).evaluateAll((fs) =>
		fs.map((f) => `${f.querySelector('dt').textContent.trim()} = ${f.querySelector('dd').textContent.trim()}`)
	);

async function llenar({ trabajador = 'Ana Pérez', sueldo = '482', ingreso = '2020-01-01', salida = '2025-01-01' } = {}) {
	await p.fill('#fin-trabajador', trabajador);
	await p.fill('#fin-sueldo', sueldo);
	await p.fill('#fin-ingreso', ingreso);
	await p.fill('#fin-salida', salida);
}

async function elegir(selector, opcion) {
	await p.locator(selector).click();
	await p.getByRole('option', { name: opcion, exact: true }).click();
}

// A stroke across the pad, from and to fractions of its displayed width (at mid height).
async function trazar(id, desde = 0.2, hasta = 0.8) {
	const lienzo = p.locator(`#${id}`);
	await lienzo.scrollIntoViewIfNeeded();
	const r = await lienzo.boundingBox();
	const y = r.y + r.height / 2;
	await p.mouse.move(r.x + r.width * desde, y);
	await p.mouse.down();
	for (let i = 1; i <= 10; i++) await p.mouse.move(r.x + r.width * (desde + ((hasta - desde) * i) / 10), y + (i % 2 ? 8 : -8));
	await p.mouse.up();
}

// Canvas columns (0–319) holding ink, in rows [desde, hasta): of the pad itself, or of
// an image drawn on a fresh canvas.
function columnasConTinta(fuente, desde = 0, hasta = 120) {
	return p.evaluate(
		async ([f, desde, hasta]) => {
			let lienzo = f.startsWith('data:') ? null : document.querySelector(f);
			if (!lienzo) {
				const img = new Image();
				img.src = f;
				await img.decode();
				lienzo = document.createElement('canvas');
				lienzo.width = 320;
				lienzo.height = 120;
				lienzo.getContext('2d').drawImage(img, 0, 0);
			}
			const d = lienzo.getContext('2d').getImageData(0, desde, 320, hasta - desde).data;
			const cols = new Set();
			for (let i = 3; i < d.length; i += 4) if (d[i] > 0) cols.add(((i - 3) / 4) % 320);
			return [...cols].sort((a, b) => a - b);
		},
		[fuente, desde, hasta]
	);
}

// PNG colour type of a data URL (3: palette, as the compacted signatures are).
const tipoColor = (url) => Buffer.from(url.slice(PNG.length), 'base64')[25];

test('los montos son los de la liquidación con protección "Ninguna", en vivo', async () => {
	// Nothing computable yet: no lines and a zero total, the hint and disabled exports.
	assert.deepEqual(await filas(), ['Total a recibir = $0,00']);
	assert.equal(
		await p.locator('meta[name="description"]').getAttribute('content'),
		'Genera el acta de finiquito laboral en PDF (referencial) con el cálculo de haberes y firmas. Gratis y offline.'
	);
	await p.locator('#fin-motivo').click();
	assert.deepEqual(await p.getByRole('option').allInnerTexts(), ['Despido intempestivo', 'Desahucio', 'Renuncia voluntaria', 'Mutuo acuerdo']);
	await p.keyboard.press('Escape');
	assert.match(await p.locator(`${VISTA} [data-prueba="periodo"]`).innerText(), /^Periodo: — a — \(0a 0m 0d\)\. Motivo: despido intempestivo\.$/);
	await p.getByText(FALTA).waitFor();
	assert.equal(await boton('Descargar PDF').isDisabled(), true);

	const casos = [
		[{ sueldo: '482', ingreso: '2020-01-01', salida: '2025-01-01' }, null, []],
		[{ sueldo: '750.5', ingreso: '2023-03-15', salida: '2025-08-20' }, ['Renuncia voluntaria', 'renuncia'], ['decimosMensualizados']],
		[{ sueldo: '1200', ingreso: '2019-06-01', salida: '2024-11-30' }, ['Mutuo acuerdo', 'mutuo_acuerdo'], ['fondosMensualizados']]
	];
	for (const [datos, motivo, interruptores] of casos) {
		await abrirActa();
		await llenar(datos);
		if (motivo) await elegir('#fin-motivo', motivo[0]);
		for (const s of interruptores) await p.locator(`#fin-${s}`).click();
		const esperado = llamar('calcularLiquidacion', {
			sueldo: Number(datos.sueldo),
			fechaIngreso: datos.ingreso,
			fechaSalida: datos.salida,
			motivo: motivo?.[1] ?? 'despido_intempestivo',
			region: 'sierra_oriente',
			proteccion: 'ninguna',
			periodoPrueba: false,
			decimosMensualizados: interruptores.includes('decimosMensualizados'),
			fondosMensualizados: interruptores.includes('fondosMensualizados'),
			diasVacacionesGozados: 0
		});
		assert.deepEqual(await filas(), [
			...esperado.rubros.map((r) => `${r.concepto} = ${llamar('dineroPantalla', r.valor)}`),
			`Total a recibir = ${llamar('dineroPantalla', esperado.total)}`
		]);
		const t = esperado.tiempo;
		assert.ok((await p.locator(VISTA).innerText()).includes(`(${t.anios}a ${t.meses}m ${t.dias}d)`));
		assert.equal(await boton('Descargar PDF').isDisabled(), false);
		assert.equal(await p.getByText(FALTA).count(), 0);
	}

	// The same day or an earlier exit: the message, no amounts, no exports.
	await p.fill('#fin-salida', '2019-06-01');
	await p.getByText('Debe ser posterior al ingreso').waitFor();
	assert.deepEqual(await filas(), ['Total a recibir = $0,00']);
	assert.equal(await boton('Guardar').isDisabled(), true);
});

test('sin trabajador la vista calcula pero no se exporta; datos absurdos no rompen la página', async () => {
	await llenar({ trabajador: '' });
	// The record signs the calculator's figures: twelfths of the months in each period, 48 months of reserve fund.
	assert.deepEqual(await filas(), [
		'Décimo tercero proporcional = $40,17',
		'Décimo cuarto proporcional = $200,83',
		'Vacaciones no gozadas = $241,00',
		'Fondos de reserva = $1.927,23',
		'Indemnización por despido (Art. 188) = $2.410,00',
		'Bonificación por desahucio (Art. 185) = $602,50',
		'Total a recibir = $5.421,73'
	]);
	await p.getByText(FALTA).waitFor();
	assert.equal(await boton('Guardar').isDisabled(), true);

	await p.fill('#fin-trabajador', 'Ana');
	for (const sueldo of ['1e308', '99999999999999999999', '-482', 'abc']) {
		await p.fill('#fin-sueldo', sueldo);
		await p.waitForFunction((v) => document.querySelector('#fin-sueldo').value === v, sueldo);
		assert.deepEqual(await filas(), ['Total a recibir = $0,00'], sueldo);
		assert.equal(await boton('Guardar').isDisabled(), true, sueldo);
		assert.doesNotMatch(await p.locator('main').innerText(), /NaN|Infinity|undefined/, sueldo);
	}
});

test('el empleador sale del perfil del emisor', async () => {
	await abrirActa({ nombre: 'Ferretería Don Lucho', ruc: '1790012345001', direccion: '', telefono: '', email: '', logo: '' });
	assert.equal(await p.inputValue('#fin-empleador'), 'Ferretería Don Lucho');
	assert.equal(await p.inputValue('#fin-rucEmpleador'), '1790012345001');
	const texto = await p.locator(VISTA).innerText();
	assert.ok(texto.includes('Empleador: Ferretería Don Lucho, RUC 1790012345001'), texto);

	// A tax number without a name is not the employer's.
	await abrirActa({ nombre: '', ruc: '1790012345001', direccion: '', telefono: '', email: '', logo: '' });
	assert.deepEqual([await p.inputValue('#fin-empleador'), await p.inputValue('#fin-rucEmpleador')], ['', '']);
});

test('"Descargar PDF" baja el acta y guarda; "Guardar" dos veces deja una; "Limpiar" conserva lo suyo y empieza otra', async () => {
	await p.fill('#fin-empleador', 'Comercial Andes');
	await p.fill('#fin-rucEmpleador', '1790012345001');
	await p.fill('#fin-cedula', '1712345678');
	await p.fill('#fin-cargo', 'Vendedora');
	await p.fill('#fin-ciudad', 'Quito');
	await p.fill('#fin-fecha', '2025-01-03');
	await llenar({ trabajador: 'María José Castillo' });
	await elegir('#fin-region', 'Costa / Galápagos');
	const total = (await filas()).at(-1);

	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	assert.equal(descarga.suggestedFilename(), 'acta-finiquito-rendopak.pdf');
	const ruta = join(carpeta, 'acta.pdf');
	await descarga.saveAs(ruta);
	const texto = execFileSync('pdftotext', ['-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' });
	const monto = total.replace('Total a recibir = $', '').replaceAll('.', '').replace(',', '.');
	for (const t of ['Acta de finiquito', 'Quito, 3 de enero de 2025', 'Empleador: Comercial Andes', 'RUC: 1790012345001', 'Trabajador: María José Castillo', 'C.I.: 1712345678', 'Motivo: Despido intempestivo.', 'Total a recibir', `$ ${monto}`, 'EMPLEADOR', 'TRABAJADOR'])
		assert.ok(texto.includes(t), t);
	assert.equal((await esperarRegistros(1)).length, 1);

	await boton('Guardar').click();
	await avisos('Acta guardada', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await boton('Guardar').click();
	await avisos('Acta guardada', 2);
	const uno = await registros();
	assert.equal(uno.length, 1);
	assert.equal(uno[0].trabajador, 'María José Castillo');
	assert.equal(uno[0].region, 'costa_galapagos');
	assert.equal(uno[0].firmaEmpleador, '');
	// The record carries the rates it was computed with.
	assert.deepEqual(uno[0].tasas, llamar('tasasLegales'));

	await boton('Limpiar').click();
	const campos = ['empleador', 'rucEmpleador', 'ciudad', 'fecha', 'trabajador', 'cedula', 'cargo', 'sueldo', 'ingreso', 'salida', 'vacaciones'];
	const valores = Object.fromEntries(await Promise.all(campos.map(async (c) => [c, await p.inputValue(`#fin-${c}`)])));
	assert.deepEqual(valores, {
		empleador: 'Comercial Andes',
		rucEmpleador: '1790012345001',
		ciudad: 'Quito',
		fecha: '2025-01-03',
		trabajador: '',
		cedula: '',
		cargo: '',
		sueldo: '0',
		ingreso: '',
		salida: '',
		vacaciones: '0'
	});
	assert.equal(await p.locator('#fin-region').innerText(), 'Costa / Galápagos');
	await p.getByText(FALTA).waitFor();

	await llenar({ trabajador: 'Pedro Ruiz', sueldo: '600' });
	await boton('Guardar').click();
	const dos = await esperarRegistros(2);
	assert.equal(dos.length, 2);
	assert.deepEqual(dos.map((r) => r.trabajador), ['Pedro Ruiz', 'María José Castillo']);
	assert.notEqual(dos[0].id, dos[1].id);
	assert.equal(dos[0].ciudad, 'Quito');
});

test('las firmas: trazo con el mouse, "Borrar firma" y "Limpiar" vacían el pad', async () => {
	await llenar();
	await trazar('fin-firma-empleador', 0.1, 0.4);
	const img = p.locator(`${VISTA} [data-prueba="firma-empleador"] img`);
	await img.waitFor();
	assert.equal(await p.locator(`${VISTA} [data-prueba="firma-trabajador"] img`).count(), 0);
	await boton('Guardar').click();
	await avisos('Acta guardada', 1);
	let [r] = await registros();
	assert.ok(r.firmaEmpleador.startsWith(PNG), r.firmaEmpleador.slice(0, 40));
	assert.equal(tipoColor(r.firmaEmpleador), 3, 'la firma se guarda compactada');
	assert.equal(r.firmaTrabajador, '');
	// The stored image holds the stroke where it was drawn, on the full 320 × 120 canvas.
	const tinta = await columnasConTinta(r.firmaEmpleador);
	assert.ok(tinta.length > 0 && tinta[0] >= 25 && tinta.at(-1) <= 135, `${tinta[0]}–${tinta.at(-1)}`);

	await p.getByRole('button', { name: 'Borrar firma' }).first().click();
	await img.waitFor({ state: 'detached' });
	assert.deepEqual(await columnasConTinta('#fin-firma-empleador'), []);
	await boton('Guardar').click();
	await avisos('Acta guardada', 2);
	[r] = await registros();
	assert.equal(r.firmaEmpleador, '');

	// "Limpiar" empties both pads on screen; the next stroke does not bring the old ones back.
	await trazar('fin-firma-empleador', 0.1, 0.4);
	await trazar('fin-firma-trabajador', 0.5, 0.9);
	// Both signatures reach the PDF.
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
	const ruta = join(carpeta, 'firmado.pdf');
	await descarga.saveAs(ruta);
	const imagenes = execFileSync('pdfimages', ['-list', ruta], { encoding: 'utf8' });
	assert.equal(imagenes.split('\n').filter((l) => l.trim().split(/\s+/)[2] === 'image').length, 2, imagenes);
	await boton('Limpiar').click();
	assert.deepEqual(await columnasConTinta('#fin-firma-empleador'), []);
	assert.deepEqual(await columnasConTinta('#fin-firma-trabajador'), []);
	assert.equal(await p.getByText('Firme aquí con el mouse o el dedo').count(), 2);
	await llenar({ trabajador: 'Pedro Ruiz' });
	await trazar('fin-firma-empleador', 0.6, 0.9);
	await boton('Guardar').click();
	const dos = await esperarRegistros(2);
	const nueva = await columnasConTinta(dos[0].firmaEmpleador);
	assert.ok(nueva.length > 0 && nueva[0] >= 180, `la firma nueva empieza en ${nueva[0]}`);
	assert.equal(dos[0].firmaTrabajador, '');
});

test('un trazo que sale del pad y vuelve sigue siendo uno solo', async () => {
	const lienzo = p.locator('#fin-firma-empleador');
	await lienzo.scrollIntoViewIfNeeded();
	const r = await lienzo.boundingBox();
	await p.mouse.move(r.x + r.width * 0.2, r.y + r.height * 0.7);
	await p.mouse.down();
	await p.mouse.move(r.x + r.width * 1.3, r.y + r.height * 0.7, { steps: 5 });
	// Back inside, near the top, and released outside again.
	await p.mouse.move(r.x + r.width * 0.8, r.y + r.height * 0.15, { steps: 5 });
	await p.mouse.move(r.x + r.width * 1.3, r.y + r.height * 0.15, { steps: 5 });
	await p.mouse.up();
	await p.locator(`${VISTA} [data-prueba="firma-empleador"] img`).waitFor();
	const arriba = await columnasConTinta('#fin-firma-empleador', 0, 30);
	assert.ok(arriba.length > 0 && arriba[0] < 260, `tinta arriba desde ${arriba[0]}`);
});

test('en un pad angosto el punto medio mostrado cae en la columna 160', async () => {
	await abrirActa(null, 420);
	const lienzo = p.locator('#fin-firma-trabajador');
	await lienzo.scrollIntoViewIfNeeded();
	const r = await lienzo.boundingBox();
	assert.ok(r.width < 320, `el pad mide ${r.width}`);
	// Touch input draws instead of scrolling the page.
	assert.equal(await lienzo.evaluate((c) => getComputedStyle(c).touchAction), 'none');
	const x = r.x + r.width / 2;
	await p.mouse.move(x, r.y + 20);
	await p.mouse.down();
	await p.mouse.move(x, r.y + r.height - 20, { steps: 5 });
	await p.mouse.up();
	const tinta = await columnasConTinta('#fin-firma-trabajador');
	assert.ok(tinta.length > 0 && tinta[0] >= 155 && tinta.at(-1) <= 165, `${tinta[0]}–${tinta.at(-1)}`);
});

test('un nombre larguísimo se parte dentro de la vista previa', async () => {
	const largo = 'María' + 'Castillo'.repeat(20);
	await p.fill('#fin-trabajador', largo);
	await p.fill('#fin-empleador', 'Comercial ' + 'Andes'.repeat(30));
	const desborde = await p.locator(`${VISTA} article`).evaluate((a) => {
		const caja = a.getBoundingClientRect();
		return [...a.querySelectorAll('*')].filter((e) => {
			const r = e.getBoundingClientRect();
			return r.right > caja.right + 0.5 || r.left < caja.left - 0.5;
		}).length;
	});
	assert.equal(desborde, 0);
});

test('axe: sin infracciones graves en ambos temas, con el botón SBU legible', async () => {
	for (const tema of ['light', 'dark']) {
		await p.evaluate((t) => localStorage.setItem('mode-watcher-mode', t), tema);
		for (const ruta of ['/finiquito/', '/liquidacion/']) {
			await p.goto(b.url + ruta);
			await listo();
			await p.waitForFunction((t) => document.documentElement.classList.contains(t), tema);
			await cargarAxe(p);
			const sbu = await p.evaluate(async () => {
				const boton = [...document.querySelectorAll('button')].find((e) => e.textContent.trim().startsWith('SBU '));
				const r = await window.axe.run(boton, { runOnly: ['color-contrast'] });
				return { pasa: r.passes.length, falla: r.violations.length };
			});
			assert.deepEqual(sbu, { pasa: 1, falla: 0 }, `${tema} ${ruta}`);
			if (ruta === '/finiquito/') {
				await llenar();
				assert.deepEqual(await infraccionesGraves(p), [], tema);
			}
		}
	}
	await p.evaluate(() => localStorage.setItem('mode-watcher-mode', 'light'));
});

test('la guía tiene los seis pasos con sus textos y anclas', async () => {
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar el acta de finiquito. Puedes salir cuando quieras.', null],
		['Empleador y trabajador', 'Datos de ambas partes. El empleador se prellena con tus datos guardados.', 'partes'],
		['Datos del cálculo', 'Sueldo, fechas y motivo. Con esto se calculan los haberes igual que en la liquidación.', 'datos'],
		['Firmas', 'Opcional: cada parte puede firmar con el mouse o el dedo.', 'firmas'],
		['Listo', 'Descarga el PDF, compártelo o guárdalo.', 'acciones'],
		['Vista previa', 'El acta se arma en vivo, igual al PDF final.', 'preview']
	]);
});
