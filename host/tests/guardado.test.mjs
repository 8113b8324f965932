// What the user saves through the pages survives, in the real window: a hard kill
// right after the "guardado" toast, a profile written by version 0.1.6, a damaged
// store file, and every list at its cap with signatures, a logo and the cash book.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { abrir, carpetasTemporales, borrarCarpetas } from './ventana.mjs';
import { datosLlenos, unoMas } from '../../site/e2e/datos-llenos.mjs';

const aqui = dirname(fileURLToPath(import.meta.url));
const almacenDe = (c) => join(c.datos, 'com.velmora.rendopak/almacen');
const leerArchivo = (c, nombre) => {
  const f = join(almacenDe(c), `${nombre}.json`);
  return existsSync(f) ? JSON.parse(readFileSync(f, 'utf8')) : null;
};

// Fills the severance form through its inputs, clicks "Guardar" and returns once the
// success toast is on screen (ms from the click to the toast), or the error toast's text.
const GUARDAR = (sueldo) => `
  const poner = (sel, val) => { const el = document.querySelector(sel); el.value = val; el.dispatchEvent(new Event('input', { bubbles: true })); };
  poner('#liq-sueldo', '${sueldo}'); poner('#liq-ingreso', '2020-01-01'); poner('#liq-salida', '2025-01-01');
  await new Promise((r) => requestAnimationFrame(() => r()));
  const boton = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Guardar');
  const antes = document.querySelectorAll('[data-sonner-toast]').length;
  const inicio = performance.now();
  boton.click();
  return await new Promise((ok) => {
    const ver = () => {
      const t = [...document.querySelectorAll('[data-sonner-toast]')].slice(antes).map((e) => e.textContent);
      if (t.some((x) => x.includes('Liquidación guardada'))) return ok(performance.now() - inicio), true;
      if (t.some((x) => x.includes('No se pudo guardar'))) return ok(t.join(' ')), true;
      return false;
    };
    if (ver()) return;
    new MutationObserver((_, o) => ver() && o.disconnect()).observe(document.body, { childList: true, subtree: true });
  });`;

const matarYa = (v) => {
  try {
    process.kill(-v.proc.pid, 'SIGKILL');
  } catch {}
};

test('un guardado con su aviso sobrevive a matar el programa en ese mismo instante', async () => {
  const carpetas = carpetasTemporales();
  const rondas = 8;
  const tiempos = [];
  try {
    for (let i = 0; i < rondas; i++) {
      const v = await abrir({ carpetas });
      try {
        await v.ir('/liquidacion');
        const r = await v.ejecutar(GUARDAR(500 + i));
        matarYa(v);
        assert.equal(typeof r, 'number', `ronda ${i}: ${r}`);
        tiempos.push(r);
      } finally {
        matarYa(v);
        await v.cerrar();
      }
    }
    const enDisco = leerArchivo(carpetas, 'liquidaciones');
    assert.deepEqual(enDisco.map((r) => r.sueldo).sort(), Array.from({ length: rondas }, (_, i) => 500 + i));
    const v = await abrir({ carpetas });
    try {
      await v.ir('/liquidacion');
      assert.equal(typeof (await v.ejecutar(GUARDAR(999))), 'number');
      assert.equal(leerArchivo(carpetas, 'liquidaciones').length, rondas + 1);
    } finally {
      await v.cerrar();
    }
    tiempos.sort((a, b) => a - b);
    console.log(`# clic → aviso "Liquidación guardada": mediana ${tiempos[rondas >> 1].toFixed(1)} ms, máximo ${tiempos.at(-1).toFixed(1)} ms`);
  } finally {
    borrarCarpetas(carpetas);
  }
});

test('un perfil escrito por la versión 0.1.6 abre con todo en su lugar', async () => {
  const carpetas = carpetasTemporales();
  const fijo = join(aqui, 'datos/perfil-0.1.6');
  const esperado = JSON.parse(readFileSync(join(fijo, 'esperado.json'), 'utf8'));
  cpSync(join(fijo, 'com.velmora.rendopak'), join(carpetas.datos, 'com.velmora.rendopak'), { recursive: true });
  try {
    const v = await abrir({ carpetas });
    try {
      const claves = Object.keys(esperado).filter((k) => !['rendopak:recientes', 'rendopak:tour-visto'].includes(k));
      assert.equal(claves.length, 14);
      for (const k of claves) assert.deepEqual(leerArchivo(carpetas, k.slice('rendopak:'.length)), esperado[k], k);
      // Moved, not copied: localStorage keeps only the preferences.
      const quedan = await v.ejecutar('return Object.keys(localStorage).filter((k) => k.startsWith("rendopak:")).sort()');
      assert.deepEqual(quedan, ['rendopak:recientes', 'rendopak:tour-visto']);
      await v.ir('/liquidacion');
      assert.equal(typeof (await v.ejecutar(GUARDAR(777))), 'number');
    } finally {
      await v.cerrar();
    }
    const v2 = await abrir({ carpetas });
    try {
      const liq = leerArchivo(carpetas, 'liquidaciones');
      assert.deepEqual(liq.map((r) => r.sueldo), [777, ...esperado['rendopak:liquidaciones'].map((r) => r.sueldo)]);
      assert.deepEqual(leerArchivo(carpetas, 'emisor'), esperado['rendopak:emisor']);
    } finally {
      await v2.cerrar();
    }
  } finally {
    borrarCarpetas(carpetas);
  }
});

