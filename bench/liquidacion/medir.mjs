// Severance calculator in Chromium: the engine call for one form change (JSON in
// and out, as the page makes it), the whole keystroke to updated total through the
// page, and pdfLiquidacion generation. Run after `make site`: node bench/liquidacion/medir.mjs
import { readFile } from 'node:fs/promises';
import { abrirPagina } from '../../site/e2e/pagina.mjs';
import { archivoJs, archivoWasm } from '../../engine/wasm/motor-node.mjs';

const motorJs = await readFile(archivoJs);
const motorWasm = await readFile(archivoWasm);

// Every load measured from scratch, as before: nothing kept between loads.
const b = await abrirPagina({ cache: false, completo: true });
try {
	const p = b.pagina;
	await b.contexto.addInitScript(() => localStorage.setItem('rendopak:tour-visto', '1'));
	// The same module the site bundles, under an address of the served origin.
	await p.route('**/__bench/motor.js', (r) => r.fulfill({ body: motorJs, contentType: 'text/javascript' }));
	await p.route('**/__bench/rendopak-engine.wasm', (r) => r.fulfill({ body: motorWasm, contentType: 'application/wasm' }));
	await p.goto(b.url + '/liquidacion/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');

	const motor = await p.evaluate(async () => {
		const { default: crear } = await import('/__bench/motor.js');
		const m = await crear();
		const datos = {
			sueldo: 482, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'despido_intempestivo',
			region: 'sierra_oriente', proteccion: 'ninguna', periodoPrueba: false, decimosMensualizados: false,
			fondosMensualizados: false, diasVacacionesGozados: 0
		};
		const llamar = (d) => JSON.parse(m.llamarJson('calcularLiquidacion', JSON.stringify([d]))).ok;
		const ordenar = (v) => v.sort((a, b) => a - b);
		const cuantil = (v, q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
		for (let i = 0; i < 2000; i++) llamar({ ...datos, sueldo: 400 + (i % 100) });
		// The page's clock is coarse (0.1 ms): time batches of 50 calls, per call.
		const lote = 50, lotes = 400, porLlamada = [];
		for (let j = 0; j < lotes; j++) {
			const t0 = performance.now();
			for (let i = 0; i < lote; i++) llamar({ ...datos, sueldo: 400 + ((j * lote + i) % 100) });
			porLlamada.push(((performance.now() - t0) * 1000) / lote);
		}
		ordenar(porLlamada);
		const resultado = llamar(datos);
		const pdf = [];
		for (let i = 0; i < 20; i++) m.llamarPdf('pdfLiquidacion', JSON.stringify([resultado, datos]), false);
		for (let i = 0; i < 200; i++) {
			const t0 = performance.now();
			const bytes = m.llamarPdf('pdfLiquidacion', JSON.stringify([resultado, datos]), false);
			pdf.push(performance.now() - t0);
			if (!(bytes instanceof Uint8Array)) throw new Error(String(bytes));
		}
		ordenar(pdf);
		return {
			llamadaUs: [cuantil(porLlamada, 0.5), cuantil(porLlamada, 0.99)],
			pdfMs: [cuantil(pdf, 0.5), cuantil(pdf, 0.99)]
		};
	});

	// Keystroke to result through the page: an input event on the salary field until the
	// total's text changes (the DOM update; painting not included).
	await p.fill('#liq-ingreso', '2020-01-01');
	await p.fill('#liq-salida', '2025-01-01');
	await p.fill('#liq-sueldo', '482');
	await p.waitForSelector('[data-prueba="total"]');
	const tecla = await p.evaluate(async () => {
		const campo = document.querySelector('#liq-sueldo');
		const tiempos = [];
		for (let i = 0; i < 600; i++) {
			const total = document.querySelector('[data-prueba="total"]');
			const antes = total.textContent;
			const cambio = new Promise((r) => {
				const o = new MutationObserver(() => {
					if (total.textContent !== antes) { o.disconnect(); r(); }
				});
				o.observe(total, { characterData: true, childList: true, subtree: true });
			});
			const t0 = performance.now();
			campo.value = String(483 + (i % 200));
			campo.dispatchEvent(new Event('input', { bubbles: true }));
			await cambio;
			tiempos.push(performance.now() - t0);
		}
		const v = tiempos.slice(100).sort((a, b) => a - b);
		return [v[Math.floor(v.length / 2)], v[Math.floor(v.length * 0.99)]];
	});

	const f = (x, d = 1) => x.toFixed(d);
	console.log(`liquidacion/calcularLiquidacion wasm en Chromium (JSON ida y vuelta): mediana ${f(motor.llamadaUs[0])} µs, p99 ${f(motor.llamadaUs[1])} µs por llamada (lotes de 50)`);
	console.log(`liquidacion/tecla -> total en la página: mediana ${f(tecla[0], 2)} ms, p99 ${f(tecla[1], 2)} ms`);
	console.log(`liquidacion/pdfLiquidacion wasm en Chromium: mediana ${f(motor.pdfMs[0], 2)} ms, p99 ${f(motor.pdfMs[1], 2)} ms`);
} finally {
	await b.cerrar();
}
