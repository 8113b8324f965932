// Start failures: our message on standard error, a non-zero exit and no window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { spawn } from 'node:child_process';
import { BINARIO, carpetasTemporales, entornoDe, iniciarXvfb, ejecutarComando, borrarCarpetas, ESPERA_MS } from './ventana.mjs';

function correr(env) {
  return new Promise((res, rej) => {
    const p = spawn(BINARIO, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let stderr = '';
    p.stderr.on('data', (d) => (stderr += d));
    const t = setTimeout(() => { p.kill('SIGKILL'); rej(new Error(`no terminó: ${stderr}`)); }, ESPERA_MS);
    p.on('exit', (codigo) => { clearTimeout(t); res({ codigo, stderr }); });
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
    const r = await correr(env);
    assert.notEqual(r.codigo, 0);
    assert.match(r.stderr, /^error al iniciar RendoPak: no se pudo crear la carpeta del perfil .*no-es-carpeta/m);
    const ventanas = await ejecutarComando('xdotool', ['search', '--name', '^RendoPak$'], { env });
    assert.equal(ventanas.stdout.trim(), '');
  } finally {
    await xvfb.cerrar();
    borrarCarpetas(carpetas);
  }
});
