// Every tool in Chromium, side by side: keystroke to result (a value typed into the
// tool's first field until the page has updated the DOM outside that field) and the
// time of its PDF generator on a filled record (the fuzz seeds' full records), median
// and p99. Prints a table and writes build/bench/herramientas.json for the summary.
// Run after `make site`: node bench/herramientas/medir.mjs
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { abrirPagina } from '../../site/e2e/pagina.mjs';
import { escribirClave } from '../../site/e2e/almacen.mjs';
import { archivoJs, archivoWasm } from '../../engine/wasm/motor-node.mjs';
import { cajaGrande, scriptAgregar } from '../caja.mjs';

const raiz = new URL('../../', import.meta.url);
// Route, the field typed into (first text field of the form when absent), its PDF generator
// and fields filled first so that the tool has a result to update.
const HERRAMIENTAS = [
	['/liquidacion', '#liq-sueldo', 'pdfLiquidacion', [['#liq-ingreso', '2020-01-01'], ['#liq-salida', '2025-01-01']]],
	['/finiquito', null, 'pdfActaFiniquito'],
	['/nomina', null, 'pdfNomina'],
	['/horas-extra', '#he-diurnas', 'pdfHorasExtra', [['#he-sueldo', '600']]],
	['/proforma', null, 'pdfProforma'],
	['/recibo', null, 'pdfRecibo'],
	['/contrato', null, 'pdfContrato'],
	['/carta', null, 'pdfCarta'],
	['/pagare', null, 'pdfPagare'],
	['/catalogo', null, 'pdfCatalogo'],
	['/agenda', false, null],  // no live result: an entry is added with "Guardar"
	['/cobro', null, 'pdfCobro'],
	['/caja', false, 'pdfCaja'],  // no live result: an entry is added with Enter
	['/calculadoras', null, null],
	['/precio', null, null],
	['/validador', null, null],
	['/calendario', false, null],  // nothing to type
	['/qr', null, 'pdfCartelQr'],
	['/whatsapp', null, null],
	['/cv', null, 'pdfHojaDeVida']
];

// A generator's arguments: its fullest seed ("…-completa"/"…-completo"), else any seed of it.
async function semillas() {
	const carpeta = new URL('engine/fuzz/semillas/', raiz);
	const porNombre = {};
	for (const f of (await readdir(carpeta)).sort()) {
		const [nombre, args] = (await readFile(new URL(f, carpeta), 'utf8')).split('\n');
		if (!nombre.startsWith('pdf')) continue;
		const completa = /-complet[ao]$/.test(f);
		if (!porNombre[nombre] || completa) porNombre[nombre] = { archivo: f, args };
	}
	return porNombre;
}

const cuantiles = (v) => {
	const s = [...v].sort((a, b) => a - b);
	return [s[Math.floor(s.length / 2)], s[Math.min(s.length - 1, Math.floor(0.99 * s.length))]];
};

