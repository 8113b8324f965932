// The durable store through the real window: window.webkit.messageHandlers.almacen, its files
// in XDG_DATA_HOME, what a hard kill right after the reply leaves on disk, damaged files, and
// windows opened by the page, which do not reach it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdirSync, writeFileSync, readFileSync, readdirSync, statSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { abrir, carpetasTemporales, iniciarXvfb, esperarQue, borrarCarpetas } from './ventana.mjs';

const carpetaAlmacen = (carpetas) => join(carpetas.datos, 'com.velmora.rendopak/almacen');

// Sends one request from the page and returns the parsed reply.
async function pedir(v, pedido) {
  const texto = await v.ejecutar(`return await window.webkit.messageHandlers.almacen.postMessage(${JSON.stringify(JSON.stringify(pedido))})`);
  assert.equal(typeof texto, 'string', 'the reply is a JSON text');
  return JSON.parse(texto);
}

test('escribe, lee de vuelta y responde en el orden de los pedidos', async () => {
  const v = await abrir();
  try {
    assert.deepEqual(await pedir(v, { op: 'leer' }), { ok: true, valores: {}, bytes: {}, apartados: [] });
    const cambios = { 'rendopak:recibos': '[{"id":"1","monto":12.5}]', 'rendopak:emisor': '{"nombre":"Tienda Ñandú"}', 'rendopak:tour-visto': '1' };
    assert.deepEqual(await pedir(v, { op: 'escribir', cambios }), { ok: true });
    const dir = carpetaAlmacen(v.carpetas);
    assert.equal(statSync(dir).mode & 0o777, 0o700);
    assert.equal(readFileSync(join(dir, 'emisor.json'), 'utf8'), '{"nombre":"Tienda Ñandú"}');
    assert.equal(statSync(join(dir, 'recibos.json')).mode & 0o777, 0o600);
    const bytes = Object.fromEntries(Object.entries(cambios).map(([c, t]) => [c, Buffer.byteLength(t)]));
    assert.deepEqual(await pedir(v, { op: 'leer' }), { ok: true, valores: cambios, bytes, apartados: [] });

    // A value of 1 MB made in the page, and a removal.
    const grande = await v.ejecutar(`const t = JSON.stringify({ firma: 'data:image/png;base64,' + 'A'.repeat(1 << 20) });
      const r = JSON.parse(await window.webkit.messageHandlers.almacen.postMessage(JSON.stringify({ op: 'escribir', cambios: { 'rendopak:cv': t, 'rendopak:tour-visto': null } })));
      return [r, t.length]`);
    assert.deepEqual(grande[0], { ok: true });
    assert.equal(statSync(join(dir, 'cv.json')).size, grande[1]);
    assert.ok(!existsSync(join(dir, 'tour-visto.json')));

    // Twenty writes at once: replies come back in the order sent and the last one stays.
    const orden = await v.ejecutar(`const orden = [];
      await Promise.all(Array.from({ length: 20 }, (_, i) => window.webkit.messageHandlers.almacen
        .postMessage(JSON.stringify({ op: 'escribir', cambios: { 'rendopak:contador': String(i) } })).then(() => orden.push(i))));
      return orden`);
    assert.deepEqual(orden, Array.from({ length: 20 }, (_, i) => i));
    assert.equal(readFileSync(join(dir, 'contador.json'), 'utf8'), '19');

    // [request, reply]
    const casos = [
      [{ op: 'escribir', cambios: { 'rendopak:recibos': '[]', 'rendopak:../fuera': 'x' } }, { ok: false, error: 'clave' }],
      [{ op: 'apartar', clave: 'otra:cosa' }, { ok: false, error: 'clave' }],
      [{ op: 'borrar' }, { ok: false, error: 'pedido' }],
      [{ op: 'escribir', cambios: { 'rendopak:recibos': 5 } }, { ok: false, error: 'pedido' }],
    ];
    for (const [pedido, respuesta] of casos) assert.deepEqual(await pedir(v, pedido), respuesta, JSON.stringify(pedido));
    assert.equal(JSON.parse(await v.ejecutar('return await window.webkit.messageHandlers.almacen.postMessage("no es json")')).error, 'pedido');
    assert.equal(readFileSync(join(dir, 'recibos.json'), 'utf8'), cambios['rendopak:recibos'], 'a refused change writes nothing');
    assert.ok(!existsSync(join(v.carpetas.datos, 'com.velmora.rendopak/fuera.json')));
  } finally {
    await v.cerrar();
    borrarCarpetas(v.carpetas);
  }
});

