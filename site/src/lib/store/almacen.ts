// Local store: every key the program writes, the stored record shapes, the
// capped lists, the issuer profile and the backup text.
//
// Every value is JSON text in the web view's key-value store. Each operation
// reads, changes and writes one whole key at the moment it is called.
//
// Faults:
// - Writes return a `Resultado`: `{ ok: true }` or `{ ok: false, motivo }` with a
//   short Spanish reason for the user. A refused write leaves the key as it was.
//   Pages show "No se pudo guardar" with that reason, never the success toast.
// - A stored value that is not JSON, or not of its key's shape (a list key holding
//   something other than an array of objects, an issuer that is not an object),
//   reads as an empty list / no issuer. Saves and deletes on such a key are
//   refused (motivo `MOTIVO_DANADO`) so the value is not overwritten by accident;
//   restoring a backup that holds the key replaces it and repairs it.
// - `exportarRespaldo` puts only sound values under `data`; the raw text of a
//   damaged key goes under the extra member `danados`, so the file restores and
//   nothing is lost.
// - `importarRespaldo` checks every value's shape before writing anything, and
//   rolls back the keys already written when the store refuses one mid-way.
//
// Every function takes an optional `Storage` last (tests pass a fake one);
// the default is the page's localStorage, absent while pre-rendering.

import type { DatosLiquidacion } from '$lib/engine/labour';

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
export const CLAVE_RECIENTES = 'rendopak:recientes';
export const CLAVE_TOUR_VISTO = 'rendopak:tour-visto';

export const TOPE_LISTA = 100;
export const TOPE_MOVIMIENTOS = 1000;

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
	CLAVE_CATALOGOS
] as const;

/** The keys covered by the backup, in order: the issuer, then the lists. */
export const clavesRespaldo = [CLAVE_EMISOR, ...clavesListas] as const;

export type ClaveLista = (typeof clavesListas)[number];
export type ClaveRespaldo = (typeof clavesRespaldo)[number];

// ---- Record shapes -------------------------------------------------------

/** A number field: a number, or the typed text when it does not read as one. */
export type Numero = number | string;

export interface Emisor {
	nombre: string;
	ruc: string;
	direccion: string;
	telefono: string;
	email: string;
	/** Image data URL, "" when absent. */
	logo: string;
}

export type EmisorSinLogo = Omit<Emisor, 'logo'>;

export interface ProformaGuardada {
	id: string;
	fecha: string;
	numero: string;
	notas: string;
	emisor: EmisorSinLogo;
	cliente: { nombre: string; identificacion: string; direccion: string };
	items: { descripcion: string; cantidad: Numero; precio: Numero }[];
	conIva: boolean;
	firma: string;
}

export interface ReciboGuardado {
	emisor: string;
	recibiDe: string;
	monto: Numero;
	concepto: string;
	fecha: string;
	firma: string;
	id: string;
}

export interface DatosNominaGuardados {
	empresa: string;
	empleado: string;
	cargo: string;
	periodo: string;
	sueldo: Numero;
	horasExtra: Numero;
	otrosIngresos: Numero;
	anticipos: Numero;
	otrosDescuentos: Numero;
	fondosReserva: boolean;
}
export type NominaGuardada = DatosNominaGuardados & { id: string };

/** The severance form as the calculator reads it, plus its document id. */
export type LiquidacionGuardada = DatosLiquidacion & { id: string };

export interface DatosHorasExtraGuardados {
	sueldo: Numero;
	suplementariasDiurnas: Numero;
	suplementariasNocturnas: Numero;
	extraordinarias: Numero;
}
export type HorasExtraGuardadas = DatosHorasExtraGuardados & { id: string };

export interface CartaGuardada {
	tipo: string;
	trabajador: string;
	cedula: string;
	cargo: string;
	empresa: string;
	representante: string;
	ciudad: string;
	fecha: string;
	ultimoDia: string;
	motivo: string;
	agradecimiento: boolean;
	firma: string;
	id: string;
}

export interface HojaDeVida {
	plantilla: string;
	nombre: string;
	profesion: string;
	telefono: string;
	email: string;
	ciudad: string;
	web: string;
	perfil: string;
	experiencia: { cargo: string; empresa: string; periodo: string; descripcion: string }[];
	educacion: { titulo: string; institucion: string; periodo: string }[];
	habilidades: { categoria: string; items: string }[];
	idiomas: string[];
	proyectos: { nombre: string; enlace: string; descripcion: string }[];
	certificaciones: { nombre: string; entidad: string; anio: string }[];
	publicaciones: string[];
	/** Absent on the form; set when saved. */
	id?: string;
}

