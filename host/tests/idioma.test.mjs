// The window speaks es-EC whatever the system's language, under LANG=C: the page's language
// and its dates (day/month/year, as date fields show them).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { abrir, borrarCarpetas } from './ventana.mjs';

test('con LANG=C: navigator.language es es-EC y las fechas van día/mes/año', async () => {
  const v = await abrir({ env: { LANG: 'C', LC_ALL: 'C', LANGUAGE: '' } });
  try {
    assert.deepEqual(await v.ejecutar('return [navigator.language, navigator.languages[0]]'), ['es-EC', 'es-EC']);
    assert.equal(await v.ejecutar('return Intl.DateTimeFormat().resolvedOptions().locale'), 'es-EC');
    assert.equal(await v.ejecutar('return new Date(2026, 3, 5).toLocaleDateString(undefined, { day: "2-digit", month: "2-digit", year: "numeric" })'), '05/04/2026');
  } finally {
    await v.cerrar();
    borrarCarpetas(v.carpetas);
  }
});
