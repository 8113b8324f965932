// Our PDF writer (WebAssembly, through the same call the site makes) against jsPDF in
// Node, drawing the same content: (a) one page with band, ten zebra rows, total box,
// link, a 320 × 120 signature PNG with transparency and the footer; (b) three pages of
// wrapped text. Prints time per document and file size.
// Run after `make engine-wasm`: node bench/pdf/comparar.mjs
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { crearMotorNode } from '../../engine/wasm/motor-node.mjs';
import { deflateSync } from 'node:zlib';
import { mkdirSync, writeFileSync } from 'node:fs';

const raiz = new URL('../../', import.meta.url);
const { jsPDF } = createRequire(fileURLToPath(new URL('site/package.json', raiz)))('jspdf');
const motor = await crearMotorNode();

// ---- inputs ----------------------------------------------------------------

function crc32(buf) {
	let c = ~0;
	for (const b of buf) {
		c ^= b;
		for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
	}
	return ~c >>> 0;
}
function trozo(tipo, datos) {
	const b = Buffer.alloc(12 + datos.length);
	b.writeUInt32BE(datos.length, 0);
	b.write(tipo, 4, 'latin1');
	datos.copy(b, 8);
	b.writeUInt32BE(crc32(b.subarray(4, 8 + datos.length)), 8 + datos.length);
	return b;
}
// A pen stroke on a transparent background, as the signature pad exports it.
function firmaPng(w = 320, h = 120) {
	const filas = Buffer.alloc((w * 4 + 1) * h);
	for (let y = 0; y < h; y++) {
		for (let x = 0; x < w; x++) {
			const t = x / w;
			const curva = h / 2 + Math.sin(t * 9) * 30 * (1 - t) + Math.cos(t * 23) * 8;
			const d = Math.abs(y - curva);
			const a = d < 1.5 ? 255 : d < 2.5 ? Math.round(255 * (2.5 - d)) : 0;
			const o = y * (w * 4 + 1) + 1 + x * 4;
			filas[o] = 12, filas[o + 1] = 35, filas[o + 2] = 64, filas[o + 3] = a;
		}
	}
	const ihdr = Buffer.alloc(13);
	ihdr.writeUInt32BE(w, 0);
	ihdr.writeUInt32BE(h, 4);
	ihdr[8] = 8, ihdr[9] = 6;
	const png = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), trozo('IHDR', ihdr),
		trozo('IDAT', deflateSync(filas)), trozo('IEND', Buffer.alloc(0))]);
	return 'data:image/png;base64,' + png.toString('base64');
}

const firma = firmaPng();
const filas = Array.from({ length: 10 }, (_, i) => ({
	concepto: ['Décimo tercer sueldo', 'Décimo cuarto sueldo', 'Vacaciones no gozadas', 'Fondos de reserva', 'Desahucio (25%)'][i % 5] + ` ${i + 1}`,
	valor: `$ ${(123.45 * (i + 1)).toFixed(2)}`
}));
const palabras = 'el trabajador tiene derecho a la liquidación de sus haberes según el Código del Trabajo, con décimos, vacaciones, fondos de reserva y la bonificación por desahucio; además, año, niño, cumplió, pingüino —'.split(' ');
let texto = '';
for (let i = 0; texto.length < 12500; i++) texto += palabras[(i * 7) % palabras.length] + (i % 97 === 96 ? '\n' : ' ');

const paginaA = { titulo: 'Liquidación de haberes', filas, total: { etiqueta: 'TOTAL A PAGAR', monto: '$ 6789.75' }, firma };
const paginaB = { titulo: 'Texto largo', texto };

// ---- ours ------------------------------------------------------------------

function nuestro(datos) {
	const r = motor.llamarPdf('pdfMuestra', JSON.stringify([datos]), false);
	if (typeof r === 'string') throw new Error(r);
	return r;
}

// ---- jsPDF, the same drawing steps -----------------------------------------