export interface ContratoGuardado {
	tipo: string;
	/** `id` here is the party's identification number, not a record id. */
	parteA: { nombre: string; id: string };
	parteB: { nombre: string; id: string };
	ciudad: string;
	fecha: string;
	extra: Record<string, Numero>;
	firmaA: string;
	firmaB: string;
	id: string;
}

export interface Movimiento {
	tipo: 'ingreso' | 'gasto';
	fecha: string;
	concepto: string;
	monto: number;
	id: string;
}

export interface DatosFiniquitoGuardados {
	empleador: string;
	rucEmpleador: string;
	trabajador: string;
	cedula: string;
	cargo: string;
	ciudad: string;
	fecha: string;
	sueldo: Numero;
	fechaIngreso: string;
	fechaSalida: string;
	motivo: string;
	region: string;
	periodoPrueba: boolean;
	decimosMensualizados: boolean;
	fondosMensualizados: boolean;
	diasVacacionesGozados: Numero;
	firmaEmpleador: string;
	firmaTrabajador: string;
}
export type FiniquitoGuardado = DatosFiniquitoGuardados & { id: string };

export interface CobroGuardado {
	acreedor: string;
	deudor: string;
	monto: Numero;
	concepto: string;
	fechaVencimiento: string;
	ciudad: string;
	fecha: string;
	tono: string;
	firma: string;
	id: string;
}

export interface PagareGuardado {
	numero: string;
	deudor: string;
	cedulaDeudor: string;
	acreedor: string;
	monto: Numero;
	fechaEmision: string;
	fechaVencimiento: string;
	ciudad: string;
	lugarPago: string;
	interes: Numero;
	firma: string;
	id: string;
}

export interface CatalogoGuardado {
	titulo: string;
	emisor: EmisorSinLogo;
	items: { nombre: string; descripcion: string; precio: Numero }[];
	notas: string;
	fecha: string;
	id: string;
}

/** The record type held by each list key. */
export interface RegistrosPorClave {
	'rendopak:proformas': ProformaGuardada;
	'rendopak:recibos': ReciboGuardado;
	'rendopak:nominas': NominaGuardada;
	'rendopak:liquidaciones': LiquidacionGuardada;
	'rendopak:horas': HorasExtraGuardadas;
	'rendopak:cartas': CartaGuardada;
	'rendopak:cv': HojaDeVida;
	'rendopak:contratos': ContratoGuardado;
	'rendopak:movimientos': Movimiento;
	'rendopak:finiquitos': FiniquitoGuardado;
	'rendopak:cobros': CobroGuardado;
	'rendopak:pagares': PagareGuardado;
	'rendopak:catalogos': CatalogoGuardado;
}

// ---- Results and reasons ---------------------------------------------------

export type Resultado = { ok: true } | { ok: false; motivo: string };

export const MOTIVO_LLENO = 'El almacenamiento del equipo está lleno.';
export const MOTIVO_NO_DISPONIBLE = 'El almacenamiento del equipo no está disponible.';
export const MOTIVO_RECHAZADO = 'El equipo no permitió guardar los datos.';
export const MOTIVO_DANADO =
	'Los datos guardados de esta herramienta están dañados. Restaura un respaldo para repararlos.';
export const MOTIVO_NO_ES_RESPALDO = 'El archivo no es un respaldo válido de RendoPak.';

const OK: Resultado = { ok: true };

function fallo(motivo: string): Resultado {
	return { ok: false, motivo };
}

function motivoDeError(e: unknown): string {
	const err = e as { name?: string; code?: number } | null;
	// Chromium/WebKit name it QuotaExceededError (code 22); old Firefox used its own name.
	if (
		err &&
		(err.name === 'QuotaExceededError' ||
			err.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
			err.code === 22 ||
			err.code === 1014)
	) {
		return MOTIVO_LLENO;
	}
	return MOTIVO_RECHAZADO;
}

// ---- Storage access --------------------------------------------------------

/** The page's localStorage, or null where there is none (pre-rendering) or it is blocked. */
export function almacenPorDefecto(): Storage | null {
	try {
		return (globalThis as { localStorage?: Storage }).localStorage ?? null;
	} catch {
		return null;
	}
}