test('lo confirmado está en disco aunque el programa muera en seco justo después', async () => {
  const carpetas = carpetasTemporales();
  const xvfb = await iniciarXvfb();
  const esperado = {};
  try {
    for (let ronda = 0; ronda < 10; ronda++) {
      const v = await abrir({ carpetas, xvfb });
      try {
        const cambios = {
          [`rendopak:ronda-${ronda}`]: JSON.stringify([{ id: String(ronda), texto: randomBytes(2000).toString('base64') }]),
          'rendopak:ultima': JSON.stringify({ ronda }),
        };
        assert.deepEqual(await pedir(v, { op: 'escribir', cambios }), { ok: true });
        // The whole process group, at once, as soon as the page has its answer.
        process.kill(-v.proc.pid, 'SIGKILL');
        assert.equal((await v.salida).senal, 'SIGKILL');
        Object.assign(esperado, cambios);
      } finally {
        await v.cerrar();
      }
      const dir = carpetaAlmacen(carpetas);
      for (const [clave, texto] of Object.entries(esperado))
        assert.equal(readFileSync(join(dir, `${clave.slice('rendopak:'.length)}.json`), 'utf8'), texto, `${clave} after round ${ronda}`);
    }
    const v = await abrir({ carpetas, xvfb });
    try {
      const r = await pedir(v, { op: 'leer' });
      assert.deepEqual(r.apartados, []);
      for (const [clave, texto] of Object.entries(esperado)) assert.equal(r.valores[clave], texto, clave);
    } finally {
      await v.cerrar();
    }
  } finally {
    await xvfb.cerrar();
    borrarCarpetas(carpetas);
  }
});

test('un archivo dañado se aparta con su contenido y el resto se lee', async () => {
  const v = await abrir();
  try {
    // Placed while the program runs, so that this read (not the page's own at start) finds them.
    const dir = carpetaAlmacen(v.carpetas);
    mkdirSync(dir, { recursive: true, mode: 0o700 });
    const danado = randomBytes(3000);
    danado[0] = 0xff; // never valid UTF-8
    writeFileSync(join(dir, 'recibos.json'), danado);
    writeFileSync(join(dir, 'emisor.json'), '{"nombre":"Bien"}');
    writeFileSync(join(dir, 'cartas.json.tmp'), '[{"a medio'); // an interrupted write
    const r = await pedir(v, { op: 'leer' });
    assert.equal(r.valores['rendopak:emisor'], '{"nombre":"Bien"}');
    assert.ok(!('rendopak:recibos' in r.valores));
    assert.equal(r.apartados.length, 1);
    assert.equal(r.apartados[0].clave, 'rendopak:recibos');
    assert.match(r.apartados[0].archivo, /\/almacen\/recibos\.danado-\d{8}T\d{6}Z\.json$/);
    assert.ok(readFileSync(r.apartados[0].archivo).equals(danado), 'the damaged copy is kept as it was');
    assert.ok(!existsSync(join(dir, 'recibos.json')));
    assert.ok(!existsSync(join(dir, 'cartas.json.tmp')), 'the leftover temporary file is gone');

    // The site sets aside a file that is text but not what the key holds.
    assert.deepEqual(await pedir(v, { op: 'escribir', cambios: { 'rendopak:cv': 'no es json' } }), { ok: true });
    const apartado = await pedir(v, { op: 'apartar', clave: 'rendopak:cv' });
    assert.equal(apartado.ok, true);
    assert.match(apartado.archivo, /\/almacen\/cv\.danado-\d{8}T\d{6}Z\.json$/);
    assert.equal(readFileSync(apartado.archivo, 'utf8'), 'no es json');
    assert.deepEqual(await pedir(v, { op: 'apartar', clave: 'rendopak:cv' }), { ok: true, archivo: null });

    const despues = await pedir(v, { op: 'leer' });
    assert.deepEqual([despues.valores['rendopak:emisor'], 'rendopak:cv' in despues.valores, despues.apartados],
      ['{"nombre":"Bien"}', false, []]);
    assert.deepEqual(readdirSync(dir).filter((n) => n.includes('.danado-')).length, 2);
  } finally {
    await v.cerrar();
    borrarCarpetas(v.carpetas);
  }
});

