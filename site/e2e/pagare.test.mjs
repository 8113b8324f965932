// The promissory note in Chromium: creditor from the profile, the number proposal
// over what is stored, the body paragraphs, figures and words of one amount in the
// preview and the PDF, one record per document, "Limpiar" and the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';
import { hoyLocal, imagenesPdf, paginaDocumento, sinDesborde } from './documento.mjs';

const FALTA = 'Pon el deudor, el acreedor y el monto.';
const PERFIL = { nombre: 'Ferretería El Clavo', ruc: '', direccion: '', telefono: '', email: '', logo: '' };
const MORA =
	'En caso de mora, reconoceré además el máximo interés de mora permitido por la ley, así como los gastos judiciales y honorarios profesionales que ocasione su cobro.';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
const d = paginaDocumento(b, 'pagare', 'rendopak:pagares');

const parrafos = () => d.en('parrafos').locator('p').allInnerTexts();

async function llenar({ deudor = 'Juan Pérez', monto = '500', ciudad = 'Quito' } = {}) {
	await p.fill('#pag-deudor', deudor);
	await p.fill('#pag-cedula', '1712345678');
	await p.fill('#pag-monto', monto);
	await p.fill('#pag-ciudad', ciudad);
	await p.fill('#pag-emision', '2026-07-08');
	await p.fill('#pag-vencimiento', '2026-12-31');
}

test('el formulario vacío: número PG-0001, fecha de hoy, el cuerpo con rayas; listo con deudor, acreedor y monto', async () => {
	await d.abrir();
	assert.equal(await p.inputValue('#pag-numero'), 'PG-0001');
	assert.equal(await p.inputValue('#pag-acreedor'), '');
	assert.equal(await p.inputValue('#pag-emision'), await hoyLocal(p));
	assert.deepEqual(await parrafos(), [
		'DEBO Y PAGARÉ incondicionalmente a la orden de — la cantidad de cero con 00/100 dólares (USD 0.00), valor que declaro haber recibido a mi entera satisfacción.',
		'Me obligo a pagar esta suma el —, en —.',
		MORA
	]);
	assert.equal(await d.en('deudor').innerText(), 'Yo, —:');
	assert.equal(await d.en('cifras').innerText(), '$ 0.00');
	assert.equal(await d.en('numero').innerText(), 'No. PG-0001');
	assert.equal(await d.en('ci').count(), 0);

	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	await p.fill('#pag-deudor', 'Juan Pérez');
	await p.fill('#pag-monto', '10');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	await p.fill('#pag-acreedor', 'Ferretería');
	assert.deepEqual(await d.salidas(), [true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);
	await p.fill('#pag-monto', '');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);

	// No number: the line is left out.
	await p.fill('#pag-numero', '');
	assert.equal(await d.en('numero').count(), 0);
});

test('vista previa: lugar de pago, interés, cédula y monto con más de dos decimales', async () => {
	await d.abrir({ emisor: PERFIL });
	assert.equal(await p.inputValue('#pag-acreedor'), 'Ferretería El Clavo');
	await llenar({ monto: '2.675' });
	assert.equal(await d.en('cifras').innerText(), '$ 2.68');
	assert.equal(await d.en('lugar').innerText(), 'Quito, 8 de julio de 2026');
	assert.equal(await d.en('deudor').innerText(), 'Yo, Juan Pérez, con C.I. 1712345678:');
	assert.equal(await d.en('nombre-deudor').innerText(), 'Juan Pérez');
	assert.equal(await d.en('ci').innerText(), 'C.I. 1712345678, Deudor');
	assert.deepEqual(await parrafos(), [
		'DEBO Y PAGARÉ incondicionalmente a la orden de Ferretería El Clavo la cantidad de dos con 68/100 dólares (USD 2.68), valor que declaro haber recibido a mi entera satisfacción.',
		'Me obligo a pagar esta suma el 31 de diciembre de 2026, en Quito.',
		MORA
	]);
	await p.fill('#pag-lugar', 'Av. 10 de Agosto N12-34');
	assert.equal((await parrafos())[1], 'Me obligo a pagar esta suma el 31 de diciembre de 2026, en Av. 10 de Agosto N12-34.');
	await p.fill('#pag-interes', '2.5');
	const cuatro = await parrafos();
	assert.equal(cuatro.length, 4);
	assert.equal(cuatro[2], 'Este pagaré devengará un interés del 2.5% anual desde su emisión hasta su total cancelación.');
	await p.fill('#pag-interes', '');
	assert.equal((await parrafos()).length, 3);

	// Long names wrap inside the sheet.
	await p.fill('#pag-deudor', 'Juan Carlos '.repeat(10) + 'X'.repeat(150));
	await p.fill('#pag-acreedor', 'Y'.repeat(200));
	await p.fill('#pag-cedula', '9'.repeat(80));
	await p.fill('#pag-monto', '123456789012345678');
	await sinDesborde(p);
});

