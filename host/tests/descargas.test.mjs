// Downloads land in the user's Downloads folder without overwriting; window.open of a PDF
// shows it in a new window, and a PDF that asks to print reaches the print dialog.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { abrir, esperarQue, ejecutarComando, borrarCarpetas } from './ventana.mjs';

let v;
before(async () => { v = await abrir(); });
after(async () => { if (v) { await v.cerrar(); borrarCarpetas(v.carpetas); } });

test('se guardan en Descargas con el nombre sugerido, sin sobrescribir', async () => {
  writeFileSync(join(v.carpetas.descargas, 'recibo.pdf'), 'anterior');
  for (const contenido of ['primero', 'segundo']) {
    await v.ejecutar(`const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([${JSON.stringify(contenido)}], { type: 'application/pdf' }));
      a.download = 'recibo.pdf'; document.body.append(a); a.click(); a.remove(); return 1`);
    // One at a time, so the numbering order is the order of the clicks.
    await esperarQue(() => readdirSync(v.carpetas.descargas).some((n) => readFileSync(join(v.carpetas.descargas, n), 'utf8') === contenido),
      { descripcion: `la descarga "${contenido}"` });
  }
  const leer = (n) => readFileSync(join(v.carpetas.descargas, n), 'utf8');
  assert.deepEqual(readdirSync(v.carpetas.descargas).sort(), ['recibo (1).pdf', 'recibo (2).pdf', 'recibo.pdf']);
  assert.deepEqual(['recibo.pdf', 'recibo (1).pdf', 'recibo (2).pdf'].map(leer), ['anterior', 'primero', 'segundo']);
});

// A one-page PDF whose open action asks the viewer to print.
const pdfQueImprime = [
  '%PDF-1.4',
  '1 0 obj << /Type /Catalog /Pages 2 0 R /OpenAction 4 0 R >> endobj',
  '2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj',
  '3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj',
  '4 0 obj << /S /JavaScript /JS (this.print\\({bUI: true, bSilent: false, bShrinkToFit: true}\\);) >> endobj',
  'trailer << /Root 1 0 R >>',
  '%%EOF',
  '',
].join('\n');

test('window.open de un PDF que pide imprimir: ventana nueva con el visor y el diálogo de impresión', async () => {
  const ventanasAntes = await v.ventanasX('RendoPak');
  await v.ejecutar(`const url = URL.createObjectURL(new Blob([${JSON.stringify(pdfQueImprime)}], { type: 'application/pdf' }));
    return window.open(url) !== null`);
  const [, pdf] = await esperarQue(async () => { const vs = await v.vistas(); return vs.length === 2 && vs[1].url.startsWith('blob:rendopak://app/') && vs; },
    { descripcion: 'la ventana del PDF' });
  assert.ok(pdf);
  assert.equal((await v.ventanasX('RendoPak')).length, ventanasAntes.length + 1);
  const dialogo = await esperarQue(async () => (await ejecutarComando('xdotool', ['search', '--onlyvisible', '--name', '^Print$'], { env: v.env })).stdout.trim(),
    { descripcion: 'el diálogo de impresión' });
  assert.ok(dialogo);
  assert.equal(await v.url(), 'rendopak://app/index.html', 'la ventana principal conserva su página');
});
