import { describe, expect, test } from 'vitest';
import { fuenteTrabajador, listaPrecache } from './precache.js';

const sitio = (cambio = '') => [
	{ ruta: 'index.html', contenido: '<h1>Inicio</h1>' + cambio },
	{ ruta: 'caja/index.html', contenido: '<h1>Caja</h1>' },
	{ ruta: '200.html', contenido: 'shell' },
	{ ruta: 'manifest.webmanifest', contenido: '{}' },
	{ ruta: '_app/version.json', contenido: '{"version":"1"}' },
	{ ruta: '_app/immutable/entry/app.Ab12Cd.js', contenido: 'x' },
	{ ruta: '_app/immutable/assets/fraunces-latin.9f8e.woff2', contenido: 'y' },
	{ ruta: 'sw.js', contenido: 'worker' },
	{ ruta: 'sw-apoyo.js', contenido: 'support' }
];

describe('lista del trabajador', () => {
	test('todo archivo salvo el trabajador y su apoyo, con la dirección que se pide', () => {
		expect(listaPrecache(sitio()).map((e) => e.url)).toEqual([
			'/',
			'/200.html',
			'/_app/immutable/assets/fraunces-latin.9f8e.woff2',
			'/_app/immutable/entry/app.Ab12Cd.js',
			'/_app/version.json',
			'/caja/',
			'/manifest.webmanifest'
		]);
	});

	test('los archivos con hash van sin revisión; los demás con una que sigue su contenido', () => {
		const a = listaPrecache(sitio());
		const b = listaPrecache(sitio(' cambiado'));
		for (const e of a) expect('revision' in e, e.url).toBe(!e.url.startsWith('/_app/immutable/'));
		const rev = (l: typeof a, url: string) => l.find((e) => e.url === url)?.revision;
		expect(rev(a, '/')).toMatch(/^[0-9a-f]{16}$/);
		expect(rev(b, '/')).not.toBe(rev(a, '/'));
		expect(rev(b, '/caja/')).toBe(rev(a, '/caja/'));
	});

	test('el trabajador cambia con cualquier archivo o con su apoyo, y no cambia si nada cambia', () => {
		const base = fuenteTrabajador(listaPrecache(sitio()), 'apoyo');
		expect(base).toMatch(/^importScripts\('\/sw-apoyo\.js'\);/);
		expect(fuenteTrabajador(listaPrecache(sitio()), 'apoyo')).toBe(base);
		expect(fuenteTrabajador(listaPrecache(sitio(' cambiado')), 'apoyo')).not.toBe(base);
		expect(fuenteTrabajador(listaPrecache(sitio()), 'apoyo 2')).not.toBe(base);
	});
});
