// The cash book with 20 000 entries in the real desktop window, as the Chromium figures time it:
// opening it on its month, and one added entry from Enter to the row drawn, which here also
// crosses to the program and waits for its durable write. Writes build/bench/caja-escritorio.json.
//   node bench/host/caja.mjs [VECES]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { abrir, carpetasTemporales, borrarCarpetas, COMO_LOS_USUARIOS } from '../../host/tests/ventana.mjs';
import { cajaGrande, medianaYMaximo, scriptAgregar } from '../caja.mjs';

const veces = Number(process.argv[2] || 9);
const carpetas = carpetasTemporales();
const almacen = join(carpetas.datos, 'com.velmora.rendopak/almacen');
mkdirSync(almacen, { recursive: true });
writeFileSync(join(almacen, 'movimientos.json'), JSON.stringify(cajaGrande()));

const abrirMs = [];
const agregarMs = [];
const v = await abrir({ carpetas, env: COMO_LOS_USUARIOS });
try {
  for (let i = 0; i < veces; i++) {
    // From another page, so that the wait is for the new document and not the one shown.
    await v.ir('/');
    const t0 = Date.now();
    await v.ir('/caja');
    abrirMs.push(Date.now() - t0);
    agregarMs.push(await v.ejecutar(scriptAgregar(`Venta ${i}`)));
  }
} finally {
  await v.cerrar();
  borrarCarpetas(carpetas);
}
const r = { abrirMs: medianaYMaximo(abrirMs), agregarMs: medianaYMaximo(agregarMs) };
console.log(`abrir el mes: mediana ${r.abrirMs[0]} ms, máx. ${r.abrirMs[1]} ms`);
console.log(`agregar un movimiento: mediana ${r.agregarMs[0].toFixed(1)} ms, máx. ${r.agregarMs[1].toFixed(1)} ms (${agregarMs.map((x) => x.toFixed(0)).join(' ')})`);
mkdirSync(new URL('../../build/bench/', import.meta.url), { recursive: true });
writeFileSync(new URL('../../build/bench/caja-escritorio.json', import.meta.url), JSON.stringify(r, null, 1));
