// The receipt in Chromium: issuer from the profile, ready rule, the preview against
// the form (figures and words of one amount), the PDF read back, one record per
// document, "Limpiar", long texts, the signature, the tour, and the till roll
// chosen once for the next receipts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { paginaDeArchivo } from './pagina.mjs';
import { leerClave } from './almacen.mjs';
import { recorrerGuia } from './guia.mjs';
import { hoyLocal, imagenesPdf, paginaDocumento, sinDesborde } from './documento.mjs';

const FALTA = 'Completa el emisor, de quién recibes, el monto y el concepto.';
const PERFIL = { nombre: 'Tienda Ana', ruc: '1790012345001', direccion: 'Av. Amazonas', telefono: '', email: '', logo: '' };

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
const d = paginaDocumento(b, 'recibo', 'rendopak:recibos');

async function llenar({ recibiDe = 'Juan Pérez', monto = '120', concepto = 'Arreglo de pantalla' } = {}) {
	await p.fill('#rec-recibi-de', recibiDe);
	await p.fill('#rec-monto', monto);
	await p.fill('#rec-concepto', concepto);
}

test('empieza con el nombre del perfil y la fecha de hoy; listo con emisor, pagador, monto y concepto', async () => {
	await d.abrir({ emisor: PERFIL });
	assert.equal(await p.inputValue('#rec-emisor'), 'Tienda Ana');
	assert.equal(await p.inputValue('#rec-fecha'), await hoyLocal(p));
	assert.equal(await p.inputValue('#rec-monto'), '0');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	assert.ok(await d.boton('Limpiar').isEnabled());

	await llenar({ concepto: '' });
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	await p.fill('#rec-concepto', 'Abono');
	assert.deepEqual(await d.salidas(), [true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);
	await p.fill('#rec-emisor', '');
	assert.deepEqual(await d.salidas(), [false, false, false, false]);

	// No profile, or one without a name: the issuer starts empty.
	await d.abrir({ emisor: { ...PERFIL, nombre: '' } });
	assert.equal(await p.inputValue('#rec-emisor'), '');
});

test('vista previa: el formulario, con las palabras en mayúscula inicial; el vacío muestra rayas', async () => {
	await d.abrir();
	assert.equal(await d.en('frase').innerText(), 'Recibí de — la cantidad de $ 0.00(—)');
	assert.equal(await d.en('concepto').innerText(), 'Por concepto de: —');
	assert.equal(await d.en('emisor').innerText(), '—');
	assert.equal(await d.en('fecha').innerText(), await hoyLocal(p));
	await p.fill('#rec-emisor', 'Tienda Ana');
	await llenar();
	await p.fill('#rec-fecha', '2026-07-08');
	assert.equal(await d.en('pagador').innerText(), 'Juan Pérez');
	assert.equal(await d.en('cifras').innerText(), '$ 120.00');
	assert.equal(await d.en('letras').innerText(), '(Ciento Veinte Con 00/100 Dólares)');
	assert.equal(await d.en('concepto').innerText(), 'Por concepto de: Arreglo de pantalla');
	assert.equal(await d.en('emisor').innerText(), 'Tienda Ana');
	assert.equal(await d.en('fecha').innerText(), '2026-07-08');
	assert.equal(await p.locator('[data-guia="preview"]').getByText('Recibo referencial. Documento no tributario.').count(), 1);

	// Long names and concepts wrap inside the sheet.
	await p.fill('#rec-recibi-de', 'María Fernanda de los Ángeles '.repeat(6) + 'X'.repeat(150));
	await p.fill('#rec-concepto', 'Y'.repeat(300));
	await p.fill('#rec-emisor', 'Z'.repeat(120));
	await p.fill('#rec-monto', '123456789012345678');
	await sinDesborde(p);
	await d.abrir({ ancho: 390 });
	await p.fill('#rec-recibi-de', 'X'.repeat(150));
	await sinDesborde(p);
});

// An amount with more than two decimals: figures and words state the same cents.
for (const [monto, cifras, letras] of [
	['1.115', '$ 1.12', 'un con 12/100 dólares'],
	['0.015', '$ 0.02', 'cero con 02/100 dólares'],
	['2.675', '$ 2.68', 'dos con 68/100 dólares'],
	['1234.5', '$ 1234.50', 'mil doscientos treinta y cuatro con 50/100 dólares']
]) {
	test(`monto ${monto}: cifras y letras dicen lo mismo en la vista y en el PDF; se guarda tal como se escribió`, async () => {
		await d.abrir({ emisor: PERFIL });
		await llenar({ monto });
		assert.equal(await d.en('cifras').innerText(), cifras);
		const mayusculas = letras.replace(/(^|\s)(\S)/g, (_, e, l) => e + l.toUpperCase());
		assert.equal(await d.en('letras').innerText(), `(${mayusculas})`);
		const pdf = await d.descargar(carpeta, `recibo-${monto}.pdf`);
		assert.ok(pdf.texto.includes(`Recibí de Juan Pérez la cantidad de ${cifras} (${letras})`), pdf.texto);
		assert.ok(pdf.texto.includes(`Total ${cifras}`), pdf.texto);
		const [r] = await d.esperarRegistros(1);
		assert.equal(r.monto, Number(monto));
	});
}

test('PDF, un registro tras "Descargar PDF" y dos "Guardar", el perfil intacto; "Limpiar" y otro "Guardar" suman dos', async () => {
	await d.abrir({ emisor: PERFIL });
	await llenar();
	await p.fill('#rec-fecha', '2026-07-08');
	const pdf = await d.descargar(carpeta, 'recibo.pdf');
	assert.equal(pdf.nombre, 'recibo-rendopak.pdf');
	for (const t of [
		'Recibo',
		'Documento no tributario',
		'Fecha: 2026-07-08',
		'Recibí de Juan Pérez la cantidad de $ 120.00 (ciento veinte con 00/100 dólares)',
		'Por concepto de: Arreglo de pantalla',
		'Total $ 120.00',
		'Tienda Ana Firma'
	])
		assert.ok(pdf.texto.includes(t), `${t} | ${pdf.texto}`);
	assert.equal(imagenesPdf(pdf.archivo), 0, 'sin firma no hay imagen');

	const [uno] = await d.esperarRegistros(1);
	assert.deepEqual(
		{ ...uno, id: typeof uno.id },
		{ emisor: 'Tienda Ana', recibiDe: 'Juan Pérez', monto: 120, concepto: 'Arreglo de pantalla', fecha: '2026-07-08', firma: '', id: 'string' }
	);
	await d.boton('Guardar').click();
	await d.avisos('Recibo guardado', 1);
	await p.getByText('Se guardó en este dispositivo.').first().waitFor();
	await p.fill('#rec-emisor', 'Otro nombre');
	await d.boton('Guardar').click();
	await d.avisos('Recibo guardado', 2);
	const guardados = await d.registros();
	assert.equal(guardados.length, 1);
	assert.equal(guardados[0].emisor, 'Otro nombre');
	assert.deepEqual(await leerClave(p, 'rendopak:emisor', null), PERFIL, 'el perfil no se escribe');

	await p.fill('#rec-fecha', '2020-01-01');
	await d.boton('Limpiar').click();
	assert.deepEqual(
		await Promise.all(['#rec-emisor', '#rec-recibi-de', '#rec-monto', '#rec-concepto', '#rec-fecha'].map((s) => p.inputValue(s))),
		['Otro nombre', '', '0', '', await hoyLocal(p)]
	);
	assert.deepEqual(await d.salidas(), [false, false, false, false]);
	await llenar({ recibiDe: 'Rosa Díaz', monto: '15' });
	await d.boton('Guardar').click();
	const dos = await d.esperarRegistros(2);
	assert.equal(dos[0].recibiDe, 'Rosa Díaz');
	assert.notEqual(dos[0].id, dos[1].id);
});

test('la firma sale en la vista y en el PDF; "Limpiar" la quita', async () => {
	await d.abrir({ emisor: PERFIL });
	await llenar();
	const img = p.locator('[data-guia="preview"] [data-prueba="firma"] img');
	assert.equal(await img.count(), 0);
	await d.trazar('rec-firma');
	await img.waitFor();
	assert.match(await img.getAttribute('src'), /^data:image\/png;base64,/);
	const pdf = await d.descargar(carpeta, 'recibo-firma.pdf');
	assert.ok(imagenesPdf(pdf.archivo) >= 1, 'la firma está en el PDF');
	assert.ok(pdf.texto.includes('Tienda Ana Firma'), pdf.texto);
	assert.match((await d.esperarRegistros(1))[0].firma, /^data:image\/png;base64,/);
	await d.boton('Limpiar').click();
	await img.waitFor({ state: 'detached' });
	assert.equal(await p.getByText('Firme aquí con el mouse o el dedo').count(), 1);
});

test('la guía tiene los cinco pasos con sus textos', async () => {
	await d.abrir();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar un recibo. Puedes salir cuando quieras.', null],
		['Datos del recibo', 'Quién recibe el pago, de quién, el monto y por qué concepto. El monto va en letras automáticamente.', 'datos'],
		['Firma', 'Opcional: fírmalo con el mouse o el dedo y saldrá en el PDF.', 'firma'],
		['Listo', 'Descarga el PDF, compártelo, imprímelo o guárdalo en tu equipo.', 'acciones'],
		['Vista previa', 'Así se ve mientras llenas. Es igual al PDF final.', 'preview']
	]);
});

