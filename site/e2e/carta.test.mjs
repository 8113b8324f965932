// The resignation / notice letter in Chromium: the ready rule, the two kinds from
// the engine, the last day, reason and thank-you paragraphs in the preview and the
// PDF, one record per document, "Limpiar" and the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { recorrerGuia } from './guia.mjs';
import { hoyLocal, imagenesPdf, paginaDocumento, sinDesborde } from './documento.mjs';

const FALTA = 'Pon tu nombre, el cargo y la empresa.';
const ENTREGA = 'Quedo a disposición para coordinar la entrega de mis funciones y los trámites de salida correspondientes.';
const GRACIAS = 'Agradezco la oportunidad y la confianza brindadas durante este tiempo.';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
const d = paginaDocumento(b, 'carta', 'rendopak:cartas');

const parrafos = () => d.en('parrafos').locator('p').allInnerTexts();
const tipo = () => p.locator('#car-tipo').innerText();
const agradecimiento = () => p.locator('#car-agradecimiento').getAttribute('aria-checked');
async function elegirTipo(nombre) {
	await p.locator('#car-tipo').click();
	await p.getByRole('option', { name: nombre, exact: true }).click();
}

async function llenar() {
	await p.fill('#car-trabajador', 'Ana Lucía Pérez');
	await p.fill('#car-cedula', '0102030405');
	await p.fill('#car-cargo', 'Asistente contable');
	await p.fill('#car-empresa', 'Comercial Andina S.A.');
	await p.fill('#car-representante', 'Ing. Jorge Salazar');
	await p.fill('#car-ciudad', 'Cuenca');
	await p.fill('#car-fecha', '2026-07-08');
}

