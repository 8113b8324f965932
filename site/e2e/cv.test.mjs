// The résumé in Chromium: ready rule, never-empty lists, the four layouts of the
// preview (sections with content show, empty ones do not), project links, the PDF
// and the .tex read back, one record per document, "Limpiar" and the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { recorrerGuia } from './guia.mjs';
import { paginaDocumento, sinDesborde, VISTA } from './documento.mjs';

const FALTA = 'Pon al menos tu nombre para descargar.';
const ORDEN = ['perfil', 'experiencia', 'educacion', 'proyectos', 'publicaciones', 'habilidades', 'certificaciones', 'idiomas'];
const SALIDAS = ['Descargar PDF', 'Compartir', 'Imprimir', 'Exportar a LaTeX (Overleaf)', 'Guardar'];
const PLANTILLAS = [
	['clasica', 'Clásica'],
	['moderna', 'Moderna'],
	['minimal', 'Minimal'],
	['tecnica', 'Técnica']
];

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
const d = paginaDocumento(b, 'cv', 'rendopak:cv');

const salidas = () => Promise.all(SALIDAS.map((n) => d.boton(n).isEnabled()));
const secciones = () =>
	p.locator(`${VISTA} [data-prueba^="seccion-"]`).evaluateAll((s) => s.map((e) => e.dataset.prueba.slice(8)));

/** A résumé with experience, skills, languages and one project; profile, education details and the rest left empty. */
async function llenar() {
	await p.fill('#cv-nombre', 'Ana <b>Ruiz</b> & Co_2');
	await p.fill('#cv-profesion', 'Analista de datos');
	await p.fill('#cv-telefono', '0991234567');
	await p.fill('#cv-email', 'ana@correo.ec');
	await p.fill('#cv-experiencia-0-cargo', 'Analista');
	await p.fill('#cv-experiencia-0-empresa', 'Banco del Sur');
	await p.fill('#cv-experiencia-0-periodo', '2023 - 2025');
	await p.fill('#cv-experiencia-0-descripcion', 'Reportes mensuales');
	await p.fill('#cv-habilidades-0-categoria', 'Backend');
	await p.fill('#cv-habilidades-0-items', 'Go , SQL');
	await p.fill('#cv-proyectos-0-nombre', 'Portafolio');
	await p.fill('#cv-proyectos-0-enlace', 'github.com/ana');
	await p.fill('#cv-idiomas', 'Español nativo, , Inglés B1 ,');
}

test('listo con un nombre; las listas nunca quedan vacías y la vista muestra "Experiencia" con su raya', async () => {
	await d.abrir();
	assert.deepEqual(await salidas(), [false, false, false, false, false]);
	assert.ok(await p.getByText(FALTA).isVisible());
	assert.ok(await d.boton('Limpiar').isEnabled());
	assert.equal(await d.en('nombre').innerText(), 'Tu nombre');
	assert.equal(await d.en('profesion').innerText(), 'Tu profesión');
	assert.deepEqual(await secciones(), ['experiencia', 'educacion']);
	assert.equal(await d.en('experiencia').innerText(), '—');
	assert.equal(await p.getByRole('button', { name: 'Clásica' }).getAttribute('aria-pressed'), 'true');

	await p.fill('#cv-nombre', '   ');
	assert.deepEqual(await salidas(), [false, false, false, false, false]);
	await p.fill('#cv-nombre', 'Ana');
	assert.deepEqual(await salidas(), [true, true, true, true, true]);
	assert.equal(await p.getByText(FALTA).count(), 0);

	const cajas = p.locator('[data-prueba="caja-experiencia"]');
	await p.getByRole('button', { name: 'Agregar experiencia' }).click();
	assert.equal(await cajas.count(), 2);
	assert.equal(await cajas.nth(1).getByText('Experiencia 2').count(), 1);
	await p.fill('#cv-experiencia-1-cargo', 'Cajera');
	await p.getByRole('button', { name: 'Quitar experiencia 1' }).click();
	assert.equal(await cajas.count(), 1);
	assert.equal(await p.inputValue('#cv-experiencia-0-cargo'), 'Cajera');
	await p.getByRole('button', { name: 'Quitar experiencia 1' }).click();
	assert.equal(await cajas.count(), 1, 'quitar la última deja una en blanco');
	assert.equal(await p.inputValue('#cv-experiencia-0-cargo'), '');
	assert.equal(await d.en('experiencia').innerText(), '—');
});

