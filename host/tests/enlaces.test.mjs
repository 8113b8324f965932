// The link opener: outside links go to the user's default application (here a fake one
// declared through the test XDG folders) and the window keeps its page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync, existsSync, chmodSync } from 'node:fs';
import { join } from 'node:path';
import { abrir, carpetasTemporales, esperarQue, ejecutarComando, borrarCarpetas } from './ventana.mjs';

let v, registro;
const abiertos = () => (existsSync(registro) ? readFileSync(registro, 'utf8').split('\n').filter(Boolean) : []);

before(async () => {
  const carpetas = carpetasTemporales();
  registro = join(carpetas.raiz, 'abiertos.txt');
  const programa = join(carpetas.raiz, 'abrir-prueba.sh');
  writeFileSync(programa, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${registro}'\n`);
  chmodSync(programa, 0o755);
  const esquemas = ['http', 'https', 'mailto', 'tel'].map((e) => `x-scheme-handler/${e}`);
  mkdirSync(join(carpetas.datos, 'applications'), { recursive: true });
  writeFileSync(join(carpetas.datos, 'applications/abrir-prueba.desktop'),
    `[Desktop Entry]\nType=Application\nName=Abrir prueba\nExec=${programa} %u\nMimeType=${esquemas.join(';')};\nNoDisplay=true\n`);
  writeFileSync(join(carpetas.config, 'mimeapps.list'),
    `[Default Applications]\n${esquemas.map((e) => `${e}=abrir-prueba.desktop`).join('\n')}\n`);
  v = await abrir({ carpetas });
  await v.ejecutar('window.marcaPagina = "sigue"; return 1');
});
after(async () => { if (v) { await v.cerrar(); borrarCarpetas(v.carpetas); } });

async function laPaginaSigue() {
  assert.deepEqual(await v.ejecutar('return [location.href, window.marcaPagina]'), ['rendopak://app/index.html', 'sigue']);
  assert.equal((await v.vistas()).length, 1, 'no se abrió otra ventana');
}

// [case, link attributes, click options, handed to the default application]
const casos = [
  ['https en ventana nueva', { href: 'https://ejemplo.ec/uno', target: '_blank' }, {}, true],
  ['mailto en ventana nueva', { href: 'mailto:hola@ejemplo.ec', target: '_blank' }, {}, true],
  ['tel en ventana nueva', { href: 'tel:+593991234567', target: '_blank' }, {}, true],
  ['http con Ctrl', { href: 'http://ejemplo.ec/ctrl' }, { ctrlKey: true }, true],
  ['https con Shift', { href: 'https://ejemplo.ec/shift' }, { shiftKey: true }, true],
  ['clic dentro del enlace', { href: 'https://ejemplo.ec/dentro', target: '_blank', hijo: true }, {}, true],
  ['ya cancelado por la página', { href: 'https://ejemplo.ec/cancelado', target: '_blank', cancelar: true }, {}, false],
  ['con Alt', { href: 'https://ejemplo.ec/alt', target: '_blank' }, { altKey: true }, false],
  ['con Meta', { href: 'https://ejemplo.ec/meta', target: '_blank' }, { metaKey: true }, false],
  ['botón del medio', { href: 'https://ejemplo.ec/medio', target: '_blank' }, { button: 1 }, false],
  ['https en la misma ventana', { href: 'https://ejemplo.ec/misma' }, {}, false],
  ['ruta del sitio en ventana nueva', { href: '/caja/', target: '_blank' }, {}, false],
  ['enlace sin dirección', { target: '_blank' }, {}, false],
  ['javascript: en ventana nueva', { href: 'javascript:void 0', target: '_blank' }, {}, false],
];

test('el abridor aplica sus reglas y la ventana conserva su página', async () => {
  // Cases that must not open go first: once every expected address has arrived, none of them can follow.
  const orden = [...casos.filter((c) => !c[3]), ...casos.filter((c) => c[3])];
  const resultado = await v.ejecutar(`
    const casos = ${JSON.stringify(orden)};
    const tomado = [];
    // Runs after the opener (registered later on window): records its decision, then stops the default action.
    const registrar = (ev) => { tomado.push(ev.defaultPrevented); ev.preventDefault(); };
    window.addEventListener('click', registrar);
    for (const [, attrs, opciones] of casos) {
      const a = document.createElement('a');
      if (attrs.href) a.setAttribute('href', attrs.href);
      if (attrs.target) a.target = attrs.target;
      a.textContent = 'enlace';
      let blanco = a;
      if (attrs.hijo) { blanco = document.createElement('span'); a.append(blanco); }
      if (attrs.cancelar) a.addEventListener('click', (ev) => ev.preventDefault());
      document.body.append(a);
      blanco.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true, button: 0, ...opciones }));
      a.remove();
    }
    window.removeEventListener('click', registrar);
    return tomado;`);
  assert.deepEqual(resultado, orden.map((c) => c[3] || Boolean(c[1].cancelar)), 'clics cancelados por el abridor');

  const esperados = orden.filter((c) => c[3]).map((c) => c[1].href);
  await esperarQue(() => esperados.every((u) => abiertos().includes(u)), { descripcion: 'las direcciones en el programa por omisión' });
  assert.deepEqual(abiertos().sort(), [...esperados].sort());
  await laPaginaSigue();
});

test('red de seguridad: una navegación a https sin el abridor también sale de la ventana', async () => {
  await v.ejecutar(`const a = document.createElement('a'); a.href = 'https://ejemplo.ec/red'; document.body.append(a);
    a.click(); a.remove(); return 1`);
  await esperarQue(() => abiertos().includes('https://ejemplo.ec/red'), { descripcion: 'la dirección de la red de seguridad' });
  await laPaginaSigue();
});

test('un clic real del ratón en un enlace https con target _blank', async () => {
  const caja = await v.ejecutar(`const a = document.createElement('a'); a.id = 'enlace-real';
    a.href = 'https://ejemplo.ec/raton'; a.target = '_blank'; a.textContent = 'Abrir afuera';
    a.style.cssText = 'position:fixed;left:200px;top:200px;padding:20px;background:#fc0;z-index:99999';
    document.body.append(a); const r = a.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]`);
  const [id] = await v.ventanasX('RendoPak');
  const x = (...a) => ejecutarComando('xdotool', a, { env: v.env });
  await x('mousemove', '--window', id, String(Math.round(caja[0])), String(Math.round(caja[1])));
  await x('click', '1');
  await esperarQue(() => abiertos().includes('https://ejemplo.ec/raton'), { descripcion: 'la dirección del clic real' });
  await laPaginaSigue();
});
