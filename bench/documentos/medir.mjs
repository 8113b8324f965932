// Quotation in Chromium: keystroke to preview update with 50 rows (through the
// page), and pdfProforma generation for 1, 50 and 200 rows (how it grows),
// median and p99. Run after `make site`: node bench/documentos/medir.mjs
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
	await p.goto(b.url + '/proforma/');
	await p.waitForFunction(() => document.documentElement.dataset.listo === '1');

	// 50 rows through the form itself.
	const agregar = p.getByRole('button', { name: 'Agregar', exact: true });
	for (let i = 1; i < 50; i++) await agregar.click();
	for (let i = 1; i <= 50; i++) {
		await p.getByLabel(`Descripción del ítem ${i}`, { exact: true }).fill(`Artículo ${i}`);
		await p.getByLabel(`Precio del ítem ${i}`, { exact: true }).fill(String(1.25 * i));
	}
	await p.waitForFunction(() => document.querySelectorAll('[data-prueba="fila"]').length === 50);

	const tecla = await p.evaluate(async () => {
		const campo = document.querySelector('[aria-label="Precio del ítem 1"]');
		const tiempos = [];
		for (let i = 0; i < 400; i++) {
			const total = document.querySelector('[data-prueba="total"]');
			const antes = total.textContent;
			const cambio = new Promise((r) => {
				const o = new MutationObserver(() => {
					if (total.textContent !== antes) {
						o.disconnect();
						r();
					}
				});
				o.observe(total, { characterData: true, childList: true, subtree: true });
			});
			const t0 = performance.now();
			campo.value = String(2 + (i % 200));
			campo.dispatchEvent(new Event('input', { bubbles: true }));
			await cambio;
			tiempos.push(performance.now() - t0);
		}
		const v = tiempos.slice(50).sort((a, b) => a - b);
		return [v[Math.floor(v.length / 2)], v[Math.floor(v.length * 0.99)]];
	});

	const pdf = await p.evaluate(async () => {
		const { default: crear } = await import('/__bench/motor.js');
		const m = await crear();
		const r = {};
		for (const n of [1, 50, 200]) {
			const items = Array.from({ length: n }, (_, i) => ({
				descripcion: `Artículo ${i + 1} con una descripción`,
				cantidad: (i % 3) + 1,
				precio: 1.25 * (i + 1)
			}));
			const proforma = {
				fecha: '2026-12-15', numero: 'P-0001', notas: 'Validez 15 días.',
				emisor: { nombre: 'Ferretería El Tornillo', ruc: '1790012345001', direccion: 'Av. Amazonas', telefono: '099', email: '' },
				cliente: { nombre: 'Juan Pérez', identificacion: '', direccion: '' },
				items, conIva: true, firma: ''
			};
			const args = JSON.stringify([proforma, 15]);
			for (let i = 0; i < 10; i++) m.llamarPdf('pdfProforma', args, false);
			const t = [];
			for (let i = 0; i < 100; i++) {
				const t0 = performance.now();
				const bytes = m.llamarPdf('pdfProforma', args, false);
				t.push(performance.now() - t0);
				if (!(bytes instanceof Uint8Array)) throw new Error(String(bytes));
			}
			t.sort((a, b) => a - b);
			r[n] = [t[50], t[99]];
		}
		return r;
	});

	console.log(`proforma/tecla -> total con 50 filas: mediana ${tecla[0].toFixed(2)} ms, p99 ${tecla[1].toFixed(2)} ms`);
	for (const [n, [med, p99]] of Object.entries(pdf))
		console.log(`proforma/pdfProforma ${String(n).padStart(3)} filas (wasm en Chromium): mediana ${med.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms`);
} finally {
	await b.cerrar();
}
