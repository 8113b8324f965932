// The history in Chromium: one record of every kind with its card and its PDF
// produced again, a saved document opened again (as it is, as a copy, a quotation
// as a receipt), delete and undo, the empty state, the backup carried to another
// browser profile, the confirmation before replacing lists, malformed files
// refused with nothing changed, and the page in both looks and at 700 px.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { abrirPagina, paginaDeArchivo } from './pagina.mjs';
import { clavesGuardadas, leerClave, leerTexto } from './almacen.mjs';
import { logoDePagina } from './datos-llenos.mjs';
import { hoyLocal, paginaDocumento } from './documento.mjs';
import { infraccionesGraves } from './axe.mjs';

const EMISOR = { nombre: 'Tienda Ana', ruc: '1790012345001', direccion: 'Quito', telefono: '', email: '' };
// Rates unlike today's: a pay statement saved with them reprints with them.
const TASAS_VIEJAS = { vigencia: '2020-01-01', sbu: 400, iva: 12, iessPersonal: 20, iessPatronal: 11.15, fondosReserva: 8.33 };

// Key → [record, the text its card title shows, a text its PDF must hold].
const REGISTROS = {
	'rendopak:proformas': [{ id: 'p1', fecha: '2026-06-01', numero: 'P-0007', notas: '', emisor: EMISOR, cliente: { nombre: 'Hotel Sol Naciente', identificacion: '', direccion: '' }, items: [{ descripcion: 'Silla', cantidad: 2, precio: 50 }], conIva: true, firma: '' }, 'Hotel Sol Naciente', 'Hotel Sol Naciente'],
	'rendopak:recibos': [{ emisor: 'Tienda Ana', recibiDe: 'Marcela Quishpe', monto: 80.5, concepto: 'Abono', fecha: '2026-06-02', firma: '', id: 'r1' }, 'Marcela Quishpe', 'Marcela Quishpe'],
	'rendopak:nominas': [{ empresa: 'Tienda Ana', empleado: 'Rosa Paz Andrade', cargo: 'Cajera', periodo: 'Junio 2026', sueldo: 1000, horasExtra: 0, otrosIngresos: 0, anticipos: 0, otrosDescuentos: 0, fondosReserva: false, tasas: TASAS_VIEJAS, id: 'n1' }, 'Rosa Paz Andrade', 'Rosa Paz Andrade'],
	'rendopak:liquidaciones': [{ sueldo: 1234.56, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'renuncia', region: 'sierra_oriente', proteccion: 'ninguna', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 0, id: 'l1' }, 'Sueldo $1.234,56', 'Sueldo: $ 1234.56'],
	'rendopak:horas': [{ sueldo: 987.65, suplementariasDiurnas: 10, suplementariasNocturnas: 4, extraordinarias: 8, id: 'h1' }, 'Horas extra', '987.65'],
	'rendopak:cartas': [{ tipo: 'renuncia', trabajador: 'Ana Ruiz Tapia', cedula: '', cargo: 'Bodeguera', empresa: 'Don Lucho', representante: '', ciudad: 'Quito', fecha: '2026-06-05', ultimoDia: '2026-06-30', motivo: '', agradecimiento: true, firma: '', id: 'c1' }, 'RENUNCIA VOLUNTARIA', 'Ana Ruiz Tapia'],
	'rendopak:cv': [{ plantilla: 'clasica', nombre: 'Eva Lara Montes', profesion: 'Contadora', telefono: '', email: '', ciudad: '', web: '', perfil: 'Ordenada.', experiencia: [], educacion: [], habilidades: [], idiomas: [], proyectos: [], certificaciones: [], publicaciones: [], id: 'v1' }, 'Eva Lara Montes', 'Eva Lara Montes'],
	'rendopak:contratos': [{ tipo: 'servicios', parteA: { nombre: 'Tienda Ana', id: '1790012345001' }, parteB: { nombre: 'Pedro Gil Vera', id: '1711111111' }, ciudad: 'Quito', fecha: '2026-06-06', extra: { objeto: 'Transporte', valor: 300, plazo: '3 meses' }, firmaA: '', firmaB: '', id: 'k1' }, 'Servicios', 'Pedro Gil Vera'],
	'rendopak:finiquitos': [{ empleador: 'Tienda Ana', rucEmpleador: '', trabajador: 'Luis Mora Vega', cedula: '', cargo: 'Bodeguero', ciudad: 'Quito', fecha: '2026-07-01', sueldo: 500, fechaIngreso: '2023-02-01', fechaSalida: '2026-06-30', motivo: 'renuncia', region: 'sierra_oriente', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 0, firmaEmpleador: '', firmaTrabajador: '', id: 'f1' }, 'Luis Mora Vega', 'Luis Mora Vega'],
	'rendopak:cobros': [{ acreedor: 'Tienda Ana', deudor: 'Comercial Pinto', monto: 840, concepto: 'Factura 120', fechaVencimiento: '2026-05-30', ciudad: 'Quito', fecha: '2026-06-10', tono: 'cordial', firma: '', id: 'b1' }, 'Comercial Pinto', 'Comercial Pinto'],
	'rendopak:pagares': [{ numero: 'PG-0003', deudor: 'Juan Paz Celi', cedulaDeudor: '1711111111', acreedor: 'Tienda Ana', monto: 1500, fechaEmision: '2026-06-11', fechaVencimiento: '2026-12-11', ciudad: 'Quito', lugarPago: 'Quito', interes: 1.5, firma: '', id: 'g1' }, 'Juan Paz Celi', 'Juan Paz Celi'],
	'rendopak:catalogos': [{ titulo: 'Lista Verano', emisor: EMISOR, items: [{ nombre: 'Pan', descripcion: '', precio: 1 }], notas: '', fecha: '2026-06-12', id: 't1' }, 'Lista Verano', 'Lista Verano']
};
const ENCABEZADOS = ['Proformas', 'Recibos', 'Roles de pago', 'Liquidaciones', 'Horas extra', 'Cartas', 'Hojas de vida', 'Contratos', 'Actas de finiquito', 'Cartas de cobro', 'Pagarés', 'Catálogos'];
const MOVIMIENTOS = [{ tipo: 'ingreso', fecha: '2026-06-01', concepto: 'Venta', monto: 25, id: 'm1' }];
const RECIBO_2 = { ...REGISTROS['rendopak:recibos'][0], recibiDe: 'Segundo Pagador', id: 'r2' };

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;

