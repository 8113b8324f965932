// A real tool in the real window: the severance calculator computes, downloads its PDF
// into the user's Downloads folder and saves the case in the window's own store.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { abrir, borrarCarpetas } from './ventana.mjs';

let v;
before(async () => { v = await abrir(); });
after(async () => { if (v) { await v.cerrar(); borrarCarpetas(v.carpetas); } });

// Script actions: set a control's text as typing would, and click a button by its name.
const escribir = (selector, texto) => v.ejecutar(`const el = document.querySelector(${JSON.stringify(selector)});
  el.value = ${JSON.stringify(texto)}; el.dispatchEvent(new Event('input', { bubbles: true })); return true`);
const pulsar = (nombre) => v.ejecutar(`const b = [...document.querySelectorAll('button')]
  .find((x) => (x.getAttribute('aria-label') ?? x.textContent.trim()) === ${JSON.stringify(nombre)});
  b.click(); return true`);
// The saved list, as the program's durable store holds it.
const leerLista = `const r = JSON.parse(await window.webkit.messageHandlers.almacen.postMessage(JSON.stringify({ op: 'leer' })));
  const lista = JSON.parse(r.valores['rendopak:liquidaciones'] ?? '[]');`;
const registros = () => v.ejecutar(`${leerLista} return lista`);

test('la liquidación se calcula, baja su PDF a Descargas y se guarda una sola vez', async () => {
  // No tour over the form.
  await v.ejecutar(`localStorage.setItem('rendopak:tour-visto', '1'); return true`);
  await v.ir('/liquidacion');
  await escribir('#liq-sueldo', '482');
  await escribir('#liq-ingreso', '2020-01-01');
  await escribir('#liq-salida', '2025-01-01');
  const total = await v.esperar(`return document.querySelector('[data-prueba="total"]')?.textContent.trim()`,
    { descripcion: 'el total' });
  assert.equal(total, '$5.421,73');

  await pulsar('Descargar PDF');
  const pdf = await v.esperarDescarga(/^liquidacion-rendopak\.pdf$/);
  const texto = execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });
  for (const t of ['Liquidación referencial', 'Décimo tercero proporcional', 'Total referencial', '$ 5421.73'])
    assert.ok(texto.includes(t), t);
  await v.esperar(`${leerLista} return lista.length === 1`, { descripcion: 'el registro guardado' });

  await pulsar('Guardar');
  await v.esperar(`return document.body.innerText.includes('Liquidación guardada')`, { descripcion: 'el aviso' });
  const lista = await registros();
  assert.equal(lista.length, 1);
  assert.equal(lista[0].sueldo, 482);
  assert.equal(lista[0].fechaSalida, '2025-01-01');
});
