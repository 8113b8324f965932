// Local store: the keys, the capped lists, the issuer profile and the backup text.
//
// Every value is JSON text under a key. The store reads every value once when it
// opens (the layout waits for it), keeps them in memory and answers reads from
// there; each change is computed from the values as they are at that moment and
// written through its backend (soportes.ts). A change resolves only once it is
// durable, and only then does the memory copy change: what the pages read is
// always what is on disk. Changes run one after another, never interleaved.
// The desktop program allows one window, and in the browser other tabs are told
// of each change, so the memory copy stays the store's.
//
// Faults:
// - A change returns a `Resultado`: `{ ok: true }` or `{ ok: false, motivo }` with a
//   short Spanish reason. A refused change leaves every key as it was.
// - A value that is not JSON, or not of its key's shape (a list key holding
//   something other than an array of objects, an issuer that is not an object), is
//   moved aside when the store opens (a copy is kept, never deleted) and the key
//   reads as absent; `danadosAlAbrir` tells the layout so the user hears of it.
// - When the values cannot be read at all, reads are empty and every change is
//   refused, so nothing overwrites what is there.
// - Values of the program that an earlier version kept in localStorage move to
//   the store once (only keys the store lacks); they are removed from
//   localStorage only after the store confirmed them.

import {
	elegirSoporte,
	fallo,
	MOTIVO_NO_DISPONIBLE,
	OK,
	soporteNinguno,
	type Apartado,
	type CopiaDiaria,
	type Resultado,
	type Soporte
} from './soportes';
import { pedirPersistencia } from './persistencia';
import type { FiniquitoGuardado, HorasExtraGuardadas, LiquidacionGuardada, NominaGuardada } from '$lib/labour/registros';
import type {
	CartaGuardada,
	CatalogoGuardado,
	CobroGuardado,
	ContratoGuardado,
	PagareGuardado,
	ProformaGuardada,
	ReciboGuardado
} from '$lib/documents/registros';
import type { HojaDeVida, Movimiento } from '$lib/utilities/registros';
import type { TasasLegales } from '$lib/engine/core';
import type { ClienteAgenda, ProductoAgenda, TrabajadorAgenda } from '$lib/engine/registros.generados';

/** A year's legal figures as the user entered them; `id` is the year. */
export type CifrasGuardadas = TasasLegales & { id: string };

export { MOTIVO_LLENO, MOTIVO_NO_DISPONIBLE, MOTIVO_RECHAZADO, type Resultado } from './soportes';

export const CLAVE_EMISOR = 'rendopak:emisor';
export const CLAVE_PROFORMAS = 'rendopak:proformas';
export const CLAVE_RECIBOS = 'rendopak:recibos';
export const CLAVE_NOMINAS = 'rendopak:nominas';
export const CLAVE_LIQUIDACIONES = 'rendopak:liquidaciones';
export const CLAVE_HORAS = 'rendopak:horas';
export const CLAVE_CARTAS = 'rendopak:cartas';
export const CLAVE_CV = 'rendopak:cv';
export const CLAVE_CONTRATOS = 'rendopak:contratos';
export const CLAVE_MOVIMIENTOS = 'rendopak:movimientos';
export const CLAVE_FINIQUITOS = 'rendopak:finiquitos';
export const CLAVE_COBROS = 'rendopak:cobros';
export const CLAVE_PAGARES = 'rendopak:pagares';
export const CLAVE_CATALOGOS = 'rendopak:catalogos';
/** The legal figures of the years the user entered (one record per year, its id the year). */
export const CLAVE_CIFRAS = 'rendopak:cifras';
/** The agenda: clients, products and workers, each kept whole (no cap). */
export const CLAVE_CLIENTES = 'rendopak:clientes';
export const CLAVE_PRODUCTOS = 'rendopak:productos';
export const CLAVE_TRABAJADORES = 'rendopak:trabajadores';
// Preferences, not saved work: they stay in the web view's localStorage.
export const CLAVE_RECIENTES = 'rendopak:recientes';
export const CLAVE_TOUR_VISTO = 'rendopak:tour-visto';
/** The paper receipts print on (a till printer belongs to this computer). */
export const CLAVE_FORMATO_RECIBO = 'rendopak:formato-recibo';

