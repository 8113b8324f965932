// The collection letter in Chromium: creditor from the profile, the ready rule, the
// two tones from the engine, the due date, figures of one amount in the preview
// and the PDF, one record per document, "Limpiar" and the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';
import { hoyLocal, imagenesPdf, paginaDocumento, sinDesborde } from './documento.mjs';

const FALTA = 'Pon quién cobra, el cliente y el monto.';
const PERFIL = { nombre: 'Panadería La Espiga', ruc: '', direccion: '', telefono: '', email: '', logo: '' };
const CORDIAL = [
	'Le agradeceremos realizar el pago a la brevedad o comunicarse con nosotros para coordinarlo.',
	'Si ya efectuó el pago, por favor haga caso omiso de este mensaje y reciba nuestro agradecimiento.'
];
const FIRME = [
	'A la fecha no hemos registrado su pago, por lo que le solicitamos regularizarlo de manera inmediata.',
	'De no recibir el pago en los próximos días, nos veremos en la necesidad de iniciar las gestiones de cobro que correspondan.'
];

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
const d = paginaDocumento(b, 'cobro', 'rendopak:cobros');

const parrafos = () => d.en('parrafos').locator('p').allInnerTexts();
const tono = () => p.locator('#cob-tono').innerText();
async function elegirTono(nombre) {
	await p.locator('#cob-tono').click();
	await p.getByRole('option', { name: nombre, exact: true }).click();
}

async function llenar({ monto = '350.5' } = {}) {
	await p.fill('#cob-deudor', 'Restaurante El Buen Sabor');
	await p.fill('#cob-monto', monto);
	await p.fill('#cob-concepto', 'Factura 001-002-000123');
	await p.fill('#cob-ciudad', 'Cuenca');
	await p.fill('#cob-fecha', '2026-07-08');
}

