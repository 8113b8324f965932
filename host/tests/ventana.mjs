// Drives the real RendoPak window from a test: the real binary under its own Xvfb, with throwaway
// HOME/XDG folders (so its own profile and Downloads folder "~/Descargas"), controlled through the
// program's test socket (RENDOPAK_CONTROL). WebKitWebDriver hangs at session start on this
// machine, so the harness does not depend on it.
//
//   import { abrir } from '../../host/tests/ventana.mjs';   // path from your test
//   const v = await abrir();                  // RENDOPAK_BIN or build/host/rendopak (or { binario }); waits for the home page
//   try {
//     await v.ir('/liquidacion');            // rendopak://app/liquidacion, waits for data-listo="1"
//     await v.ejecutar('document.querySelector("#boton-pdf").click()');   // script actions (no native input)
//     const pdf = await v.esperarDescarga(/\.pdf$/);   // path of the finished file in v.carpetas.descargas
//     const titulo = await v.ejecutar('return document.title');   // async function body; JSON result
//     await v.esperar('return document.querySelectorAll(".toast").length === 0');   // polls until truthy
//   } finally { await v.cerrar(); }           // closes the window like a user, waits for the exit, stops Xvfb
//
// Also: v.vistas() ([{url, titulo}], windows opened by window.open come after the main one),
// v.cerrarVentana(n) (as the window's close button),
// v.ejecutar(script, { vista: 1 }) to run in such a window, v.display (":N", for xdotool/xwininfo),
// v.ventanasX(title) (X window ids), v.registro (the program's output), abrir({ carpetas }) to reuse
// the folders (and profile) of an earlier run, lanzar() to start the binary without the control
// socket, carpetasTemporales(), iniciarXvfb(), borrarCarpetas(). Waits poll with a generous limit
// (RENDOPAK_ESPERA_MS, default 60 s) because CI machines are slow; nothing asserts on time.
import { spawn, execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync, readdirSync, statSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const aqui = dirname(fileURLToPath(import.meta.url));
export const BINARIO = process.env.RENDOPAK_BIN || resolve(aqui, '../../build/host/rendopak');
export const ORIGEN = 'rendopak://app';
export const ESPERA_MS = Number(process.env.RENDOPAK_ESPERA_MS || 60000);

const pausa = (ms) => new Promise((r) => setTimeout(r, ms));
// For races: a timer that does not keep the test process alive once everything else is done.
const limiteDe = (ms) => new Promise((r) => setTimeout(r, ms).unref());

// Polls `condicion` (async, returns truthy to stop) until it holds or the limit passes.
export async function esperarQue(condicion, { limite = ESPERA_MS, cada = 50, descripcion = 'la condición' } = {}) {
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

// What the tests set only for their own speed, taken back: give it as `env` (or `extra`) to run
// as users' machines do, as the benchmarks time it.
export const COMO_LOS_USUARIOS = { GSK_RENDERER: null };

// `extra` adds to the environment or, with null, removes a variable.
export function entornoDe(carpetas, display, extra = {}) {
  const env = { ...process.env };
  for (const k of ['WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'XDG_DATA_DIRS_EXTRA']) delete env[k];
  const e = {
    ...env,
    DISPLAY: display,
    HOME: carpetas.home,
    XDG_DATA_HOME: carpetas.datos,
    XDG_CACHE_HOME: carpetas.cache,
    XDG_CONFIG_HOME: carpetas.config,
    XDG_RUNTIME_DIR: carpetas.runtime,
    GDK_BACKEND: 'x11',
    LANG: 'C.UTF-8',
    LC_ALL: 'C.UTF-8',
    LANGUAGE: '',
    NO_AT_BRIDGE: '1',
    // Xvfb has no GPU: GTK's GL renderer would run on Mesa's software GL, which costs a third
    // of each start. The benchmarks take it back (COMO_LOS_USUARIOS).
    GSK_RENDERER: 'cairo',
    ...extra,
  };
  for (const [k, v] of Object.entries(e)) if (v === null) delete e[k];
  return e;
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

// Whether a process of the group `pgid` still runs. One that has ended but waits to be reaped
// (a zombie, reparented to whatever init the machine has, which may reap it only seconds later)
// counts as ended.
function grupoVivo(pgid) {
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, 'utf8');
      const [estado, , grupo] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (Number(grupo) === pgid && estado !== 'Z') return true;
    } catch {}
  }
  return false;
}

// After the program ends, its web and network processes may linger a moment: end the group and wait.
async function terminarResto(proc) {
  const vivo = () => grupoVivo(proc.pid);
  if (!vivo()) return;
  terminarGrupo(proc);
  await esperarQue(() => !vivo(), { limite: 10000, descripcion: 'el fin de los procesos del programa' }).catch(() => terminarGrupo(proc, 'SIGKILL'));
}

async function esperarSalida(proc, limite = 15000) {
  if (proc.exitCode !== null || proc.signalCode !== null) return true;
  return Promise.race([new Promise((r) => proc.once('exit', () => r(true))), limiteDe(limite).then(() => false)]);
}

// Starts the binary the way a user does (no WebDriver). Returns { proc, salida(), stderr, cerrar() }.
export async function lanzar({ carpetas = carpetasTemporales(), xvfb, env = {}, args = [], binario = BINARIO } = {}) {
  const pantalla = xvfb ?? (await iniciarXvfb());
  const proc = spawn(binario, args, { env: entornoDe(carpetas, pantalla.display, env), stdio: ['ignore', 'pipe', 'pipe'], detached: true });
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
      await terminarResto(proc);
      if (!xvfb) await pantalla.cerrar();
    },
  };
}