export const TOPE_LISTA = 100;
// Values longer than this reach other tabs as a note to read them again, not as a copy.
const LARGO_AVISO = 64 * 1024;
const RELEER = true;
/** The cash book keeps every entry: dropping old ones would change past months' totals. */
export const TOPE_MOVIMIENTOS = Number.POSITIVE_INFINITY;

/** The list keys, in backup order. */
export const clavesListas = [
	CLAVE_PROFORMAS,
	CLAVE_RECIBOS,
	CLAVE_NOMINAS,
	CLAVE_LIQUIDACIONES,
	CLAVE_HORAS,
	CLAVE_CARTAS,
	CLAVE_CV,
	CLAVE_CONTRATOS,
	CLAVE_MOVIMIENTOS,
	CLAVE_FINIQUITOS,
	CLAVE_COBROS,
	CLAVE_PAGARES,
	CLAVE_CATALOGOS,
	CLAVE_CIFRAS,
	CLAVE_CLIENTES,
	CLAVE_PRODUCTOS,
	CLAVE_TRABAJADORES
] as const;

/** The keys covered by the backup, in order: the issuer, then the lists. */
export const clavesRespaldo = [CLAVE_EMISOR, ...clavesListas] as const;

export type ClaveLista = (typeof clavesListas)[number];
export type ClaveRespaldo = (typeof clavesRespaldo)[number];

/** What each key holds, as the user knows it (messages about the store). */
export const nombresClaves: Record<ClaveRespaldo, string> = {
	[CLAVE_EMISOR]: 'Datos de tu negocio',
	[CLAVE_PROFORMAS]: 'Proformas',
	[CLAVE_RECIBOS]: 'Recibos',
	[CLAVE_NOMINAS]: 'Roles de pago',
	[CLAVE_LIQUIDACIONES]: 'Liquidaciones',
	[CLAVE_HORAS]: 'Horas extra',
	[CLAVE_CARTAS]: 'Cartas',
	[CLAVE_CV]: 'Hojas de vida',
	[CLAVE_CONTRATOS]: 'Contratos',
	[CLAVE_MOVIMIENTOS]: 'Caja',
	[CLAVE_FINIQUITOS]: 'Actas de finiquito',
	[CLAVE_COBROS]: 'Cartas de cobro',
	[CLAVE_PAGARES]: 'Pagarés',
	[CLAVE_CATALOGOS]: 'Catálogos',
	[CLAVE_CIFRAS]: 'Cifras legales',
	[CLAVE_CLIENTES]: 'Clientes',
	[CLAVE_PRODUCTOS]: 'Productos y servicios',
	[CLAVE_TRABAJADORES]: 'Trabajadores'
};

// ---- Record shapes -------------------------------------------------------------

export interface Emisor {
	nombre: string;
	ruc: string;
	direccion: string;
	telefono: string;
	email: string;
	/** Image data URL, "" when absent. */
	logo: string;
}

/** The issuer as stored inside quotations and price lists. */
export type EmisorSinLogo = Omit<Emisor, 'logo'>;

/** The record type held by each list key; each type lives next to its feature. */
export interface RegistrosPorClave {
	[CLAVE_PROFORMAS]: ProformaGuardada;
	[CLAVE_RECIBOS]: ReciboGuardado;
	[CLAVE_NOMINAS]: NominaGuardada;
	[CLAVE_LIQUIDACIONES]: LiquidacionGuardada;
	[CLAVE_HORAS]: HorasExtraGuardadas;
	[CLAVE_CARTAS]: CartaGuardada;
	[CLAVE_CV]: HojaDeVida;
	[CLAVE_CONTRATOS]: ContratoGuardado;
	[CLAVE_MOVIMIENTOS]: Movimiento;
	[CLAVE_FINIQUITOS]: FiniquitoGuardado;
	[CLAVE_COBROS]: CobroGuardado;
	[CLAVE_PAGARES]: PagareGuardado;
	[CLAVE_CATALOGOS]: CatalogoGuardado;
	[CLAVE_CIFRAS]: CifrasGuardadas;
	[CLAVE_CLIENTES]: ClienteAgenda;
	[CLAVE_PRODUCTOS]: ProductoAgenda;
	[CLAVE_TRABAJADORES]: TrabajadorAgenda;
}