test('el formulario vacío fechado 2026-07-08; listo con quién cobra, el cliente y el monto', async () => {
	await d.abrir();
	assert.equal(await p.inputValue('#cob-fecha'), await hoyLocal(p));
	assert.equal(await tono(), 'Cordial');
	await p.fill('#cob-fecha', '2026-07-08');
	assert.equal(await d.en('lugar').innerText(), '—, 8 de julio de 2026');
	assert.equal(await d.en('titulo').innerText(), 'RECORDATORIO DE PAGO');
	assert.equal(await d.en('saludo').innerText(), 'Estimado(a) —:');
	assert.deepEqual(await parrafos(), [
		'Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 0.00 por concepto de —.',
		...CORDIAL
	]);
	assert.equal(await d.en('acreedor').innerText(), '—');

	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	await p.fill('#cob-acreedor', 'Panadería');
	await p.fill('#cob-deudor', 'Cliente');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	await p.fill('#cob-monto', '0.01');
	assert.deepEqual(await d.salidas(), [true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);
	await p.fill('#cob-deudor', '  ');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
});

test('el tono cambia título y párrafos; monto, concepto y vencimiento siguen en el primero', async () => {
	await d.abrir({ emisor: PERFIL });
	assert.equal(await p.inputValue('#cob-acreedor'), 'Panadería La Espiga');
	await llenar({ monto: '2.675' });
	assert.equal((await parrafos())[0], 'Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 2.68 por concepto de Factura 001-002-000123.');
	await p.fill('#cob-vencimiento', '2026-06-30');
	assert.equal((await parrafos())[0], 'Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 2.68 por concepto de Factura 001-002-000123 con vencimiento el 30 de junio de 2026.');

	await p.locator('#cob-tono').click();
	assert.deepEqual(await p.getByRole('option').allInnerTexts(), ['Cordial', 'Firme']);
	await p.getByRole('option', { name: 'Firme', exact: true }).click();
	assert.equal(await tono(), 'Firme');
	assert.equal(await d.en('titulo').innerText(), 'NOTIFICACIÓN DE COBRO');
	assert.deepEqual(await parrafos(), [
		'Por medio de la presente le requerimos el pago del valor pendiente de $ 2.68 por concepto de Factura 001-002-000123 con vencimiento el 30 de junio de 2026.',
		...FIRME
	]);
	assert.equal(await d.en('lugar').innerText(), 'Cuenca, 8 de julio de 2026');
	assert.equal(await d.en('saludo').innerText(), 'Estimado(a) Restaurante El Buen Sabor:');

	// Long names wrap inside the sheet.
	await p.fill('#cob-deudor', 'Restaurante '.repeat(10) + 'X'.repeat(150));
	await p.fill('#cob-concepto', 'Y'.repeat(250));
	await p.fill('#cob-acreedor', 'Z'.repeat(120));
	await p.fill('#cob-monto', '123456789012345678');
	await sinDesborde(p);
});

test('PDF; un registro tras "Descargar PDF" y dos "Guardar"; "Limpiar" conserva quién cobra, ciudad, fecha y tono', async () => {
	await d.abrir({ emisor: PERFIL });
	await llenar({ monto: '1.115' });
	await p.fill('#cob-vencimiento', '2026-06-30');
	await elegirTono('Firme');
	await d.trazar('cob-firma');
	await d.en('firma').waitFor();
	const pdf = await d.descargar(carpeta, 'cobro.pdf');
	assert.equal(pdf.nombre, 'carta-cobro-rendopak.pdf');
	for (const t of [
		'Cuenca, 8 de julio de 2026',
		'NOTIFICACIÓN DE COBRO',
		'Estimado(a) Restaurante El Buen Sabor:',
		'Por medio de la presente le requerimos el pago del valor pendiente de $ 1.12 por concepto de Factura 001-002-000123 con vencimiento el 30 de junio de 2026.',
		...FIRME,
		'Atentamente,',
		'Panadería La Espiga'
	])
		assert.ok(pdf.texto.includes(t), `${t} | ${pdf.texto}`);
	assert.ok(imagenesPdf(pdf.archivo) >= 1, 'la firma está en el PDF');

	const [uno] = await d.esperarRegistros(1);
	assert.deepEqual(
		{ ...uno, id: typeof uno.id, firma: uno.firma.slice(0, 22) },
		{
			acreedor: 'Panadería La Espiga',
			deudor: 'Restaurante El Buen Sabor',
			monto: 1.115,
			concepto: 'Factura 001-002-000123',
			fechaVencimiento: '2026-06-30',
			ciudad: 'Cuenca',
			fecha: '2026-07-08',
			tono: 'firme',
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
	assert.deepEqual(await leerClave(p, 'rendopak:emisor', null), PERFIL, 'el perfil no se escribe');

	await d.boton('Limpiar').click();
	assert.deepEqual(
		await Promise.all(['#cob-acreedor', '#cob-ciudad', '#cob-fecha', '#cob-deudor', '#cob-monto', '#cob-concepto', '#cob-vencimiento'].map((s) => p.inputValue(s))),
		['Panadería La Espiga', 'Cuenca', '2026-07-08', '', '0', '', '']
	);
	assert.equal(await tono(), 'Firme');
	assert.equal(await d.en('firma').count(), 0);
	await p.fill('#cob-deudor', 'Tienda Rosa');
	await p.fill('#cob-monto', '40');
	await d.boton('Guardar').click();
	const dos = await d.esperarRegistros(2);
	assert.equal(dos[0].deudor, 'Tienda Rosa');
	assert.equal(dos[0].tono, 'firme');
	assert.notEqual(dos[0].id, dos[1].id);
});

test('la guía tiene los cinco pasos con sus textos', async () => {
	await d.abrir();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar tu carta de cobro. Puedes salir cuando quieras.', null],
		['Datos del cobro', 'Quién cobra, a quién, el monto, el concepto y desde cuándo está vencido.', 'datos'],
		['Tono', 'Cordial (recordatorio amable) o firme (requerimiento). Cambia el texto.', 'tono'],
		['Listo', 'Descarga el PDF, compártelo o guárdalo.', 'acciones'],
		['Vista previa', 'La carta se arma en vivo, igual al PDF final.', 'preview']
	]);
});