function banda(d, titulo) {
	d.setFillColor(12, 35, 64);
	d.rect(0, 0, 210, 22, 'F');
	d.setTextColor(255);
	d.setFontSize(15);
	d.text(titulo, 14, 14);
	d.setTextColor(200, 212, 228);
	d.setFontSize(9);
	d.text('RendoPak', 196, 14, { align: 'right' });
	d.setTextColor(0);
}
function pie(d) {
	d.setFontSize(7);
	d.setTextColor(150);
	d.text('Generado con RendoPak.', 14, 287);
	d.text('https://velmora.ec', 196, 287, { align: 'right' });
}
function jspdf(datos, opciones) {
	const d = new jsPDF(opciones);
	banda(d, datos.titulo);
	let y = 32;
	d.setFontSize(11);
	(datos.filas ?? []).forEach((f, i) => {
		if (i % 2) {
			d.setFillColor(245, 244, 241);
			d.rect(14, y - 4.6, 182, 7, 'F');
		}
		d.setTextColor(0);
		d.text(f.concepto, 16, y);
		d.text(f.valor, 194, y, { align: 'right' });
		y += 7;
	});
	if (datos.total) {
		y += 2;
		d.setFillColor(180, 83, 9);
		d.roundedRect(116, y, 80, 12, 2, 2, 'F');
		d.setTextColor(255);
		d.setFont('helvetica', 'bold');
		d.setFontSize(12);
		d.text(datos.total.etiqueta, 120, y + 8);
		d.text(datos.total.monto, 192, y + 8, { align: 'right' });
		d.setFont('helvetica', 'normal');
		d.setTextColor(0);
		y += 17;
		d.setTextColor(180, 83, 9);
		d.setFontSize(9);
		d.textWithLink('Leer el Código del Trabajo', 14, y, { url: 'https://www.defensoria.gob.ec/' });
		d.setTextColor(0);
		y += 8;
	}
	if (datos.firma) {
		d.addImage(datos.firma, 'PNG', 14, y, 80, 30);
		y += 36;
	}
	if (datos.texto) {
		d.setFontSize(11);
		const paso = (11 * 1.15 * 25.4) / 72;
		for (const l of d.splitTextToSize(datos.texto, 182)) {
			if (y > 280) {
				d.addPage();
				y = 20;
			}
			d.text(l, 14, y);
			y += paso;
		}
	}
	pie(d);
	return new Uint8Array(d.output('arraybuffer'));
}

// ---- timing ----------------------------------------------------------------

// The machine is shared: the variants take turns in short batches and each reports the
// median of its batches, so a busy moment weighs on all of them alike.
function medirJuntos(fns, rondas = 15, lote = 5) {
	const tiempos = fns.map(() => []);
	for (const fn of fns) for (let i = 0; i < 5; i++) fn();
	for (let r = 0; r < rondas; r++) {
		fns.forEach((fn, k) => {
			const t0 = process.hrtime.bigint();
			for (let i = 0; i < lote; i++) fn();
			tiempos[k].push(Number(process.hrtime.bigint() - t0) / 1e6 / lote);
		});
	}
	return tiempos.map((t) => t.sort((x, y) => x - y)[Math.floor(t.length / 2)]);
}
const paginas = (b) => (Buffer.from(b).toString('latin1').match(/\/Type \/Page[^s]/g) ?? []).length;

const resumen = [];
for (const [nombre, datos] of [['(a) una página con firma', paginaA], ['(b) tres páginas de texto', paginaB]]) {
	const variantes = [
		['RendoPak (wasm)', () => nuestro(datos)],
		['jsPDF 4.2.1', () => jspdf(datos)],
		['jsPDF 4.2.1 compress', () => jspdf(datos, { compress: true })]
	];
	const ms = medirJuntos(variantes.map(([, fn]) => fn));
	const filasTabla = variantes.map(([quien, fn], k) => {
		const bytes = fn();
		return { quien, ms: ms[k], tamano: bytes.length, paginas: paginas(bytes) };
	});
	console.log(`\n${nombre}`);
	for (const f of filasTabla)
		console.log(`  ${f.quien.padEnd(22)} ${f.ms.toFixed(3).padStart(8)} ms  ${String(f.tamano).padStart(7)} bytes  ${f.paginas} pág.`);
	const [r, j, jc] = filasTabla;
	console.log(`  tiempo RendoPak/jsPDF ${(r.ms / j.ms).toFixed(2)} (meta ≤ 0.5); tamaño RendoPak/jsPDF ${(r.tamano / j.tamano).toFixed(2)}, /jsPDF compress ${(r.tamano / jc.tamano).toFixed(2)} (meta ≤ 1)`);
	resumen.push({ documento: nombre, rendopak: r, jspdf: j, jspdfCompress: jc });
}
mkdirSync(new URL('build/bench/', raiz), { recursive: true });
writeFileSync(new URL('build/bench/pdf.json', raiz), JSON.stringify(resumen, null, 1));