// ---- Reasons ---------------------------------------------------------------------

export const MOTIVO_DANADO =
	'Los datos guardados de esta herramienta están dañados. Restaura un respaldo para repararlos.';
export const MOTIVO_NO_ES_RESPALDO = 'El archivo no es un respaldo válido de RendoPak.';

// ---- Shapes ----------------------------------------------------------------------

function esObjeto(v: unknown): v is Record<string, unknown> {
	return typeof v === 'object' && v !== null && !Array.isArray(v);
}

function esListaDeObjetos(v: unknown): v is Record<string, unknown>[] {
	return Array.isArray(v) && v.every(esObjeto);
}

const esClaveRespaldo = (c: string): c is ClaveRespaldo => (clavesRespaldo as readonly string[]).includes(c);

/** Whether `valor` has the shape its key holds. */
function formaValida(clave: ClaveRespaldo, valor: unknown): boolean {
	return clave === CLAVE_EMISOR ? esObjeto(valor) : esListaDeObjetos(valor);
}

function textoValido(clave: ClaveRespaldo, texto: string): boolean {
	return valorValido(clave, texto) !== undefined;
}

/** The value the text holds when it has its key's shape; undefined otherwise. */
function valorValido(clave: ClaveRespaldo, texto: string): unknown {
	try {
		const v: unknown = JSON.parse(texto);
		return formaValida(clave, v) ? v : undefined;
	} catch {
		return undefined;
	}
}

/** Backup texts longer than this are refused unread: a full store is far smaller. */
export const TOPE_RESPALDO_BYTES = 32 * 1024 * 1024;
/** Deeper than any record nests; deeper still would overflow the stack when written back. */
const PROFUNDIDAD_RESPALDO = 40;
const NOMBRES_PROHIBIDOS = new Set(['__proto__', 'constructor', 'prototype']);

/**
 * Whether a text that parsed as JSON nests no deeper than `PROFUNDIDAD_RESPALDO`
 * and no object in it repeats a member (the parser would keep only the last one,
 * dropping the other in silence) or has a member named like a prototype's.
 * Scanned without recursion, so a hostile depth cannot overflow the stack.
 */
function estructuraSana(texto: string): boolean {
	const pila: (Set<string> | null)[] = [];
	for (let i = 0; i < texto.length; i++) {
		const c = texto.charCodeAt(i);
		if (c === 0x22) {
			let fin = i + 1;
			for (let d = texto.charCodeAt(fin); d !== 0x22; d = texto.charCodeAt(fin)) fin += d === 0x5c ? 2 : 1;
			const nombres = pila.at(-1);
			if (nombres) {
				let k = fin + 1;
				while (k < texto.length && ' \t\n\r'.includes(texto[k])) k++;
				if (texto[k] === ':') {
					const nombre = JSON.parse(texto.slice(i, fin + 1)) as string;
					if (nombres.has(nombre) || NOMBRES_PROHIBIDOS.has(nombre)) return false;
					nombres.add(nombre);
				}
			}
			i = fin;
		} else if (c === 0x7b || c === 0x5b) {
			pila.push(c === 0x7b ? new Set() : null);
			if (pila.length > PROFUNDIDAD_RESPALDO) return false;
		} else if (c === 0x7d || c === 0x5d) {
			pila.pop();
		}
	}
	return true;
}

/**
 * The values a backup text holds (a full backup or its bare `data` object), by key
 * of `clavesRespaldo`; null when it is not JSON, not an object, holds none of those
 * keys, or a present value lacks its key's shape: a list record without a text
 * `id` too, since the history could neither delete nor undo it alone. Also null
 * for a text over the size limit, nested past the depth limit, or with a repeated
 * or prototype-named member anywhere. Other members are left out.
 */
