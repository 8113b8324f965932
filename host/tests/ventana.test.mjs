// The real window: title, size limits, the served site, routing and zoom shortcuts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { abrir, esperarQue, ejecutarComando, borrarCarpetas } from './ventana.mjs';

let v, id, x;
before(async () => {
  v = await abrir();
  [id] = await esperarQue(async () => { const ids = await v.ventanasX('RendoPak'); return ids.length === 1 && ids; },
    { descripcion: 'una ventana "RendoPak"' });
  x = (...args) => ejecutarComando(args[0], args.slice(1), { env: v.env });
});
after(async () => { if (v) { await v.cerrar(); borrarCarpetas(v.carpetas); } });

const geometria = async () => {
  const m = /Geometry: (\d+)x(\d+)/.exec((await x('xdotool', 'getwindowgeometry', id)).stdout);
  return m && [Number(m[1]), Number(m[2])];
};

test('muestra la página de inicio servida desde rendopak://app con el tamaño interior 1280 × 820', async () => {
  assert.equal(await v.url(), 'rendopak://app/index.html');
  const estado = await v.ejecutar(`return { listo: document.documentElement.dataset.listo, lang: document.documentElement.lang,
    origen: location.origin, ancho: innerWidth, alto: innerHeight, escritorio: window.__RENDOPAK__?.escritorio,
    zoom: devicePixelRatio }`);
  assert.deepEqual(estado, { listo: '1', lang: 'es', origen: 'rendopak://app', ancho: 1280, alto: 820, escritorio: true, zoom: 1 });
  assert.match((await x('xprop', '-id', id, 'WM_NORMAL_HINTS')).stdout, /minimum size: 900 by 600/);
  assert.match((await x('xprop', '-id', id, '_NET_WM_ICON')).stdout, /Icon \(\d+ x \d+\)/, 'la ventana lleva el icono');
});

test('no se deja achicar por debajo de 900 × 600; agrandar sí', async () => {
  for (const [pedido, esperado] of [[[500, 400], [900, 600]], [[850, 900], [900, 900]], [[1500, 950], [1500, 950]]]) {
    await x('xdotool', 'windowsize', id, String(pedido[0]), String(pedido[1]));
    await esperarQue(async () => {
      const g = await geometria();
      const dentro = await v.ejecutar('return [innerWidth, innerHeight]');
      return g && g[0] === esperado[0] && g[1] === esperado[1] && dentro[0] === esperado[0] && dentro[1] === esperado[1];
    }, { descripcion: `la ventana en ${esperado.join('×')} tras pedir ${pedido.join('×')}` });
  }
});

test('rutas del sitio: con y sin barra, recarga, 404 real y tipos de contenido', async () => {
  const r = await v.ejecutar(`
    const pedir = async (p) => { const r = await fetch(p); return { estado: r.status, tipo: r.headers.get('content-type'), texto: await r.text() }; };
    const [caja, cajaBarra, nada, noEncontrada, svg, version] = await Promise.all(
      ['/caja', '/caja/', '/no-existe/ni-aqui.js', '/404.html', '/favicon.svg', '/_app/version.json'].map(pedir));
    const modulo = document.querySelector('link[rel=modulepreload]')?.getAttribute('href');
    const js = modulo ? await pedir(new URL(modulo, location.href).pathname) : null;
    return { igual: caja.texto === cajaBarra.texto, caja: [caja.estado, caja.tipo], nada: [nada.estado, nada.tipo],
      cuerpo404: nada.texto === noEncontrada.texto, svg: svg.tipo, json: version.tipo, js: js && js.tipo };`);
  assert.deepEqual(r, { igual: true, caja: [200, 'text/html'], nada: [404, 'text/html'], cuerpo404: true,
    svg: 'image/svg+xml', json: 'application/json', js: 'text/javascript' });

  await v.ir('/caja');
  await v.ejecutar('window.antes = 1; location.reload(); return 1');
  await esperarQue(async () => (await v.ejecutar('return window.antes === undefined && document.readyState === "complete" && document.documentElement.dataset.listo')) === '1',
    { descripcion: 'la recarga' });
  assert.match(await v.ejecutar('return location.pathname'), /^\/caja\/?$/);
});

test('Ctrl + / Ctrl - / Ctrl 0 y Ctrl+rueda no cambian el zoom', async () => {
  await v.ejecutar(`document.body.insertAdjacentHTML('beforeend', '<input id="marca-prueba">');
    document.getElementById('marca-prueba').focus(); return 1`);
  await x('xdotool', 'windowfocus', '--sync', id);
  await x('xdotool', 'mousemove', '--window', id, '300', '300');
  await x('xdotool', 'keydown', 'ctrl', 'click', '4', 'click', '4', 'keyup', 'ctrl');
  await x('xdotool', 'key', '--window', id, 'ctrl+plus', 'ctrl+equal', 'ctrl+KP_Add', 'ctrl+plus', 'ctrl+minus', 'z');
  // The last key arriving means every earlier one was handled.
  await v.esperar('return document.getElementById("marca-prueba").value === "z"', { descripcion: 'la tecla z' });
  assert.equal(await v.ejecutar('return devicePixelRatio'), 1);
  assert.equal(await v.ejecutar('return Math.round(visualViewport.scale * 100)'), 100);
});