test('las cuatro plantillas: cambia la vista; solo las secciones con contenido; habilidades e idiomas en la banda de "moderna"', async () => {
	await d.abrir();
	await llenar();
	const vistos = new Set();
	for (const [id, etiqueta] of PLANTILLAS) {
		await p.getByRole('button', { name: etiqueta, exact: true }).click();
		const hoja = p.locator(`${VISTA} article`);
		assert.equal(await hoja.getAttribute('data-plantilla'), id);
		assert.equal(await p.getByRole('button', { name: etiqueta, exact: true }).getAttribute('aria-pressed'), 'true');
		vistos.add(await hoja.evaluate((a) => a.innerHTML));
		// The name is text, never markup.
		assert.equal(await d.en('nombre').innerText(), 'Ana <b>Ruiz</b> & Co_2');
		assert.equal(await p.locator(`${VISTA} article b`).count(), 0);
		assert.equal(await d.en('profesion').innerText(), 'Analista de datos');
		if (id === 'moderna') {
			assert.deepEqual(await secciones(), ['contacto', 'habilidades', 'idiomas', 'experiencia', 'educacion', 'proyectos']);
			assert.deepEqual(await d.en('idioma').allInnerTexts(), ['Español nativo', 'Inglés B1']);
			const grupo = p.locator(`${VISTA} [data-prueba="banda"] [data-prueba="habilidad"] p`);
			assert.deepEqual(await grupo.allInnerTexts(), ['Backend', 'Go, SQL']);
		} else {
			assert.deepEqual(await secciones(), ['experiencia', 'educacion', 'proyectos', 'habilidades', 'idiomas']);
			assert.equal(await d.en('idiomas').innerText(), 'Español nativo, Inglés B1');
			assert.equal(await d.en('habilidad').innerText(), 'Backend: Go, SQL');
			assert.equal(await d.en('contactos').innerText().then((t) => t.replace(/\s+/g, ' ')), '0991234567 ana@correo.ec');
		}
		const exp = (await d.en('experiencia').innerText()).replace(/\s+/g, ' ');
		assert.equal(exp, id === 'minimal' ? 'Analista, Banco del Sur 2023 - 2025 Reportes mensuales' : 'Analista 2023 - 2025 Banco del Sur Reportes mensuales');
	}
	assert.equal(vistos.size, 4);

	// A profile, a publication and a named certification bring their sections; a group with a blank skills field does not.
	await p.fill('#cv-perfil', 'Datos y reportes.');
	await p.fill('#cv-publicaciones', 'Ruiz, A. Redes. 2024.');
	await p.fill('#cv-certificaciones-0-nombre', 'Power BI');
	await p.fill('#cv-certificaciones-0-anio', '2024');
	await p.getByRole('button', { name: 'Agregar categoría' }).click();
	await p.fill('#cv-habilidades-1-categoria', 'Frontend');
	await p.getByRole('button', { name: 'Clásica', exact: true }).click();
	assert.deepEqual(await secciones(), ORDEN);
	assert.equal(await d.en('habilidad').count(), 1);
	assert.equal(await d.en('certificacion').innerText(), 'Power BI (2024)');
	assert.equal(await d.en('publicacion').innerText(), 'Ruiz, A. Redes. 2024.');
});

