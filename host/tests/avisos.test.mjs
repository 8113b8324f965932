// Every file the window saves is announced: a toast with the name it got, "Abrir" and "Mostrar en
// la carpeta" reaching the desktop's launcher (a fake default application declared in the test
// XDG folders), and a write that fails says why and leaves nothing behind.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync, existsSync, chmodSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { abrir, carpetasTemporales, esperarQue, borrarCarpetas } from './ventana.mjs';

let v, registro;
const lanzados = () => (existsSync(registro) ? readFileSync(registro, 'utf8').split('\n').filter(Boolean) : [])
  .map((l) => (l.startsWith('file:') ? fileURLToPath(l) : l));

before(async () => {
  const carpetas = carpetasTemporales();
  registro = join(carpetas.raiz, 'lanzados.txt');
  const programa = join(carpetas.raiz, 'lanzar-prueba.sh');
  writeFileSync(programa, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${registro}'\n`);
  chmodSync(programa, 0o755);
  const tipos = ['application/pdf', 'inode/directory'];
  mkdirSync(join(carpetas.datos, 'applications'), { recursive: true });
  writeFileSync(join(carpetas.datos, 'applications/lanzar-prueba.desktop'),
    `[Desktop Entry]\nType=Application\nName=Lanzar prueba\nExec=${programa} %u\nMimeType=${tipos.join(';')};\nNoDisplay=true\n`);
  writeFileSync(join(carpetas.config, 'mimeapps.list'),
    `[Default Applications]\n${tipos.map((t) => `${t}=lanzar-prueba.desktop`).join('\n')}\n`);
  v = await abrir({ carpetas });
});
after(async () => { if (v) { await v.cerrar(); borrarCarpetas(v.carpetas); } });

const descargar = (nombre, contenido) => v.ejecutar(`const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([${JSON.stringify(contenido)}], { type: 'application/pdf' }));
  a.download = ${JSON.stringify(nombre)}; document.body.append(a); a.click(); a.remove(); return 1`);

// The toast with this title: its description and its buttons' labels.
const aviso = (titulo) => v.esperar(`const t = [...document.querySelectorAll('[data-sonner-toast]')]
    .find((t) => t.querySelector('[data-title]')?.textContent.trim() === ${JSON.stringify(titulo)});
  return t && { descripcion: t.querySelector('[data-description]')?.textContent.trim() ?? '',
    botones: [...t.querySelectorAll('button[data-button]')].map((b) => b.textContent.trim()) }`, { descripcion: `el aviso "${titulo}"` });

const pulsar = (titulo, boton) => v.ejecutar(`const t = [...document.querySelectorAll('[data-sonner-toast]')]
    .find((t) => t.querySelector('[data-title]')?.textContent.trim() === ${JSON.stringify(titulo)});
  [...t.querySelectorAll('button[data-button]')].find((b) => b.textContent.trim() === ${JSON.stringify(boton)}).click(); return 1`);

test('el aviso lleva el nombre con que se guardó; "Abrir" y "Mostrar en la carpeta" llegan al lanzador', async () => {
  const { descargas } = v.carpetas;
  writeFileSync(join(descargas, 'recibo-rendopak.pdf'), 'anterior');
  await descargar('recibo-rendopak.pdf', '%PDF-1.4 nuevo');
  const titulo = 'Guardado en Descargas: recibo-rendopak (1).pdf';
  assert.deepEqual((await aviso(titulo)).botones.sort(), ['Abrir', 'Mostrar en la carpeta']);
  assert.equal(readFileSync(join(descargas, 'recibo-rendopak (1).pdf'), 'utf8'), '%PDF-1.4 nuevo');

  await pulsar(titulo, 'Abrir');
  await esperarQue(() => lanzados().length === 1, { descripcion: 'el archivo en el lanzador' });
  assert.deepEqual(lanzados(), [join(descargas, 'recibo-rendopak (1).pdf')]);

  await descargar('otro.pdf', '%PDF-1.4 otro');
  await aviso('Guardado en Descargas: otro.pdf');
  await pulsar('Guardado en Descargas: otro.pdf', 'Mostrar en la carpeta');
  await esperarQue(() => lanzados().length === 2, { descripcion: 'la carpeta en el lanzador' });
  assert.equal(lanzados()[1].replace(/\/$/, ''), descargas);
});

test('la página solo puede pedir archivos que el programa guardó, por su número', async () => {
  const respuestas = await v.ejecutar(`const h = window.webkit.messageHandlers.descargas;
    return Promise.all([{ op: 'abrir', id: 999 }, { op: 'abrir', ruta: '/etc/passwd' }, { op: 'abrir', id: '/etc/passwd' }]
      .map(async (p) => JSON.parse(await h.postMessage(JSON.stringify(p)))));`);
  for (const r of respuestas) assert.deepEqual(r, { ok: false, error: 'Ese archivo no lo guardó RendoPak.' });
  const antes = lanzados().length;
  // A request the host does answer, after the refused ones: nothing of those reached the launcher.
  await descargar('tercero.pdf', '%PDF-1.4 tercero');
  await aviso('Guardado en Descargas: tercero.pdf');
  await pulsar('Guardado en Descargas: tercero.pdf', 'Abrir');
  await esperarQue(() => lanzados().length === antes + 1, { descripcion: 'el tercero en el lanzador' });
  assert.deepEqual(lanzados().slice(antes), [join(v.carpetas.descargas, 'tercero.pdf')]);
});

test('si no se puede escribir: aviso de error con el motivo y ningún archivo', async () => {
  const { descargas, home } = v.carpetas;
  // The Downloads folder is a plain file: nothing can be written in it (whatever the user's rights).
  rmSync(descargas, { recursive: true });
  writeFileSync(descargas, '');
  const antes = readdirSync(home).sort();
  await descargar('recibo-rendopak.pdf', '%PDF-1.4 fallido');
  assert.equal((await aviso('No se pudo guardar recibo-rendopak.pdf')).descripcion, 'La carpeta no existe.');
  assert.deepEqual(readdirSync(home).sort(), antes);
  assert.equal(readFileSync(descargas, 'utf8'), '');
});