test('una ventana abierta con window.open (un PDF) no alcanza el almacén', async () => {
  const v = await abrir();
  try {
    const pdf = ['%PDF-1.4', '1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj', '2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj',
      '3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj', 'trailer << /Root 1 0 R >>', '%%EOF', ''].join('\n');
    await v.ejecutar(`window.open(URL.createObjectURL(new Blob([${JSON.stringify(pdf)}], { type: 'application/pdf' }))); return 1`);
    await esperarQue(async () => (await v.vistas())[1]?.url.startsWith('blob:rendopak://app/'), { descripcion: 'la ventana del PDF' });
    const enVentana = await esperarQue(() => v.ejecutar(`return location.protocol === 'blob:' &&
      { presencia: window.__RENDOPAK__?.escritorio === true, almacen: typeof window.webkit?.messageHandlers?.almacen }`, { vista: 1 }),
    { descripcion: 'el documento del PDF' });
    assert.deepEqual(enVentana, { presencia: true, almacen: 'undefined' });
    assert.equal(await v.ejecutar('return typeof window.webkit.messageHandlers.almacen'), 'object', 'the main window keeps it');
    assert.deepEqual((await pedir(v, { op: 'leer' })).ok, true);
  } finally {
    await v.cerrar();
    borrarCarpetas(v.carpetas);
  }
});

test('una lista truncada vuelve de la copia del día, con confirmación', async () => {
  const carpetas = carpetasTemporales();
  const xvfb = await iniciarXvfb();
  const dir = carpetaAlmacen(carpetas);
  const recibos = JSON.stringify([
    { id: 'r2', emisor: 'Tienda', recibiDe: 'Marta Quishpe', monto: 40, concepto: 'saldo', fecha: '2026-12-14', firma: '' },
    { id: 'r1', emisor: 'Tienda', recibiDe: 'Luis Chango', monto: 25.5, concepto: 'abono', fecha: '2026-12-01', firma: '' },
  ]);
  mkdirSync(dir, { recursive: true, mode: 0o700 });
  writeFileSync(join(dir, 'recibos.json'), recibos);
  try {
    // The first start copies what it finds; then the file is cut short, as a full disk or a crash can leave it.
    let v = await abrir({ carpetas, xvfb });
    await v.cerrar();
    const hoy = new Date();
    const fecha = `${hoy.getFullYear()}-${String(hoy.getMonth() + 1).padStart(2, '0')}-${String(hoy.getDate()).padStart(2, '0')}`;
    assert.equal(readFileSync(join(carpetas.datos, 'com.velmora.rendopak/copias', fecha, 'recibos.json'), 'utf8'), recibos);
    writeFileSync(join(dir, 'recibos.json'), recibos.slice(0, 70));

    v = await abrir({ carpetas, xvfb });
    try {
      const meses = ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'];
      const boton = `Recuperar la copia del ${hoy.getDate()} de ${meses[hoy.getMonth()]} de ${hoy.getFullYear()}`;
      const pulsar = (nombre) => v.esperar(`const b = [...document.querySelectorAll('[role="dialog"] button')]
        .find((x) => x.textContent.trim() === ${JSON.stringify(nombre)}); b?.click(); return !!b`, { descripcion: nombre });
      await pulsar(boton);
      const confirmacion = await v.esperar(`return document.querySelector('[data-prueba="reemplazos"]')?.textContent`);
      assert.match(confirmacion.replace(/\s+/g, ' '), /Recibos 0 registros en este equipo → 2 registros en la copia/);
      await pulsar('Recuperar');
      await v.esperar(`return document.body.innerText.includes('Recibos, con la copia del')`, { descripcion: 'el aviso' });
      assert.equal(readFileSync(join(dir, 'recibos.json'), 'utf8'), recibos);
      assert.ok(readdirSync(dir).some((n) => /^recibos\.danado-.*\.json$/.test(n)), 'the cut-short file is kept aside');
      await v.ir('/historial');
      await v.esperar(`return document.body.innerText.includes('Marta Quishpe') && document.body.innerText.includes('Luis Chango')`,
        { descripcion: 'los recibos en el historial' });
    } finally {
      await v.cerrar();
    }
  } finally {
    await xvfb.cerrar();
    borrarCarpetas(carpetas);
  }
});