// Starts Xvfb and the real binary with a control socket; returns the window driver.
export async function abrir({ carpetas = carpetasTemporales(), env = {}, ancho, alto, xvfb, binario = BINARIO } = {}) {
  const pantalla = xvfb ?? (await iniciarXvfb({ ancho, alto }));
  const socket = join(carpetas.raiz, `control-${process.pid}-${Date.now()}.sock`);
  const servidor = createServer();
  await new Promise((res, rej) => servidor.listen(socket, res).once('error', rej));
  const conexion = new Promise((res) => servidor.once('connection', res));

  const entorno = entornoDe(carpetas, pantalla.display, { RENDOPAK_CONTROL: socket, ...env });
  const proc = spawn(binario, [], { env: entorno, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  let registro = '';
  proc.stdout.on('data', (d) => (registro += d));
  proc.stderr.on('data', (d) => (registro += d));
  const salida = new Promise((r) => proc.on('exit', (codigo, senal) => r({ codigo, senal })));

  let canal;
  let siguiente = 1;
  const pendientes = new Map();
  async function pedir(op, datos = {}) {
    const id = siguiente++;
    const respuesta = new Promise((res, rej) => pendientes.set(id, { res, rej }));
    canal.write(JSON.stringify({ id, op, ...datos }) + '\n');
    return respuesta;
  }

  const v = {
    proc, salida, display: pantalla.display, carpetas, env: entorno,
    get registro() { return registro; },
    // Closes the window as a user would and waits for the program to end (then Xvfb).
    async cerrar() {
      if (canal && proc.exitCode === null && proc.signalCode === null) await Promise.race([pedir('cerrar').catch(() => {}), limiteDe(5000)]);
      if (!(await esperarSalida(proc, 20000))) {
        terminarGrupo(proc);
        if (!(await esperarSalida(proc))) terminarGrupo(proc, 'SIGKILL');
      }
      await terminarResto(proc);
      servidor.close();
      if (!xvfb) await pantalla.cerrar();
      return salida;
    },
    // Runs an async function body in the page (vista 0 is the main window) and returns its JSON result.
    ejecutar: (script, { vista = 0 } = {}) => pedir('ejecutar', { script, vista }),
    vistas: () => pedir('vistas'),
    // Closes one window as its close button does (the program may end: nothing waits for it).
    cerrarVentana: (vista) => pedir('cerrarVentana', { vista }),
    url: async ({ vista = 0 } = {}) => (await v.vistas())[vista]?.url,
    // Waits until the script returns something truthy (and returns it).
    esperar: (script, opciones = {}) =>
      esperarQue(() => v.ejecutar(script, opciones), { descripcion: script, ...opciones }),
    // Goes to a site path and waits for the page to be up (the layout sets data-listo).
    async ir(ruta, { listo = true } = {}) {
      const destino = ORIGEN + ruta;
      const sinBarra = (u) => u.replace(/\/(?=$|[?#])/, '');
      await pedir('ir', { url: destino, vista: 0 });
      // The view's own address changes before the new document exists: ask the document.
      await esperarQue(async () => sinBarra(await v.ejecutar('return location.href')) === sinBarra(destino),
        { descripcion: `ir a ${ruta}` });
      if (listo) await v.esperarListo(ruta);
    },
    esperarListo: (descripcion = 'la página') =>
      v.esperar('return document.readyState === "complete" && document.documentElement.dataset.listo === "1"', { descripcion }),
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
    const s = await Promise.race([
      conexion,
      salida.then((r) => { throw new Error(`el programa terminó (${r.codigo ?? r.senal})`); }),
      limiteDe(ESPERA_MS).then(() => { throw new Error('el programa no se conectó'); }),
    ]);
    canal = s;
    let resto = '';
    s.setEncoding('utf8');
    s.on('data', (d) => {
      resto += d;
      let i;
      while ((i = resto.indexOf('\n')) >= 0) {
        const m = JSON.parse(resto.slice(0, i));
        resto = resto.slice(i + 1);
        const p = pendientes.get(m.id);
        pendientes.delete(m.id);
        if (p) 'error' in m ? p.rej(new Error(m.error)) : p.res(m.valor);
      }
    });
    const cortar = () => { for (const p of pendientes.values()) p.rej(new Error('el programa cerró el control')); pendientes.clear(); };
    s.on('close', cortar);
    s.on('error', cortar);
    await v.esperarListo('la página de inicio');
  } catch (e) {
    await v.cerrar();
    throw new Error(`${e.message}\n${registro}`);
  }
  return v;
}

export function borrarCarpetas(carpetas) {
  rmSync(carpetas.raiz, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
}
