// Legal figures that follow the calendar, in Chromium with the clock fixed on
// 2 January 2027 in Ecuador: the warning while 2027 has no figures, the panel
// refusing a wrong value and then saving the year, pay statements on both sides
// of New Year, a 2026 severance reprinted unchanged, the backup carrying the year, and
// the calendar opening on the new year.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { paginaDeArchivo } from './pagina.mjs';
import { clavesGuardadas, escribirClave, leerClave } from './almacen.mjs';

const AVISO = 'Aún no tienes las cifras legales de 2027: se usan las de 2026.';
const b = await paginaDeArchivo({ timezoneId: 'America/Guayaquil', compartir: false });
const { pagina: p, carpeta } = b;
await p.clock.setFixedTime(new Date('2027-01-02T09:00:00-05:00'));

const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });
const aviso = () => p.locator('[data-prueba="aviso-cifras"]');
const toast = (texto) => p.locator('[data-sonner-toast]').filter({ hasText: texto });

async function descargar(accion, nombre) {
	const [d] = await Promise.all([p.waitForEvent('download'), accion()]);
	const ruta = join(carpeta, nombre);
	await d.saveAs(ruta);
	return ruta;
}

/** The pay statement of 1000 for `periodo`, its fourteenth-salary provision as the preview shows it. */
async function decimoCuarto(periodo) {
	await p.fill('#nom-periodo', periodo);
	const fila = p.locator('[data-prueba="provisiones"] div').filter({ hasText: 'Décimo cuarto' });
	return (await fila.innerText()).replace(/\s+/g, ' ');
}

test('sin las cifras de 2027, el aviso sale en las páginas que calculan y lleva al panel', async () => {
	await p.goto(`${b.url}/nomina/`);
	assert.equal((await aviso().innerText()).trim(), `${AVISO} Ingresar las cifras`);
	await p.goto(`${b.url}/precio/`);
	assert.ok((await aviso().innerText()).includes(AVISO));
	await p.goto(`${b.url}/recibo/`);
	assert.equal(await aviso().count(), 0, 'un recibo no calcula con cifras legales');
	// The calendar opens on the new year's holidays.
	await p.goto(`${b.url}/calendario/`);
	assert.match(await p.locator('[aria-label="Año"]').innerText(), /2027/);
	await p.locator('[data-prueba="mes"] h3', { hasText: 'Marzo' }).waitFor();
	await p.goto(`${b.url}/liquidacion/`);
	await aviso().getByRole('link', { name: 'Ingresar las cifras' }).click();
	await p.waitForURL(/\/cifras\/$/);
	assert.equal(await p.locator('h1').innerText(), 'Cifras legales');
});

test('un valor fuera de rango no guarda nada; con todos válidos se guarda el año 2027', async () => {
	await p.goto(`${b.url}/cifras/`);
	const fila2026 = p.locator('tr[data-anio="2026"]');
	assert.match(await fila2026.innerText(), /\$482\s+15 %\s+9\.45 %\s+11\.15 %\s+8\.33 %\s+Incluidas en RendoPak/);
	assert.equal(await p.inputValue('#cif-anio'), '2027');
	await p.fill('#cif-sbu', '50');
	await boton('Guardar cifras').click();
	await p.getByText('El salario básico unificado debe estar entre 100 y 5000 dólares.').first().waitFor();
	assert.equal(await p.locator('#cif-sbu').getAttribute('aria-invalid'), 'true');
	assert.deepEqual(await leerClave(p, 'rendopak:cifras'), [], 'nada guardado');

	await p.fill('#cif-sbu', '500');
	await boton('Guardar cifras').click();
	await toast('Cifras de 2027 guardadas').waitFor();
	assert.match(await p.locator('tr[data-anio="2027"]').innerText(), /\$500\s+15 %.*Ingresadas por ti/s);
	const [guardada] = await leerClave(p, 'rendopak:cifras');
	assert.deepEqual(
		{ id: guardada.id, vigencia: guardada.vigencia, desde: guardada.desde, sbu: guardada.sbu, iva: guardada.iva },
		{ id: '2027', vigencia: '2027', desde: '2027-01-01', sbu: 500, iva: 15 }
	);
	assert.equal(await aviso().count(), 0);
});

