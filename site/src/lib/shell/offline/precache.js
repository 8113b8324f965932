// Build step, run by the adapter on the finished build folder: writes the
// offline worker "/sw.js" with the list of files it keeps, next to its
// support script. Node only; the site never imports this module.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

export const TRABAJADOR = 'sw.js';
export const APOYO = 'sw-apoyo.js';

/** The address a built file is requested by: a route page by its folder with the final slash. */
export function direccion(ruta) {
	if (ruta === 'index.html') return '/';
	if (ruta.endsWith('/index.html')) return '/' + ruta.slice(0, -'index.html'.length);
	return '/' + ruta;
}

/** Everything under _app/immutable carries a content hash in its name. */
export function conHash(ruta) {
	return ruta.startsWith('_app/immutable/');
}

export function revision(contenido) {
	return createHash('sha256').update(contenido).digest('hex').slice(0, 16);
}

/**
 * The precache list of a build: every file except the worker and its support
 * script, hashed files without a revision, the others with one that follows
 * their content. Sorted, so that the same build gives the same worker.
 * @param {{ ruta: string, contenido: Uint8Array | string }[]} archivos paths relative to the build folder, with "/"
 * @returns {{ url: string, revision?: string }[]}
 */
export function listaPrecache(archivos) {
	return archivos
		.filter((a) => a.ruta !== TRABAJADOR && a.ruta !== APOYO)
		.map((a) =>
			conHash(a.ruta) ? { url: direccion(a.ruta) } : { url: direccion(a.ruta), revision: revision(a.contenido) }
		)
		.sort((a, b) => (a.url < b.url ? -1 : a.url > b.url ? 1 : 0));
}

/** The worker's text: its version follows the list and the support script, so any change reinstalls it. */
export function fuenteTrabajador(lista, apoyo) {
	const version = revision(JSON.stringify(lista) + '\n' + apoyo);
	return (
		`importScripts('/${APOYO}');\n` +
		`iniciarTrabajador(${JSON.stringify(version)}, ${JSON.stringify(lista)});\n`
	);
}

function archivosDe(carpeta) {
	return readdirSync(carpeta, { recursive: true, withFileTypes: true })
		.filter((e) => e.isFile())
		.map((e) => {
			const completa = join(e.parentPath ?? e.path, e.name);
			return { ruta: relative(carpeta, completa).split('\\').join('/'), contenido: readFileSync(completa) };
		});
}

/** Writes the support script and "/sw.js" into the build folder. */
export function escribirTrabajador(carpeta) {
	const apoyo = readFileSync(new URL('./sw-apoyo.js', import.meta.url), 'utf8');
	const lista = listaPrecache(archivosDe(carpeta));
	writeFileSync(join(carpeta, APOYO), apoyo);
	writeFileSync(join(carpeta, TRABAJADOR), fuenteTrabajador(lista, apoyo));
	return lista;
}
