// Reads and writes the browser build's store (IndexedDB "rendopak", object store
// "claves": key → JSON text) from a test, as the program itself keeps it.

// One request on the store, run in the page: 'leer' a key's text (null when absent),
// 'escribir' a text (null removes the key), or list every key ('claves').
function enBase(pagina, op, clave = null, texto = null) {
	return pagina.evaluate(
		([op, c, t]) =>
			new Promise((ok, mal) => {
				const p = indexedDB.open('rendopak', 1);
				p.onupgradeneeded = () => p.result.createObjectStore('claves');
				p.onerror = () => mal(p.error);
				p.onsuccess = () => {
					const db = p.result;
					const tx = db.transaction('claves', op === 'escribir' ? 'readwrite' : 'readonly');
					const d = tx.objectStore('claves');
					let pedido = null;
					if (op === 'leer') pedido = d.get(c);
					else if (op === 'claves') pedido = d.getAllKeys();
					else if (t === null) d.delete(c);
					else d.put(t, c);
					tx.oncomplete = () => {
						db.close();
						ok(pedido ? (pedido.result ?? null) : true);
					};
					tx.onerror = () => mal(tx.error);
				};
			}),
		[op, clave, texto]
	);
}

/** The stored text under `clave`, or null. */
export const leerTexto = (pagina, clave) => enBase(pagina, 'leer', clave);

/** The parsed value under `clave`, or `vacio` when absent. */
export async function leerClave(pagina, clave, vacio = []) {
	const t = await leerTexto(pagina, clave);
	return t === null ? vacio : JSON.parse(t);
}

/** Writes the text `texto` under `clave` (null removes it), as a damaged or older value would be. */
export const escribirClave = (pagina, clave, texto) => enBase(pagina, 'escribir', clave, texto);

/** Every key of the store. */
export const clavesGuardadas = (pagina) => enBase(pagina, 'claves');
