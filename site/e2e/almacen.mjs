// Reads and writes the browser build's store (IndexedDB "rendopak", object store
// "claves": key → JSON text) from a test, as the program itself keeps it.

/** The parsed value under `clave`, or `vacio` when absent. */
export async function leerClave(pagina, clave, vacio = []) {
	const t = await leerTexto(pagina, clave);
	return t === null ? vacio : JSON.parse(t);
}

/** The stored text under `clave`, or null. */
export function leerTexto(pagina, clave) {
	return pagina.evaluate(
		(c) =>
			new Promise((ok, mal) => {
				const p = indexedDB.open('rendopak', 1);
				p.onupgradeneeded = () => p.result.createObjectStore('claves');
				p.onerror = () => mal(p.error);
				p.onsuccess = () => {
					const db = p.result;
					const g = db.transaction('claves', 'readonly').objectStore('claves').get(c);
					g.onsuccess = () => {
						db.close();
						ok(g.result === undefined ? null : g.result);
					};
					g.onerror = () => mal(g.error);
				};
			}),
		clave
	);
}

/** Writes the text `texto` under `clave` (null removes it), as a damaged or older value would be. */
export function escribirClave(pagina, clave, texto) {
	return pagina.evaluate(
		([c, t]) =>
			new Promise((ok, mal) => {
				const p = indexedDB.open('rendopak', 1);
				p.onupgradeneeded = () => p.result.createObjectStore('claves');
				p.onerror = () => mal(p.error);
				p.onsuccess = () => {
					const db = p.result;
					const tx = db.transaction('claves', 'readwrite');
					if (t === null) tx.objectStore('claves').delete(c);
					else tx.objectStore('claves').put(t, c);
					tx.oncomplete = () => {
						db.close();
						ok(true);
					};
					tx.onerror = () => mal(tx.error);
				};
			}),
		[clave, texto]
	);
}

/** Every key of the store. */
export function clavesGuardadas(pagina) {
	return pagina.evaluate(
		() =>
			new Promise((ok, mal) => {
				const p = indexedDB.open('rendopak', 1);
				p.onupgradeneeded = () => p.result.createObjectStore('claves');
				p.onerror = () => mal(p.error);
				p.onsuccess = () => {
					const db = p.result;
					const g = db.transaction('claves', 'readonly').objectStore('claves').getAllKeys();
					g.onsuccess = () => {
						db.close();
						ok(g.result);
					};
				};
			})
	);
}
