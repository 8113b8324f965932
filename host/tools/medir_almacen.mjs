// Write latency of the durable store through the real window: the time from the page's
// postMessage to its reply (file written, synced, renamed, folder synced), for values of
// 20 KB and 1 MB. Prints median and p99; asserts nothing.
//   node host/tools/medir_almacen.mjs [veces=200]     (RENDOPAK_BIN as for the window tests)
import { abrir, borrarCarpetas } from '../tests/ventana.mjs';

const veces = Number(process.argv[2] || 200);
const v = await abrir();
try {
  for (const [nombre, bytes] of [['20 KB', 20 * 1024], ['1 MB', 1024 * 1024]]) {
    const tiempos = await v.ejecutar(`
      const almacen = window.webkit.messageHandlers.almacen;
      const tiempos = [];
      for (let i = 0; i < ${veces}; i++) {
        const texto = JSON.stringify([{ id: String(i), firma: String(i % 10).repeat(${bytes} - 40) }]);
        const pedido = JSON.stringify({ op: 'escribir', cambios: { 'rendopak:medida': texto } });
        const t0 = performance.now();
        const r = JSON.parse(await almacen.postMessage(pedido));
        tiempos.push(performance.now() - t0);
        if (!r.ok) throw new Error(JSON.stringify(r));
      }
      return tiempos`);
    tiempos.sort((a, b) => a - b);
    const q = (p) => tiempos[Math.min(tiempos.length - 1, Math.ceil(p * tiempos.length) - 1)];
    console.log(`${nombre}: ${veces} escrituras, mediana ${q(0.5).toFixed(2)} ms, p99 ${q(0.99).toFixed(2)} ms, máx ${tiempos.at(-1).toFixed(2)} ms`);
  }
} finally {
  await v.cerrar();
  borrarCarpetas(v.carpetas);
}
