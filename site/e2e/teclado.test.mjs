// Every tool from the keyboard alone: fields reached with Tab (each with a visible
// focus ring), values typed, switches, lists, tabs, kind buttons, row buttons and
// date fields worked with Space, Enter and the arrows, and the result reached: the
// figure shown, the PDF downloaded with Enter, the record saved. Signature pads are
// left empty, as a keyboard user leaves them: the document is finished all the same.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { clavesGuardadas, escribirClave, leerClave } from './almacen.mjs';
import { paginaDocumento, VISTA } from './documento.mjs';
import { imagenDePagina } from './imagenes.mjs';

const b = await paginaDeArchivo({ compartir: false });
const { pagina: p, carpeta } = b;
await b.contexto.addInitScript(() => {
	// Links opened by the page are noted instead of opened.
	window.open = (url) => {
		window.__abiertos = [...(window.__abiertos ?? []), String(url)];
		return null;
	};
});
await b.contexto.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: b.url });
// File pickers are caught from the start: turning that on as a picker opens races with it.
p.on('filechooser', () => {});
before(() => b.ir('/'));

const listo = () => p.waitForFunction(() => document.documentElement.dataset.listo === '1');

/** What has focus: whether it is `objetivo` ('#id' or { boton: accessible name }) and shows a ring. */
const enFoco = (objetivo) =>
	p.evaluate((o) => {
		const e = document.activeElement;
		if (!e || e === document.body) return { es: false };
		const nombre = (e.getAttribute('aria-label') ?? e.textContent).trim().replace(/\s+/g, ' ');
		const es = typeof o === 'string' ? e.matches(o) : e.matches('button, a') && nombre === o.boton;
		const s = getComputedStyle(e);
		// A colour that shows (not fully transparent).
		const seVe = (c) => !/^rgba\(.*,\s*0\)$/.test(c) && c !== 'transparent';
		// An outline, or a ring: a shadow with no offset and no blur but a spread (not a resting drop shadow).
		const contorno = s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0 && seVe(s.outlineColor);
		const aro = (s.boxShadow === 'none' ? [] : s.boxShadow.split(/,(?![^(]*\))/)).some((x) => {
			const m = x.trim().match(/^(\S+\([^)]*\)|\S+) (-?[\d.]+)px (-?[\d.]+)px ([\d.]+)px ([\d.]+)px/);
			return !!m && +m[2] === 0 && +m[3] === 0 && +m[4] === 0 && +m[5] > 0 && seVe(m[1]);
		});
		const anillo = e.matches(':focus-visible') && (contorno || aro);
		return { es, anillo, quien: `${e.tagName.toLowerCase()}${e.id ? '#' + e.id : ''} "${nombre.slice(0, 40)}"` };
	}, objetivo);

/** Moves focus with Tab (Shift+Tab when `atras`) until it is on `objetivo`; the element must show its focus ring. */
async function irA(objetivo, atras = false) {
	for (let i = 0; i < 120; i++) {
		const f = await enFoco(objetivo);
		if (f.es) {
			assert.ok(f.anillo, `${f.quien}: sin anillo de foco visible`);
			return;
		}
		await p.keyboard.press(atras ? 'Shift+Tab' : 'Tab');
	}
	assert.fail(`${JSON.stringify(objetivo)} no se alcanza con Tab`);
}

/** Tab to a field, select what it holds and type over it. */
async function escribir(id, texto) {
	await irA(id);
	await p.keyboard.press('ControlOrMeta+A');
	await p.keyboard.type(texto);
}

/** Day, month and year in the order the browser's date field shows them. */
let ordenFecha;
async function fecha(id, iso) {
	ordenFecha ??= await p.evaluate(() =>
		new Intl.DateTimeFormat(navigator.language)
			.formatToParts(new Date(2020, 0, 2))
			.map((x) => x.type)
			.filter((t) => t === 'day' || t === 'month' || t === 'year')
	);
	const [anio, mes, dia] = iso.split('-');
	await irA(id);
	for (const parte of ordenFecha) await p.keyboard.type({ day: dia, month: mes, year: anio }[parte]);
	assert.equal(await p.inputValue(id), iso, id);
}

