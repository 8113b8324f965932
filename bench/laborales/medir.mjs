// Settlement record, payroll and overtime in Chromium: the engine call one form
// change makes (JSON in and out, as the page makes it) and each PDF's generation,
// median and p99. Run after `make site`: node bench/laborales/medir.mjs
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
	await p.route('**/__bench/motor.js', (r) => r.fulfill({ body: motorJs, contentType: 'text/javascript' }));
	await p.route('**/__bench/rendopak-engine.wasm', (r) => r.fulfill({ body: motorWasm, contentType: 'application/wasm' }));
	await p.goto(b.url + '/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');

	const filas = await p.evaluate(async () => {
		const { default: crear } = await import('/__bench/motor.js');
		const m = await crear();
		const json = (n, args) => {
			const r = JSON.parse(m.llamarJson(n, JSON.stringify(args)));
			if ('error' in r) throw new Error(r.error);
			return r.ok;
		};
		const ordenar = (v) => v.sort((a, b) => a - b);
		const cuantil = (v, q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
		// A signature as the pad leaves it: a stroke on a 320 × 120 canvas, compacted.
		const lienzo = new OffscreenCanvas(320, 120);
		const g = lienzo.getContext('2d');
		g.lineWidth = 2.2;
		g.beginPath();
		for (let x = 20; x < 300; x += 4) g.lineTo(x, 60 + 25 * Math.sin(x / 17));
		g.stroke();
		const blob = await lienzo.convertToBlob({ type: 'image/png' });
		const b64 = btoa(String.fromCharCode(...new Uint8Array(await blob.arrayBuffer())));
		const firma = json('firmaCompacta', ['data:image/png;base64,' + b64]);

		const tasas = json('tasasLegales', []);
		const acta = {
			empleador: 'Ferretería El Tornillo S.A.', rucEmpleador: '1790012345001', trabajador: 'Juan Carlos Andrade',
			cedula: '1712345678', cargo: 'Bodeguero', ciudad: 'Quito', fecha: '2026-12-15', sueldo: 482,
			fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'despido_intempestivo',
			region: 'sierra_oriente', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false,
			diasVacacionesGozados: 0, firmaEmpleador: firma, firmaTrabajador: firma, tasas
		};
		const liquidacion = (a) => ({
			sueldo: a.sueldo, fechaIngreso: a.fechaIngreso, fechaSalida: a.fechaSalida, motivo: a.motivo,
			region: a.region, proteccion: 'ninguna', periodoPrueba: false, decimosMensualizados: false,
			fondosMensualizados: false, diasVacacionesGozados: 0
		});
		const nomina = {
			empresa: 'Ferretería El Tornillo', empleado: 'María Pérez', cargo: 'Cajera', periodo: 'Diciembre 2026',
			sueldo: 482, horasExtra: 30.13, otrosIngresos: 0, anticipos: 50, otrosDescuentos: 0, fondosReserva: true, tasas
		};
		const horas = { sueldo: 482, suplementariasDiurnas: 10, suplementariasNocturnas: 4, extraordinarias: 8 };

		// What one keystroke costs on each page: the preview's engine calls with a changed salary.
		const teclas = {
			finiquito: (s) => {
				const a = { ...acta, sueldo: s };
				json('calcularLiquidacion', [liquidacion(a), tasas]);
				json('textoActa', [a]);
			},
			nomina: (s) => json('calcularNomina', [{ ...nomina, sueldo: s }, tasas]),
			horasExtra: (s) => json('calcularHorasExtra', [{ ...horas, sueldo: s }])
		};
		const pdfs = {
			finiquito: () => m.llamarPdf('pdfActaFiniquito', JSON.stringify([acta, tasas]), false),
			nomina: () => m.llamarPdf('pdfNomina', JSON.stringify([nomina, json('calcularNomina', [nomina, tasas])]), false),
			horasExtra: () => m.llamarPdf('pdfHorasExtra', JSON.stringify([json('calcularHorasExtra', [horas]), 482]), false)
		};
		const filas = [];
		for (const k of Object.keys(teclas)) {
			for (let i = 0; i < 2000; i++) teclas[k](400 + (i % 100));
			// The page's clock is coarse (0.1 ms): time batches of 50 calls, per call.
			const porLlamada = [];
			for (let j = 0; j < 400; j++) {
				const t0 = performance.now();
				for (let i = 0; i < 50; i++) teclas[k](400 + ((j * 50 + i) % 100));
				porLlamada.push(((performance.now() - t0) * 1000) / 50);
			}
			ordenar(porLlamada);
			for (let i = 0; i < 20; i++) pdfs[k]();
			const pdf = [];
			for (let i = 0; i < 200; i++) {
				const t0 = performance.now();
				const bytes = pdfs[k]();
				pdf.push(performance.now() - t0);
				if (!(bytes instanceof Uint8Array)) throw new Error(String(bytes));
			}
			ordenar(pdf);
			filas.push({ k, tecla: [cuantil(porLlamada, 0.5), cuantil(porLlamada, 0.99)], pdf: [cuantil(pdf, 0.5), cuantil(pdf, 0.99)] });
		}
		return filas;
	});
	for (const { k, tecla, pdf } of filas) {
		console.log(`${k}/tecla (motor wasm en Chromium, JSON ida y vuelta): mediana ${tecla[0].toFixed(1)} µs, p99 ${tecla[1].toFixed(1)} µs`);
		console.log(`${k}/pdf (wasm en Chromium): mediana ${pdf[0].toFixed(2)} ms, p99 ${pdf[1].toFixed(2)} ms`);
	}
} finally {
	await b.cerrar();
}
