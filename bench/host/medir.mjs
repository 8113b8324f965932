// Host start-up figures, side by side in one run: time from process start to the page's load
// event, and the PSS of all the program's processes after load, for RendoPak and for a bare
// WebKitGTK window with an empty page; plus the embedded site's size raw and compressed.
//   node bench/host/medir.mjs BINARIO_RENDOPAK BINARIO_VENTANA_VACIA TABLA_GENERADA.cpp [RONDAS]
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { abrir, carpetasTemporales, entornoDe, COMO_LOS_USUARIOS, iniciarXvfb, esperarQue, borrarCarpetas } from '../../host/tests/ventana.mjs';

const [binario, vacia, tabla, rondasTxt = '5'] = process.argv.slice(2);
const rondas = Number(rondasTxt);
const asentar = () => new Promise((r) => setTimeout(r, 2000));  // let the processes settle before reading memory

// Every descendant of pid (the web, network and GPU processes sit under bwrap children).
function descendientes(raiz) {
  const hijos = new Map();
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!hijos.has(ppid)) hijos.set(ppid, []);
      hijos.get(ppid).push(Number(d));
    } catch {}
  }
  const todos = [raiz];
  for (let i = 0; i < todos.length; i++) todos.push(...(hijos.get(todos[i]) || []));
  return todos;
}

// PSS in MiB of all the processes, and by kind of process (window, WebKitWebProcess, ...).
function pssMiB(pid) {
  let kb = 0;
  const porProceso = {};
  for (const p of descendientes(pid)) {
    try {
      const m = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${p}/smaps_rollup`, 'utf8'));
      if (!m) continue;
      kb += Number(m[1]);
      const nombre = p === pid ? 'ventana' : readFileSync(`/proc/${p}/comm`, 'utf8').trim();
      porProceso[nombre] = (porProceso[nombre] || 0) + Number(m[1]) / 1024;
    } catch {}
  }
  return { total: kb / 1024, porProceso };
}

async function medirRendoPak(xvfb) {
  const carpetas = carpetasTemporales('rendopak-bench-');
  const inicio = Date.now();
  const v = await abrir({ carpetas, xvfb, binario, env: COMO_LOS_USUARIOS });
  try {
    const carga = await v.esperar(`const n = performance.getEntriesByType('navigation')[0];
      return n && n.loadEventEnd > 0 && performance.timeOrigin + n.loadEventEnd`);
    await asentar();
    const m = pssMiB(v.proc.pid);
    return { ms: carga - inicio, pss: m.total, procesos: m.porProceso };
  } finally {
    await v.cerrar();
    borrarCarpetas(carpetas);
  }
}

async function medirVacia(xvfb) {
  const carpetas = carpetasTemporales('rendopak-bench-');
  const inicio = Date.now();
  const p = spawn(vacia, [], { env: entornoDe(carpetas, xvfb.display, COMO_LOS_USUARIOS), stdio: ['ignore', 'pipe', 'ignore'], detached: true });
  let salida = '';
  p.stdout.on('data', (d) => (salida += d));
  try {
    const us = await esperarQue(() => Number(/cargada (\d+)/.exec(salida)?.[1]), { descripcion: 'la ventana vacía' });
    await asentar();
    const m = pssMiB(p.pid);
    return { ms: us / 1000 - inicio, pss: m.total, procesos: m.porProceso };
  } finally {
    try { process.kill(-p.pid, 'SIGTERM'); } catch {}
    await new Promise((r) => (p.exitCode !== null ? r() : p.once('exit', r)));
    await new Promise((r) => setTimeout(r, 500));
    try { process.kill(-p.pid, 'SIGKILL'); } catch {}
    borrarCarpetas(carpetas);
  }
}

const mediana = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const xvfb = await iniciarXvfb();
const r = { rendopak: [], vacia: [] };
try {
  await medirVacia(xvfb);  // warm the disk cache for both
  await medirRendoPak(xvfb);
  for (let i = 0; i < rondas; i++) {
    r.vacia.push(await medirVacia(xvfb));
    r.rendopak.push(await medirRendoPak(xvfb));
  }
} finally {
  await xvfb.cerrar();
}
const fila = (nombre, xs) =>
  `${nombre.padEnd(28)} ${mediana(xs.map((x) => x.ms)).toFixed(0).padStart(7)} ms   ${mediana(xs.map((x) => x.pss)).toFixed(0).padStart(5)} MiB PSS   (ms: ${xs.map((x) => x.ms.toFixed(0)).join(', ')})`;
console.log(`host: inicio → evento load y PSS de todos los procesos tras cargar (mediana de ${rondas}, Xvfb)`);
console.log(fila('RendoPak (rendopak://app/)', r.rendopak));
console.log(fila('WebKitGTK vacía', r.vacia));
const desglose = (xs) => {
  const nombres = [...new Set(xs.flatMap((x) => Object.keys(x.procesos)))].sort();
  return nombres.map((n) => `${n} ${mediana(xs.map((x) => x.procesos[n] || 0)).toFixed(0)}`).join(', ');
};
console.log(`  por proceso, MiB PSS: RendoPak: ${desglose(r.rendopak)}`);
console.log(`  por proceso, MiB PSS: vacía:    ${desglose(r.vacia)}`);

const fuente = readFileSync(tabla, 'utf8');
const m = /totalesTabla\(\) \{ return \{(\d+), (\d+), (\d+)\}/.exec(fuente);
const resumen = {
  rondas,
  rendopak: { ms: mediana(r.rendopak.map((x) => x.ms)), pss: mediana(r.rendopak.map((x) => x.pss)) },
  vacia: { ms: mediana(r.vacia.map((x) => x.ms)), pss: mediana(r.vacia.map((x) => x.pss)) },
  sitio: m ? { archivos: Number(m[1]), crudo: Number(m[2]), brotli: Number(m[3]) } : null
};
mkdirSync(new URL('../../build/bench/', import.meta.url), { recursive: true });
writeFileSync(new URL('../../build/bench/host.json', import.meta.url), JSON.stringify(resumen, null, 1));
if (m) {
  const [, n, crudo, comp] = m.map(Number);
  console.log(`tabla de archivos: ${n} archivos, ${(crudo / 1024).toFixed(1)} KiB sin comprimir, ${(comp / 1024).toFixed(1)} KiB en Brotli (${((comp / crudo) * 100).toFixed(1)} %)`);
}
console.log(`binario: ${(statSync(binario).size / 1024).toFixed(0)} KiB`);
