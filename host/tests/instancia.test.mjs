// One copy of the program per profile. With a session bus a second start hands over to the first
// and ends with status 0; without one, the lock on the profile turns it away with a message and
// status 1. Either way the first copy keeps its single window and its store.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { abrir, lanzar, carpetasTemporales, iniciarXvfb, esperarQue, ejecutarComando, borrarCarpetas, ESPERA_MS } from './ventana.mjs';

const AVISO = 'RendoPak ya está abierto';
const carpetaAlmacen = (carpetas) => join(carpetas.datos, 'com.velmora.rendopak/almacen');

async function pedir(v, pedido) {
  return JSON.parse(await v.ejecutar(`return await window.webkit.messageHandlers.almacen.postMessage(${JSON.stringify(JSON.stringify(pedido))})`));
}

// Name, size, time and text of every file in the store folder.
function fotoAlmacen(carpetas) {
  const dir = carpetaAlmacen(carpetas);
  if (!existsSync(dir)) return null;
  return readdirSync(dir).sort().map((n) => {
    const st = statSync(join(dir, n));
    return [n, st.size, st.mtimeMs, readFileSync(join(dir, n), 'utf8')];
  });
}

async function ventanasConTitulo(env, titulo) {
  const r = await ejecutarComando('xdotool', ['search', '--onlyvisible', '--name', `^${titulo}$`], { env });
  return r.stdout.split('\n').filter(Boolean);
}

// A private session bus for the test (what dbus-run-session gives a desktop session).
async function iniciarBus() {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const direccion = await new Promise((res, rej) => {
    let txt = '';
    bus.stdout.on('data', (d) => { txt += d; if (txt.includes('\n')) res(txt.trim()); });
    bus.on('exit', (c) => rej(new Error(`dbus-daemon terminó (${c})`)));
  });
  return { direccion, cerrar: () => { bus.kill('SIGTERM'); } };
}

test('con bus de sesión: el segundo arranque pasa al primero y sale con 0', async () => {
  const carpetas = carpetasTemporales();
  const xvfb = await iniciarXvfb();
  const bus = await iniciarBus();
  const env = { DBUS_SESSION_BUS_ADDRESS: bus.direccion };
  try {
    const primera = await abrir({ carpetas, xvfb, env });
    try {
      assert.deepEqual(await pedir(primera, { op: 'escribir', cambios: { 'rendopak:recibos': '[{"id":"a"}]' } }), { ok: true });
      const antes = fotoAlmacen(carpetas);
      for (let i = 0; i < 2; i++) {
        const segunda = await lanzar({ carpetas, xvfb, env });
        try {
          const salida = await Promise.race([segunda.salida, new Promise((r) => setTimeout(r, ESPERA_MS).unref())]);
          assert.deepEqual(salida, { codigo: 0, senal: null }, segunda.stderr);
          assert.ok(!segunda.stderr.includes(AVISO), segunda.stderr);
        } finally {
          await segunda.cerrar();
        }
      }
      assert.deepEqual(fotoAlmacen(carpetas), antes);
      assert.equal((await ventanasConTitulo(primera.env, 'RendoPak')).length, 1, 'still exactly one window');
      assert.equal((await primera.vistas()).length, 1);
      assert.deepEqual(await pedir(primera, { op: 'escribir', cambios: { 'rendopak:recibos': '[{"id":"b"}]' } }), { ok: true });
      assert.equal((await pedir(primera, { op: 'leer' })).valores['rendopak:recibos'], '[{"id":"b"}]');
    } finally {
      assert.deepEqual(await primera.cerrar(), { codigo: 0, senal: null });
    }
  } finally {
    bus.cerrar();
    await xvfb.cerrar();
    borrarCarpetas(carpetas);
  }
});

test('sin bus de sesión: el segundo dice "RendoPak ya está abierto", sale con 1 y no toca nada', async () => {
  const carpetas = carpetasTemporales();
  const xvfb = await iniciarXvfb();
  try {
    const primera = await abrir({ carpetas, xvfb });
    try {
      assert.deepEqual(await pedir(primera, { op: 'escribir', cambios: { 'rendopak:emisor': '{"nombre":"Primera"}' } }), { ok: true });
      const antes = fotoAlmacen(carpetas);
      const perfilAntes = readdirSync(join(carpetas.datos, 'com.velmora.rendopak')).sort();

      const segunda = await lanzar({ carpetas, xvfb });
      try {
        // The message window waits for "Aceptar"; Return on it presses the focused button.
        const [aviso] = await esperarQue(() => ventanasConTitulo(primera.env, AVISO).then((ids) => ids.length === 1 && ids),
          { descripcion: 'la ventana del aviso' });
        assert.match(segunda.stderr, new RegExp(`^${AVISO}$`, 'm'));
        assert.equal((await ventanasConTitulo(primera.env, 'RendoPak')).length, 1, 'no second main window');
        await ejecutarComando('xdotool', ['windowfocus', '--sync', aviso], { env: primera.env });
        await ejecutarComando('xdotool', ['key', '--window', aviso, 'Return'], { env: primera.env });
        const salida = await Promise.race([segunda.salida, new Promise((r) => setTimeout(r, ESPERA_MS).unref())]);
        assert.deepEqual(salida, { codigo: 1, senal: null }, segunda.stderr);
        assert.ok(!segunda.stderr.includes('error al iniciar'), segunda.stderr);
      } finally {
        await segunda.cerrar();
      }
      assert.deepEqual(fotoAlmacen(carpetas), antes, 'the store folder is as it was');
      assert.deepEqual(readdirSync(join(carpetas.datos, 'com.velmora.rendopak')).sort(), perfilAntes);
      assert.equal((await ventanasConTitulo(primera.env, 'RendoPak')).length, 1);
      assert.deepEqual(await pedir(primera, { op: 'escribir', cambios: { 'rendopak:emisor': '{"nombre":"Sigue"}' } }), { ok: true });
    } finally {
      assert.deepEqual(await primera.cerrar(), { codigo: 0, senal: null });
    }

    // Once the first has closed, the next start is a normal one.
    const tercera = await abrir({ carpetas, xvfb });
    try {
      assert.equal((await pedir(tercera, { op: 'leer' })).valores['rendopak:emisor'], '{"nombre":"Sigue"}');
    } finally {
      assert.deepEqual(await tercera.cerrar(), { codigo: 0, senal: null });
    }
  } finally {
    await xvfb.cerrar();
    borrarCarpetas(carpetas);
  }
});