test('con 2027 ingresado: el rol de enero usa sus cifras y el de diciembre de 2026 no; el aviso ya no sale', async () => {
	await p.goto(`${b.url}/nomina/`);
	assert.equal(await aviso().count(), 0);
	assert.equal(await p.inputValue('#nom-periodo'), 'Enero 2027');
	await p.fill('#nom-empleado', 'Rosa Paz');
	await p.fill('#nom-sueldo', '1000');
	assert.ok(await boton('SBU 2027 $500').isVisible());
	assert.match(await decimoCuarto('Enero 2027'), /\$ 41\.67/);
	assert.match(await decimoCuarto('Diciembre 2026'), /\$ 40\.17/);
	assert.ok(await boton('SBU 2026 $482').isVisible());
	await boton('Guardar').click();
	await toast('Rol guardado').waitFor();
	const [rol] = await leerClave(p, 'rendopak:nominas');
	assert.equal(rol.tasas.sbu, 482, 'el rol de diciembre guarda las cifras de 2026');
});

test('una liquidación de 2026 se reimprime igual después de ingresar otras cifras de 2027', async () => {
	await escribirClave(p, 'rendopak:cifras', null);
	await p.goto(`${b.url}/liquidacion/`);
	await p.fill('#liq-sueldo', '600');
	await p.fill('#liq-ingreso', '2022-03-01');
	await p.fill('#liq-salida', '2026-12-31');
	const primera = await descargar(() => boton('Descargar PDF').click(), 'primera.pdf');
	// A later exit in 2027 with next year's figures does change.
	await p.fill('#liq-salida', '2027-01-01');
	const totalSin2027 = await p.locator('[data-prueba="total"]').innerText();

	await p.goto(`${b.url}/cifras/`);
	await p.fill('#cif-sbu', '520');
	await boton('Guardar cifras').click();
	await toast('Cifras de 2027 guardadas').waitFor();
	await p.goto(`${b.url}/liquidacion/`);
	await p.fill('#liq-sueldo', '600');
	await p.fill('#liq-ingreso', '2022-03-01');
	await p.fill('#liq-salida', '2027-01-01');
	assert.notEqual(await p.locator('[data-prueba="total"]').innerText(), totalSin2027);

	await p.goto(`${b.url}/historial/`);
	const seccion = p.locator('[data-seccion="rendopak:liquidaciones"]');
	const reimpresa = await descargar(() => seccion.getByRole('button', { name: 'Descargar' }).click(), 'reimpresa.pdf');
	assert.ok((await readFile(reimpresa)).equals(await readFile(primera)), 'la reimpresión es el mismo PDF');
});

test('el respaldo lleva las cifras ingresadas y al restaurarlo vuelven', async () => {
	await p.goto(`${b.url}/historial/`);
	const archivo = await descargar(() => boton('Descargar respaldo (.json)').click(), 'respaldo.json');
	const respaldo = JSON.parse(await readFile(archivo, 'utf8'));
	assert.equal(respaldo.data['rendopak:cifras'][0].sbu, 520);

	for (const c of await clavesGuardadas(p)) await escribirClave(p, c, null);
	await p.goto(`${b.url}/cifras/`);
	assert.equal(await p.locator('tr[data-anio="2027"]').count(), 0);
	assert.ok((await aviso().innerText()).includes(AVISO));

	await p.goto(`${b.url}/historial/`);
	await p.setInputFiles('[data-prueba="archivo-respaldo"]', archivo);
	await toast('Datos restaurados').waitFor();
	await p.goto(`${b.url}/cifras/`);
	assert.match(await p.locator('tr[data-anio="2027"]').innerText(), /\$520/);
	assert.equal(await aviso().count(), 0);
});
