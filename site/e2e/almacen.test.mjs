// The store in Chromium (IndexedDB): room for every list at its cap, damaged
// values kept aside with a message, values of the previous version moved over, and
// long lists kept in pieces.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paginaDeArchivo } from './pagina.mjs';
import { clavesGuardadas, escribirClave, leerClave, leerTexto, trozosGuardados } from './almacen.mjs';
import { datosLlenos, unoMas } from './datos-llenos.mjs';

const b = await paginaDeArchivo();
const p = b.pagina;

const ejecutar = (cuerpo) => p.evaluate(`(async () => { ${cuerpo} })()`);
const listo = () => p.waitForFunction(() => document.documentElement.dataset.listo === '1');

async function vaciar() {
	for (const c of await clavesGuardadas(p)) await escribirClave(p, c, null);
}

async function guardarLiquidacion() {
	await p.fill('#liq-sueldo', '700');
	await p.fill('#liq-ingreso', '2021-03-01');
	await p.fill('#liq-salida', '2025-03-01');
	await p.getByRole('button', { name: 'Guardar', exact: true }).click();
	await p.getByText('Liquidación guardada').first().waitFor();
}

test('con todas las listas en su tope, firmas, logo y 1000 movimientos, cabe uno más de cada una', async () => {
	await p.goto(b.url + '/liquidacion/');
	await listo();
	await vaciar();
	const { datos, tamanos, firmaSuelta } = await datosLlenos(ejecutar);
	let total = 0;
	for (const [clave, valor] of Object.entries(datos)) {
		const texto = JSON.stringify(valor);
		total += texto.length;
		await escribirClave(p, clave, texto);
	}
	console.log(`# almacén lleno: ${(total / 1e6).toFixed(1)} millones de caracteres; firma ${tamanos.firmaCruda} → ${tamanos.firmaCompacta}; logo ${tamanos.logo}`);
	assert.ok(tamanos.firmaCompacta * 3 < tamanos.firmaCruda, 'la firma compacta es una fracción de la del lienzo');

	// One more of each, written whole as the store writes a save.
	for (const [clave, valor] of Object.entries(datos)) {
		if (!Array.isArray(valor)) continue;
		const lista = [unoMas(clave, firmaSuelta()), ...valor].slice(0, valor.length);
		await escribirClave(p, clave, JSON.stringify(lista));
		assert.equal((await leerClave(p, clave))[0].id, `nuevo-${clave}`, clave);
	}

	// And through the page: the store opens everything and takes the save.
	await p.reload();
	await listo();
	await guardarLiquidacion();
	assert.equal(await p.getByText('No se pudo guardar').count(), 0);
	const liq = await leerClave(p, 'rendopak:liquidaciones');
	assert.equal(liq.length, 100);
	assert.equal(liq[0].sueldo, 700);
	assert.equal(liq[1].id, 'nuevo-rendopak:liquidaciones');
	assert.equal((await leerClave(p, 'rendopak:emisor', null)).logo, datos['rendopak:emisor'].logo);
	await vaciar();
});

test('un valor dañado queda apartado, se avisa al abrir y se sigue trabajando', async () => {
	await p.goto(b.url + '/liquidacion/');
	await listo();
	await vaciar();
	await escribirClave(p, 'rendopak:recibos', '[{"id": "a", "monto": ');
	await escribirClave(p, 'rendopak:movimientos', JSON.stringify([{ tipo: 'ingreso', fecha: '2026-01-01', concepto: 'x', monto: 1, id: 'm' }]));
	await p.reload();
	await listo();
	const aviso = p.getByRole('dialog', { name: 'No se pudieron leer tus datos guardados' });
	await aviso.waitFor();
	assert.match(await aviso.innerText(), /Recibos/);
	assert.match(await aviso.innerText(), /Restaurar respaldo/);
	const claves = await clavesGuardadas(p);
	assert.ok(!claves.includes('rendopak:recibos'));
	const copia = claves.find((c) => c.startsWith('apartado:rendopak:recibos:'));
	assert.ok(copia, 'la copia dañada se guarda aparte');
	assert.equal(await leerTexto(p, copia), '[{"id": "a", "monto": ');
	assert.equal((await leerClave(p, 'rendopak:movimientos')).length, 1, 'lo sano sigue ahí');
	await aviso.getByRole('button', { name: 'Entendido' }).click();
	await guardarLiquidacion();
	// Said once: the next start finds nothing damaged.
	await p.reload();
	await listo();
	await p.waitForTimeout(500);
	assert.equal(await p.getByText('No se pudieron leer tus datos guardados').count(), 0);
	await vaciar();
});