export function examinarRespaldo(texto: string): Partial<Record<ClaveRespaldo, unknown>> | null {
	if (texto.length > TOPE_RESPALDO_BYTES) return null;
	let raiz: unknown;
	try {
		raiz = JSON.parse(texto);
	} catch {
		return null;
	}
	if (!estructuraSana(texto)) return null;
	const data = esObjeto(raiz) && raiz.data !== undefined && raiz.data !== null ? raiz.data : raiz;
	if (!esObjeto(data)) return null;
	const valores: Partial<Record<ClaveRespaldo, unknown>> = {};
	for (const c of clavesRespaldo) {
		if (!Object.hasOwn(data, c)) continue;
		const v = data[c];
		if (!formaValida(c, v)) return null;
		if (c !== CLAVE_EMISOR && !(v as Record<string, unknown>[]).every((r) => typeof r.id === 'string')) return null;
		valores[c] = v;
	}
	return Object.keys(valores).length > 0 ? valores : null;
}

function idDe(r: unknown): unknown {
	return esObjeto(r) ? r.id : undefined;
}

// ---- The store -----------------------------------------------------------------------

export interface Apertura {
	/** Values found damaged and moved aside (with where their copy is), in key order. */
	danados: Apartado[];
	/** The values could not be read at all: every change is refused this session. */
	ilegible: boolean;
}

interface OpcionesAlmacen {
	/** Where an earlier version kept the values (localStorage), to move them over once. */
	anterior?: Storage | null;
	/** Tells other tabs of each change and hears theirs (browser build). */
	canal?: BroadcastChannel | null;
	/** Called after each record saved (browser build: asks the browser to keep its storage). */
	trasGuardar?: (() => void) | null;
}

export class Almacen {
	readonly #soporte: Soporte;
	readonly #anterior: Storage | null;
	readonly #canal: BroadcastChannel | null;
	readonly #trasGuardar: (() => void) | null;
	readonly #valores = new Map<ClaveRespaldo, string>();
	// The list last written or read for each key, parsed, beside the exact text it came from:
	// adding to a long list (years of a cash book) then neither parses nor re-writes it whole
	// in memory. Never handed out, so no caller can change it.
	readonly #listas = new Map<ClaveRespaldo, { texto: string; lista: readonly unknown[] }>();
	/** Keys whose damaged value could not be moved aside: never overwritten by a change. */
	readonly #bloqueadas = new Set<ClaveRespaldo>();
	#apertura: Promise<Apertura> | null = null;
	#abierto: Apertura | null = null;
	#cola: Promise<unknown> = Promise.resolve();

	constructor(soporte: Soporte, opciones: OpcionesAlmacen = {}) {
		this.#soporte = soporte;
		this.#anterior = opciones.anterior ?? null;
		this.#canal = opciones.canal ?? null;
		this.#trasGuardar = opciones.trasGuardar ?? null;
		this.#canal?.addEventListener('message', (e: MessageEvent) => this.#aplicarAjeno(e.data));
	}

	get tipo(): Soporte['tipo'] {
		return this.#soporte.tipo;
	}

	/** Reads every value (once; later calls give the same answer). */
	abrir(): Promise<Apertura> {
		this.#apertura ??= this.#abrir().then((a) => (this.#abierto = a));
		return this.#apertura;
	}

	/** The outcome of opening, once it has finished. */
	get apertura(): Apertura | null {
		return this.#abierto;
	}

