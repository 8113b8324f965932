// Reads and writes the browser build's store (IndexedDB "rendopak", object store
// "claves": key → JSON text) from a test, as the program itself keeps it. A long text is
// stored as an index ({ cabeza, trozos }) and pieces under "trozo:…" keys: read whole here,
// and a value written here replaces the index with the text itself.

// One request on the store, run in the page: 'leer' a key's text (null when absent),
// 'escribir' a text (null removes the key), list every key ('claves'), or the keys of the
// pieces ('trozos': a value's, null when it is one text; every piece's without a key).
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
					const esIndice = (v) => v !== null && typeof v === 'object' && Array.isArray(v.trozos);
					let resultado = true;
					if (op === 'trozos' && c === null) {
						const r = d.getAllKeys();
						r.onsuccess = () => (resultado = r.result.filter((k) => String(k).startsWith('trozo:')));
					} else if (op === 'trozos') {
						const r = d.get(c);
						r.onsuccess = () => (resultado = esIndice(r.result) ? r.result.trozos : null);
					} else if (op === 'claves') {
						const r = d.getAllKeys();
						r.onsuccess = () => (resultado = r.result.filter((k) => !String(k).startsWith('trozo:')));
					} else {
						const r = d.get(c);
						r.onsuccess = () => {
							const v = r.result;
							if (op === 'leer') {
								if (!esIndice(v)) return void (resultado = v ?? null);
								const partes = v.trozos.map((k) => d.get(k));
								if (partes.length === 0) return void (resultado = v.cabeza);
								partes.at(-1).onsuccess = () => (resultado = v.cabeza + partes.map((q) => q.result ?? '').join(''));
								return;
							}
							if (esIndice(v)) for (const k of v.trozos) d.delete(k);
							if (t === null) d.delete(c);
							else d.put(t, c);
						};
					}
					tx.oncomplete = () => {
						db.close();
						ok(resultado);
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

/** The keys of the pieces `clave` is kept in (null when it is kept as one text); every piece's without `clave`. */
export const trozosGuardados = (pagina, clave = null) => enBase(pagina, 'trozos', clave);