// [link as typed, address it opens or null when it is shown as text]
for (const [enlace, direccion] of [
	['github.com/ana', 'https://github.com/ana'],
	['https://ana.dev/x?a=1', 'https://ana.dev/x?a=1'],
	['mailto:ana@correo.ec', 'mailto:ana@correo.ec'],
	['javascript:alert(1)', null],
	['data:text/html,<b>x</b>', null],
	['', null]
]) {
	test(`enlace de proyecto ${JSON.stringify(enlace)}: ${direccion ?? 'texto'}`, async () => {
		await d.abrir();
		await p.fill('#cv-proyectos-0-nombre', 'Portafolio <i>x</i>');
		await p.fill('#cv-proyectos-0-enlace', enlace);
		await p.fill('#cv-proyectos-0-descripcion', 'Go y Svelte');
		const proyecto = d.en('proyecto');
		assert.equal(await proyecto.innerText(), 'Portafolio <i>x</i>: Go y Svelte');
		const enlaces = proyecto.locator('a');
		if (direccion === null) assert.equal(await enlaces.count(), 0);
		else {
			assert.equal(await enlaces.getAttribute('href'), direccion);
			assert.equal(await enlaces.getAttribute('target'), '_blank');
			assert.equal(await enlaces.innerText(), 'Portafolio <i>x</i>');
		}
	});
}

test('PDF y .tex: nombres de archivo, el texto leído; dos "Guardar" un registro, "Limpiar" y otro "Guardar" dos', async () => {
	await d.abrir();
	await llenar();
	await p.getByRole('button', { name: 'Moderna', exact: true }).click();
	const pdf = await d.descargar(carpeta, 'cv.pdf');
	assert.equal(pdf.nombre, 'hoja-de-vida-rendopak.pdf');
	for (const t of ['Ana <b>Ruiz</b> & Co_2', 'EXPERIENCIA', 'Analista', 'Banco del Sur', 'EDUCACIÓN', 'Backend: Go, SQL', 'Inglés B1', 'Generado con RendoPak'])
		assert.ok(pdf.texto.includes(t), `${t} | ${pdf.texto}`);
	const [uno] = await d.esperarRegistros(1);
	assert.equal(uno.plantilla, 'moderna');
	assert.deepEqual(uno.idiomas, ['Español nativo', 'Inglés B1']);
	assert.deepEqual(Object.keys(uno).at(-1), 'id');

	const [descarga] = await Promise.all([p.waitForEvent('download'), d.boton('Exportar a LaTeX (Overleaf)').click()]);
	assert.equal(descarga.suggestedFilename(), 'hoja-de-vida.tex');
	const archivo = join(carpeta, 'hoja-de-vida.tex');
	await descarga.saveAs(archivo);
	const tex = await readFile(archivo, 'utf8');
	assert.ok(tex.startsWith('\\documentclass[letterpaper,11pt]{article}\n'), tex.slice(0, 80));
	assert.ok(tex.includes('{\\LARGE\\bfseries\\color{heading} Ana <b>Ruiz</b> \\& Co\\_2}'), tex);
	assert.ok(!tex.includes('\r'));
	await d.avisos('LaTeX descargado', 1);
	await p.getByText('Sube el .tex a Overleaf y compílalo.').first().waitFor();

	await d.boton('Guardar').click();
	await d.avisos('Hoja de vida guardada', 1);
	await p.fill('#cv-profesion', 'Científica de datos');
	await d.boton('Guardar').click();
	await d.avisos('Hoja de vida guardada', 2);
	const guardados = await d.registros();
	assert.equal(guardados.length, 1);
	assert.equal(guardados[0].profesion, 'Científica de datos');
	assert.equal(guardados[0].id, uno.id);

	await d.boton('Limpiar').click();
	for (const s of ['#cv-nombre', '#cv-perfil', '#cv-experiencia-0-cargo', '#cv-habilidades-0-items', '#cv-idiomas', '#cv-publicaciones'])
		assert.equal(await p.inputValue(s), '', s);
	assert.equal(await p.locator('[data-prueba="caja-habilidades"]').count(), 1);
	assert.equal(await p.locator(`${VISTA} article`).getAttribute('data-plantilla'), 'moderna', 'la plantilla se queda');
	await p.fill('#cv-nombre', 'Luis');
	await d.boton('Guardar').click();
	const dos = await d.esperarRegistros(2);
	assert.equal(dos[0].nombre, 'Luis');
	assert.notEqual(dos[0].id, dos[1].id);
});

