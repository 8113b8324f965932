// Start failures: our message on standard error, a non-zero exit and no program window; when
// a display opened, the reason also shows in a small window that waits for "Aceptar".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { spawn } from 'node:child_process';
import { BINARIO, carpetasTemporales, entornoDe, iniciarXvfb, esperarQue, ejecutarComando, borrarCarpetas, ESPERA_MS } from './ventana.mjs';

// `mientras(proceso)` runs while the program is up (to answer its message window).
function correr(env, mientras = async () => {}) {
  return new Promise((res, rej) => {
    const p = spawn(BINARIO, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let stderr = '';
    p.stderr.on('data', (d) => (stderr += d));
    const t = setTimeout(() => { p.kill('SIGKILL'); rej(new Error(`no terminó: ${stderr}`)); }, ESPERA_MS);
    const fin = new Promise((r) => p.on('exit', (codigo) => { clearTimeout(t); r(codigo); }));
    Promise.all([fin, mientras({ get stderr() { return stderr; } })]).then(([codigo, visto]) => res({ codigo, stderr, visto }), rej);
  });
}

test('sin pantalla: "error al iniciar RendoPak" y salida con error', async () => {
  const carpetas = carpetasTemporales();
  try {
    const env = entornoDe(carpetas, '');
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const r = await correr(env);
    assert.notEqual(r.codigo, 0);
    assert.match(r.stderr, /^error al iniciar RendoPak: \S.*$/m);
  } finally {
    borrarCarpetas(carpetas);
  }
});

test('carpeta del perfil imposible de crear: el mensaje, salida con error y ninguna ventana', async () => {
  const carpetas = carpetasTemporales();
  const xvfb = await iniciarXvfb();
  try {
    const archivo = join(carpetas.raiz, 'no-es-carpeta');
    writeFileSync(archivo, '');
    const env = entornoDe(carpetas, xvfb.display, { XDG_DATA_HOME: archivo });
    const r = await correr(env, async (proceso) => {
      const ventana = await esperarQue(async () => (await ejecutarComando('xdotool', ['search', '--onlyvisible', '--name', '^RendoPak no pudo iniciarse$'], { env })).stdout.trim(),
        { descripcion: 'la ventana del fallo' });
      // Standard error already has the reason while the window waits.
      const stderr = proceso.stderr;
      const ventanasPrograma = (await ejecutarComando('xdotool', ['search', '--name', '^RendoPak$'], { env })).stdout.trim();
      await ejecutarComando('xdotool', ['windowfocus', '--sync', ventana], { env });
      await ejecutarComando('xdotool', ['key', '--window', ventana, 'Return'], { env });
      return { stderr, ventanasPrograma };
    });
    assert.notEqual(r.codigo, 0);
    assert.match(r.visto.stderr, /^error al iniciar RendoPak: no se pudo crear la carpeta del perfil .*no-es-carpeta/m);
    assert.equal(r.visto.ventanasPrograma, '');
    const ventanas = await ejecutarComando('xdotool', ['search', '--name', '^RendoPak$'], { env });
    assert.equal(ventanas.stdout.trim(), '');
  } finally {
    await xvfb.cerrar();
    borrarCarpetas(carpetas);
  }
});