test('un archivo dañado se aparta tal cual, se avisa al abrir y se sigue trabajando', async () => {
  const carpetas = carpetasTemporales();
  try {
    const v = await abrir({ carpetas });
    try {
      await v.ir('/liquidacion');
      assert.equal(typeof (await v.ejecutar(GUARDAR(600))), 'number');
    } finally {
      await v.cerrar();
    }
    const basura = Buffer.from(Array.from({ length: 4096 }, (_, i) => (i * 7919 + 13) % 256));
    writeFileSync(join(almacenDe(carpetas), 'recibos.json'), basura);
    writeFileSync(join(almacenDe(carpetas), 'proformas.json'), '[{"id": "p", "items": [');
    const v2 = await abrir({ carpetas });
    try {
      const texto = await v2.esperar(`
        const d = document.querySelector('[role="dialog"]');
        return d && d.textContent.includes('No se pudieron leer tus datos guardados') && d.textContent;`);
      assert.match(texto, /Proformas, Recibos/);
      assert.match(texto, /Restaurar respaldo/);
      const archivos = readdirSync(almacenDe(carpetas));
      const copiaRecibos = archivos.find((n) => /^recibos\.danado-.*\.json$/.test(n));
      const copiaProformas = archivos.find((n) => /^proformas\.danado-.*\.json$/.test(n));
      assert.ok(copiaRecibos && copiaProformas, archivos.join(' '));
      assert.deepEqual(readFileSync(join(almacenDe(carpetas), copiaRecibos)), basura);
      assert.equal(readFileSync(join(almacenDe(carpetas), copiaProformas), 'utf8'), '[{"id": "p", "items": [');
      assert.ok(!archivos.includes('recibos.json') && !archivos.includes('proformas.json'));
      await v2.ejecutar('[...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Entendido").click(); return 1');
      await v2.ir('/liquidacion');
      assert.equal(typeof (await v2.ejecutar(GUARDAR(601))), 'number');
      assert.deepEqual(leerArchivo(carpetas, 'liquidaciones').map((r) => r.sueldo), [601, 600]);
    } finally {
      await v2.cerrar();
    }
  } finally {
    borrarCarpetas(carpetas);
  }
});

test('todas las listas en su tope, con firmas, logo y 1000 movimientos, admiten uno más de cada una', async () => {
  const carpetas = carpetasTemporales();
  const pedir = (v, pedido) =>
    v.ejecutar(`return JSON.parse(await window.webkit.messageHandlers.almacen.postMessage(${JSON.stringify(JSON.stringify(pedido))}))`);
  try {
    const v = await abrir({ carpetas });
    let datos, firmaSuelta;
    try {
      ({ datos, firmaSuelta } = await datosLlenos((cuerpo) => v.ejecutar(cuerpo)));
      // As the store writes them: one key per change.
      for (const [clave, valor] of Object.entries(datos))
        assert.deepEqual(await pedir(v, { op: 'escribir', cambios: { [clave]: JSON.stringify(valor) } }), { ok: true }, clave);
      for (const [clave, valor] of Object.entries(datos)) {
        if (!Array.isArray(valor)) continue;
        const lista = [unoMas(clave, firmaSuelta()), ...valor].slice(0, valor.length);
        assert.deepEqual(await pedir(v, { op: 'escribir', cambios: { [clave]: JSON.stringify(lista) } }), { ok: true }, clave);
      }
    } finally {
      await v.cerrar();
    }
    const v2 = await abrir({ carpetas });
    try {
      await v2.ir('/liquidacion');
      assert.equal(typeof (await v2.ejecutar(GUARDAR(888))), 'number');
      const liq = leerArchivo(carpetas, 'liquidaciones');
      assert.equal(liq.length, 100);
      assert.deepEqual([liq[0].sueldo, liq[1].id], [888, 'nuevo-rendopak:liquidaciones']);
      for (const clave of Object.keys(datos)) {
        const valor = leerArchivo(carpetas, clave.slice('rendopak:'.length));
        if (Array.isArray(valor) && clave !== 'rendopak:liquidaciones') assert.equal(valor[0].id, `nuevo-${clave}`, clave);
      }
      assert.equal(leerArchivo(carpetas, 'emisor').logo, datos['rendopak:emisor'].logo);
      const total = readdirSync(almacenDe(carpetas)).reduce((a, n) => a + readFileSync(join(almacenDe(carpetas), n)).length, 0);
      console.log(`# almacén lleno en disco: ${(total / 1e6).toFixed(2)} MB`);
    } finally {
      await v2.cerrar();
    }
  } finally {
    borrarCarpetas(carpetas);
  }
});