	async #abrir(): Promise<Apertura> {
		let valores: Record<string, string>;
		const danados: Apartado[] = [];
		try {
			const l = await this.#soporte.leer();
			valores = l.valores;
			for (const a of l.apartados) if (esClaveRespaldo(a.clave)) danados.push(a);
		} catch {
			return { danados: [], ilegible: true };
		}
		for (const c of clavesRespaldo) {
			const t = valores[c];
			if (typeof t === 'string' && t !== '') this.#valores.set(c, t);
		}
		await this.#migrar();
		for (const c of clavesRespaldo) {
			const t = this.#valores.get(c);
			if (t === undefined) continue;
			const v = valorValido(c, t);
			if (v !== undefined) {
				// Kept parsed: the first save to a long list need not read it again.
				if (Array.isArray(v)) this.#listas.set(c, { texto: t, lista: v });
				continue;
			}
			this.#valores.delete(c);
			try {
				danados.push(await this.#soporte.apartar(c));
			} catch {
				// Could not keep a copy aside: leave the value on disk untouched.
				this.#bloqueadas.add(c);
				danados.push({ clave: c, copia: null });
			}
		}
		for (const d of danados) {
			const diaria = await this.#copiaQueSirve(d.clave as ClaveRespaldo);
			if (diaria) d.diaria = diaria;
		}
		danados.sort((a, b) => clavesRespaldo.indexOf(a.clave as ClaveRespaldo) - clavesRespaldo.indexOf(b.clave as ClaveRespaldo));
		return { danados, ilegible: false };
	}

