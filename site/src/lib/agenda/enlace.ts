// How a page's fields take an agenda entry, written once in its descriptor: which
// kind each party (or row) comes from and which form field each of the entry's
// fields fills, as a path ("cliente.nombre"). After "Guardar", a named party the
// agenda lacks is offered to it from the success toast; nothing is added unasked.
import { aNumero } from '$lib/engine/core';
import { avisoConAccion, avisoError, avisoExito } from '$lib/shell/toasts';
import { enAgenda, guardarEnAgenda, idAgenda, seccion, vacio, type RegistrosAgenda, type TipoAgenda } from './agenda';

/** An entry's fields and the form path each one fills. */
export type Campos<T extends TipoAgenda> = Partial<Record<Exclude<keyof RegistrosAgenda[T], 'id'>, string>>;

/** A party of the document, filled from one kind of entry. */
export type ParteAgenda = { [T in TipoAgenda]: { tipo: T; campos: Campos<T> } }[TipoAgenda];

/** What a page takes from the agenda: its parties and, for item lists, what each row takes. */
export interface AgendaDePagina {
	partes?: ParteAgenda[];
	/** Rows of the form's list `lista`: paths inside one row. */
	filas?: ParteAgenda & { lista: string };
}

type Objeto = Record<string, unknown>;

export function leerRuta(origen: object, ruta: string): unknown {
	return ruta.split('.').reduce<unknown>((o, k) => (o && typeof o === 'object' ? (o as Objeto)[k] : undefined), origen);
}

export function escribirRuta(destino: object, ruta: string, valor: unknown): void {
	const partes = ruta.split('.');
	const ultimo = partes.pop() as string;
	let o = destino as Objeto;
	for (const k of partes) o = o[k] as Objeto;
	o[ultimo] = valor;
}

/** Fills the mapped fields of `destino` (a form, or one of its rows) from an entry. */
export function llenar(destino: object, parte: ParteAgenda, registro: RegistrosAgenda[TipoAgenda]): void {
	for (const [campo, ruta] of Object.entries(parte.campos) as [string, string][])
		escribirRuta(destino, ruta, (registro as unknown as Objeto)[campo]);
}

/** The entry a form's party makes: its mapped fields, the rest empty. */
export function registroDesde(form: object, parte: ParteAgenda): RegistrosAgenda[TipoAgenda] {
	const r = vacio(parte.tipo) as unknown as Objeto;
	for (const [campo, ruta] of Object.entries(parte.campos) as [string, string][]) {
		const v = leerRuta(form, ruta);
		if (typeof r[campo] === 'number') r[campo] = aNumero(v as number | string);
		else if (typeof r[campo] === 'boolean') r[campo] = Boolean(v);
		else r[campo] = typeof v === 'string' ? v.trim() : v === undefined || v === null ? '' : String(v);
	}
	r.id = idAgenda();
	return r as unknown as RegistrosAgenda[TipoAgenda];
}

/** The form's named parties the agenda lacks, once each. */
export function partesNuevas(form: object, partes: readonly ParteAgenda[]): { tipo: TipoAgenda; registro: RegistrosAgenda[TipoAgenda] }[] {
	const vistos = new Set<string>();
	const nuevas: { tipo: TipoAgenda; registro: RegistrosAgenda[TipoAgenda] }[] = [];
	for (const p of partes) {
		if (!p.campos.nombre) continue;
		const nombre = String(leerRuta(form, p.campos.nombre) ?? '').trim();
		const clave = `${p.tipo}\n${nombre.toLowerCase()}`;
		if (nombre === '' || vistos.has(clave) || enAgenda(p.tipo, nombre)) continue;
		vistos.add(clave);
		nuevas.push({ tipo: p.tipo, registro: registroDesde(form, p) });
	}
	return nuevas;
}

/**
 * The success toast of a save, offering the parties of the first kind the agenda
 * lacks; false when there is none to offer (the plain toast is the caller's).
 */
export function ofrecerAgenda(titulo: string, descripcion: string, form: object, partes: readonly ParteAgenda[]): boolean {
	const nuevas = partesNuevas(form, partes);
	if (nuevas.length === 0) return false;
	const tipo = nuevas[0].tipo;
	const deEseTipo = nuevas.filter((n) => n.tipo === tipo);
	avisoConAccion(titulo, descripcion, seccion(tipo).guardarEn, () => void agregar(tipo, deEseTipo.map((n) => n.registro)), 'exito');
	return true;
}

async function agregar(tipo: TipoAgenda, registros: RegistrosAgenda[TipoAgenda][]): Promise<void> {
	for (const r of registros) {
		const hecho = await guardarEnAgenda(tipo, r as never);
		if (!hecho.ok) {
			avisoError('No se pudo guardar en la agenda', hecho.motivo);
			return;
		}
	}
	avisoExito(`Guardado en ${seccion(tipo).titulo.toLowerCase()}`, registros.map((r) => r.nombre).join(', '));
}
