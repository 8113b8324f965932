// The contracts page in Chromium: the ready rule, kinds and their fields from the
// engine, values carried across kinds, the preview's text, the PDF read back,
// one record per document, "Limpiar" and the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { recorrerGuia } from './guia.mjs';
import { hoyLocal, imagenesPdf, paginaDocumento, sinDesborde } from './documento.mjs';

const FALTA = 'Pon el nombre de ambas partes.';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
const d = paginaDocumento(b, 'contrato', 'rendopak:contratos');

const tipo = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const elegido = () => p.locator('[data-guia="tipo"] button[aria-pressed="true"]').innerText();
const etiquetas = (ancla) => p.locator(`[data-guia="${ancla}"] label`).allInnerTexts();
/** Clause n as "heading\nbody". */
const clausula = async (n) => (await d.en('clausula').nth(n).innerText()).replace(/\n+/g, '\n');
/** The clause whose heading is `titulo`, as "heading\nbody". */
const cuerpo = async (titulo) => {
	const todas = await d.en('clausula').allInnerTexts();
	const c = todas.find((t) => t.startsWith(titulo));
	assert.ok(c, `${titulo} | ${todas.join(' / ')}`);
	return c.slice(titulo.length).trim();
};

async function partes() {
	await p.fill('#con-a-nombre', 'Comercial Andina S.A.');
	await p.fill('#con-a-id', '1790012345001');
	await p.fill('#con-b-nombre', 'María Fernanda Quishpe');
	await p.fill('#con-b-id', '1712345678');
}