	/** The newest daily copy of `clave` that holds what the key holds; none where copies are not kept. */
	async #copiaQueSirve(clave: ClaveRespaldo): Promise<CopiaDiaria | null> {
		const s = this.#soporte;
		if (!s.copias || !s.leerCopia) return null;
		try {
			for (const fecha of await s.copias(clave)) {
				const texto = await s.leerCopia(clave, fecha);
				if (texto !== null && textoValido(clave, texto)) return { fecha, texto };
			}
		} catch {
			// no copy offered: the backup file remains the way back
		}
		return null;
	}

	/**
	 * Puts a damaged value back from the daily copy found when the store opened,
	 * replacing the key whole, as a restored backup does.
	 */
	recuperarCopia(clave: ClaveRespaldo): Promise<Resultado> {
		const texto = this.#abierto?.danados.find((d) => d.clave === clave)?.diaria?.texto;
		if (texto === undefined) return Promise.resolve(fallo(MOTIVO_NO_DISPONIBLE));
		return this.#enOrden(async () => {
			const bloqueada = this.#bloqueadas.delete(clave);
			const r = await this.#escribir({ [clave]: texto });
			if (!r.ok && bloqueada) this.#bloqueadas.add(clave);
			return r;
		});
	}

	async #migrar(): Promise<void> {
		const s = this.#anterior;
		if (!s) return;
		const cambios: Record<string, string> = {};
		try {
			for (const c of clavesRespaldo) {
				const t = s.getItem(c);
				if (t !== null && t !== '' && !this.#valores.has(c)) cambios[c] = t;
			}
		} catch {
			return;
		}
		if (Object.keys(cambios).length > 0) {
			const r = await this.#soporte.escribir(cambios);
			// Shown either way; on a refusal localStorage keeps them for the next start.
			for (const [c, t] of Object.entries(cambios)) this.#valores.set(c as ClaveRespaldo, t);
			if (!r.ok) return;
		}
		for (const c of clavesRespaldo) {
			try {
				const t = s.getItem(c);
				// Only what the store now holds word for word is removed.
				if (t !== null && (t === '' || t === this.#valores.get(c))) s.removeItem(c);
			} catch {
				// stays for the next start
			}
		}
	}

	#aplicarAjeno(datos: unknown): void {
		if (!esObjeto(datos)) return;
		const releer: ClaveRespaldo[] = [];
		for (const [c, t] of Object.entries(datos)) {
			if (!esClaveRespaldo(c)) continue;
			if (typeof t === 'string') this.#valores.set(c, t);
			else if (t === null) this.#valores.delete(c);
			else if (t === RELEER) releer.push(c);
		}
		if (releer.length > 0) void this.#releer(releer);
	}

	// Another tab changed a long value: it is read from the store rather than copied between tabs.
	async #releer(claves: ClaveRespaldo[]): Promise<void> {
		try {
			const { valores } = await this.#soporte.leer();
			for (const c of claves) {
				const t = valores[c];
				if (typeof t === 'string' && t !== '') this.#valores.set(c, t);
				else this.#valores.delete(c);
			}
		} catch {
			// read again on the next start
		}
	}

	/** Runs `f` after every earlier change, with the store open. */
	#enOrden(f: () => Promise<Resultado>): Promise<Resultado> {
		const paso = this.#cola.then(async () => {
			const a = await this.abrir();
			if (a.ilegible) return fallo(MOTIVO_NO_DISPONIBLE);
			return f();
		});
		this.#cola = paso.catch(() => {});
		return paso.catch(() => fallo(MOTIVO_NO_DISPONIBLE));
	}

	async #escribir(cambios: Partial<Record<ClaveRespaldo, string | null>>): Promise<Resultado> {
		for (const c of Object.keys(cambios) as ClaveRespaldo[]) if (this.#bloqueadas.has(c)) return fallo(MOTIVO_DANADO);
		const r = await this.#soporte.escribir(cambios as Record<string, string | null>);
		if (!r.ok) return r;
		for (const [c, t] of Object.entries(cambios) as [ClaveRespaldo, string | null][]) {
			if (t === null) this.#valores.delete(c);
			else this.#valores.set(c, t);
		}
		try {
			if (this.#canal) {
				const aviso: Record<string, string | null | boolean> = {};
				for (const [c, t] of Object.entries(cambios)) aviso[c] = t !== null && t !== undefined && t.length > LARGO_AVISO ? RELEER : t;
				this.#canal.postMessage(aviso);
			}
		} catch {
			// other tabs will read it on their next start
		}
		return OK;
	}

	#leer(clave: ClaveRespaldo): unknown {
		const t = this.#valores.get(clave);
		if (t === undefined) return undefined;
		try {
			return JSON.parse(t);
		} catch {
			return undefined;
		}
	}

	/** The stored list, newest first; empty when absent. */
	listarRegistros<K extends ClaveLista>(clave: K): RegistrosPorClave[K][] {
		const v = this.#leer(clave);
		return esListaDeObjetos(v) ? (v as unknown as RegistrosPorClave[K][]) : [];
	}

	/**
	 * Puts `registro` at the front of the list, replacing the first record with the
	 * same non-empty `id`, and keeps the first `tope` records.
	 */
	guardarRegistro<K extends ClaveLista>(clave: K, registro: RegistrosPorClave[K], tope: number): Promise<Resultado> {
		return this.#enOrden(async () => {
			const previa = this.#listaGuardada(clave);
			const id = (registro as { id?: unknown }).id;
			const i = typeof id === 'string' && id !== '' ? previa.lista.findIndex((r) => idDe(r) === id) : -1;
			let lista: unknown[];
			let texto: string;
			const propio = JSON.stringify(registro);
			if (i < 0 && previa.lista.length < tope) {
				// A new record goes in front of the text as stored: the rest is not written out again.
				// A copy of what was written, so that a caller changing its object later changes nothing here.
				lista = [JSON.parse(propio), ...previa.lista];
				texto = previa.lista.length === 0 ? `[${propio}]` : `[${propio},${previa.texto.slice(previa.texto.indexOf('[') + 1)}`;
			} else {
				lista = [...previa.lista];
				if (i >= 0) lista.splice(i, 1);
				lista.unshift(JSON.parse(propio));
				lista = lista.slice(0, tope);
				texto = JSON.stringify(lista);
			}
			const r = await this.#escribir({ [clave]: texto });
			if (r.ok) {
				this.#listas.set(clave, { texto, lista });
				this.#trasGuardar?.();
			}
			return r;
		});
	}

	/**
	 * Adds records whose ids the list does not hold yet, with one write (all or none): the list
	 * then reads as if each had been saved in turn, the last one in front.
	 */
	agregarRegistros<K extends ClaveLista>(clave: K, registros: RegistrosPorClave[K][]): Promise<Resultado> {
		return this.#enOrden(async () => {
			if (registros.length === 0) return OK;
			const previa = this.#listaGuardada(clave);
			const textos = registros.map((r) => JSON.stringify(r)).reverse();
			const nuevos = textos.map((t) => JSON.parse(t) as unknown);
			const texto =
				previa.lista.length === 0
					? `[${textos.join(',')}]`
					: `[${textos.join(',')},${previa.texto.slice(previa.texto.indexOf('[') + 1)}`;
			const r = await this.#escribir({ [clave]: texto });
			if (r.ok) {
				this.#listas.set(clave, { texto, lista: [...nuevos, ...previa.lista] });
				this.#trasGuardar?.();
			}
			return r;
		});
	}

	// The stored list and its text ("[]" when there is none), parsed once per text.
	#listaGuardada(clave: ClaveRespaldo): { texto: string; lista: readonly unknown[] } {
		const texto = this.#valores.get(clave);
		const previa = this.#listas.get(clave);
		if (previa && previa.texto === texto) return previa;
		const v = this.#leer(clave);
		const leida = esListaDeObjetos(v) && texto !== undefined ? { texto, lista: v } : { texto: '[]', lista: [] };
		this.#listas.set(clave, leida);
		return leida;
	}

	/** Writes the list back without the records whose `id` is `id`. */
	borrarRegistro(clave: ClaveLista, id: string): Promise<Resultado> {
		return this.#enOrden(async () => {
			const lista = this.listarRegistros(clave) as unknown[];
			return this.#escribir({ [clave]: JSON.stringify(lista.filter((r) => idDe(r) !== id)) });
		});
	}

	/**
	 * The stored issuer, or null when absent. Read leniently: a restored or older
	 * profile with a field that is not a text (a number for a name) reads it as "".
	 */
	leerEmisor(): Emisor | null {
		const v = this.#leer(CLAVE_EMISOR);
		if (!esObjeto(v)) return null;
		const texto = (x: unknown) => (typeof x === 'string' ? x : '');
		return {
			nombre: texto(v.nombre),
			ruc: texto(v.ruc),
			direccion: texto(v.direccion),
			telefono: texto(v.telefono),
			email: texto(v.email),
			logo: texto(v.logo)
		};
	}

	/** Replaces the stored issuer whole, logo included. */
	guardarEmisor(emisor: Emisor): Promise<Resultado> {
		return this.#enOrden(() => this.#escribir({ [CLAVE_EMISOR]: JSON.stringify(emisor) }));
	}

	/**
	 * The backup text: {"app": "rendopak", "data": {...}} indented by two spaces,
	 * with the keys of `clavesRespaldo` in order, absent ones left out.
	 */
	exportarRespaldo(): string {
		const data: Record<string, unknown> = {};
		for (const clave of clavesRespaldo) {
			const v = this.#leer(clave);
			if (v !== undefined) data[clave] = v;
		}
		return JSON.stringify({ app: 'rendopak', data }, null, 2);
	}

	/**
	 * Restores a backup text (a full backup or its bare `data` object). Each key of
	 * `clavesRespaldo` present in it replaces the stored value whole; the others stay.
	 * Nothing is written unless `examinarRespaldo` accepts the whole text (a single
	 * bad record refuses it all: restoring the rest would drop it unseen), and the
	 * keys are written all or none.
	 */
	restaurarRespaldo(texto: string): Promise<Resultado> {
		const data = examinarRespaldo(texto);
		if (data === null) return Promise.resolve(fallo(MOTIVO_NO_ES_RESPALDO));
		const presentes = clavesRespaldo.filter((c) => Object.hasOwn(data, c));
		return this.#enOrden(async () => {
			const cambios: Partial<Record<ClaveRespaldo, string>> = {};
			for (const c of presentes) cambios[c] = JSON.stringify(data[c]);
			// Restoring a key repairs it: its damaged value was already kept aside, or is replaced on purpose.
			const bloqueadas = presentes.filter((c) => this.#bloqueadas.delete(c));
			const r = await this.#escribir(cambios);
			if (!r.ok) for (const c of bloqueadas) this.#bloqueadas.add(c);
			return r;
		});
	}

	/** `restaurarRespaldo` as true/false. */
	async importarRespaldo(texto: string): Promise<boolean> {
		return (await this.restaurarRespaldo(texto)).ok;
	}

	/** Waits for every change started so far (tests, and the page before it goes away). */
	async esperar(): Promise<void> {
		await this.#cola;
	}
}