test('el formulario vacío fechado 2026-07-08; listo con nombre, cargo y empresa', async () => {
	await d.abrir();
	assert.equal(await p.inputValue('#car-fecha'), await hoyLocal(p));
	assert.equal(await tipo(), 'Renuncia voluntaria');
	assert.equal(await agradecimiento(), 'true');
	await p.fill('#car-fecha', '2026-07-08');
	assert.equal(await d.en('lugar').innerText(), '—, 8 de julio de 2026');
	assert.equal(await d.en('titulo').innerText(), 'RENUNCIA VOLUNTARIA');
	assert.deepEqual(await d.en('destinatario').locator('p').allInnerTexts(), ['—', 'Presente.-']);
	assert.deepEqual(await parrafos(), [
		'Yo, —, que me desempeño como — en —, por medio de la presente comunico mi decisión de renunciar voluntariamente al cargo que vengo ocupando.',
		ENTREGA,
		GRACIAS
	]);
	assert.equal(await d.en('trabajador').innerText(), '—');
	assert.equal(await d.en('cedula').count(), 0);
	assert.equal(await p.getAttribute('#car-motivo', 'placeholder'), 'Por ejemplo: motivos personales');

	// [field, value]: each one of the three is required.
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	for (const [campo, valor] of [['#car-trabajador', 'Ana'], ['#car-cargo', 'Cajera']]) {
		await p.fill(campo, valor);
		assert.deepEqual(await d.salidas(), [false, false, false, false], campo);
	}
	await p.fill('#car-empresa', 'Tienda');
	assert.deepEqual(await d.salidas(), [true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);
	await p.fill('#car-cargo', ' ');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
});

test('último día, motivo, desahucio y agradecimiento cambian solo lo suyo', async () => {
	await d.abrir();
	await llenar();
	assert.equal(await d.en('lugar').innerText(), 'Cuenca, 8 de julio de 2026');
	assert.deepEqual(await d.en('destinatario').locator('p').allInnerTexts(), ['Señor(a) Ing. Jorge Salazar', 'Comercial Andina S.A.', 'Presente.-']);
	assert.equal(await d.en('cedula').innerText(), 'C.I. 0102030405');
	await p.fill('#car-ultimo-dia', '2026-07-31');
	const renuncia =
		'Yo, Ana Lucía Pérez, con cédula de identidad N.º 0102030405, que me desempeño como Asistente contable en Comercial Andina S.A., por medio de la presente comunico mi decisión de renunciar voluntariamente al cargo que vengo ocupando, siendo mi último día de labores el 31 de julio de 2026.';
	assert.deepEqual(await parrafos(), [renuncia, ENTREGA, GRACIAS]);
	await p.fill('#car-motivo', 'motivos personales');
	assert.deepEqual(await parrafos(), [renuncia, 'El motivo de esta decisión es: motivos personales.', ENTREGA, GRACIAS]);

	await p.locator('#car-tipo').click();
	assert.deepEqual(await p.getByRole('option').allInnerTexts(), ['Renuncia voluntaria', 'Aviso de desahucio']);
	await p.getByRole('option', { name: 'Aviso de desahucio', exact: true }).click();
	assert.equal(await d.en('titulo').innerText(), 'AVISO DE DESAHUCIO');
	assert.deepEqual(await parrafos(), [
		'Yo, Ana Lucía Pérez, con cédula de identidad N.º 0102030405, que me desempeño como Asistente contable en Comercial Andina S.A., por medio de la presente notifico mi decisión de dar por terminada la relación laboral mediante desahucio, conforme a lo establecido en el Código del Trabajo, siendo mi último día de labores el 31 de julio de 2026.',
		'El motivo de esta decisión es: motivos personales.',
		ENTREGA,
		GRACIAS
	]);

	await p.click('#car-agradecimiento');
	assert.equal(await agradecimiento(), 'false');
	assert.equal((await parrafos()).length, 3);
	await p.fill('#car-motivo', '');
	assert.equal((await parrafos()).length, 2);
	await p.fill('#car-representante', '');
	assert.deepEqual(await d.en('destinatario').locator('p').allInnerTexts(), ['Comercial Andina S.A.', 'Presente.-']);

	// Long names wrap inside the sheet, at full width and on a phone.
	await p.fill('#car-trabajador', 'Ana '.repeat(10) + 'X'.repeat(150));
	await p.fill('#car-empresa', 'Y'.repeat(200));
	await p.fill('#car-representante', 'Z'.repeat(200));
	await p.fill('#car-ciudad', 'W'.repeat(200));
	await p.fill('#car-cedula', '9'.repeat(120));
	await sinDesborde(p);
	await p.setViewportSize({ width: 390, height: 820 });
	await sinDesborde(p);
});

test('PDF con firma; un registro tras "Descargar PDF" y dos "Guardar"; "Limpiar" conserva tipo, ciudad, fecha y agradecimiento', async () => {
	await d.abrir();
	await llenar();
	await p.fill('#car-ultimo-dia', '2026-07-31');
	await p.fill('#car-motivo', 'motivos personales');
	await elegirTipo('Aviso de desahucio');
	await p.click('#car-agradecimiento');
	await d.trazar('car-firma');
	await d.en('firma').waitFor();

	const pdf = await d.descargar(carpeta, 'carta.pdf');
	assert.equal(pdf.nombre, 'carta-rendopak.pdf');
	for (const t of [
		'Cuenca, 8 de julio de 2026',
		'AVISO DE DESAHUCIO',
		'Señor(a) Ing. Jorge Salazar',
		'Comercial Andina S.A.',
		// pdftotext takes the closing "-" for a hyphenation and joins the lines.
		'Presente.Yo, Ana Lucía Pérez',
		'mediante desahucio',
		'el 31 de julio de 2026.',
		'El motivo de esta decisión es: motivos personales.',
		ENTREGA,
		'Atentamente,',
		'Ana Lucía Pérez',
		'C.I. 0102030405'
	])
		assert.ok(pdf.texto.includes(t), `${t} | ${pdf.texto}`);
	assert.ok(!pdf.texto.includes(GRACIAS), 'sin agradecimiento');
	assert.ok(imagenesPdf(pdf.archivo) >= 1, 'la firma está en el PDF');

	const [uno] = await d.esperarRegistros(1);
	assert.deepEqual(
		{ ...uno, id: typeof uno.id, firma: uno.firma.slice(0, 22) },
		{
			tipo: 'desahucio',
			trabajador: 'Ana Lucía Pérez',
			cedula: '0102030405',
			cargo: 'Asistente contable',
			empresa: 'Comercial Andina S.A.',
			representante: 'Ing. Jorge Salazar',
			ciudad: 'Cuenca',
			fecha: '2026-07-08',
			ultimoDia: '2026-07-31',
			motivo: 'motivos personales',
			agradecimiento: false,
			firma: 'data:image/png;base64,',
			id: 'string'
		}
	);
	await d.boton('Guardar').click();
	await d.avisos('Carta guardada', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await d.boton('Guardar').click();
	await d.avisos('Carta guardada', 2);
	assert.equal((await d.registros()).length, 1);

	await d.boton('Limpiar').click();
	assert.deepEqual(
		await Promise.all(
			['#car-ciudad', '#car-fecha', '#car-trabajador', '#car-cedula', '#car-cargo', '#car-empresa', '#car-representante', '#car-ultimo-dia', '#car-motivo'].map((s) => p.inputValue(s))
		),
		['Cuenca', '2026-07-08', '', '', '', '', '', '', '']
	);
	assert.equal(await tipo(), 'Aviso de desahucio');
	assert.equal(await agradecimiento(), 'false');
	assert.equal(await d.en('firma').count(), 0);
	await p.fill('#car-trabajador', 'Luis Mora');
	await p.fill('#car-cargo', 'Bodeguero');
	await p.fill('#car-empresa', 'Ferretería El Clavo');
	await d.boton('Guardar').click();
	const dos = await d.esperarRegistros(2);
	assert.equal(dos[0].trabajador, 'Luis Mora');
	assert.equal(dos[0].tipo, 'desahucio');
	assert.equal(dos[0].firma, '');
	assert.notEqual(dos[0].id, dos[1].id);
});

test('la guía tiene los cinco pasos con sus textos', async () => {
	await d.abrir();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar tu carta. Puedes salir cuando quieras.', null],
		['Datos de la carta', 'Elige el tipo (renuncia o desahucio) y completa tus datos, el cargo y la empresa.', 'datos'],
		['Firma', 'Opcional: fírmala con el mouse o el dedo y saldrá sobre tu nombre en el PDF.', 'firma'],
		['Listo', 'Activa el agradecimiento si quieres y descarga el PDF, compártelo o imprímelo.', 'acciones'],
		['Vista previa', 'Así se ve mientras llenas. Es igual al PDF final.', 'preview']
	]);
});
