// Serves the built site on 127.0.0.1 the way the desktop host does: route
// folders give their index.html, unknown paths a real 404 with /404.html.
// As the README asks of a static host: what sits under /_app/immutable/ (its names
// carry their content's hash) is kept a year without asking again, and every other
// answer carries a validator and is checked again before reuse, so the browser keeps
// the engine and the scripts compiled from one page load to the next and a page
// rebuilt meanwhile is fetched anew; `{ cache: false }` leaves all that out.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const TIPOS = {
	'.html': 'text/html; charset=utf-8',
	'.js': 'text/javascript',
	'.css': 'text/css',
	'.json': 'application/json',
	'.svg': 'image/svg+xml',
	'.woff2': 'font/woff2',
	'.webmanifest': 'application/manifest+json',
	'.wasm': 'application/wasm',
	'.png': 'image/png'
};

export const CARPETA_SITIO = fileURLToPath(new URL('../build/', import.meta.url));
/** The browser build as published (`make web`). */
export const CARPETA_WEB = fileURLToPath(new URL('../../build/web/', import.meta.url));

async function archivo(ruta) {
	try {
		const s = await stat(ruta);
		return s.isFile() ? { ruta, etiqueta: `"${s.size}-${s.mtimeMs}"` } : null;
	} catch {
		return null;
	}
}

export async function iniciarServidor(raiz = CARPETA_SITIO, { cache = true } = {}) {
	const servidor = createServer(async (req, res) => {
		const ruta = decodeURIComponent(new URL(req.url, 'http://x').pathname);
		const limpia = normalize(ruta).replace(/^(\.\.[/\\])+/, '');
		let f = await archivo(join(raiz, limpia));
		if (!f) f = await archivo(join(raiz, limpia, 'index.html'));
		if (!f) {
			res.writeHead(404, { 'content-type': TIPOS['.html'] });
			res.end(await readFile(join(raiz, '404.html')));
			return;
		}
		const cabeceras = { 'content-type': TIPOS[extname(f.ruta)] ?? 'application/octet-stream' };
		if (cache && limpia.startsWith('/_app/immutable/')) {
			// Some fifty requests a page load, each revalidated, were a third of its work.
			cabeceras['cache-control'] = 'public, max-age=31536000, immutable';
		} else if (cache) {
			cabeceras.etag = f.etiqueta;
			cabeceras['cache-control'] = 'no-cache';
			if (req.headers['if-none-match'] === f.etiqueta) {
				res.writeHead(304, cabeceras);
				res.end();
				return;
			}
		}
		res.writeHead(200, cabeceras);
		res.end(await readFile(f.ruta));
	});
	await new Promise((ok) => servidor.listen(0, '127.0.0.1', ok));
	const { port } = servidor.address();
	return { url: `http://127.0.0.1:${port}`, cerrar: () => new Promise((ok) => servidor.close(ok)) };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
	const s = await iniciarServidor();
	console.log(s.url);
}