// ---- The program's store ---------------------------------------------------------------

let almacen = new Almacen(soporteNinguno);
let eleccion: Promise<Apertura> | null = null;

/** The page's localStorage, or null where there is none (pre-rendering) or it is blocked. */
export function almacenPorDefecto(): Storage | null {
	try {
		return (globalThis as { localStorage?: Storage }).localStorage ?? null;
	} catch {
		return null;
	}
}

/**
 * Opens the program's store once: the desktop program's files inside the window,
 * IndexedDB in a browser (localStorage where it is missing), nothing while
 * pre-rendering. The layout waits for it before the pages read anything.
 */
export function abrirAlmacen(): Promise<Apertura> {
	eleccion ??= (async () => {
		const anterior = almacenPorDefecto();
		const soporte = await elegirSoporte(anterior, clavesRespaldo);
		const enNavegador = soporte.tipo === 'indexeddb';
		let canal: BroadcastChannel | null = null;
		if (enNavegador && typeof BroadcastChannel === 'function') canal = new BroadcastChannel('rendopak-almacen');
		almacen = new Almacen(soporte, {
			anterior: soporte.tipo === 'local' ? null : anterior,
			canal,
			trasGuardar: enNavegador ? () => void pedirPersistencia(anterior) : null
		});
		return almacen.abrir();
	})();
	return eleccion;
}

