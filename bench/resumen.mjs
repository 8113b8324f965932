// One table from the figures the benchmark sections wrote to build/bench/*.json,
// each with its goal beside it. Run last by scripts/run-bench.sh.
import { readFileSync } from 'node:fs';

const leer = (n) => {
	try {
		return JSON.parse(readFileSync(new URL(`../build/bench/${n}.json`, import.meta.url), 'utf8'));
	} catch {
		return null;
	}
};
const host = leer('host');
const cajaEscritorio = leer('caja-escritorio');
const herramientas = leer('herramientas') ?? [];
const pdf = leer('pdf') ?? [];
const filas = [];
const fila = (medida, valor, referencia, meta, cumple) => filas.push([medida, valor, referencia, meta, cumple === null ? '' : cumple ? 'sí' : 'NO']);
const ms = (x) => (x < 1 ? x.toFixed(2) : x < 100 ? x.toFixed(1) : x.toFixed(0)) + ' ms';

if (host) {
	const t = host.rendopak.ms / host.vacia.ms;
	const m = host.rendopak.pss / host.vacia.pss;
	fila('arranque hasta el evento load', ms(host.rendopak.ms), `${ms(host.vacia.ms)} ventana vacía (×${t.toFixed(2)})`, '≤ ×1.15', t <= 1.15);
	fila('memoria PSS, todos los procesos', `${host.rendopak.pss.toFixed(0)} MiB`, `${host.vacia.pss.toFixed(0)} MiB ventana vacía (×${m.toFixed(2)})`, '≤ ×1.10', m <= 1.1);
	if (host.sitio)
		fila('sitio embebido en Brotli', `${(host.sitio.brotli / 1024).toFixed(0)} KiB`, `${host.sitio.archivos} archivos, ${(host.sitio.crudo / 1024).toFixed(0)} KiB sin comprimir`, '≤ 0,5 MB (500 000 B)', host.sitio.brotli <= 500000);
}
if (cajaEscritorio) {
	const { abrirMs, agregarMs } = cajaEscritorio;
	fila('ventana de escritorio, /caja (20 000 movimientos): abrir el mes', ms(abrirMs[0]), `máx. ${ms(abrirMs[1])}`, 'mediana ≤ 1000 ms', abrirMs[0] <= 1000);
	fila('ventana de escritorio, /caja (20 000 movimientos): agregar un movimiento', ms(agregarMs[0]), `máx. ${ms(agregarMs[1])}; Enter → fila dibujada, escrita en disco`, 'mediana ≤ 100 ms', agregarMs[0] <= 100);
}
for (const h of herramientas) {
	if (h.anioMs) {
		fila(`${h.ruta}: resumen y gráfico del año`, `${ms(h.anioMs[0])}`, `máx. ${ms(h.anioMs[1])}`, 'mediana ≤ 1000 ms', h.anioMs[0] <= 1000);
		fila(`${h.ruta}: tecla → página actualizada`, `${ms(h.teclaAnioMs[0])} (máx. ${ms(h.teclaAnioMs[1])})`, 'campo concepto, con estilo y diseño', 'máx. ≤ 16 ms (un cuadro)', h.teclaAnioMs[1] <= 16);
		continue;
	}
	if (h.abrirMs) {
		fila(`${h.ruta}: abrir el mes`, `${ms(h.abrirMs[0])}`, `máx. ${ms(h.abrirMs[1])}`, 'mediana ≤ 1000 ms', h.abrirMs[0] <= 1000);
		fila(`${h.ruta}: agregar un movimiento`, `${ms(h.agregarMs[0])}`, `máx. ${ms(h.agregarMs[1])}; Enter → fila dibujada`, 'mediana ≤ 100 ms', h.agregarMs[0] <= 100);
		continue;
	}
	if (h.ruta === '/qr' && h.teclaMs) fila('/qr: tecla → código dibujado, p99', ms(h.teclaMs[1]), 'sin PNG por tecla', 'p99 ≤ 16 ms (un cuadro)', h.teclaMs[1] <= 16);
	if (h.teclaMs) fila(`${h.ruta}: tecla → resultado`, `${ms(h.teclaMs[0])} (p99 ${ms(h.teclaMs[1])})`, `campo ${h.campo}`, 'mediana ≤ 16 ms (un cuadro)', h.teclaMs[0] <= 16);
	if (h.pdfMs) fila(`${h.ruta}: ${h.generador}`, `${ms(h.pdfMs[0])} (p99 ${ms(h.pdfMs[1])})`, `${(h.pdfBytes / 1024).toFixed(1)} KiB, ${h.semilla}`, 'mediana ≤ 100 ms', h.pdfMs[0] <= 100);
}
for (const d of pdf) {
	const t = d.rendopak.ms / d.jspdf.ms;
	const s = d.rendopak.tamano / d.jspdf.tamano;
	fila(`escritor PDF ${d.documento}: tiempo`, ms(d.rendopak.ms), `jsPDF ${ms(d.jspdf.ms)} (×${t.toFixed(2)})`, '≤ ×0.5', t <= 0.5);
	fila(`escritor PDF ${d.documento}: tamaño`, `${d.rendopak.tamano} B`, `jsPDF ${d.jspdf.tamano} B (×${s.toFixed(2)})`, '≤ ×1', s <= 1);
}

const anchos = [0, 1, 2, 3, 4].map((k) => Math.max(...filas.map((f) => f[k].length), ['medida', 'RendoPak', 'referencia', 'meta', 'cumple'][k].length));
const linea = (f) => '| ' + f.map((c, k) => c.padEnd(anchos[k])).join(' | ') + ' |';
console.log(linea(['medida', 'RendoPak', 'referencia', 'meta', 'cumple']));
console.log('|' + anchos.map((a) => '-'.repeat(a + 2)).join('|') + '|');
for (const f of filas) console.log(linea(f));