/** Opens a list with Enter, goes to its top with Home, walks it with the arrow until `etiqueta` is lit, takes it with Enter. */
async function elegir(id, etiqueta) {
	await irA(id);
	await p.keyboard.press('Enter');
	const lista = p.getByRole('listbox');
	await lista.waitFor();
	await p.keyboard.press('Home');
	const vistas = [];
	for (let i = 0; i < 20; i++) {
		const lit = await p.evaluate(() => document.querySelector('[role="option"][data-highlighted]')?.textContent.trim() ?? null);
		if (lit === etiqueta) break;
		vistas.push(lit);
		await p.keyboard.press('ArrowDown');
	}
	assert.ok(vistas.length < 20, `${id}: "${etiqueta}" no está entre ${JSON.stringify([...new Set(vistas)])}`);
	await p.keyboard.press('Enter');
	await lista.waitFor({ state: 'detached' });
	// The choice shows on the trigger, which has the focus back.
	assert.equal((await p.locator(id).innerText()).trim(), etiqueta);
	assert.ok((await enFoco(id)).es, `${id}: el foco no vuelve a la lista`);
}

/** A switch turned with Space; it must now read `queda`. */
async function interruptor(id, queda = true) {
	await irA(id);
	await p.keyboard.press('Space');
	assert.equal(await p.getAttribute(id, 'aria-checked'), String(queda), id);
}

/** A button pressed with `tecla` (Enter or Space), reached backwards when `atras`. */
async function pulsar(nombre, tecla = 'Enter', atras = false) {
	await irA({ boton: nombre }, atras);
	await p.keyboard.press(tecla);
}

/** The page itself moved the focus to `objetivo`, with its ring showing. */
async function foco(objetivo) {
	let f = await enFoco(objetivo);
	for (let i = 0; i < 20 && !f.es; i++) {
		await p.waitForTimeout(50);
		f = await enFoco(objetivo);
	}
	assert.ok(f.es, `el foco está en ${f.quien}, no en ${JSON.stringify(objetivo)}`);
	assert.ok(f.anillo, `${f.quien}: sin anillo de foco visible`);
}

/** A choice among buttons (aria-pressed) taken with Space. */
async function opcion(nombre) {
	await pulsar(nombre, 'Space');
	assert.equal(await p.getByRole('button', { name: nombre, exact: true }).getAttribute('aria-pressed'), 'true', nombre);
}

/** The system file picker opened with Enter on `boton`; `archivo` ({ name, mimeType, buffer }) chosen in it. */
async function elegirArchivo(boton, archivo) {
	await irA({ boton });
	const [selector] = await Promise.all([p.waitForEvent('filechooser'), p.keyboard.press('Enter')]);
	await selector.setFiles(archivo);
}

/** A logo picked from the keyboard shows in the preview; "Quitar" takes it away and hands the focus back to "Subir logo". */
async function logo() {
	await elegirArchivo('Subir logo', { name: 'logo.png', mimeType: 'image/png', buffer: await imagenDePagina(p, 240, 120) });
	await p.locator(`${VISTA} [data-prueba="logo"]`).waitFor();
	await pulsar('Quitar logo');
	await p.locator(`${VISTA} [data-prueba="logo"]`).waitFor({ state: 'detached' });
	await foco({ boton: 'Subir logo' });
}

