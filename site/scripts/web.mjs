// `make web`: the browser build in one folder, ready for any static HTTPS host. It is the
// built site plus what only an installed browser app uses (the desktop program carries none
// of it): PNG icons drawn from the site's SVG marks, and screenshots of real pages for the
// install dialog, both taken by Chromium from the folder itself; the manifest lists them and
// the offline worker is written again so that it keeps them too.
//   node scripts/web.mjs DESTINO
import { cp, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { ARGS_CHROMIUM, CHROMIUM } from '../e2e/pagina.mjs';
import { CARPETA_SITIO, iniciarServidor } from '../e2e/servidor.mjs';
import { escribirTrabajador } from '../src/lib/shell/offline/precache.js';

/** Icons: [file, source mark, size, purpose]. */
export const ICONOS = [
	['iconos/rendopak-192.png', 'favicon.svg', 192, 'any'],
	['iconos/rendopak-512.png', 'favicon.svg', 512, 'any'],
	['iconos/rendopak-maskable-512.png', 'maskable.svg', 512, 'maskable']
];

/** Screenshots: [file, page, viewport, form factor, label, fields to fill]. */
export const CAPTURAS = [
	['capturas/inicio-angosta.png', '/', { width: 400, height: 860 }, 'narrow', 'Las herramientas en el teléfono', {}],
	[
		'capturas/liquidacion-ancha.png',
		'/liquidacion/',
		{ width: 1280, height: 800 },
		'wide',
		'Liquidación calculada en la computadora',
		{ '#liq-sueldo': '612.50', '#liq-ingreso': '2022-03-01', '#liq-salida': '2026-06-30' }
	]
];

// One day for every build, so that the same site gives the same pictures.
const DIA = new Date('2026-07-01T10:00:00-05:00');

const destino = resolve(process.argv[2] ?? '');
if (!process.argv[2]) throw new Error('uso: node scripts/web.mjs DESTINO');

await rm(destino, { recursive: true, force: true });
await cp(CARPETA_SITIO, destino, { recursive: true });
for (const carpeta of ['iconos', 'capturas']) await mkdir(join(destino, carpeta), { recursive: true });

const servidor = await iniciarServidor(destino, { cache: false });
const navegador = await chromium.launch({ executablePath: CHROMIUM, args: ARGS_CHROMIUM });
try {
	const contexto = await navegador.newContext({ serviceWorkers: 'block' });
	const p = await contexto.newPage();
	for (const [archivo, marca, lado] of ICONOS) {
		const svg = await readFile(join(destino, marca), 'utf8');
		await p.setViewportSize({ width: lado, height: lado });
		await p.setContent(
			`<body style="margin:0"><img width="${lado}" height="${lado}" style="display:block" src="data:image/svg+xml,${encodeURIComponent(svg)}"></body>`
		);
		await p.screenshot({ path: join(destino, archivo), omitBackground: true });
	}
	// The pages as a first visitor who already saw the tour finds them.
	await contexto.addInitScript(() => localStorage.setItem('rendopak:tour-visto', '1'));
	await p.clock.setFixedTime(DIA);
	for (const [archivo, ruta, tamano, , , campos] of CAPTURAS) {
		await p.setViewportSize(tamano);
		await p.goto(servidor.url + ruta);
		await p.waitForFunction(() => document.documentElement.dataset.listo === '1');
		for (const [campo, valor] of Object.entries(campos)) await p.fill(campo, valor);
		await p.evaluate(() => {
			if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
			return document.fonts.ready;
		});
		await p.screenshot({ path: join(destino, archivo) });
	}
} finally {
	await navegador.close();
	await servidor.cerrar();
}

const rutaManifiesto = join(destino, 'manifest.webmanifest');
const manifiesto = JSON.parse(await readFile(rutaManifiesto, 'utf8'));
manifiesto.icons.push(
	...ICONOS.map(([archivo, , lado, purpose]) => ({ src: '/' + archivo, sizes: `${lado}x${lado}`, type: 'image/png', purpose }))
);
manifiesto.screenshots = CAPTURAS.map(([archivo, , { width, height }, form_factor, label]) => ({
	src: '/' + archivo,
	sizes: `${width}x${height}`,
	type: 'image/png',
	form_factor,
	label
}));
await writeFile(rutaManifiesto, JSON.stringify(manifiesto, null, '\t') + '\n');
escribirTrabajador(destino);
console.log(destino);