// [layout, headings printed, headings left out]: the PDF takes the layout chosen on the page.
for (const [id, etiqueta, hay, falta] of [
	['clasica', 'Clásica', ['EXPERIENCIA', 'EDUCACIÓN', 'PROYECTOS', 'HABILIDADES', 'IDIOMAS'], ['PERFIL', 'PUBLICACIONES', 'CERTIFICACIONES']],
	['minimal', 'Minimal', ['Experiencia', 'Educación', 'Proyectos', 'Habilidades', 'Idiomas'], ['Perfil', 'Publicaciones', 'Certificaciones']],
	['tecnica', 'Técnica', ['EXPERIENCIA', 'EDUCACIÓN', 'PROYECTOS', 'HABILIDADES', 'IDIOMAS'], ['PERFIL', 'PUBLICACIONES', 'CERTIFICACIONES']],
	['moderna', 'Moderna', ['EXPERIENCIA', 'EDUCACIÓN', 'PROYECTOS', 'HABILIDADES', 'IDIOMAS'], ['PERFIL', 'PUBLICACIONES', 'CERTIFICACIONES']]
]) {
	test(`PDF en "${etiqueta}": el nombre, las secciones con contenido y ninguna vacía`, async () => {
		await d.abrir();
		await llenar();
		await p.getByRole('button', { name: etiqueta, exact: true }).click();
		const { texto } = await d.descargar(carpeta, `cv-${id}.pdf`);
		for (const t of ['Ana <b>Ruiz</b> & Co_2', 'Analista de datos', ...hay]) assert.ok(texto.includes(t), `${t} | ${texto}`);
		for (const t of falta) assert.ok(!texto.includes(t), `${t} | ${texto}`);
		assert.equal((await d.esperarRegistros(1))[0].plantilla, id);
	});
}

test('textos largos no desbordan la hoja en ninguna plantilla, tampoco a 700 px', async () => {
	for (const ancho of [1280, 700]) {
		await d.abrir({ ancho });
		await p.fill('#cv-nombre', 'María Fernanda '.repeat(5) + 'X'.repeat(90));
		await p.fill('#cv-email', 'y'.repeat(120) + '@correo.ec');
		await p.fill('#cv-experiencia-0-cargo', 'Z'.repeat(150));
		await p.fill('#cv-experiencia-0-periodo', '9'.repeat(80));
		await p.fill('#cv-habilidades-0-items', 'W'.repeat(200));
		for (const [, etiqueta] of PLANTILLAS) {
			await p.getByRole('button', { name: etiqueta, exact: true }).click();
			await sinDesborde(p);
		}
	}
});

test('la guía tiene los seis pasos con sus textos', async () => {
	await d.abrir();
	await recorrerGuia(p, [
		['Guía rápida', 'Te muestro cómo armar tu hoja de vida. Puedes salir cuando quieras.', null],
		['Elige la plantilla', 'Clásica, Moderna, Minimal o Técnica. La vista previa cambia al instante.', 'plantilla'],
		['Tus datos', 'Nombre, profesión y datos de contacto.', 'datos'],
		['Tu trayectoria', 'Experiencia, educación, proyectos, habilidades, certificaciones, publicaciones e idiomas.', 'secciones'],
		['Listo', 'Descarga el PDF o el .tex para Overleaf, comparte o guarda.', 'acciones'],
		['Vista previa', 'Así queda mientras llenas. Es igual al PDF final.', 'preview']
	]);
});