test('un PDF que no se puede crear lo dice con un aviso, y el recibo igual se guarda', async () => {
	await d.abrir({ emisor: PERFIL });
	await llenar();
	await p.evaluate(() => {
		URL.createObjectURL = () => {
			throw new Error('sin memoria');
		};
	});
	await d.boton('Descargar PDF').click();
	await p.locator('[data-sonner-toast]').filter({ hasText: 'No se pudo crear el PDF' }).waitFor();
	// The save does not wait for the file.
	for (let i = 0; i < 50 && (await leerClave(p, 'rendopak:recibos')).length === 0; i++) await p.waitForTimeout(100);
	assert.equal((await leerClave(p, 'rendopak:recibos')).length, 1);
});

test('el monto se escribe como se muestra: coma decimal y puntos de miles; lo que no es número o es negativo lo dice bajo el campo', async () => {
	await d.abrir({ emisor: PERFIL });
	await llenar();
	const cifras = p.locator('[data-prueba="cifras"]');
	const problema = p.locator('[data-prueba="problema-numero"]');
	// [typed, the figures the preview shows, the message under the field ('' for none), ready to save]
	const casos = [
		['1250,75', '$ 1250.75', '', true],
		['1.250,75', '$ 1250.75', '', true],
		['1250.75', '$ 1250.75', '', true],
		['1.250', '$ 1.25', '', true],
		['0,5', '$ 0.50', '', true],
		['abc', '$ 0.00', 'Escribe solo números, por ejemplo 1250,75.', false],
		['-50', '$ -50.00', 'No puede ser negativo.', false]
	];
	for (const [texto, enCifras, mensaje, listo] of casos) {
		await p.fill('#rec-monto', texto);
		assert.equal((await cifras.innerText()).trim(), enCifras, texto);
		assert.equal(mensaje === '' ? await problema.count() : (await problema.innerText()).trim(), mensaje === '' ? 0 : mensaje, texto);
		assert.equal(await p.locator('#rec-monto').getAttribute('aria-invalid'), mensaje === '' ? null : 'true', texto);
		assert.equal(await d.boton('Guardar').isEnabled(), listo, texto);
	}
	await p.fill('#rec-monto', '1.250,75');
	await d.boton('Guardar').click();
	await p.locator('[data-sonner-toast]').filter({ hasText: 'Recibo guardado' }).first().waitFor();
	const [guardado] = await leerClave(p, 'rendopak:recibos');
	assert.equal(guardado.monto, 1250.75);
});

test('el papel elegido (rollo de 58 mm) da un PDF de ese ancho y queda elegido al volver', async () => {
	const papel = p.locator('#rec-papel');
	const elegir = async (nombre) => {
		await papel.click();
		await p.getByRole('option', { name: nombre, exact: true }).click();
	};
	await d.abrir({ emisor: PERFIL });
	assert.equal(await papel.innerText(), 'A4');
	await elegir('Rollo 58 mm');
	await llenar();
	const { archivo } = await d.descargar(carpeta, 'recibo-rollo.pdf');
	const [, ancho, alto] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(execFileSync('pdfinfo', [archivo], { encoding: 'utf8' }));
	assert.ok(Math.abs((Number(ancho) * 25.4) / 72 - 58) < 0.1, ancho);
	assert.ok((Number(alto) * 25.4) / 72 < 200, alto);
	await d.abrir();
	assert.equal(await papel.innerText(), 'Rollo 58 mm');
	await elegir('A4');
});