test('PDF con las mismas cifras y letras; un registro tras "Descargar PDF" y dos "Guardar"; "Limpiar" conserva acreedor, emisión y ciudad', async () => {
	await d.abrir({ emisor: PERFIL });
	await llenar({ monto: '1.115' });
	await p.fill('#pag-interes', '2.5');
	await d.trazar('pag-firma');
	await d.en('firma').waitFor();
	const pdf = await d.descargar(carpeta, 'pagare.pdf');
	assert.equal(pdf.nombre, 'pagare-rendopak.pdf');
	for (const t of [
		'PAGARÉ A LA ORDEN',
		'$ 1.12',
		'No. PG-0001',
		'Quito, 8 de julio de 2026',
		'Yo, Juan Pérez, con C.I. 1712345678:',
		'la cantidad de un con 12/100 dólares (USD 1.12)',
		'Me obligo a pagar esta suma el 31 de diciembre de 2026, en Quito.',
		'interés del 2.5% anual',
		'C.I. 1712345678 — Deudor'
	])
		assert.ok(pdf.texto.includes(t), `${t} | ${pdf.texto}`);
	assert.ok(imagenesPdf(pdf.archivo) >= 1, 'la firma está en el PDF');

	const [uno] = await d.esperarRegistros(1);
	assert.equal(uno.numero, 'PG-0001');
	assert.equal(uno.monto, 1.115);
	assert.equal(uno.interes, 2.5);
	assert.match(uno.firma, /^data:image\/png;base64,/);
	await d.boton('Guardar').click();
	await d.avisos('Pagaré guardado', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await d.boton('Guardar').click();
	await d.avisos('Pagaré guardado', 2);
	assert.equal((await d.registros()).length, 1);
	assert.deepEqual(await leerClave(p, 'rendopak:emisor', null), PERFIL, 'el perfil no se escribe');

	await p.fill('#pag-lugar', 'Centro');
	await d.boton('Limpiar').click();
	assert.deepEqual(
		await Promise.all(
			['#pag-numero', '#pag-acreedor', '#pag-emision', '#pag-ciudad', '#pag-deudor', '#pag-cedula', '#pag-monto', '#pag-vencimiento', '#pag-lugar', '#pag-interes'].map((s) => p.inputValue(s))
		),
		['PG-0002', 'Ferretería El Clavo', '2026-07-08', 'Quito', '', '', '0', '', '', '0']
	);
	assert.equal(await d.en('firma').count(), 0);
	await p.fill('#pag-deudor', 'Rosa Díaz');
	await p.fill('#pag-monto', '80');
	await d.boton('Guardar').click();
	const dos = await d.esperarRegistros(2);
	assert.deepEqual(dos.map((r) => r.numero), ['PG-0002', 'PG-0001']);
	assert.equal(dos[0].firma, '');
});

test('el número propuesto es el mayor guardado más uno, aunque se hayan borrado pagarés', async () => {
	const guardado = (numero, i) => ({ id: `x${i}`, numero, deudor: 'A', acreedor: 'B', monto: 1 });
	for (const [numeros, esperado] of [
		[['PG-0001', 'PG-0007', 'PG-0003'], 'PG-0008'],
		[['PG-0012', 'P-0040', 'Letra 99'], 'PG-0013'],
		[Array.from({ length: 100 }, (_, i) => `PG-${String(i + 2).padStart(4, '0')}`), 'PG-0102']
	]) {
		await d.abrir({ registros: numeros.map(guardado) });
		assert.equal(await p.inputValue('#pag-numero'), esperado, numeros.join(','));
	}
	// "Limpiar" proposes again from what is stored, never from the number on screen.
	await p.fill('#pag-numero', 'PG-0500');
	await d.boton('Limpiar').click();
	assert.equal(await p.inputValue('#pag-numero'), 'PG-0102');
});

test('la guía tiene los cuatro pasos con sus textos', async () => {
	await d.abrir();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar tu pagaré. Puedes salir cuando quieras.', null],
		['Datos del pagaré', 'Quién debe (deudor), a la orden de quién (acreedor), el monto y las fechas.', 'datos'],
		['Listo', 'Descarga el PDF, compártelo o guárdalo.', 'acciones'],
		['Vista previa', 'El pagaré se arma en vivo, con el monto en letras. Es igual al PDF final.', 'preview']
	]);
});