/** Runs one step of a table row: [kind, target, value]. */
function paso([clase, objetivo, valor]) {
	switch (clase) {
		case 'escribir':
			return escribir(objetivo, valor);
		case 'fecha':
			return fecha(objetivo, valor);
		case 'elegir':
			return elegir(objetivo, valor);
		case 'interruptor':
			return interruptor(objetivo, valor ?? true);
		case 'opcion':
			return opcion(objetivo);
		case 'pulsar':
			return pulsar(objetivo, 'Enter', valor === 'atras');
		case 'foco':
			return foco(objetivo);
		case 'logo':
			return logo();
	}
	throw new Error(clase);
}

/** A download started by Enter on `nombre`: its suggested name and its text (a PDF's with blanks made single). */
async function descargarCon(nombre, archivo) {
	await irA({ boton: nombre });
	const [d] = await Promise.all([p.waitForEvent('download'), p.keyboard.press('Enter')]);
	const ruta = join(carpeta, archivo);
	await d.saveAs(ruta);
	const texto = archivo.endsWith('.pdf')
		? execFileSync('pdftotext', ['-enc', 'UTF-8', ruta, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ')
		: await readFile(ruta, 'utf8');
	return { nombre: d.suggestedFilename(), texto };
}

/** Goes to a tool from the search (Ctrl+K, its name typed, the arrow down to its link, Enter). */
async function abrirConTeclado(ruta, busqueda) {
	// The shortcut is off while typing in a field: Tab away from one first.
	for (let i = 0; i < 10 && (await p.evaluate(() => document.activeElement?.matches('input, textarea'))); i++) await p.keyboard.press('Tab');
	await p.keyboard.press('ControlOrMeta+K');
	await p.getByRole('dialog').waitFor();
	await p.keyboard.type(busqueda);
	let hallada = false;
	for (let i = 0; i < 10 && !hallada; i++) {
		await p.keyboard.press('ArrowDown');
		hallada = await p.evaluate((r) => document.activeElement?.getAttribute('href')?.replace(/\/$/, '') === r, `/${ruta}`);
	}
	assert.ok(hallada, `"${busqueda}" no lleva a /${ruta}`);
	await p.keyboard.press('Enter');
	await p.waitForFunction((r) => location.pathname === r, `/${ruta}/`);
	await p.getByRole('dialog').waitFor({ state: 'detached' });
	await listo();
}

const texto = (selector) => p.locator(selector).first().innerText();

// Record pages: the steps in the order Tab meets their fields, what the result or
// preview then shows, the PDF's name and a text it holds, and fields of the record saved.
const DOCUMENTOS = [
	{
		ruta: 'liquidacion',
		busqueda: 'Liquidación',
		clave: 'rendopak:liquidaciones',
		pasos: [
			['escribir', '#liq-sueldo', '800'],
			['elegir', '#liq-motivo', 'Despido intempestivo'],
			['fecha', '#liq-ingreso', '2020-03-01'],
			['fecha', '#liq-salida', '2025-02-28'],
			['elegir', '#liq-region', 'Costa / Galápagos'],
			['escribir', '#liq-vacaciones', '5'],
			['interruptor', '#liq-decimosMensualizados']
		],
		vista: ['[data-guia="resultado"] [data-prueba="total"]', '$8.258,73'],
		pdf: ['liquidacion-rendopak.pdf', 'Sueldo: $ 800.00'],
		registro: { sueldo: 800, motivo: 'despido_intempestivo', region: 'costa_galapagos', fechaIngreso: '2020-03-01', fechaSalida: '2025-02-28', diasVacacionesGozados: 5, decimosMensualizados: true }
	},
	{
		ruta: 'horas-extra',
		busqueda: 'horas extra',
		clave: 'rendopak:horas',
		pasos: [
			['escribir', '#he-sueldo', '480'],
			['escribir', '#he-diurnas', '10'],
			['escribir', '#he-nocturnas', '2'],
			['escribir', '#he-extraordinarias', '4']
		],
		// An hour is 480 / 240 = $2: 10 × 3 + 2 × 4 + 4 × 4.
		vista: ['[data-prueba="total"]', '$54,00'],
		pdf: ['horas-extra-rendopak.pdf', '480.00'],
		registro: { sueldo: 480, suplementariasDiurnas: 10, suplementariasNocturnas: 2, extraordinarias: 4 }
	},
	{
		ruta: 'nomina',
		busqueda: 'Nómina',
		clave: 'rendopak:nominas',
		pasos: [
			['escribir', '#nom-empresa', 'Tienda Ana'],
			['escribir', '#nom-periodo', 'Junio 2026'],
			['escribir', '#nom-empleado', 'Rosa Paz'],
			['escribir', '#nom-sueldo', '600'],
			['escribir', '#nom-anticipos', '20'],
			['interruptor', '#nom-fondos']
		],
		// 600 less 9.45% and the advance; the reserve funds are the employer's, beside it.
		vista: [`${VISTA} [data-prueba="neto"]`, '$ 523.30'],
		pdf: ['rol-de-pagos-rendopak.pdf', 'Rosa Paz'],
		registro: { empresa: 'Tienda Ana', periodo: 'Junio 2026', empleado: 'Rosa Paz', sueldo: 600, anticipos: 20, fondosReserva: true }
	},
	{
		ruta: 'finiquito',
		clave: 'rendopak:finiquitos',
		pasos: [
			['escribir', '#fin-empleador', 'Tienda Ana'],
			['escribir', '#fin-trabajador', 'Luis Mora'],
			['escribir', '#fin-sueldo', '500'],
			['elegir', '#fin-motivo', 'Despido intempestivo'],
			['fecha', '#fin-ingreso', '2023-02-01'],
			['fecha', '#fin-salida', '2026-06-30'],
			['fecha', '#fin-fecha', '2026-07-01'],
			['interruptor', '#fin-fondosMensualizados']
		],
		vista: [`${VISTA} [data-prueba="total"]`, '$3.355,77'],
		pdf: ['acta-finiquito-rendopak.pdf', 'Luis Mora'],
		registro: { empleador: 'Tienda Ana', trabajador: 'Luis Mora', sueldo: 500, motivo: 'despido_intempestivo', fechaIngreso: '2023-02-01', fechaSalida: '2026-06-30', fecha: '2026-07-01', fondosMensualizados: true, firmaEmpleador: '', firmaTrabajador: '' }
	},
	{
		ruta: 'proforma',
		pasos: [
			['escribir', '#pro-nombre', 'Tienda Ana'],
			['escribir', '#pro-cliente-nombre', 'Hotel Sol'],
			['escribir', '#pro-item-0-descripcion', 'Silla'],
			['escribir', '#pro-item-0-cantidad', '2'],
			['escribir', '#pro-item-0-precio', '10'],
			// A new row takes the focus; a removed one hands it to the row before.
			['pulsar', 'Agregar', 'atras'],
			['foco', '#pro-item-1-descripcion'],
			['escribir', '#pro-item-1-descripcion', 'Mesa'],
			['escribir', '#pro-item-1-precio', '5'],
			['pulsar', 'Agregar', 'atras'],
			['foco', '#pro-item-2-descripcion'],
			['pulsar', 'Eliminar ítem 3'],
			['foco', '#pro-item-1-descripcion'],
			['interruptor', '#pro-con-iva', false],
			['escribir', '#pro-notas', 'Entrega\nen 3 días']
		],
		clave: 'rendopak:proformas',
		vista: [`${VISTA} [data-prueba="total"]`, '$ 25.00'],
		pdf: ['proforma-rendopak.pdf', 'Hotel Sol'],
		registro: { cliente: { nombre: 'Hotel Sol', identificacion: '', direccion: '' }, items: [{ descripcion: 'Silla', cantidad: 2, precio: 10 }, { descripcion: 'Mesa', cantidad: 1, precio: 5 }], conIva: false, notas: 'Entrega\nen 3 días', firma: '' }
	},
	{
		ruta: 'contrato',
		busqueda: 'Contratos',
		pasos: [
			['opcion', 'Servicios'],
			['escribir', '#con-a-nombre', 'Tienda Ana'],
			['escribir', '#con-b-nombre', 'Pedro Gil'],
			['escribir', '#con-objeto', 'Transporte'],
			['escribir', '#con-honorarios', '300'],
			['escribir', '#con-ciudad', 'Quito'],
			['fecha', '#con-fecha', '2026-06-06']
		],
		clave: 'rendopak:contratos',
		vista: [`${VISTA} [data-prueba="titulo"]`, 'CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES'],
		pdf: ['contrato-rendopak.pdf', 'Pedro Gil'],
		registro: { tipo: 'servicios', ciudad: 'Quito', fecha: '2026-06-06', firmaA: '', firmaB: '' }
	},
	{
		ruta: 'carta',
		busqueda: 'Carta de renuncia',
		pasos: [
			['elegir', '#car-tipo', 'Aviso de desahucio'],
			['escribir', '#car-trabajador', 'Ana Ruiz'],
			['escribir', '#car-cargo', 'Bodeguera'],
			['escribir', '#car-empresa', 'Don Lucho'],
			['fecha', '#car-fecha', '2026-06-05'],
			['fecha', '#car-ultimo-dia', '2026-06-30'],
			['interruptor', '#car-agradecimiento', false]
		],
		clave: 'rendopak:cartas',
		vista: [`${VISTA} [data-prueba="titulo"]`, 'AVISO DE DESAHUCIO'],
		pdf: ['carta-rendopak.pdf', 'Ana Ruiz'],
		registro: { tipo: 'desahucio', trabajador: 'Ana Ruiz', empresa: 'Don Lucho', fecha: '2026-06-05', ultimoDia: '2026-06-30', agradecimiento: false, firma: '' }
	},
	{
		ruta: 'pagare',
		busqueda: 'Pagaré',
		pasos: [
			['escribir', '#pag-monto', '1500'],
			['escribir', '#pag-deudor', 'Juan Paz'],
			['escribir', '#pag-acreedor', 'Tienda Ana'],
			['fecha', '#pag-emision', '2026-06-11'],
			['fecha', '#pag-vencimiento', '2026-12-11'],
			['escribir', '#pag-interes', '1.5']
		],
		clave: 'rendopak:pagares',
		vista: [`${VISTA} [data-prueba="cifras"]`, '$ 1500.00'],
		pdf: ['pagare-rendopak.pdf', 'Juan Paz'],
		registro: { monto: 1500, deudor: 'Juan Paz', acreedor: 'Tienda Ana', fechaEmision: '2026-06-11', fechaVencimiento: '2026-12-11', interes: 1.5, firma: '' }
	},
	{
		ruta: 'catalogo',
		busqueda: 'Catálogo',
		pasos: [
			['logo'],
			['escribir', '#cat-nombre', 'Panadería Sol'],
			['escribir', '#cat-titulo', 'Lista de julio'],
			['escribir', '#cat-producto-0-nombre', 'Pan'],
			['escribir', '#cat-producto-0-precio', '0.25'],
			['pulsar', 'Agregar producto'],
			['foco', '#cat-producto-1-nombre'],
			['escribir', '#cat-producto-1-nombre', 'Torta'],
			['escribir', '#cat-producto-1-precio', '12'],
			['pulsar', 'Agregar producto'],
			['foco', '#cat-producto-2-nombre'],
			['pulsar', 'Quitar producto 3', 'atras'],
			['foco', '#cat-producto-1-nombre']
		],
		clave: 'rendopak:catalogos',
		vista: [`${VISTA} [data-prueba="productos"]`, /^Producto \/ servicio\s+Precio\s+Pan\s+\$ 0\.25\s+Torta\s+\$ 12\.00$/],
		pdf: ['catalogo-rendopak.pdf', 'LISTA DE JULIO'],
		registro: { titulo: 'Lista de julio', items: [{ nombre: 'Pan', descripcion: '', precio: 0.25 }, { nombre: 'Torta', descripcion: '', precio: 12 }] }
	},
	{
		ruta: 'cobro',
		busqueda: 'Carta de cobro',
		pasos: [
			['escribir', '#cob-acreedor', 'Tienda Ana'],
			['escribir', '#cob-deudor', 'Comercial Pinto'],
			['escribir', '#cob-monto', '840'],
			['fecha', '#cob-vencimiento', '2026-05-30'],
			['escribir', '#cob-concepto', 'Factura 120'],
			['elegir', '#cob-tono', 'Firme']
		],
		clave: 'rendopak:cobros',
		vista: [`${VISTA} [data-prueba="titulo"]`, 'NOTIFICACIÓN DE COBRO'],
		pdf: ['carta-cobro-rendopak.pdf', 'Comercial Pinto'],
		registro: { acreedor: 'Tienda Ana', deudor: 'Comercial Pinto', monto: 840, fechaVencimiento: '2026-05-30', concepto: 'Factura 120', tono: 'firme', firma: '' }
	},
	{
		ruta: 'cv',
		busqueda: 'Hoja de vida',
		pasos: [
			['opcion', 'Moderna'],
			['escribir', '#cv-nombre', 'Eva Lara'],
			['escribir', '#cv-profesion', 'Contadora'],
			['escribir', '#cv-experiencia-0-cargo', 'Asistente'],
			['pulsar', 'Agregar experiencia'],
			['foco', '#cv-experiencia-1-cargo'],
			['escribir', '#cv-experiencia-1-cargo', 'Contadora'],
			['pulsar', 'Quitar experiencia 1', 'atras'],
			['foco', '#cv-experiencia-0-cargo'],
			['escribir', '#cv-idiomas', 'Español, Inglés']
		],
		clave: 'rendopak:cv',
		vista: [`${VISTA} [data-prueba="experiencia"]`, 'Contadora'],
		pdf: ['hoja-de-vida-rendopak.pdf', 'Eva Lara'],
		registro: { plantilla: 'moderna', nombre: 'Eva Lara', profesion: 'Contadora', experiencia: [{ cargo: 'Contadora', empresa: '', periodo: '', descripcion: '' }], idiomas: ['Español', 'Inglés'] }
	}
];

for (const d of DOCUMENTOS) {
	test(`teclado: /${d.ruta} se llena, descarga su PDF y se guarda sin el mouse`, async () => {
		const doc = paginaDocumento(b, d.ruta, d.clave);
		await abrirConTeclado(d.ruta, d.busqueda ?? d.ruta);
		for (const s of d.pasos) await paso(s);
		const [selector, esperado] = d.vista;
		await p.locator(selector).first().waitFor();
		if (esperado instanceof RegExp) assert.match(await texto(selector), esperado);
		else assert.equal(await texto(selector), esperado);
		const pdf = await descargarCon('Descargar PDF', `${d.ruta}.pdf`);
		assert.equal(pdf.nombre, d.pdf[0]);
		assert.ok(pdf.texto.includes(d.pdf[1]), `${d.ruta}: el PDF no dice ${d.pdf[1]}`);
		await pulsar('Guardar');
		const [r] = await doc.esperarRegistros(1);
		assert.deepEqual(Object.fromEntries(Object.keys(d.registro).map((k) => [k, r?.[k]])), d.registro);
	});
}

test('teclado: /caja registra un gasto con Enter en el campo y un ingreso con "Agregar", baja PDF y CSV y elimina', async () => {
	await abrirConTeclado('caja', 'Caja');
	await opcion('Gasto');
	await escribir('#caja-concepto', 'Harina');
	await escribir('#caja-monto', '12.5');
	await p.keyboard.press('Enter');
	await p.locator('[data-prueba="movimientos"] [data-prueba="concepto"]', { hasText: 'Harina' }).waitFor();
	await pulsar('Ingreso', 'Space', true);
	await escribir('#caja-concepto', 'Ventas');
	await escribir('#caja-monto', '40');
	await pulsar('Agregar');
	await p.locator('[data-prueba="movimientos"] [data-prueba="concepto"]', { hasText: 'Ventas' }).waitFor();
	assert.deepEqual(await Promise.all(['ingresos', 'gastos', 'balance'].map((t) => texto(`[data-prueba="${t}"]`))), ['$40,00', '$12,50', '$27,50']);
	const guardados = await leerClave(p, 'rendopak:movimientos');
	assert.deepEqual(guardados.map((m) => [m.tipo, m.concepto, m.monto]).sort(), [['gasto', 'Harina', 12.5], ['ingreso', 'Ventas', 40]]);

	const pdf = await descargarCon('PDF', 'caja.pdf');
	assert.equal(pdf.nombre, 'caja-rendopak.pdf');
	assert.match(pdf.texto, /Harina.*Ventas|Ventas.*Harina/);
	const csv = await descargarCon('CSV', 'caja.csv');
	assert.match(csv.nombre, /^caja-\d{4}-\d{2}\.csv$/);
	assert.ok(csv.texto.includes('Harina') && csv.texto.includes('Ventas'));

	await pulsar('Eliminar');
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="movimientos"] li').length === 1);
	assert.equal((await leerClave(p, 'rendopak:movimientos')).length, 1);
});

test('teclado: /calculadoras cambia de pestaña con las flechas y calcula IVA y préstamo', async () => {
	await abrirConTeclado('calculadoras', 'Calculadoras');
	const pestana = '[role="tab"][data-state="active"]';
	const resultado = () => texto('[role="tabpanel"][data-state="active"] [data-prueba="resultado"]');
	await irA(pestana);
	await p.keyboard.press('ArrowRight');
	await p.keyboard.press('Enter');
	assert.equal((await texto(pestana)).trim(), 'IVA');
	await escribir('#calc-iva-monto', '115');
	await interruptor('#calc-iva-incluido');
	assert.match(await resultado(), /^Base\s+\$100,00\s+IVA\s+\$15,00\s+Total\s+\$115,00$/);

	await irA(pestana, true);
	await p.keyboard.press('End');
	await p.keyboard.press('Enter');
	assert.equal((await texto(pestana)).trim(), 'Préstamo');
	await escribir('#calc-prestamo-monto', '1000');
	await escribir('#calc-prestamo-tasa', '12');
	await escribir('#calc-prestamo-meses', '12');
	assert.match(await resultado(), /^Cuota mensual\s+\$88,85\s/);
});

test('teclado: /calendario elige el dígito del RUC y el año de los feriados', async () => {
	await abrirConTeclado('calendario', 'Calendario');
	await elegir('#cal-digito', '7');
	assert.match(await texto('[data-prueba="vencimiento"]'), /día 22 /);
	// Offline, each year shows the law's holidays: 2027's March card holds Good Friday.
	await elegir('[aria-label="Año"]', '2027');
	await p.locator('[data-prueba="mes"] h3', { hasText: 'Marzo' }).waitFor();
	await elegir('[aria-label="Año"]', '2026');
	await p.locator('[data-prueba="mes"] h3', { hasText: 'Marzo' }).waitFor({ state: 'detached' });
	await p.locator('[data-prueba="mes"] h3', { hasText: 'Enero' }).waitFor();
});

test('teclado: /whatsapp cambia de plantilla, copia el mensaje y abre el chat', async () => {
	await abrirConTeclado('whatsapp', 'WhatsApp');
	await opcion('Gracias por tu compra');
	await escribir('#wa-cliente', 'Ana Pérez');
	const mensaje = await texto('[data-prueba="mensaje"]');
	assert.match(mensaje, /Ana Pérez/);
	await pulsar('Copiar mensaje');
	await p.locator('[data-sonner-toast]', { hasText: 'Mensaje copiado' }).waitFor();
	assert.equal(await p.evaluate(() => navigator.clipboard.readText()), mensaje);
	await escribir('#wa-telefono', '0991234567');
	await pulsar('Abrir en WhatsApp');
	assert.deepEqual(await p.evaluate(() => window.__abiertos), [`https://wa.me/593991234567?text=${encodeURIComponent(mensaje)}`]);
});

test('teclado: /historial descarga el PDF de un registro, lo elimina y lo recupera con "Deshacer"', async () => {
	// From the header's link, not the tool search.
	await irA('header a[href="/historial/"]');
	await p.keyboard.press('Enter');
	await p.waitForFunction(() => location.pathname === '/historial/');
	await listo();
	const recibo = { emisor: 'Tienda Ana', recibiDe: 'Marcela Quishpe', monto: 80.5, concepto: 'Abono', fecha: '2026-06-02', firma: '', id: 'r1' };
	const pagare = { numero: 'PG-0003', deudor: 'Juan Paz Celi', cedulaDeudor: '', acreedor: 'Tienda Ana', monto: 1500, fechaEmision: '2026-06-11', fechaVencimiento: '2026-12-11', ciudad: 'Quito', lugarPago: 'Quito', interes: '', firma: '', id: 'g1' };
	for (const c of await clavesGuardadas(p)) await escribirClave(p, c, null);
	await escribirClave(p, 'rendopak:recibos', JSON.stringify([recibo]));
	await escribirClave(p, 'rendopak:pagares', JSON.stringify([pagare]));
	await p.reload();
	await listo();

	const pdf = await descargarCon('Descargar', 'historial.pdf');
	assert.equal(pdf.nombre, 'recibo-rendopak.pdf');
	assert.ok(pdf.texto.includes('Marcela Quishpe'));

	await pulsar('Eliminar');
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="tarjeta"]').length === 1);
	assert.deepEqual(await leerClave(p, 'rendopak:recibos'), []);
	// The focus goes to the card left, not back to the top of the page.
	await foco('[data-accion="descargar"]');

	// The notice's way back, reached from the keyboard: Alt+T goes to the notices.
	await p.keyboard.press('Alt+T');
	await pulsar('Deshacer');
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="tarjeta"]').length === 2);
	assert.deepEqual(await leerClave(p, 'rendopak:recibos'), [recibo]);
});