const listo = (pg = p) => pg.waitForFunction(() => document.documentElement.dataset.listo === '1');
const boton = (nombre, pg = p) => pg.getByRole('button', { name: nombre, exact: true });
const tarjetas = (pg = p) => pg.locator('[data-prueba="tarjeta"]');
const aviso = (texto, pg = p) => pg.locator('[data-sonner-toast]').filter({ hasText: texto });

/** Opens the history on exactly `valores` (key → value; other keys emptied). */
const abrirCon = (valores, { pg = p, ancho = 1280 } = {}) => b.ir('/historial/', { pg, ancho, vaciar: true, claves: valores });

const todos = () => Object.fromEntries(Object.entries(REGISTROS).map(([c, [r]]) => [c, [r]]));

/** Every stored key's text. */
async function foto(pg = p) {
	const claves = (await clavesGuardadas(pg)).sort();
	return Object.fromEntries(await Promise.all(claves.map(async (c) => [c, await leerTexto(pg, c)])));
}

async function subir(texto, pg = p, nombre = 'respaldo.json') {
	const buffer = Buffer.isBuffer(texto) ? texto : Buffer.from(texto);
	await pg.setInputFiles('[data-prueba="archivo-respaldo"]', { name: nombre, mimeType: 'application/json', buffer });
}