const porGenerador = await semillas();
const motorJs = await readFile(archivoJs);
const motorWasm = await readFile(archivoWasm);
// Every load measured from scratch, as before: nothing kept between loads.
const b = await abrirPagina({ cache: false, completo: true });
const filas = [];
try {
	const p = b.pagina;
	await b.contexto.addInitScript(() => localStorage.setItem('rendopak:tour-visto', '1'));
	await p.route('**/__bench/motor.js', (r) => r.fulfill({ body: motorJs, contentType: 'text/javascript' }));
	await p.route('**/__bench/rendopak-engine.wasm', (r) => r.fulfill({ body: motorWasm, contentType: 'application/wasm' }));

	for (const [ruta, campo, generador, antes = []] of HERRAMIENTAS) {
		await p.goto(b.url + ruta + '/');
		await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
		for (const [selector, valor] of antes) await p.fill(selector, valor);
		const tecla = campo === false ? null : await p.evaluate(async (selector) => {
			const visible = (e) => e.getClientRects().length > 0 && !e.disabled && !e.readOnly;
			const el = selector
				? document.querySelector(selector)
				: [...document.querySelectorAll('main input:not([type]), main input[type=text], main input[type=tel], main textarea')].find(visible);
			if (!el) return null;
			el.focus();
			const valor = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(el), 'value').set;
			const main = document.querySelector('main');
			const tiempos = [];
			for (let i = 0; i < 60; i++) {
				const cambio = new Promise((listo) => {
					const obs = new MutationObserver((regs) => {
						if (regs.some((r) => r.target !== el && !el.contains(r.target))) {
							obs.disconnect();
							listo(performance.now());
						}
					});
					obs.observe(main, { subtree: true, childList: true, characterData: true, attributes: true });
					setTimeout(() => { obs.disconnect(); listo(null); }, 1000);
				});
				const t0 = performance.now();
				valor.call(el, String(1200 + i));
				el.dispatchEvent(new InputEvent('input', { bubbles: true, data: String(i % 10), inputType: 'insertText' }));
				const t1 = await cambio;
				if (t1 === null) return { sinCambio: true };
				tiempos.push(t1 - t0);
				await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
			}
			return { tiempos, campo: el.id || el.name || el.getAttribute('aria-label') || el.tagName };
		}, campo);

		let pdf = null;
		if (generador) {
			const semilla = porGenerador[generador];
			if (!semilla) throw new Error(`${generador} no tiene semilla en engine/fuzz/semillas`);
			pdf = await p.evaluate(async ({ generador, args }) => {
				const { default: crear } = await import('/__bench/motor.js');
				globalThis.__motorBench ??= await crear();
				const m = globalThis.__motorBench;
				let bytes;
				for (let i = 0; i < 5; i++) bytes = m.llamarPdf(generador, args, false);
				if (!(bytes instanceof Uint8Array)) throw new Error(`${generador}: ${bytes}`);
				const tiempos = [];
				for (let i = 0; i < 40; i++) {
					const t0 = performance.now();
					m.llamarPdf(generador, args, false);
					tiempos.push(performance.now() - t0);
				}
				return { tiempos, tamano: bytes.length };
			}, { generador, args: semilla.args });
			pdf.semilla = semilla.archivo;
		}
		filas.push({
			ruta,
			campo: tecla?.campo ?? null,
			sinCambio: tecla?.sinCambio ?? false,
			teclaMs: tecla?.tiempos ? cuantiles(tecla.tiempos) : null,
			generador,
			semilla: pdf?.semilla ?? null,
			pdfMs: pdf ? cuantiles(pdf.tiempos) : null,
			pdfBytes: pdf?.tamano ?? null
		});
	}

	// The cash book keeps every entry: with 20 000 of them (five a day for eleven years up to today),
	// opening it on its month and adding one entry, each timed five times (the first add
	// also rewrites a list stored whole into pieces, once).
	const grande = cajaGrande();
	await p.goto(b.url + '/caja/');
	await escribirClave(p, 'rendopak:movimientos', JSON.stringify(grande));
	const abrirMs = [];
	const agregarMs = [];
	for (let i = 0; i < 5; i++) {
		const t0 = Date.now();
		await p.goto(b.url + '/caja/');
		abrirMs.push(Date.now() - t0);
		agregarMs.push(await p.evaluate(`(async () => {${scriptAgregar(`Venta ${i}`)}})()`));
	}
	filas.push({ ruta: '/caja (20 000 movimientos)', abrirMs: cuantiles(abrirMs), agregarMs: cuantiles(agregarMs) });

	// A year of 20 000 entries: "Año" summarises and charts them; then a keystroke in the
	// form, from the input to its update laid out, each timed five times.
	const anio = new Date().getFullYear();
	const delAnio = grande.map((m, i) => ({
		...m,
		fecha: new Date(Date.UTC(anio, 0, 1) + Math.floor((i * 365) / 20000) * 86400000).toISOString().slice(0, 10)
	}));
	await escribirClave(p, 'rendopak:movimientos', JSON.stringify(delAnio));
	const anioMs = [];
	const teclaAnioMs = [];
	for (let i = 0; i < 5; i++) {
		await p.goto(b.url + '/caja/');
		const t0 = Date.now();
		await p.getByRole('button', { name: 'Año', exact: true }).click();
		await p.locator('[data-prueba="grafico"] svg rect').first().waitFor();
		anioMs.push(Date.now() - t0);
		teclaAnioMs.push(
			await p.evaluate(
				() =>
					new Promise((listo) => {
						const c = document.querySelector('#caja-concepto');
						const t = performance.now();
						c.value += 'x';
						c.dispatchEvent(new Event('input', { bubbles: true }));
						// After the page's update (a microtask) with style and layout forced: the
						// keystroke's own work, without the wait for the next frame's boundary.
						Promise.resolve()
							.then(() => Promise.resolve())
							.then(() => {
								void document.body.offsetHeight;
								listo(performance.now() - t);
							});
					})
			)
		);
	}
	filas.push({ ruta: '/caja (un año, 20 000 movimientos)', anioMs: cuantiles(anioMs), teclaAnioMs: cuantiles(teclaAnioMs) });
} finally {
	await b.cerrar();
}

const ms = (x) => (x < 1 ? x.toFixed(2) : x.toFixed(1));
console.log('herramienta      tecla→resultado (mediana / p99)   PDF (mediana / p99, tamaño)');
for (const f of filas) {
	if (f.anioMs) {
		console.log(`${f.ruta}: resumen y gráfico ${ms(f.anioMs[0])} ms (máx. ${ms(f.anioMs[1])}), tecla→actualizado ${ms(f.teclaAnioMs[0])} ms (máx. ${ms(f.teclaAnioMs[1])})`);
		continue;
	}
	if (f.abrirMs) {
		console.log(`${f.ruta}: abrir ${ms(f.abrirMs[0])} ms (máx. ${ms(f.abrirMs[1])}), agregar uno ${ms(f.agregarMs[0])} ms (máx. ${ms(f.agregarMs[1])})`);
		continue;
	}
	const tecla = f.teclaMs ? `${ms(f.teclaMs[0])} / ${ms(f.teclaMs[1])} ms` : f.sinCambio ? 'sin cambio visible' : '—';
	const pdf = f.pdfMs ? `${ms(f.pdfMs[0])} / ${ms(f.pdfMs[1])} ms, ${(f.pdfBytes / 1024).toFixed(1)} KiB (${f.generador}, ${f.semilla})` : '—';
	console.log(`${f.ruta.padEnd(16)} ${tecla.padEnd(33)} ${pdf}`);
}
await mkdir(new URL('build/bench/', raiz), { recursive: true });
await writeFile(new URL('build/bench/herramientas.json', raiz), JSON.stringify(filas, null, 1));