/** Replaces the program's store (tests). */
export function usarAlmacen(a: Almacen): void {
	almacen = a;
	eleccion = a.abrir();
}

/** The program's store as opened. */
export function almacenActual(): Almacen {
	return almacen;
}

export const listarRegistros = <K extends ClaveLista>(clave: K): RegistrosPorClave[K][] => almacen.listarRegistros(clave);
export const guardarRegistro = <K extends ClaveLista>(clave: K, registro: RegistrosPorClave[K], tope: number) =>
	almacen.guardarRegistro(clave, registro, tope);
export const borrarRegistro = (clave: ClaveLista, id: string) => almacen.borrarRegistro(clave, id);
export const leerEmisor = (): Emisor | null => almacen.leerEmisor();
export const guardarEmisor = (emisor: Emisor) => almacen.guardarEmisor(emisor);
export const exportarRespaldo = (): string => almacen.exportarRespaldo();
export const restaurarRespaldo = (texto: string) => almacen.restaurarRespaldo(texto);
export const importarRespaldo = (texto: string) => almacen.importarRespaldo(texto);
export const recuperarCopia = (clave: ClaveRespaldo) => almacen.recuperarCopia(clave);
/** Values found damaged when the store opened (empty before it has opened). */
export const danadosAlAbrir = (): Apartado[] => almacen.apertura?.danados ?? [];

type Guardar<K extends ClaveLista> = (registro: RegistrosPorClave[K]) => Promise<Resultado>;

/** Adds to one list (the saved tools save through their descriptors). */
export function guardarEnLista<K extends ClaveLista>(clave: K, tope = TOPE_LISTA): Guardar<K> {
	return (registro) => almacen.guardarRegistro(clave, registro, tope);
}

/** Saves a record as its tool's descriptor says: its own way of saving, or its list. */
export function guardarSegun<K extends ClaveLista, P extends RegistrosPorClave[K]>(
	d: { clave: K; guardar?: (registro: P) => Promise<Resultado> },
	registro: P
): Promise<Resultado> {
	return d.guardar ? d.guardar(registro) : almacen.guardarRegistro(d.clave, registro, TOPE_LISTA);
}

export const guardarMovimiento = guardarEnLista(CLAVE_MOVIMIENTOS, TOPE_MOVIMIENTOS);
/** Several new cash-book entries (an import) in one write: all of them or none. */
export const agregarMovimientos = (movimientos: Movimiento[]) => almacen.agregarRegistros(CLAVE_MOVIMIENTOS, movimientos);