const textoPdf = (archivo) => execFileSync('pdftotext', ['-enc', 'UTF-8', archivo, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');

test('una tarjeta por registro en las doce secciones, y cada "Descargar" vuelve a producir su PDF', async () => {
	await abrirCon({ ...todos(), 'rendopak:movimientos': MOVIMIENTOS });
	assert.equal(await p.locator('h1').innerText(), 'Historial');
	assert.ok(await p.getByText('Tus documentos guardados en este dispositivo.').isVisible());
	assert.ok(await p.getByText('Guarda tu respaldo para no perder tu trabajo').isVisible());
	assert.equal(
		await p.locator('meta[name="description"]').getAttribute('content'),
		'Tus documentos (proformas, recibos, contratos, liquidaciones, CV y más) guardados en este dispositivo, con respaldo y restauración.'
	);
	assert.deepEqual(await p.locator('section[data-seccion] h2').allInnerTexts(), ENCABEZADOS.map((e) => e.toUpperCase()));
	assert.deepEqual(await p.locator('[data-prueba="titulo"]').allInnerTexts(), Object.values(REGISTROS).map((x) => x[1]));
	// The pay statement's net comes from the rates it was saved with (20 % personal contribution).
	assert.equal(await p.locator('[data-seccion="rendopak:nominas"] [data-prueba="monto"]').innerText(), '$800,00');
	// A severance's total as the calculator gives it: décimos by twelfths of the months worked, 48 months of reserve fund.
	assert.equal(await p.locator('[data-seccion="rendopak:liquidaciones"] [data-prueba="monto"]').innerText(), '$5.857,25');
	assert.equal(await p.locator('[data-seccion="rendopak:recibos"] [data-prueba="detalle"]').innerText(), '2026-06-02, Abono');

	const nombres = new Set();
	for (const [clave, [, , nombre]] of Object.entries(REGISTROS)) {
		const [descarga] = await Promise.all([
			p.waitForEvent('download'),
			p.locator(`[data-seccion="${clave}"]`).getByRole('button', { name: 'Descargar' }).click()
		]);
		const archivo = join(carpeta, `${clave.split(':')[1]}.pdf`);
		await descarga.saveAs(archivo);
		assert.match(descarga.suggestedFilename(), /\.pdf$/, clave);
		nombres.add(descarga.suggestedFilename());
		const texto = textoPdf(archivo);
		assert.ok(texto.toLowerCase().includes(nombre.toLowerCase()), `${clave}: ${texto.slice(0, 200)}`);
		if (clave === 'rendopak:nominas') assert.ok(texto.includes('Aporte IESS (20%)') && texto.includes('800.00'), `tasas guardadas: ${texto}`);
		if (clave === 'rendopak:proformas') assert.equal(execFileSync('pdfimages', ['-list', archivo], { encoding: 'utf8' }).trim().split('\n').length - 2, 0, 'sin logo');
		// Chromium drops a page's downloads past ten within a second or so; nobody clicks that fast.
		await p.waitForTimeout(150);
	}
	assert.equal(nombres.size, 12, 'cada documento con su nombre de archivo');
});

test('el aviso con "Deshacer" espera mientras su botón tiene el foco del teclado, y se va al dejarlo', async () => {
	await abrirCon({ 'rendopak:recibos': [REGISTROS['rendopak:recibos'][0]] });
	await p.mouse.move(10, 400);
	await p.locator('[data-seccion="rendopak:recibos"]').getByRole('button', { name: 'Eliminar' }).click();
	await p.mouse.move(10, 400);
	const deshacer = aviso('Documento eliminado').getByRole('button', { name: 'Deshacer' });
	await deshacer.focus();
	await p.waitForTimeout(7000);
	assert.ok(await deshacer.isVisible(), 'sigue ahí pasados sus 5 s');
	await p.locator('h1').click();
	await aviso('Documento eliminado').waitFor({ state: 'detached', timeout: 15000 });
});

test('"Eliminar" quita el registro al momento y "Deshacer" lo devuelve a su sitio', async () => {
	const recibos = [REGISTROS['rendopak:recibos'][0], RECIBO_2];
	await abrirCon({ 'rendopak:recibos': recibos, 'rendopak:cartas': [REGISTROS['rendopak:cartas'][0]] });
	const seccion = p.locator('[data-seccion="rendopak:recibos"]');
	await seccion.getByRole('button', { name: 'Eliminar' }).first().click();
	await aviso('Documento eliminado').waitFor();
	assert.deepEqual(await seccion.locator('[data-prueba="titulo"]').allInnerTexts(), ['Segundo Pagador']);
	assert.deepEqual((await leerClave(p, 'rendopak:recibos')).map((r) => r.id), ['r2']);
	await aviso('Documento eliminado').getByRole('button', { name: 'Deshacer' }).click();
	await p.waitForFunction(() => document.querySelectorAll('[data-seccion="rendopak:recibos"] [data-prueba="tarjeta"]').length === 2);
	assert.deepEqual(await seccion.locator('[data-prueba="titulo"]').allInnerTexts(), ['Marcela Quishpe', 'Segundo Pagador']);
	assert.deepEqual(await leerClave(p, 'rendopak:recibos'), recibos);

	// The only record of a section takes the section with it; the last of all leaves the empty state.
	await p.locator('[data-seccion="rendopak:cartas"]').getByRole('button', { name: 'Eliminar' }).click();
	await p.locator('[data-seccion="rendopak:cartas"]').waitFor({ state: 'detached' });
	for (let i = 0; i < 2; i++) {
		await seccion.getByRole('button', { name: 'Eliminar' }).first().click();
		await p.waitForFunction((n) => document.querySelectorAll('[data-prueba="tarjeta"]').length === n, 1 - i);
	}
	assert.ok(await p.getByText('Aún no has guardado nada.').isVisible());
});

test('solo movimientos de caja: estado vacío con sus dos enlaces', async () => {
	await abrirCon({ 'rendopak:movimientos': MOVIMIENTOS });
	assert.ok(await p.getByText('Aún no has guardado nada.').isVisible());
	assert.equal(await tarjetas().count(), 0);
	assert.equal(await p.getByRole('link', { name: 'Crear proforma' }).getAttribute('href'), '/proforma');
	assert.equal(await p.getByRole('link', { name: 'Crear recibo' }).getAttribute('href'), '/recibo');
	assert.ok(await boton('Restaurar respaldo').isVisible());
});

// The browser's answer is stubbed: headless Chromium decides by the site's use, not the test's.
for (const [acepta, avisa] of [[true, false], [false, true]])
	test(`el primer registro guardado pide conservar los datos; ${acepta ? 'concedido' : 'negado'}, el historial ${avisa ? 'lo dice una vez' : 'no dice nada'} y muestra lo que ocupan`, async (t) => {
		const pg = await b.contexto.newPage();
		t.after(() => pg.close());
		await pg.addInitScript((acepta) => {
			StorageManager.prototype.persisted = async () => false;
			StorageManager.prototype.persist = async () => {
				localStorage.setItem('prueba:pedidos', String(Number(localStorage.getItem('prueba:pedidos') ?? 0) + 1));
				return acepta;
			};
		}, acepta);
		await b.ir('/liquidacion/', { pg, vaciar: true });
		await pg.evaluate(() => ['rendopak:persistencia', 'prueba:pedidos'].forEach((k) => localStorage.removeItem(k)));
		for (const [campo, valor] of [['#liq-sueldo', '612.5'], ['#liq-ingreso', '2021-03-01'], ['#liq-salida', '2025-06-30']]) await pg.fill(campo, valor);
		await boton('Guardar', pg).click();
		await aviso('Liquidación guardada', pg).waitFor();
		await pg.waitForFunction((a) => localStorage.getItem('rendopak:persistencia') === (a ? 'pedida' : 'negada'), acepta);
		assert.equal(await pg.evaluate(() => localStorage.getItem('prueba:pedidos')), '1');

		await pg.goto(b.url + '/historial/');
		const avisoPersistencia = pg.locator('[data-prueba="aviso-persistencia"]');
		await pg.locator('[data-prueba="espacio"]').waitFor();
		assert.match(await pg.locator('[data-prueba="espacio"]').innerText(), /^Tus datos ocupan \d+ KB en este navegador\.$/);
		assert.equal(await avisoPersistencia.count(), avisa ? 1 : 0);
		if (avisa)
			assert.equal(
				await avisoPersistencia.innerText(),
				'Este navegador podría borrar tus datos\n\nEl navegador no aceptó conservar tus datos de forma permanente: si el equipo se queda sin espacio, puede borrarlos sin avisar. Descarga tu respaldo (.json) para no perderlos.'
			);
		await pg.reload();
		await pg.locator('[data-prueba="espacio"]').waitFor();
		assert.equal(await avisoPersistencia.count(), 0, 'solo una vez');
	});

test('el respaldo lleva todo a otro perfil (emisor con logo y caja), pero no los recientes ni la marca de la guía', async () => {
	const logo = await logoDePagina((cuerpo) => p.evaluate(`(async () => { ${cuerpo} })()`));
	await abrirCon({ ...todos(), 'rendopak:emisor': { ...EMISOR, logo }, 'rendopak:movimientos': MOVIMIENTOS });
	await p.evaluate(() => localStorage.setItem('rendopak:recientes', JSON.stringify(['/recibo'])));
	const antes = await foto();
	const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar respaldo (.json)').click()]);
	const local = await p.evaluate(() => {
		const d = new Date();
		return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
	});
	assert.equal(descarga.suggestedFilename(), `rendopak-respaldo-${local}.json`);
	const archivo = join(carpeta, 'respaldo.json');
	await descarga.saveAs(archivo);
	const respaldo = JSON.parse(await readFile(archivo, 'utf8'));
	assert.equal(respaldo.app, 'rendopak');
	assert.equal(Object.keys(respaldo.data).length, 14);
	// The notice's button gives the same file.
	const [otra] = await Promise.all([p.waitForEvent('download'), boton('Descargar respaldo ahora').click()]);
	await otra.saveAs(join(carpeta, 'otra.json'));
	assert.deepEqual(JSON.parse(await readFile(join(carpeta, 'otra.json'), 'utf8')), respaldo);

	const b2 = await abrirPagina({ guiaVista: false });
	try {
		const q = b2.pagina;
		await q.goto(`${b2.url}/historial/`);
		await listo(q);
		assert.ok(await q.getByText('Aún no has guardado nada.').isVisible());
		await q.setInputFiles('[data-prueba="archivo-respaldo"]', archivo);
		await aviso('Datos restaurados', q).waitFor();
		assert.equal(await tarjetas(q).count(), 12);
		const despues = await foto(q);
		assert.deepEqual(Object.keys(despues), Object.keys(antes));
		for (const c of Object.keys(antes)) assert.deepEqual(JSON.parse(despues[c]), JSON.parse(antes[c]), c);
		assert.equal((await leerClave(q, 'rendopak:emisor', null)).logo, logo);
		assert.deepEqual(
			await q.evaluate(() => [localStorage.getItem('rendopak:recientes'), localStorage.getItem('rendopak:tour-visto')]),
			[null, null]
		);
	} finally {
		await b2.cerrar();
	}
});

test('antes de reemplazar listas con registros, dice cuáles y cuántos y pide confirmar', async () => {
	await abrirCon({ 'rendopak:recibos': [RECIBO_2], 'rendopak:cartas': [REGISTROS['rendopak:cartas'][0]], 'rendopak:emisor': { ...EMISOR, logo: '' } });
	const antes = await foto();
	const archivo = JSON.stringify({ app: 'rendopak', data: { 'rendopak:recibos': [REGISTROS['rendopak:recibos'][0], { ...RECIBO_2, id: 'r3' }], 'rendopak:cartas': [], 'rendopak:cobros': [] } });
	await subir(archivo);
	const dialogo = p.getByRole('dialog');
	await dialogo.waitFor();
	assert.deepEqual(await dialogo.locator('[data-prueba="reemplazos"] li').allInnerTexts(), [
		'Recibos\n1 en este equipo → 2 en el archivo',
		'Cartas\n1 en este equipo → 0 en el archivo'
	]);
	await dialogo.getByRole('button', { name: 'Cancelar' }).click();
	await dialogo.waitFor({ state: 'detached' });
	assert.deepEqual(await foto(), antes);
	assert.equal(await aviso('Datos restaurados').count(), 0);

	await subir(archivo);
	await dialogo.getByRole('button', { name: 'Reemplazar' }).click();
	await aviso('Datos restaurados').waitFor();
	assert.deepEqual((await leerClave(p, 'rendopak:recibos')).map((r) => r.id), ['r1', 'r3']);
	assert.deepEqual(await leerClave(p, 'rendopak:cartas'), []);
	assert.equal(await leerTexto(p, 'rendopak:emisor'), antes['rendopak:emisor']);
	assert.equal(await p.locator('[data-seccion="rendopak:cartas"]').count(), 0);
});

test('cada archivo malformado se rechaza con "Archivo inválido" y no cambia nada', async () => {
	// A well-formed backup padded past the size limit (handed over as a file: a buffer that large is slow to pass).
	const enorme = join(carpeta, 'enorme.json');
	await writeFile(enorme, Buffer.concat([Buffer.from('{"rendopak:recibos": []'), Buffer.alloc(33 * 1024 * 1024, ' '), Buffer.from('}')]));
	const casos = [
		['no es JSON', '{"app": "rendopak", "data": {'],
		['null', 'null'],
		['un número', '42'],
		['una lista', JSON.stringify([RECIBO_2])],
		['sin claves conocidas', JSON.stringify({ app: 'rendopak', data: { 'rendopak:otra': [] } })],
		['una lista de no objetos', JSON.stringify({ app: 'rendopak', data: { 'rendopak:recibos': ['a', 1, null] } })],
		['enorme', enorme]
	];
	for (const [caso, contenido] of casos) {
		await abrirCon({ 'rendopak:recibos': [RECIBO_2], 'rendopak:movimientos': MOVIMIENTOS });
		const antes = await foto();
		if (contenido === enorme) await p.setInputFiles('[data-prueba="archivo-respaldo"]', enorme);
		else await subir(contenido);
		await aviso('Archivo inválido').waitFor();
		assert.equal(await p.getByRole('dialog').count(), 0, caso);
		assert.equal(await aviso('Datos restaurados').count(), 0, caso);
		assert.deepEqual(await foto(), antes, caso);
		assert.equal(await tarjetas().count(), 1, caso);
	}
});

/** The store's list once its record `id` satisfies `cumple` (a save lands after the click). */
async function esperarLista(clave, cumple) {
	for (let i = 0; i < 50; i++) {
		const lista = await leerClave(p, clave);
		if (cumple(lista)) return lista;
		await p.waitForTimeout(100);
	}
	return leerClave(p, clave);
}

test('"Abrir" y "Guardar" cambian el mismo registro; "Duplicar" agrega otro con fecha de hoy y el número siguiente', async () => {
	const hoy = await hoyLocal(p);
	const casos = [
		{
			clave: 'rendopak:recibos',
			campos: { '#rec-recibi-de': 'Marcela Quishpe', '#rec-monto': '80.5', '#rec-concepto': 'Abono', '#rec-fecha': '2026-06-02' },
			cambio: ['#rec-concepto', 'Abono final', (r) => r.concepto],
			copia: { '#rec-fecha': hoy, '#rec-concepto': 'Abono final' }
		},
		{
			clave: 'rendopak:proformas',
			campos: { '#pro-cliente-nombre': 'Hotel Sol Naciente', '#pro-numero': 'P-0007', '#pro-item-0-descripcion': 'Silla', '#pro-item-0-cantidad': '2', '#pro-item-0-precio': '50', '#pro-notas': '' },
			cambio: ['#pro-notas', 'Entrega en junio', (r) => r.notas],
			copia: { '#pro-numero': 'P-0008', '#pro-notas': 'Entrega en junio', '#pro-cliente-nombre': 'Hotel Sol Naciente' }
		}
	];
	for (const c of casos) {
		const [original] = REGISTROS[c.clave];
		const tarjeta = p.locator(`[data-seccion="${c.clave}"] [data-prueba="tarjeta"]`).first();
		await abrirCon({ [c.clave]: [original], 'rendopak:emisor': EMISOR });
		await tarjeta.getByRole('link', { name: 'Abrir', exact: true }).click();
		await p.waitForURL(/\?abrir=/);
		for (const [campo, valor] of Object.entries(c.campos)) assert.equal(await p.inputValue(campo), valor, `${c.clave} ${campo}`);
		const [campo, valor, leido] = c.cambio;
		await p.fill(campo, valor);
		await boton('Guardar').click();
		let lista = await esperarLista(c.clave, (l) => l.length === 1 && leido(l[0]) === valor);
		assert.deepEqual(lista.map((r) => [r.id, leido(r)]), [[original.id, valor]], c.clave);

		await b.ir('/historial/');
		await tarjeta.getByRole('link', { name: 'Duplicar', exact: true }).click();
		await p.waitForURL(/\?duplicar=/);
		for (const [campo, valor] of Object.entries(c.copia)) assert.equal(await p.inputValue(campo), valor, `${c.clave} copia ${campo}`);
		await boton('Guardar').click();
		lista = await esperarLista(c.clave, (l) => l.length === 2);
		assert.equal(lista.length, 2, c.clave);
		assert.ok(lista.some((r) => r.id === original.id));
		const nueva = lista.find((r) => r.id !== original.id);
		assert.equal(leido(nueva), valor);
		assert.equal(nueva.fecha, hoy);
	}
});

test('una proforma se vuelve recibo, desde su tarjeta y desde su página: pagador, total en cifras y letras, concepto', async () => {
	const [proforma] = REGISTROS['rendopak:proformas'];
	const recibo = paginaDocumento(b, 'recibo', 'rendopak:recibos');
	await abrirCon({ 'rendopak:proformas': [proforma], 'rendopak:emisor': EMISOR });
	await p.locator('[data-seccion="rendopak:proformas"]').getByRole('link', { name: 'Crear recibo', exact: true }).click();
	await p.waitForURL(/\/recibo\/\?desde=/);
	// 2 × $50 and the VAT in force on the quotation's date (15 %).
	assert.equal(await p.inputValue('#rec-recibi-de'), 'Hotel Sol Naciente');
	assert.equal(await p.inputValue('#rec-monto'), '115');
	assert.equal(await p.inputValue('#rec-concepto'), 'Pago de la proforma P-0007');
	assert.equal(await p.inputValue('#rec-emisor'), 'Tienda Ana');
	const { texto } = await recibo.descargar(carpeta, 'recibo-de-proforma.pdf');
	assert.match(texto, /Recibí de Hotel Sol Naciente la cantidad de \$ 115\.00 \(ciento quince con 00\/100 dólares\)/);
	assert.match(texto, /Por concepto de: Pago de la proforma P-0007/);
	const recibos = await recibo.esperarRegistros(1);
	assert.equal(recibos.length, 1);
	assert.notEqual(recibos[0].id, proforma.id);

	// On the quotation's page the button saves it first, then opens the receipt on it.
	await b.ir('/proforma/');
	await p.fill('#pro-cliente-nombre', 'Colegio Andino');
	await p.fill('#pro-item-0-descripcion', 'Pupitre');
	await p.fill('#pro-item-0-precio', '20');
	await boton('Crear recibo').click();
	await p.waitForURL(/\/recibo\/\?desde=/);
	assert.equal(await p.inputValue('#rec-recibi-de'), 'Colegio Andino');
	assert.equal(await p.inputValue('#rec-monto'), '23');
	assert.equal(await p.inputValue('#rec-concepto'), 'Pago de la proforma P-0008');
	assert.deepEqual((await leerClave(p, 'rendopak:proformas')).map((r) => r.numero), ['P-0008', 'P-0007']);
});

test('axe y capturas: claro y oscuro, a 1280 y 700 de ancho, sin desborde lateral', async () => {
	const largo = { ...RECIBO_2, recibiDe: 'María Fernanda de los Ángeles '.repeat(6), concepto: 'X'.repeat(300), monto: 123456789.99 };
	for (const tema of ['light', 'dark']) {
		for (const ancho of [1280, 700]) {
			await abrirCon({ ...todos(), 'rendopak:recibos': [largo] }, { ancho });
			await p.evaluate((t) => localStorage.setItem('mode-watcher-mode', t), tema);
			await p.reload();
			await listo();
			await p.waitForFunction((t) => document.documentElement.classList.contains(t), tema);
			const [scroll, cliente] = await p.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
			assert.ok(scroll <= cliente, `${tema} ${ancho}: desborda ${scroll} > ${cliente}`);
			if (process.env.CAPTURAS) await p.screenshot({ path: join(process.env.CAPTURAS, `historial-${tema}-${ancho}.png`), fullPage: true });
			assert.deepEqual(await infraccionesGraves(p), [], `${tema} ${ancho}`);
		}
	}
	await p.evaluate(() => localStorage.setItem('mode-watcher-mode', 'light'));
});
