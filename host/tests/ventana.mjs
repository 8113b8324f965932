// Drives the real RendoPak window from a test: the binary under its own Xvfb, with throwaway
// HOME/XDG folders (and so its own profile and Downloads folder), through WebKitWebDriver.
//
//   import { abrir } from '../../host/tests/ventana.mjs';   // path from your test
//   const v = await abrir();                  // RENDOPAK_BIN or build/host/rendopak
//   try {
//     await v.ir('/liquidacion');            // rendopak://app/liquidacion, waits for data-listo
//     await v.ejecutar('document.querySelector("#boton-pdf").click()');   // script actions: native clicks do not work
//     const pdf = await v.esperarDescarga(/\.pdf$/);   // path of the finished file in v.carpetas.descargas
//     const titulo = await v.ejecutar('return document.title');
//     await v.esperar('return document.querySelectorAll(".toast").length === 0');
//   } finally { await v.cerrar(); }           // ends the session, the program, WebKitWebDriver and Xvfb
//
// Other pieces: v.display (":N", for xdotool/xwininfo), v.env (the program's environment),
// v.ejecutarAsync(script, ...args) (script calls arguments[arguments.length-1](result)),
// v.url(), v.ventanasX(name) (X window ids), abrir({ carpetas }) to reuse the folders of an
// earlier run, lanzar({ carpetas }) to start the binary without WebDriver (the real start path),
// and carpetasTemporales(), iniciarXvfb(). Waits poll with a generous limit (RENDOPAK_ESPERA_MS,
// default 60 s) because CI machines are slow; nothing asserts on time.
import { spawn, execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync, readdirSync, statSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const aqui = dirname(fileURLToPath(import.meta.url));
export const BINARIO = process.env.RENDOPAK_BIN || resolve(aqui, '../../build/host/rendopak');
export const ORIGEN = 'rendopak://app';
export const ESPERA_MS = Number(process.env.RENDOPAK_ESPERA_MS || 60000);

const pausa = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls `condicion` (async, returns truthy to stop) until it holds or the limit passes.
export async function esperarQue(condicion, { limite = ESPERA_MS, cada = 200, descripcion = 'la condición' } = {}) {
  const fin = Date.now() + limite;
  let ultimoError;
  for (;;) {
    try {
      const r = await condicion();
      if (r) return r;
    } catch (e) {
      ultimoError = e;
    }
    if (Date.now() > fin) throw new Error(`se agotó la espera de ${descripcion}` + (ultimoError ? `: ${ultimoError.message}` : ''));
    await pausa(cada);
  }
}

export function ejecutarComando(programa, args, opciones = {}) {
  return new Promise((res) => {
    execFile(programa, args, { encoding: 'utf8', ...opciones }, (error, stdout, stderr) =>
      res({ codigo: error ? (typeof error.code === 'number' ? error.code : 1) : 0, stdout, stderr }));
  });
}

// HOME, XDG data/cache/config and a Downloads folder ("Descargas") declared in user-dirs.dirs.
export function carpetasTemporales(prefijo = 'rendopak-ventana-') {
  const raiz = mkdtempSync(join(tmpdir(), prefijo));
  const c = {
    raiz,
    home: join(raiz, 'home'),
    datos: join(raiz, 'home/.local/share'),
    cache: join(raiz, 'home/.cache'),
    config: join(raiz, 'home/.config'),
    descargas: join(raiz, 'home/Descargas'),
    runtime: join(raiz, 'run'),
  };
  for (const d of [c.datos, c.cache, c.config, c.descargas]) mkdirSync(d, { recursive: true });
  mkdirSync(c.runtime, { recursive: true, mode: 0o700 });
  writeFileSync(join(c.config, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Descargas"\n');
  return c;
}

export function entornoDe(carpetas, display, extra = {}) {
  const env = { ...process.env };
  for (const k of ['WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'XDG_DATA_DIRS_EXTRA']) delete env[k];
  return {
    ...env,
    DISPLAY: display,
    HOME: carpetas.home,
    XDG_DATA_HOME: carpetas.datos,
    XDG_CACHE_HOME: carpetas.cache,
    XDG_CONFIG_HOME: carpetas.config,
    XDG_RUNTIME_DIR: carpetas.runtime,
    GDK_BACKEND: 'x11',
    LANG: env.LANG || 'C.UTF-8',
    NO_AT_BRIDGE: '1',
    ...extra,
  };
}

// Own Xvfb on a free display number (-displayfd), so parallel runs never collide.
export async function iniciarXvfb({ ancho = 1600, alto = 1000 } = {}) {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${ancho}x${alto}x24`, '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let err = '';
  x.stderr.on('data', (d) => (err += d));
  const numero = await new Promise((res, rej) => {
    let txt = '';
    x.stdio[3].on('data', (d) => {
      txt += d;
      if (txt.includes('\n')) res(txt.trim());
    });
    x.on('exit', (c) => rej(new Error(`Xvfb terminó (${c}): ${err}`)));
  });
  return {
    display: `:${numero}`,
    async cerrar() {
      if (x.exitCode === null) {
        x.kill('SIGTERM');
        await new Promise((r) => x.once('exit', r));
      }
    },
  };
}

async function puertoLibre() {
  return new Promise((res, rej) => {
    const s = createServer();
    s.once('error', rej);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => res(port));
    });
  });
}

function terminarGrupo(proc, senal = 'SIGTERM') {
  try {
    process.kill(-proc.pid, senal);
  } catch {}
}

async function esperarSalida(proc, limite = 15000) {
  if (proc.exitCode !== null || proc.signalCode !== null) return true;
  return Promise.race([new Promise((r) => proc.once('exit', () => r(true))), pausa(limite).then(() => false)]);
}

// Starts the binary the way a user does (no WebDriver). Returns { proc, salida(), stderr, cerrar() }.
export async function lanzar({ carpetas = carpetasTemporales(), xvfb, env = {}, args = [] } = {}) {
  const pantalla = xvfb ?? (await iniciarXvfb());
  const proc = spawn(BINARIO, args, { env: entornoDe(carpetas, pantalla.display, env), stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  let stderr = '';
  proc.stderr.on('data', (d) => (stderr += d));
  proc.stdout.on('data', () => {});
  const salida = new Promise((r) => proc.on('exit', (codigo, senal) => r({ codigo, senal })));
  return {
    proc, carpetas, display: pantalla.display, salida,
    get stderr() { return stderr; },
    async cerrar() {
      terminarGrupo(proc);
      if (!(await esperarSalida(proc))) terminarGrupo(proc, 'SIGKILL');
      if (!xvfb) await pantalla.cerrar();
    },
  };
}

// Starts Xvfb, WebKitWebDriver and a session on the real binary; returns the window driver.
export async function abrir({ carpetas = carpetasTemporales(), env = {}, ancho, alto } = {}) {
  const pantalla = await iniciarXvfb({ ancho, alto });
  const puerto = await puertoLibre();
  const entorno = entornoDe(carpetas, pantalla.display, env);
  const driver = spawn('WebKitWebDriver', [`--port=${puerto}`], { env: entorno, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  let registro = '';
  driver.stdout.on('data', (d) => (registro += d));
  driver.stderr.on('data', (d) => (registro += d));
  const base = `http://127.0.0.1:${puerto}`;
  let sesion;

  async function pedir(metodo, ruta, cuerpo) {
    const r = await fetch(base + ruta, {
      method: metodo,
      headers: cuerpo === undefined ? {} : { 'content-type': 'application/json' },
      body: cuerpo === undefined ? undefined : JSON.stringify(cuerpo),
    });
    const json = await r.json().catch(() => ({}));
    if (!r.ok || (json.value && json.value.error)) {
      const v = json.value || {};
      throw new Error(`WebDriver ${metodo} ${ruta}: ${v.error || r.status} ${v.message || ''}`);
    }
    return json.value;
  }

  const v = {
    display: pantalla.display, carpetas, env: entorno,
    get registro() { return registro; },
    async cerrar() {
      if (sesion) await pedir('DELETE', `/session/${sesion}`).catch(() => {});
      sesion = undefined;
      terminarGrupo(driver);
      if (!(await esperarSalida(driver))) terminarGrupo(driver, 'SIGKILL');
      await pantalla.cerrar();
    },
    ejecutar: (script, ...args) => pedir('POST', `/session/${sesion}/execute/sync`, { script, args }),
    ejecutarAsync: (script, ...args) => pedir('POST', `/session/${sesion}/execute/async`, { script, args }),
    url: () => pedir('GET', `/session/${sesion}/url`),
    manejadores: () => pedir('GET', `/session/${sesion}/window/handles`),
    cambiarA: (handle) => pedir('POST', `/session/${sesion}/window`, { handle }),
    captura: async (archivo) => writeFileSync(archivo, Buffer.from(await pedir('GET', `/session/${sesion}/screenshot`), 'base64')),
    // Waits until the script returns something truthy (and returns it).
    esperar: (script, opciones = {}) =>
      esperarQue(() => v.ejecutar(script), { descripcion: script, ...opciones }),
    // Goes to a site path and waits for the page to be up (the layout sets data-listo).
    async ir(ruta, { listo = true } = {}) {
      await pedir('POST', `/session/${sesion}/url`, { url: ORIGEN + ruta });
      if (listo) await v.esperar('return document.documentElement.dataset.listo === "1"', { descripcion: `la página ${ruta}` });
    },
    // X window ids with this exact title (for xdotool/xwininfo).
    async ventanasX(nombre = 'RendoPak') {
      const r = await ejecutarComando('xdotool', ['search', '--onlyvisible', '--name', `^${nombre}$`], { env: entorno });
      return r.stdout.split('\n').filter(Boolean);
    },
    // Waits for a finished file in the Downloads folder whose name matches; returns its path.
    esperarDescarga: (patron = /./, opciones = {}) =>
      esperarQue(() => {
        const f = readdirSync(carpetas.descargas).find(
          (n) => patron.test(n) && !n.endsWith('.wkdownload') && statSync(join(carpetas.descargas, n)).size > 0);
        return f && join(carpetas.descargas, f);
      }, { descripcion: `una descarga ${patron}`, ...opciones }),
  };

  try {
    await esperarQue(() => fetch(`${base}/status`).then((r) => r.ok), { descripcion: 'WebKitWebDriver' });
    const s = await pedir('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: BINARIO, args: [] } } },
    });
    sesion = s.sessionId;
  } catch (e) {
    await v.cerrar();
    throw new Error(`${e.message}\n${registro}`);
  }
  return v;
}

export function borrarCarpetas(carpetas) {
  rmSync(carpetas.raiz, { recursive: true, force: true });
}