test('lo que la versión anterior dejó en localStorage pasa al almacén, entero y una sola vez', async () => {
	await p.goto(b.url + '/liquidacion/');
	await listo();
	await vaciar();
	const liq = [{ sueldo: 482, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'renuncia', id: 'vieja' }];
	const emisor = { nombre: 'Tienda', ruc: '', direccion: '', telefono: '', email: '', logo: '' };
	await p.evaluate(
		([l, e]) => {
			localStorage.setItem('rendopak:liquidaciones', JSON.stringify(l));
			localStorage.setItem('rendopak:emisor', JSON.stringify(e));
		},
		[liq, emisor]
	);
	await p.reload();
	await listo();
	assert.deepEqual(await leerClave(p, 'rendopak:liquidaciones'), liq);
	assert.deepEqual(await leerClave(p, 'rendopak:emisor', null), emisor);
	assert.deepEqual(
		await p.evaluate(() => [localStorage.getItem('rendopak:liquidaciones'), localStorage.getItem('rendopak:emisor'), localStorage.getItem('rendopak:tour-visto')]),
		[null, null, '1']
	);
	await guardarLiquidacion();
	await p.reload();
	await listo();
	assert.deepEqual((await leerClave(p, 'rendopak:liquidaciones')).map((r) => r.id).slice(1), ['vieja']);
	await vaciar();
});

test('una lista larga se guarda en trozos: un movimiento nuevo deja los demás trozos como estaban', async () => {
	await p.goto(b.url + '/caja/');
	await vaciar();
	const mes = new Date().toISOString().slice(0, 7);
	const viejos = Array.from({ length: 4000 }, (_, i) => ({ id: `v${i}`, tipo: 'gasto', fecha: `${mes}-01`, concepto: `Compra ${i}`, monto: 1 }));
	// As an older version left it: one text.
	await escribirClave(p, 'rendopak:movimientos', JSON.stringify(viejos));
	await p.reload();
	const agregar = async (concepto) => {
		await p.fill('#caja-concepto', concepto);
		await p.fill('#caja-monto', '5');
		await p.press('#caja-monto', 'Enter');
		await p.locator('[data-prueba="concepto"]', { hasText: concepto }).first().waitFor();
	};
	await agregar('Venta uno');
	const antes = await trozosGuardados(p, 'rendopak:movimientos');
	assert.ok(antes && antes.length > 10, 'guardada en trozos');
	await agregar('Venta dos');
	const despues = await trozosGuardados(p, 'rendopak:movimientos');
	assert.ok(antes.every((k) => despues.includes(k)), 'los trozos de antes siguen');
	assert.ok(despues.length - antes.length <= 1);
	const leida = await leerClave(p, 'rendopak:movimientos');
	assert.deepEqual(leida.slice(0, 2).map((m) => m.concepto), ['Venta dos', 'Venta uno']);
	assert.deepEqual(leida.slice(2), viejos);

	// Read whole again on the next start.
	await p.reload();
	assert.equal(await p.locator('[data-prueba="mas-movimientos"]').innerText(), 'Se muestran los 500 más recientes de 4002. El PDF, el CSV y el Excel llevan todos.');

	// Another writer replaced the value behind this page's back (here by hand, as one text): the
	// page's next save writes its whole list again, reusing none of the pieces it knew.
	const ajena = viejos.slice(0, 3000);
	await escribirClave(p, 'rendopak:movimientos', JSON.stringify(ajena));
	await agregar('Venta tres');
	const propias = await trozosGuardados(p, 'rendopak:movimientos');
	assert.ok(propias.every((k) => !despues.includes(k)), 'ningún trozo de antes se da por bueno');
	assert.deepEqual((await trozosGuardados(p)).sort(), [...propias].sort(), 'ni quedan trozos sueltos');
	assert.deepEqual((await leerClave(p, 'rendopak:movimientos')).map((m) => m.concepto).slice(0, 3), ['Venta tres', 'Venta dos', 'Venta uno']);
	await p.reload();
	const actual = await trozosGuardados(p, 'rendopak:movimientos');
	const texto = await leerTexto(p, 'rendopak:movimientos');

	// A lost piece makes the list unreadable: it is set aside whole (what is left of it), pieces and all.
	await escribirClave(p, actual[3], null);
	await p.reload();
	const aviso = p.getByRole('dialog', { name: 'No se pudieron leer tus datos guardados' });
	await aviso.waitFor();
	assert.deepEqual(await trozosGuardados(p), []);
	const copia = (await clavesGuardadas(p)).find((c) => c.startsWith('apartado:rendopak:movimientos:'));
	assert.ok(copia);
	assert.equal((await leerTexto(p, copia)).length, texto.length - 15 * 1024, 'lo que queda, entero');
	await aviso.getByRole('button', { name: 'Entendido' }).click();
	await vaciar();
});
