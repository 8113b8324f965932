// Where the store keeps its values. The store (almacen.ts) holds every value in
// memory and writes through one of these; a write resolves only once the values
// are durable, so a "guardado" toast is never shown for a record a crash can lose.
//
// - escritorio: the desktop program writes one file per key (temp file, fsync,
//   rename); the web view's own localStorage reaches disk only in batches and
//   holds about 5 million characters per origin, too little for signed lists.
// - indexeddb: the browser build; transactions with strict durability.
// - local: a Storage (localStorage where nothing else exists, and the tests).
// - ninguno: pre-rendering, or no storage at all: reads empty, writes refused.

export type Resultado = { ok: true } | { ok: false; motivo: string };

export const MOTIVO_LLENO = 'El almacenamiento del equipo está lleno.';
export const MOTIVO_NO_DISPONIBLE = 'El almacenamiento del equipo no está disponible.';
export const MOTIVO_RECHAZADO = 'El equipo no permitió guardar los datos.';

export const OK: Resultado = { ok: true };

export function fallo(motivo: string): Resultado {
	return { ok: false, motivo };
}

/** A damaged value moved out of the way, and where its copy is kept (a file path, or a key). */
export interface Apartado {
	clave: string;
	copia: string | null;
	/** The newest daily copy of the value that reads, when the backend keeps such copies. */
	diaria?: CopiaDiaria;
}

/** A value as it was on a day ("AAAA-MM-DD", local). */
export interface CopiaDiaria {
	fecha: string;
	texto: string;
}

export interface Lectura {
	/** Key → stored text, for the program's keys. */
	valores: Record<string, string>;
	/** Values the backend itself could not read and already set aside. */
	apartados: Apartado[];
}

export interface Soporte {
	readonly tipo: 'escritorio' | 'indexeddb' | 'local' | 'ninguno';
	leer(): Promise<Lectura>;
	/** Writes (text) or removes (null) every key given, all or none; resolves once durable. */
	escribir(cambios: Record<string, string | null>): Promise<Resultado>;
	/** Moves a damaged value aside, keeping a copy, and removes the key. */
	apartar(clave: string): Promise<Apartado>;
	/** Days with a readable daily copy of the key, newest first (the desktop program keeps them). */
	copias?(clave: string): Promise<string[]>;
	/** The key's text in the copy of `fecha`, null when that copy lacks it. */
	leerCopia?(clave: string, fecha: string): Promise<string | null>;
}

const PREFIJO = 'rendopak:';

export function esErrorDeCuota(e: unknown): boolean {
	const err = e as { name?: string; code?: number } | null;
	// Chromium/WebKit name it QuotaExceededError (code 22); old Firefox used its own name.
	return (
		!!err &&
		(err.name === 'QuotaExceededError' ||
			err.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
			err.code === 22 ||
			err.code === 1014)
	);
}

function motivoDeError(e: unknown): string {
	return esErrorDeCuota(e) ? MOTIVO_LLENO : MOTIVO_RECHAZADO;
}

/** Time stamp for the name of a set-aside copy: 20261215T103000Z. */
function sello(ahora = new Date()): string {
	return ahora.toISOString().replace(/[-:]/g, '').replace(/\.\d+Z$/, 'Z');
}

// ---- ninguno -------------------------------------------------------------------

export const soporteNinguno: Soporte = {
	tipo: 'ninguno',
	leer: async () => ({ valores: {}, apartados: [] }),
	escribir: async () => fallo(MOTIVO_NO_DISPONIBLE),
	apartar: async (clave) => ({ clave, copia: null })
};

// ---- local (a Storage) -----------------------------------------------------------