function leerTexto(clave: string, s: Storage | null): string | null {
	if (!s) return null;
	try {
		return s.getItem(clave);
	} catch {
		return null;
	}
}

function escribirTexto(clave: string, texto: string, s: Storage | null): Resultado {
	if (!s) return fallo(MOTIVO_NO_DISPONIBLE);
	try {
		s.setItem(clave, texto);
		return OK;
	} catch (e) {
		return fallo(motivoDeError(e));
	}
}

function esObjeto(v: unknown): v is Record<string, unknown> {
	return typeof v === 'object' && v !== null && !Array.isArray(v);
}

function esListaDeObjetos(v: unknown): v is Record<string, unknown>[] {
	return Array.isArray(v) && v.every(esObjeto);
}

/** Whether `valor` has the shape its key holds. */
function formaValida(clave: ClaveRespaldo, valor: unknown): boolean {
	return clave === CLAVE_EMISOR ? esObjeto(valor) : esListaDeObjetos(valor);
}

type Lectura =
	| { estado: 'ausente' }
	| { estado: 'valido'; valor: unknown }
	| { estado: 'danado'; texto: string };

function leerClave(clave: ClaveRespaldo, s: Storage | null): Lectura {
	const texto = leerTexto(clave, s);
	if (texto === null || texto === '') return { estado: 'ausente' };
	try {
		const valor: unknown = JSON.parse(texto);
		if (formaValida(clave, valor)) return { estado: 'valido', valor };
	} catch {
		// falls through: not JSON
	}
	return { estado: 'danado', texto };
}

// ---- Lists -----------------------------------------------------------------

/** The stored list, newest first; empty when absent or damaged. */
export function listarRegistros<K extends ClaveLista>(
	clave: K,
	s: Storage | null = almacenPorDefecto()
): RegistrosPorClave[K][] {
	const l = leerClave(clave, s);
	return l.estado === 'valido' ? (l.valor as RegistrosPorClave[K][]) : [];
}

function idDe(r: unknown): unknown {
	return esObjeto(r) ? r.id : undefined;
}

/**
 * Puts `registro` at the front of the list, replacing the first record with the
 * same non-empty `id`, and keeps the first `tope` records.
 */
export function guardarRegistro<K extends ClaveLista>(
	clave: K,
	registro: RegistrosPorClave[K],
	tope: number,
	s: Storage | null = almacenPorDefecto()
): Resultado {
	const l = leerClave(clave, s);
	if (l.estado === 'danado') return fallo(MOTIVO_DANADO);
	const lista = l.estado === 'valido' ? [...(l.valor as unknown[])] : [];
	const id = (registro as { id?: unknown }).id;
	if (typeof id === 'string' && id !== '') {
		const i = lista.findIndex((r) => idDe(r) === id);
		if (i >= 0) lista.splice(i, 1);
	}
	lista.unshift(registro);
	return escribirTexto(clave, JSON.stringify(lista.slice(0, tope)), s);
}

/** Writes the list back without the records whose `id` is `id`. */
export function borrarRegistro(
	clave: ClaveLista,
	id: string,
	s: Storage | null = almacenPorDefecto()
): Resultado {
	const l = leerClave(clave, s);
	if (l.estado === 'danado') return fallo(MOTIVO_DANADO);
	const lista = l.estado === 'valido' ? (l.valor as unknown[]) : [];
	return escribirTexto(clave, JSON.stringify(lista.filter((r) => idDe(r) !== id)), s);
}

type Guardar<K extends ClaveLista> = (registro: RegistrosPorClave[K], s?: Storage | null) => Resultado;

function envoltura<K extends ClaveLista>(clave: K, tope = TOPE_LISTA): Guardar<K> {
	return (registro, s = almacenPorDefecto()) => guardarRegistro(clave, registro, tope, s);
}

export const guardarProforma = envoltura(CLAVE_PROFORMAS);
export const guardarRecibo = envoltura(CLAVE_RECIBOS);
export const guardarNomina = envoltura(CLAVE_NOMINAS);
export const guardarLiquidacion = envoltura(CLAVE_LIQUIDACIONES);
export const guardarHorasExtra = envoltura(CLAVE_HORAS);
export const guardarCarta = envoltura(CLAVE_CARTAS);
export const guardarHojaDeVida = envoltura(CLAVE_CV);
export const guardarContrato = envoltura(CLAVE_CONTRATOS);
export const guardarMovimiento = envoltura(CLAVE_MOVIMIENTOS, TOPE_MOVIMIENTOS);
export const guardarFiniquito = envoltura(CLAVE_FINIQUITOS);
export const guardarCobro = envoltura(CLAVE_COBROS);
export const guardarPagare = envoltura(CLAVE_PAGARES);
export const guardarCatalogo = envoltura(CLAVE_CATALOGOS);

