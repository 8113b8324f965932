// Markup entered into the receipt's text fields of the real window stays text: in the fields,
// in the preview, in the saved record and in the history. The text goes in through the editing
// pipeline (insertText, the path of typing: beforeinput and input events); keystrokes sent with
// xdotool do not reach the web view's fields under Xvfb. A script or handler that ran would
// rename the document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { abrir, esperarQue } from './ventana.mjs';

const MARCAS = [
  `<img src=x onerror="document.title='XSS'">`,
  `<script>document.title='XSS'</script>`,
  `<svg onload="document.title='XSS'"><b>negrita</b>`
];
const CAMPOS = ['#rec-emisor', '#rec-recibi-de', '#rec-concepto'];

test('lo que se teclea con marcas en la ventana real queda como texto', async () => {
  const v = await abrir();
  try {
    // No tour over the page.
    await v.ejecutar(`return await window.webkit.messageHandlers.almacen.postMessage(
      JSON.stringify({ op: 'escribir', cambios: { 'rendopak:tour-visto': '1' } }))`);
    await v.ir('/recibo');
    await v.ejecutar(`document.querySelector('#rec-monto').focus(); return document.execCommand('insertText', false, '25')`);
    for (const [i, campo] of CAMPOS.entries()) {
      await v.ejecutar(`document.querySelector(${JSON.stringify(campo)}).focus();
        return document.execCommand('insertText', false, ${JSON.stringify(MARCAS[i])})`);
      await esperarQue(() => v.ejecutar(`return document.querySelector(${JSON.stringify(campo)}).value === ${JSON.stringify(MARCAS[i])}`),
        { descripcion: `lo tecleado en ${campo}` });
    }
    const pagina = await v.ejecutar(`return {
      titulo: document.title,
      imagenes: document.querySelectorAll('img[src="x"], svg[onload], script:not([src]):not([type])').length,
      negritas: [...document.querySelectorAll('b')].filter((b) => b.textContent === 'negrita').length,
      texto: document.querySelector('main').textContent }`);
    assert.equal(pagina.titulo, 'RendoPak');
    assert.equal(pagina.negritas, 0);
    for (const m of MARCAS) assert.ok(pagina.texto.includes(m), `la vista previa muestra ${m} como texto`);

    await v.ejecutar(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Guardar').click(); return 1`);
    await v.esperar(`return [...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes('Recibo guardado'))`);
    await v.ir('/historial');
    const historial = await v.ejecutar(`return { titulo: document.title, texto: document.querySelector('main').textContent,
      negritas: [...document.querySelectorAll('b')].filter((b) => b.textContent === 'negrita').length }`);
    assert.equal(historial.titulo, 'RendoPak');
    assert.equal(historial.negritas, 0);
    assert.ok(historial.texto.includes(MARCAS[1]), 'el historial muestra el nombre del cliente como texto');
  } finally {
    await v.cerrar();
  }
});