test('el formulario vacío fechado 2026-07-08; listo con los nombres de ambas partes', async () => {
	await d.abrir();
	assert.equal(await p.inputValue('#con-fecha'), await hoyLocal(p));
	assert.equal(await elegido(), 'Trabajo');
	await p.fill('#con-fecha', '2026-07-08');
	assert.equal(await d.en('titulo').innerText(), 'CONTRATO INDIVIDUAL DE TRABAJO');
	assert.equal(
		await d.en('comparecientes').innerText(),
		'Comparecen, por una parte, —, a quien en adelante se le denominará "EL EMPLEADOR"; y, por otra parte, —, a quien en adelante se le denominará "EL TRABAJADOR". Las partes, libre y voluntariamente, acuerdan celebrar el presente contrato individual de trabajo, contenido en las siguientes cláusulas:'
	);
	assert.equal(await d.en('clausula').count(), 6);
	assert.equal(await clausula(4), 'QUINTA. LUGAR\nEl trabajo se prestará en la ciudad de —.');
	assert.equal(await d.en('cierre').innerText(), 'Para constancia de lo acordado, las partes suscriben el presente documento en —, el 8 de julio de 2026.');
	assert.deepEqual(await d.en('nombre').allInnerTexts(), ['—', '—']);
	assert.deepEqual(await d.en('rol').allInnerTexts(), ['EL EMPLEADOR', 'EL TRABAJADOR']);

	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	await p.fill('#con-a-nombre', 'Comercial Andina');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	await p.fill('#con-b-nombre', 'María');
	assert.deepEqual(await d.salidas(), [true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);
	await p.fill('#con-a-nombre', '   ');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
});

test('cada tipo con sus roles y campos; los valores siguen bajo su clave al cambiar de tipo', async () => {
	await d.abrir();
	assert.deepEqual(await p.locator('[data-guia="tipo"] button').allInnerTexts(), ['Trabajo', 'Arriendo', 'Servicios', 'Confidencialidad']);
	assert.deepEqual(await etiquetas('partes'), ['Empleador (nombre)', 'Empleador (C.I./RUC)', 'Trabajador (nombre)', 'Trabajador (C.I./RUC)']);
	assert.deepEqual(await etiquetas('firmas'), ['Firma de Empleador', 'Firma de Trabajador']);
	assert.deepEqual(await etiquetas('datos'), [
		'Cargo',
		'Sueldo mensual (USD)',
		'Jornada (ej. 40 horas semanales)',
		'Plazo (ej. indefinido, eventual)',
		'Fecha de inicio',
		'Ciudad',
		'Fecha'
	]);
	assert.equal(await p.getAttribute('#con-inicio', 'type'), 'date');
	await partes();
	await p.fill('#con-ciudad', 'Quito');
	await p.fill('#con-fecha', '2026-07-08');
	assert.ok((await d.en('comparecientes').innerText()).startsWith(
		'Comparecen, por una parte, Comercial Andina S.A., con C.I./RUC 1790012345001, a quien en adelante se le denominará "EL EMPLEADOR"; y, por otra parte, María Fernanda Quishpe, con C.I./RUC 1712345678, a quien'
	));
	await p.fill('#con-b-id', '');
	assert.match(await d.en('comparecientes').innerText(), /María Fernanda Quishpe, a quien/);

	// [typed salary, clause text]
	for (const [sueldo, monto] of [['500', 'USD 500'], ['0', 'USD 0'], ['450.5', 'USD 450.50'], ['', '—']]) {
		await p.fill('#con-sueldo', sueldo);
		assert.equal(await cuerpo('TERCERA. REMUNERACIÓN'), `El TRABAJADOR percibirá una remuneración mensual de ${monto}, más los beneficios de ley (décimo tercero, décimo cuarto, vacaciones y aportes al IESS).`);
	}
	await p.fill('#con-plazo', 'plazo indefinido');
	await p.fill('#con-inicio', '2026-08-01');
	assert.equal(await cuerpo('CUARTA. PLAZO E INICIO'), 'El presente contrato es a plazo indefinido y rige a partir del 1 de agosto de 2026. Podrá pactarse un período de prueba de hasta noventa días conforme a la ley.');
	assert.equal(await cuerpo('QUINTA. LUGAR'), 'El trabajo se prestará en la ciudad de Quito.');

	await tipo('Arriendo').click();
	assert.equal(await elegido(), 'Arriendo');
	assert.equal(await d.en('titulo').innerText(), 'CONTRATO DE ARRENDAMIENTO');
	assert.deepEqual(await etiquetas('partes'), ['Arrendador (nombre)', 'Arrendador (C.I./RUC)', 'Arrendatario (nombre)', 'Arrendatario (C.I./RUC)']);
	assert.deepEqual(await etiquetas('datos'), ['Inmueble (dirección)', 'Destino (vivienda, local, etc.)', 'Canon mensual (USD)', 'Plazo (meses)', 'Garantía (USD)', 'Ciudad', 'Fecha']);
	assert.equal(await p.inputValue('#con-a-nombre'), 'Comercial Andina S.A.', 'las partes no cambian con el tipo');
	await p.fill('#con-meses', '12');
	assert.equal(await cuerpo('TERCERA. PLAZO'), 'El plazo del arrendamiento es de 12 meses, contados a partir del 8 de julio de 2026.');
	await p.fill('#con-canon', '350');
	assert.equal(await cuerpo('SEGUNDA. CANON'), 'El canon de arrendamiento es de USD 350 mensuales, que EL ARRENDATARIO pagará por mensualidades anticipadas.');

	await tipo('Servicios').click();
	assert.deepEqual(await etiquetas('datos'), ['Servicio a prestar', 'Honorarios (USD)', 'Plazo o entrega', 'Ciudad', 'Fecha']);
	assert.equal(await p.inputValue('#con-plazo'), 'plazo indefinido', '"plazo" es la misma clave que en Trabajo');
	await p.fill('#con-objeto', 'diseño de la página web');
	assert.equal(await cuerpo('PRIMERA. OBJETO'), 'EL PRESTADOR se obliga a prestar a favor de EL CONTRATANTE los siguientes servicios: diseño de la página web.');

	await tipo('Confidencialidad').click();
	assert.equal(await d.en('titulo').innerText(), 'ACUERDO DE CONFIDENCIALIDAD');
	assert.deepEqual(await etiquetas('partes'), ['Parte divulgante (nombre)', 'Parte divulgante (C.I./RUC)', 'Parte receptora (nombre)', 'Parte receptora (C.I./RUC)']);
	assert.deepEqual(await etiquetas('firmas'), ['Firma de Parte divulgante', 'Firma de Parte receptora']);
	assert.deepEqual(await etiquetas('datos'), ['Sobre qué es la información confidencial', 'Duración de la confidencialidad (ej. 2 años)', 'Ciudad', 'Fecha']);
	assert.equal(await p.inputValue('#con-objeto'), 'diseño de la página web');
	assert.equal(await cuerpo('PRIMERA. OBJETO'), 'Las partes intercambiarán información confidencial relacionada con: diseño de la página web.');
	assert.equal(await d.en('clausula').count(), 5);

	// Back to the lease: its own values are still there; nothing new appears.
	await tipo('Arriendo').click();
	assert.equal(await p.inputValue('#con-meses'), '12');
	assert.equal(await p.inputValue('#con-garantia'), '');
	assert.equal(await cuerpo('CUARTA. GARANTÍA'), 'EL ARRENDATARIO entrega la suma de — en calidad de garantía, que será devuelta al término del contrato si no existieren valores pendientes ni daños.');

	// Long names wrap inside the sheet, at full width and on a phone.
	await p.fill('#con-a-nombre', 'Comercial '.repeat(8) + 'X'.repeat(150));
	await p.fill('#con-b-nombre', 'Y'.repeat(200));
	await p.fill('#con-inmueble', 'Z'.repeat(250));
	await p.fill('#con-canon', '123456789012345678901234567890');
	await sinDesborde(p);
	await p.setViewportSize({ width: 390, height: 820 });
	await sinDesborde(p);

	// Every kind's label fits its button, also where the form column is narrowest.
	for (const ancho of [390, 1024, 1280]) {
		await p.setViewportSize({ width: ancho, height: 820 });
		const anchos = await p.locator('[data-guia="tipo"] button').evaluateAll((bs) => bs.map((x) => x.scrollWidth - x.clientWidth));
		assert.deepEqual(anchos, [0, 0, 0, 0], `${ancho}`);
	}
});

test('PDF con ambas firmas; un registro tras "Descargar PDF" y dos "Guardar"; "Limpiar" conserva el tipo y la fecha de apertura', async () => {
	await d.abrir();
	const abierta = await p.inputValue('#con-fecha');
	await tipo('Servicios').click();
	await partes();
	await p.fill('#con-objeto', 'contabilidad mensual');
	await p.fill('#con-honorarios', '1200');
	await p.fill('#con-plazo', '6 meses');
	await p.fill('#con-ciudad', 'Guayaquil');
	await p.fill('#con-fecha', '2026-07-08');
	await d.trazar('con-firma-a');
	await d.trazar('con-firma-b');
	await d.en('firma-b').locator('[data-prueba="imagen"]').waitFor();
	assert.equal(await d.en('imagen').count(), 2);

	const pdf = await d.descargar(carpeta, 'contrato.pdf');
	assert.equal(pdf.nombre, 'contrato-rendopak.pdf');
	for (const t of [
		'CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES',
		'Comercial Andina S.A., con C.I./RUC 1790012345001',
		'PRIMERA. OBJETO',
		'los siguientes servicios: contabilidad mensual.',
		'la suma de USD 1200, contra entrega',
		'en el siguiente plazo: 6 meses.',
		'QUINTA. LEGISLACIÓN',
		'suscriben el presente documento en Guayaquil, el 8 de julio de 2026.',
		'María Fernanda Quishpe',
		'Documento referencial generado con RendoPak. No sustituye asesoría legal.'
	])
		assert.ok(pdf.texto.includes(t), `${t} | ${pdf.texto}`);
	assert.ok(imagenesPdf(pdf.archivo) >= 2, 'las dos firmas están en el PDF');

	const [uno] = await d.esperarRegistros(1);
	assert.deepEqual(
		{ ...uno, id: typeof uno.id, firmaA: uno.firmaA.slice(0, 22), firmaB: uno.firmaB.slice(0, 22) },
		{
			tipo: 'servicios',
			parteA: { nombre: 'Comercial Andina S.A.', id: '1790012345001' },
			parteB: { nombre: 'María Fernanda Quishpe', id: '1712345678' },
			ciudad: 'Guayaquil',
			fecha: '2026-07-08',
			extra: { objeto: 'contabilidad mensual', honorarios: 1200, plazo: '6 meses' },
			firmaA: 'data:image/png;base64,',
			firmaB: 'data:image/png;base64,',
			id: 'string'
		}
	);
	await d.boton('Guardar').click();
	await d.avisos('Contrato guardado', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await d.boton('Guardar').click();
	await d.avisos('Contrato guardado', 2);
	assert.equal((await d.registros()).length, 1);

	await d.boton('Limpiar').click();
	assert.equal(await elegido(), 'Servicios');
	assert.deepEqual(
		await Promise.all(['#con-a-nombre', '#con-a-id', '#con-b-nombre', '#con-b-id', '#con-objeto', '#con-honorarios', '#con-plazo', '#con-ciudad', '#con-fecha'].map((s) => p.inputValue(s))),
		['', '', '', '', '', '', '', '', abierta]
	);
	assert.equal(await d.en('imagen').count(), 0);
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	await p.fill('#con-a-nombre', 'Estudio Contable Ruiz');
	await p.fill('#con-b-nombre', 'Pedro Ruiz');
	await d.boton('Guardar').click();
	const dos = await d.esperarRegistros(2);
	assert.equal(dos[0].parteA.nombre, 'Estudio Contable Ruiz');
	assert.equal(dos[0].tipo, 'servicios');
	assert.deepEqual(dos[0].extra, {});
	assert.equal(dos[0].firmaA, '');
	assert.notEqual(dos[0].id, dos[1].id);
});

test('la guía tiene los siete pasos con sus textos', async () => {
	await d.abrir();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar tu contrato. Puedes salir cuando quieras.', null],
		['Tipo de contrato', 'Trabajo, arriendo, servicios o confidencialidad. Cambian las cláusulas.', 'tipo'],
		['Las partes', 'Quién contrata y quién es contratado, con su cédula o RUC.', 'partes'],
		['Datos del contrato', 'Los campos cambian según el tipo (sueldo, canon, honorarios, etc.).', 'datos'],
		['Firmas', 'Opcional: cada parte puede firmar con el mouse o el dedo, o dejar el espacio para firmar a mano.', 'firmas'],
		['Listo', 'Descarga el PDF, compártelo o guárdalo.', 'acciones'],
		['Vista previa', 'El contrato se arma en vivo. Es igual al PDF final.', 'preview']
	]);
});

// Last: the page's clock stays fixed from here on.
test('"Limpiar" en una página abierta pasada la medianoche vuelve a la fecha del día en que se abrió', async () => {
	await p.clock.setFixedTime(new Date(2026, 6, 8, 23, 58));
	await d.abrir();
	assert.equal(await p.inputValue('#con-fecha'), '2026-07-08');
	await p.fill('#con-fecha', '2026-01-02');
	await p.clock.setFixedTime(new Date(2026, 6, 9, 0, 30));
	await d.boton('Limpiar').click();
	assert.equal(await p.inputValue('#con-fecha'), '2026-07-08');
});
