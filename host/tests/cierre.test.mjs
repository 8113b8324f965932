// Closing the main window ends the program, whatever PDF windows (and print dialog) are open.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { abrir, esperarQue, ejecutarComando, borrarCarpetas, ESPERA_MS } from './ventana.mjs';

// A one-page PDF; `imprime` adds an open action that asks the viewer to print.
const pdf = (imprime) => [
  '%PDF-1.4',
  `1 0 obj << /Type /Catalog /Pages 2 0 R${imprime ? ' /OpenAction 4 0 R' : ''} >> endobj`,
  '2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj',
  '3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj',
  '4 0 obj << /S /JavaScript /JS (this.print\\({bUI: true, bSilent: false, bShrinkToFit: true}\\);) >> endobj',
  'trailer << /Root 1 0 R >>',
  '%%EOF',
  '',
].join('\n');

const visibles = async (v, titulo) =>
  (await ejecutarComando('xdotool', ['search', '--onlyvisible', '--name', `^${titulo}$`], { env: v.env })).stdout.split('\n').filter(Boolean);

for (const imprime of [false, true]) {
  test(`cerrar la ventana principal con la del PDF abierta${imprime ? ' y el diálogo de impresión' : ''}: el programa termina`, async () => {
    const v = await abrir();
    try {
      await v.ejecutar(`const url = URL.createObjectURL(new Blob([${JSON.stringify(pdf(imprime))}], { type: 'application/pdf' }));
        return window.open(url) !== null`);
      await esperarQue(async () => (await v.vistas()).length === 2, { descripcion: 'la ventana del PDF' });
      if (imprime) await esperarQue(async () => (await visibles(v, 'Print')).length === 1, { descripcion: 'el diálogo de impresión' });
      await v.cerrarVentana(0);
      const salida = await Promise.race([v.salida, new Promise((r) => setTimeout(r, ESPERA_MS).unref())]);
      assert.deepEqual(salida, { codigo: 0, senal: null }, v.registro);
    } finally {
      await v.cerrar();
      borrarCarpetas(v.carpetas);
    }
  });
}
