// Support script of the offline worker (classic script, loaded by "/sw.js",
// which calls iniciarTrabajador with its version and precache list).
//
// One cache per version. A newer worker takes control at once, but pages that
// were opened under an older version keep running its code and may still ask
// for its files (a page module loaded on first visit of a route), so older
// caches stay until every window that was open when the newer worker became
// active has closed or reloaded. Those window ids are kept in a small record,
// so the rule survives the worker being stopped between events.
'use strict';

const PREFIJO_VERSION = 'rendopak-v-';
const CACHE_NOTAS = 'rendopak-notas';
const NOTA_PENDIENTES = '/__rendopak-pendientes';

async function leerPendientes() {
	const r = await (await caches.open(CACHE_NOTAS)).match(NOTA_PENDIENTES);
	if (!r) return [];
	try {
		const ids = await r.json();
		return Array.isArray(ids) ? ids : [];
	} catch {
		return [];
	}
}

async function escribirPendientes(ids) {
	const c = await caches.open(CACHE_NOTAS);
	await c.put(NOTA_PENDIENTES, new Response(JSON.stringify(ids), { headers: { 'content-type': 'application/json' } }));
}

async function ventanas() {
	return self.clients.matchAll({ type: 'window', includeUncontrolled: true });
}

async function cachesAntiguas(nombre) {
	return (await caches.keys()).filter((k) => k.startsWith(PREFIJO_VERSION) && k !== nombre);
}

/** Every window open now may run an older version: it holds the older caches. */
async function anotarPendientes() {
	const antes = await leerPendientes();
	const ahora = (await ventanas()).map((c) => c.id);
	await escribirPendientes([...new Set([...antes, ...ahora])]);
}

/** Deletes the older caches once none of the windows that may need them is left. */
async function limpiar(nombre) {
	const pendientes = await leerPendientes();
	const abiertas = new Set((await ventanas()).map((c) => c.id));
	const quedan = pendientes.filter((id) => abiertas.has(id));
	if (quedan.length > 0) {
		if (quedan.length < pendientes.length) await escribirPendientes(quedan);
		return;
	}
	await Promise.all((await cachesAntiguas(nombre)).map((k) => caches.delete(k)));
	if (pendientes.length > 0) await escribirPendientes([]);
}

async function precachear(nombre, lista) {
	const cache = await caches.open(nombre);
	await Promise.all(
		lista.map(async (e) => {
			// A hashed file of an older version is the same file: no need to fetch it again.
			let r = e.revision ? undefined : await caches.match(e.url);
			if (!r) {
				r = await fetch(e.url, { cache: 'no-cache' });
				if (!r.ok) throw new Error(`${e.url}: ${r.status}`);
			}
			await cache.put(e.url, r);
		})
	);
}

/** This version's copy first, then an older version's (for pages still running it), then the network. */
async function copia(nombre, clave, peticion) {
	const propia = await (await caches.open(nombre)).match(clave);
	if (propia) return propia;
	for (const k of await cachesAntiguas(nombre)) {
		const r = await (await caches.open(k)).match(clave);
		if (r) return r;
	}
	return fetch(peticion);
}

/** A page load gets its route's pre-rendered page; anything else goes to the network, or the not-found shell offline. */
async function pagina(nombre, url, direcciones, peticion) {
	let ruta = url.pathname;
	if (!ruta.endsWith('/') && direcciones.has(ruta + '/')) ruta += '/';
	if (direcciones.has(ruta)) return copia(nombre, ruta, peticion);
	try {
		return await fetch(peticion);
	} catch (e) {
		const r = await copia(nombre, '/404.html', peticion).catch(() => undefined);
		if (r) return new Response(r.body, { status: 404, headers: r.headers });
		throw e;
	}
}

// eslint-disable-next-line no-unused-vars
function iniciarTrabajador(version, lista) {
	const nombre = PREFIJO_VERSION + version;
	const direcciones = new Set(lista.map((e) => e.url));

	self.addEventListener('install', (e) => {
		self.skipWaiting();
		e.waitUntil(precachear(nombre, lista));
	});

	self.addEventListener('activate', (e) => {
		e.waitUntil(
			(async () => {
				await anotarPendientes();
				await self.clients.claim();
				await limpiar(nombre);
			})()
		);
	});

	self.addEventListener('message', (e) => {
		if (e.data === 'limpiar') e.waitUntil(limpiar(nombre));
	});

	self.addEventListener('fetch', (e) => {
		const peticion = e.request;
		if (peticion.method !== 'GET') return;
		const url = new URL(peticion.url);
		if (url.origin !== self.location.origin) return;
		if (peticion.mode === 'navigate') e.respondWith(pagina(nombre, url, direcciones, peticion));
		else e.respondWith(copia(nombre, url.pathname, peticion));
	});
}