test('teclado: /historial baja el respaldo y lo restaura; la confirmación se cierra con Escape y acepta con Enter', async () => {
	const respaldo = await descargarCon('Descargar respaldo (.json)', 'respaldo.json');
	assert.deepEqual(JSON.parse(respaldo.texto).data['rendopak:pagares'].map((r) => r.id), ['g1']);
	await escribirClave(p, 'rendopak:pagares', null);
	await p.reload();
	await listo();

	const dialogo = p.getByRole('dialog');
	const restaurar = async () => {
		await elegirArchivo('Restaurar respaldo', { name: 'respaldo.json', mimeType: 'application/json', buffer: Buffer.from(respaldo.texto) });
		await dialogo.waitFor();
		// The focus moves inside the dialog once it has opened (a moment after it shows).
		await p.waitForFunction(() => document.querySelector('[role="dialog"]')?.contains(document.activeElement));
	};
	await restaurar();
	await p.keyboard.press('Escape');
	await dialogo.waitFor({ state: 'detached' });
	assert.deepEqual(await leerClave(p, 'rendopak:pagares'), []);
	await restaurar();
	await irA({ boton: 'Reemplazar' });
	await p.keyboard.press('Enter');
	await p.locator('[data-sonner-toast]', { hasText: 'Datos restaurados' }).waitFor();
	assert.deepEqual((await leerClave(p, 'rendopak:pagares')).map((r) => r.id), ['g1']);
});
