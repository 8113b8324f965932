// localStorage survives closing the program and starting it again (the real binary, twice).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { abrir, carpetasTemporales, borrarCarpetas } from './ventana.mjs';

test('lo guardado en localStorage sigue ahí al volver a abrir', async () => {
  const carpetas = carpetasTemporales();
  const valor = `guardado-${process.pid}-${Date.now()}`;
  try {
    const primera = await abrir({ carpetas });
    try {
      assert.equal(await primera.ejecutar('return localStorage.getItem("rendopak:prueba")'), null);
      await primera.ejecutar(`localStorage.setItem("rendopak:prueba", ${JSON.stringify(valor)}); return 1`);
    } finally {
      assert.deepEqual(await primera.cerrar(), { codigo: 0, senal: null });
    }
    assert.ok(existsSync(join(carpetas.datos, 'com.velmora.rendopak/webkit')), 'el perfil está en XDG_DATA_HOME');

    const segunda = await abrir({ carpetas });
    try {
      assert.equal(await segunda.ejecutar('return localStorage.getItem("rendopak:prueba")'), valor);
    } finally {
      await segunda.cerrar();
    }
  } finally {
    borrarCarpetas(carpetas);
  }
});
