// The Debian package as a user gets it: installed with apt, started from its menu entry's
// Exec line, a record saved, then removed leaving nothing outside the user's data folder.
// Needs root (apt) and build/rendopak_VERSION_ARCH.deb from `make deb`.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join, dirname, resolve, delimiter } from 'node:path';
import { fileURLToPath } from 'node:url';

const raiz = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const version = readFileSync(join(raiz, 'VERSION'), 'utf8').split('\n')[0].trim();
const arch = execFileSync('dpkg', ['--print-architecture'], { encoding: 'utf8' }).trim();
const DEB = join(raiz, `build/rendopak_${version}_${arch}.deb`);
const ENTRADA = '/usr/share/applications/com.velmora.rendopak.desktop';
const METAINFO = '/usr/share/metainfo/com.velmora.rendopak.metainfo.xml';
const TAMANOS = [16, 24, 32, 48, 64, 256];

const correr = (cmd, args) =>
  execFileSync(cmd, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, DEBIAN_FRONTEND: 'noninteractive' } });
const apt = (...args) => correr('apt-get', ['-y', '-q', '-o', 'DPkg::Lock::Timeout=300', ...args]);
const estado = () => {
  try {
    return correr('dpkg-query', ['-W', '-f=${Status}', 'rendopak']);
  } catch {
    return 'ausente';
  }
};
const instalado = () => estado().endsWith(' installed');

// Every path of the system (not the users' homes) named after the program or its vendor.
const restos = () =>
  correr('find', ['/usr', '/etc', '/opt', '/var/lib', '/var/cache', '-xdev', '(', '-iname', '*rendopak*', '-o', '-iname', '*velmora*', ')', '-print'])
    .split('\n').filter(Boolean).sort();

// The Exec line without field codes (%f, %U…), resolved on the system PATH as a launcher would.
function ordenDeLaEntrada() {
  const linea = readFileSync(ENTRADA, 'utf8').split('\n').find((l) => l.startsWith('Exec='));
  assert.ok(linea, 'la entrada no tiene línea Exec');
  const partes = linea.slice(5).split(/\s+/).filter((p) => p && !/^%[fFuUdDnNickvm]$/.test(p));
  const [programa, ...args] = partes;
  const ruta = programa.includes('/')
    ? programa
    : '/usr/bin:/bin'.split(delimiter).map((d) => join(d, programa)).find((f) => existsSync(f));
  return { ruta, args };
}

const GUARDAR = `
  const poner = (sel, val) => { const el = document.querySelector(sel); el.value = val; el.dispatchEvent(new Event('input', { bubbles: true })); };
  poner('#liq-sueldo', '612.5'); poner('#liq-ingreso', '2021-03-01'); poner('#liq-salida', '2025-06-30');
  await new Promise((r) => requestAnimationFrame(() => r()));
  [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Guardar').click();
  return true;`;

const soloRoot = process.getuid?.() !== 0 ? 'instalar con apt necesita root' : !existsSync(DEB) ? `falta ${DEB} (make deb)` : false;

test('el paquete se instala con apt, abre desde su entrada, guarda y se quita sin dejar nada', { skip: soloRoot }, async () => {
  if (instalado()) apt('purge', 'rendopak');
  const antes = restos();
  let archivos = [];
  let ventana;
  let carpetas;
  try {
    apt('install', '--no-install-recommends', DEB);
    assert.ok(instalado(), estado());
    // The search for leftovers sees what the package put in place.
    assert.ok(restos().includes('/usr/bin/rendopak'));
    archivos = correr('dpkg-query', ['-L', 'rendopak']).split('\n').filter((f) => f && existsSync(f) && statSync(f).isFile());
    for (const f of ['/usr/bin/rendopak', ENTRADA, METAINFO, ...TAMANOS.map((s) => `/usr/share/icons/hicolor/${s}x${s}/apps/com.velmora.rendopak.png`)])
      assert.ok(archivos.includes(f), `el paquete no instala ${f}`);

    // Software centres read the release from the installed entry.
    assert.match(readFileSync(METAINFO, 'utf8'), new RegExp(`<release version="${version.replaceAll('.', '\\.')}" date="\\d{4}-\\d{2}-\\d{2}"/>`));

    const { ruta, args } = ordenDeLaEntrada();
    assert.equal(ruta, '/usr/bin/rendopak');
    assert.deepEqual(args, []);
    // The window harness takes its binary from RENDOPAK_BIN when first loaded.
    process.env.RENDOPAK_BIN = ruta;
    ventana = await import('../tests/ventana.mjs');
    assert.equal(ventana.BINARIO, ruta);
    carpetas = ventana.carpetasTemporales('rendopak-paquete-');
    const v = await ventana.abrir({ carpetas });
    try {
      assert.match(await v.ejecutar('return location.href'), /^rendopak:\/\/app\/(index\.html)?$/);
      await ventana.esperarQue(async () => (await v.ventanasX('RendoPak')).length === 1, { descripcion: 'una ventana "RendoPak" visible' });
      await v.ir('/liquidacion');
      await v.ejecutar(GUARDAR);
      await v.esperar('return [...document.querySelectorAll("[data-sonner-toast]")].some((t) => t.textContent.includes("Liquidación guardada"))',
        { descripcion: 'el aviso "Liquidación guardada"' });
    } finally {
      await v.cerrar();
    }
    const guardadas = JSON.parse(readFileSync(join(carpetas.datos, 'com.velmora.rendopak/almacen/liquidaciones.json'), 'utf8'));
    assert.deepEqual(guardadas.map((r) => r.sueldo), [612.5]);

    apt('remove', 'rendopak');
    assert.match(estado(), /not-installed|ausente/);
    assert.deepEqual(archivos.filter((f) => existsSync(f)), []);
    assert.deepEqual(restos(), antes);
    // The user's own data stays.
    assert.ok(existsSync(join(carpetas.datos, 'com.velmora.rendopak/almacen/liquidaciones.json')));
  } finally {
    if (estado() !== 'ausente' && !estado().includes('not-installed')) apt('purge', 'rendopak');
    if (carpetas) ventana.borrarCarpetas(carpetas);
  }
});