// ---- Issuer profile ----------------------------------------------------------

/** The stored issuer, or null when absent or damaged. */
export function leerEmisor(s: Storage | null = almacenPorDefecto()): Emisor | null {
	const l = leerClave(CLAVE_EMISOR, s);
	return l.estado === 'valido' ? (l.valor as Emisor) : null;
}

/** Replaces the stored issuer whole, logo included. */
export function guardarEmisor(emisor: Emisor, s: Storage | null = almacenPorDefecto()): Resultado {
	if (leerClave(CLAVE_EMISOR, s).estado === 'danado') return fallo(MOTIVO_DANADO);
	return escribirTexto(CLAVE_EMISOR, JSON.stringify(emisor), s);
}

/** Backup keys whose stored text is damaged (for the history page to warn about). */
export function clavesDanadas(s: Storage | null = almacenPorDefecto()): ClaveRespaldo[] {
	return clavesRespaldo.filter((c) => leerClave(c, s).estado === 'danado');
}

// ---- Backup ------------------------------------------------------------------

/**
 * The backup text: {"app": "rendopak", "data": {...}} indented by two spaces,
 * with the keys of `clavesRespaldo` in order, missing or empty ones left out.
 * Damaged values go, as their raw text, under `danados` (only when there are any).
 */
export function exportarRespaldo(s: Storage | null = almacenPorDefecto()): string {
	const data: Record<string, unknown> = {};
	const danados: Record<string, string> = {};
	for (const clave of clavesRespaldo) {
		const l = leerClave(clave, s);
		if (l.estado === 'valido') data[clave] = l.valor;
		else if (l.estado === 'danado') danados[clave] = l.texto;
	}
	const respaldo: Record<string, unknown> = { app: 'rendopak', data };
	if (Object.keys(danados).length > 0) respaldo.danados = danados;
	return JSON.stringify(respaldo, null, 2);
}

/**
 * Restores a backup text (a full backup or its bare `data` object). Each key of
 * `clavesRespaldo` present in it replaces the stored value whole; the others stay.
 * Nothing is written unless every present value has its key's shape; when the
 * store refuses a write, the keys already written get their old values back.
 */
export function restaurarRespaldo(
	texto: string,
	s: Storage | null = almacenPorDefecto()
): Resultado {
	let raiz: unknown;
	try {
		raiz = JSON.parse(texto);
	} catch {
		return fallo(MOTIVO_NO_ES_RESPALDO);
	}
	const data =
		esObjeto(raiz) && raiz.data !== undefined && raiz.data !== null ? raiz.data : raiz;
	if (!esObjeto(data)) return fallo(MOTIVO_NO_ES_RESPALDO);

	const presentes = clavesRespaldo.filter((c) => Object.hasOwn(data, c));
	if (!presentes.every((c) => formaValida(c, data[c]))) return fallo(MOTIVO_NO_ES_RESPALDO);
	if (presentes.length === 0) return OK;
	if (!s) return fallo(MOTIVO_NO_DISPONIBLE);

	const anteriores = new Map<string, string | null>();
	for (const c of presentes) {
		try {
			anteriores.set(c, s.getItem(c));
		} catch (e) {
			return fallo(motivoDeError(e));
		}
	}
	const escritas: string[] = [];
	for (const c of presentes) {
		const r = escribirTexto(c, JSON.stringify(data[c]), s);
		if (!r.ok) {
			deshacer(escritas, anteriores, s);
			return r;
		}
		escritas.push(c);
	}
	return OK;
}

// Frees every written key first, so the old values (which fitted before) fit again.
function deshacer(escritas: string[], anteriores: Map<string, string | null>, s: Storage) {
	for (const c of escritas) {
		try {
			s.removeItem(c);
		} catch {
			// best effort
		}
	}
	for (const c of escritas) {
		const v = anteriores.get(c);
		if (v === null || v === undefined) continue;
		try {
			s.setItem(c, v);
		} catch {
			// best effort
		}
	}
}

/** `restaurarRespaldo` as true/false. */
export function importarRespaldo(texto: string, s: Storage | null = almacenPorDefecto()): boolean {
	return restaurarRespaldo(texto, s).ok;
}