/** Over a Storage: writes are all or none (the keys already written get their old values back). */
export function soporteLocal(s: Storage, claves: readonly string[]): Soporte {
	return {
		tipo: 'local',
		async leer() {
			const valores: Record<string, string> = {};
			for (const c of claves) {
				const t = s.getItem(c);
				if (t !== null && t !== '') valores[c] = t;
			}
			return { valores, apartados: [] };
		},
		async escribir(cambios) {
			const anteriores = new Map<string, string | null>();
			try {
				for (const c of Object.keys(cambios)) anteriores.set(c, s.getItem(c));
			} catch (e) {
				return fallo(motivoDeError(e));
			}
			const hechas: string[] = [];
			for (const [c, t] of Object.entries(cambios)) {
				try {
					if (t === null) s.removeItem(c);
					else s.setItem(c, t);
					hechas.push(c);
				} catch (e) {
					deshacer(s, hechas, anteriores);
					return fallo(motivoDeError(e));
				}
			}
			return OK;
		},
		async apartar(clave) {
			const t = s.getItem(clave);
			if (t === null) return { clave, copia: null };
			const copia = `${clave}:danado-${sello()}`;
			// Without room for the copy this throws before the value is removed: it stays where it is.
			s.setItem(copia, t);
			s.removeItem(clave);
			return { clave, copia };
		}
	};
}

// Frees every written key first, so the old values (which fitted before) fit again.
function deshacer(s: Storage, hechas: string[], anteriores: Map<string, string | null>) {
	for (const c of hechas) {
		try {
			s.removeItem(c);
		} catch {
			// best effort
		}
	}
	for (const c of hechas) {
		const v = anteriores.get(c);
		if (v === null || v === undefined) continue;
		try {
			s.setItem(c, v);
		} catch {
			// best effort
		}
	}
}

// ---- escritorio (the desktop program's files) -------------------------------------------

interface Manejador {
	postMessage(mensaje: string): Promise<unknown>;
}

/** The desktop program's store, when the page runs inside it. */
export function manejadorEscritorio(): Manejador | null {
	const w = globalThis as { webkit?: { messageHandlers?: { almacen?: Manejador } } };
	return w.webkit?.messageHandlers?.almacen ?? null;
}

interface RespuestaEscritorio {
	ok: boolean;
	error?: string;
	detalle?: string;
	valores?: Record<string, string>;
	/** The size in bytes of each file read ("leer") or of the file just written ("anteponer"). */
	bytes?: Record<string, number> | number;
	apartados?: { clave: string; archivo: string | null }[];
	archivo?: string | null;
	copias?: string[];
	texto?: string | null;
}

const LIMITE_LECTURA_MS = 20_000;

// A list grows at its front: an entry added to a long one crosses to the program alone
// ("anteponer"), not with the megabytes behind it. The program adds it only onto a file of
// the size known here, and the whole text is written otherwise.
const LARGO_ANTEPONER = 64 * 1024;

function bytesUtf8(t: string): number {
	let n = 0;
	for (let i = 0; i < t.length; i++) {
		const c = t.charCodeAt(i);
		if (c < 0x80) n += 1;
		else if (c < 0x800) n += 2;
		else if (c >= 0xd800 && c <= 0xdbff && i + 1 < t.length && (t.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
			n += 4;
			i++;
		} else n += 3;
	}
	return n;
}

/** What `nuevo` puts in front of the list `viejo` ("[" + delante + "," + the rest), or null. */
export function delanteDe(nuevo: string, viejo: string): string | null {
	if (viejo.length <= LARGO_ANTEPONER || viejo[0] !== '[' || nuevo[0] !== '[') return null;
	const coma = nuevo.length - viejo.length;
	if (coma < 2 || nuevo[coma] !== ',' || !nuevo.endsWith(viejo.slice(1))) return null;
	return nuevo.slice(1, coma);
}

export function soporteEscritorio(m: Manejador): Soporte {
	// The long values as the program's files hold them, with their size in bytes: as the program
	// gives it, or counted here when an add needs it after a whole write.
	const conocidos = new Map<string, { texto: string; bytes: number | null }>();
	const conocer = (c: string, t: string | null, bytes: unknown = null) => {
		if (t !== null && t.length > LARGO_ANTEPONER) conocidos.set(c, { texto: t, bytes: typeof bytes === 'number' ? bytes : null });
		else conocidos.delete(c);
	};
	async function pedir(pedido: object): Promise<RespuestaEscritorio> {
		const r = await m.postMessage(JSON.stringify(pedido));
		const v: unknown = typeof r === 'string' ? JSON.parse(r) : r;
		if (!v || typeof v !== 'object') throw new Error('respuesta no válida del programa');
		return v as RespuestaEscritorio;
	}
	return {
		tipo: 'escritorio',
		async leer() {
			// The pages wait for this read: a program that never answers must not leave them blank.
			const r = await Promise.race([
				pedir({ op: 'leer' }),
				new Promise<never>((_, mal) => setTimeout(() => mal(new Error('sin respuesta')), LIMITE_LECTURA_MS))
			]);
			if (!r.ok) throw new Error(r.detalle || r.error || 'no se pudo leer');
			conocidos.clear();
			const bytes = typeof r.bytes === 'object' && r.bytes !== null ? r.bytes : {};
			for (const [c, t] of Object.entries(r.valores ?? {})) if (typeof t === 'string') conocer(c, t, bytes[c]);
			return {
				valores: r.valores ?? {},
				apartados: (r.apartados ?? []).map((a) => ({ clave: a.clave, copia: a.archivo }))
			};
		},
		async escribir(cambios) {
			const entradas = Object.entries(cambios);
			const [c, t] = entradas.length === 1 ? entradas[0] : ['', null];
			const previo = t === null ? undefined : conocidos.get(c);
			const delante = previo && t !== null ? delanteDe(t, previo.texto) : null;
			if (previo && t !== null && delante !== null) {
				const bytes = (previo.bytes ??= bytesUtf8(previo.texto));
				try {
					const r = await pedir({ op: 'anteponer', clave: c, delante, bytes });
					if (r.ok) {
						conocer(c, t, typeof r.bytes === 'number' ? r.bytes : bytes + bytesUtf8(delante) + 1);
						return OK;
					}
					if (r.error === 'lleno') return fallo(MOTIVO_LLENO);
				} catch {
					// written whole below
				}
			}
			try {
				const r = await pedir({ op: 'escribir', cambios });
				if (r.ok) {
					for (const [k, v] of entradas) conocer(k, v);
					return OK;
				}
				return fallo(r.error === 'lleno' ? MOTIVO_LLENO : MOTIVO_RECHAZADO);
			} catch {
				return fallo(MOTIVO_RECHAZADO);
			}
		},
		async apartar(clave) {
			conocidos.delete(clave);
			const r = await pedir({ op: 'apartar', clave });
			if (!r.ok) throw new Error(r.detalle || r.error || 'no se pudo apartar');
			return { clave, copia: r.archivo ?? null };
		},
		async copias(clave) {
			const r = await pedir({ op: 'copias', clave });
			return r.ok && Array.isArray(r.copias) ? r.copias.filter((f) => typeof f === 'string') : [];
		},
		async leerCopia(clave, fecha) {
			const r = await pedir({ op: 'leerCopia', clave, fecha });
			return r.ok && typeof r.texto === 'string' ? r.texto : null;
		}
	};
}

// ---- indexeddb (the browser build) ------------------------------------------------------

const BASE = 'rendopak';
const DEPOSITO = 'claves';

function pedido<T>(p: IDBRequest<T>): Promise<T> {
	return new Promise((ok, mal) => {
		p.onsuccess = () => ok(p.result);
		p.onerror = () => mal(p.error);
	});
}

function terminada(tx: IDBTransaction): Promise<void> {
	return new Promise((ok, mal) => {
		tx.oncomplete = () => ok();
		tx.onerror = () => mal(tx.error);
		tx.onabort = () => mal(tx.error ?? new DOMException('abortada', 'AbortError'));
	});
}

export async function abrirIndexedDb(fabrica: IDBFactory): Promise<IDBDatabase> {
	const p = fabrica.open(BASE, 1);
	p.onupgradeneeded = () => {
		if (!p.result.objectStoreNames.contains(DEPOSITO)) p.result.createObjectStore(DEPOSITO);
	};
	return pedido(p);
}

// Long texts are kept in pieces. A list grows at its front, so saving a record rewrites the
// head and the pieces behind it stay as they are: a cash book of years is megabytes, and
// writing it whole for every entry made each one slow. Under the key sits either the text
// itself (short values, and everything older versions wrote) or an index of its pieces.
export const TROZO = 15 * 1024; // characters: a piece stays under the size the browser moves out to a file of its own
const PREFIJO_TROZO = 'trozo:';

interface Indice {
	cabeza: string;
	trozos: string[];
}

/** The pieces of a value as stored: their keys and texts, in the order they follow the head. */
interface Piezas {
	claves: string[];
	textos: string[];
}

function esIndice(v: unknown): v is Indice {
	const i = v as Indice | null;
	return (
		typeof i === 'object' && i !== null && typeof i.cabeza === 'string' && Array.isArray(i.trozos) && i.trozos.every((t) => typeof t === 'string')
	);
}

function claveTrozo(clave: string): string {
	return `${PREFIJO_TROZO}${clave}:${Date.now().toString(36)}${Math.random().toString(36).slice(2, 10)}`;
}

/**
 * Splits `texto` into a head and pieces, keeping every earlier piece that still ends it: only
 * the head and the pieces cut from it are new.
 */
export function partirTexto(clave: string, texto: string, previas: Piezas | undefined): { cabeza: string; piezas: Piezas; nuevas: number } {
	let fin = texto.length;
	let guardadas = 0;
	if (previas) {
		for (let j = previas.textos.length - 1; j >= 0; j--) {
			const t = previas.textos[j];
			if (t.length > fin || !texto.startsWith(t, fin - t.length)) break;
			fin -= t.length;
			guardadas++;
		}
	}
	const claves = previas ? previas.claves.slice(previas.claves.length - guardadas) : [];
	const textos = previas ? previas.textos.slice(previas.textos.length - guardadas) : [];
	let nuevas = 0;
	while (fin > 2 * TROZO) {
		claves.unshift(claveTrozo(clave));
		textos.unshift(texto.slice(fin - TROZO, fin));
		fin -= TROZO;
		nuevas++;
	}
	return { cabeza: texto.slice(0, fin), piezas: { claves, textos }, nuevas };
}

export function soporteIndexedDb(db: IDBDatabase): Soporte {
	// Strict: the transaction completes only once the data is flushed to disk.
	const escritura = () => db.transaction(DEPOSITO, 'readwrite', { durability: 'strict' });
	// The pieces of each value kept in pieces, as last read or written here; checked against the
	// stored index inside every write, since another tab may have written the value since.
	const conocidas = new Map<string, Piezas>();

	// The value's text from the index and the pieces found; a missing piece leaves the text
	// unreadable, and the store then sets it aside like any damaged value.
	const unir = (i: Indice, trozos: Map<string, unknown>): string =>
		i.cabeza +
		i.trozos
			.map((k) => {
				const t = trozos.get(k);
				return typeof t === 'string' ? t : '';
			})
			.join('');

	return {
		tipo: 'indexeddb',
		async leer() {
			const tx = db.transaction(DEPOSITO, 'readonly');
			const d = tx.objectStore(DEPOSITO);
			const [claves, textos] = await Promise.all([pedido(d.getAllKeys()), pedido(d.getAll())]);
			const trozos = new Map<string, unknown>();
			claves.forEach((c, i) => {
				if (typeof c === 'string' && c.startsWith(PREFIJO_TROZO)) trozos.set(c, textos[i]);
			});
			const valores: Record<string, string> = {};
			const usados = new Set<string>();
			conocidas.clear();
			claves.forEach((c, i) => {
				if (typeof c !== 'string' || !c.startsWith(PREFIJO)) return;
				const v = textos[i];
				if (typeof v === 'string') valores[c] = v;
				else if (esIndice(v)) {
					valores[c] = unir(v, trozos);
					v.trozos.forEach((k) => usados.add(k));
					if (v.trozos.every((k) => typeof trozos.get(k) === 'string'))
						conocidas.set(c, { claves: [...v.trozos], textos: v.trozos.map((k) => trozos.get(k) as string) });
				}
			});
			// Pieces no index names (a value written whole over them by hand) only take room.
			const sueltos = [...trozos.keys()].filter((k) => !usados.has(k));
			if (sueltos.length > 0) {
				try {
					const tx = escritura();
					const fin = terminada(tx);
					for (const k of sueltos) tx.objectStore(DEPOSITO).delete(k);
					await fin;
				} catch {
					// tried again on the next start
				}
			}
			return { valores, apartados: [] };
		},
		async escribir(cambios) {
			const hechas = new Map<string, Piezas | null>();
			try {
				const tx = escritura();
				const d = tx.objectStore(DEPOSITO);
				const fin = terminada(tx);
				try {
					const entradas = Object.entries(cambios);
					// Read in the same transaction, so nothing written by another tab is lost or kept stale.
					const actuales = await Promise.all(entradas.map(([c]) => pedido(d.get(c))));
					entradas.forEach(([c, t], n) => {
						const actual = actuales[n];
						const previas = esIndice(actual) && sonIguales(conocidas.get(c)?.claves, actual.trozos) ? conocidas.get(c) : undefined;
						let quedan: Piezas | null = null;
						if (t === null) d.delete(c);
						else if (t.length <= 2 * TROZO) d.put(t, c);
						else {
							const partido = partirTexto(c, t, previas);
							const { claves, textos } = partido.piezas;
							for (let k = 0; k < partido.nuevas; k++) d.put(textos[k], claves[k]);
							d.put({ cabeza: partido.cabeza, trozos: claves } satisfies Indice, c);
							quedan = partido.piezas;
						}
						const siguen = new Set(quedan?.claves);
						if (esIndice(actual)) for (const k of actual.trozos) if (!siguen.has(k)) d.delete(k);
						hechas.set(c, quedan);
					});
				} catch (e) {
					tx.abort();
					await fin.catch(() => {});
					throw e;
				}
				await fin;
			} catch (e) {
				return fallo(motivoDeError(e));
			}
			for (const [c, p] of hechas) {
				if (p) conocidas.set(c, p);
				else conocidas.delete(c);
			}
			return OK;
		},
		async apartar(clave) {
			const tx = escritura();
			const d = tx.objectStore(DEPOSITO);
			const fin = terminada(tx);
			const v = await pedido(d.get(clave));
			let copia: string | null = null;
			if (v !== undefined) {
				let t = v;
				if (esIndice(v)) {
					const trozos = new Map<string, unknown>();
					for (const k of v.trozos) trozos.set(k, await pedido(d.get(k)));
					t = unir(v, trozos);
					for (const k of v.trozos) d.delete(k);
				}
				// Not under "rendopak:", so it is never read back as a value of the program.
				copia = `apartado:${clave}:${sello()}`;
				d.put(t, copia);
				d.delete(clave);
			}
			await fin;
			conocidas.delete(clave);
			return { clave, copia };
		}
	};
}

function sonIguales(a: readonly string[] | undefined, b: readonly string[]): boolean {
	return !!a && a.length === b.length && a.every((k, i) => k === b[i]);
}

// ---- choice -------------------------------------------------------------------------------

/**
 * The desktop program's files inside its window; IndexedDB in a browser; the given
 * Storage where IndexedDB cannot open (some private modes); nothing otherwise.
 */
export async function elegirSoporte(local: Storage | null, claves: readonly string[]): Promise<Soporte> {
	if (typeof window === 'undefined') return soporteNinguno;
	const m = manejadorEscritorio();
	if (m) return soporteEscritorio(m);
	const fabrica = (globalThis as { indexedDB?: IDBFactory }).indexedDB;
	if (fabrica) {
		try {
			return soporteIndexedDb(await abrirIndexedDb(fabrica));
		} catch {
			// falls back below
		}
	}
	return local ? soporteLocal(local, claves) : soporteNinguno;
}
