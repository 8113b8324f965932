// The agenda's lists: clients, products and workers, each under its own key and
// kept whole. Listed by name; searched as the catalogue is (no accents, any case).
import { dineroPantalla } from '$lib/engine/core';
import { opcionesLiquidacion } from '$lib/engine/labour';
import { seccionesAgenda, type SeccionAgenda } from '$lib/engine/utilities';
import type { ClienteAgenda, ProductoAgenda, TrabajadorAgenda } from '$lib/engine/registros.generados';
import { plano } from '$lib/shell/buscar';
import {
	borrarRegistro,
	CLAVE_CLIENTES,
	CLAVE_PRODUCTOS,
	CLAVE_TRABAJADORES,
	guardarRegistro,
	listarRegistros,
	type Resultado
} from '$lib/store/almacen';

export interface RegistrosAgenda {
	clientes: ClienteAgenda;
	productos: ProductoAgenda;
	trabajadores: TrabajadorAgenda;
}

export type TipoAgenda = keyof RegistrosAgenda;
export type RegistroAgenda = RegistrosAgenda[TipoAgenda];

export const CLAVES_AGENDA = {
	clientes: CLAVE_CLIENTES,
	productos: CLAVE_PRODUCTOS,
	trabajadores: CLAVE_TRABAJADORES
} as const satisfies Record<TipoAgenda, string>;

/** The engine's description of one kind: title, labels and fields. */
export function seccion(tipo: TipoAgenda): SeccionAgenda {
	const s = seccionesAgenda().find((x) => x.id === tipo);
	if (!s) throw new Error(`agenda sin sección ${tipo}`);
	return s;
}

const porNombre = new Intl.Collator('es', { sensitivity: 'base', numeric: true });

/** Every entry of a kind, by name. */
export function listarAgenda<T extends TipoAgenda>(tipo: T): RegistrosAgenda[T][] {
	const lista = listarRegistros(CLAVES_AGENDA[tipo]) as RegistrosAgenda[T][];
	return [...lista].sort((a, b) => porNombre.compare(String(a.nombre ?? ''), String(b.nombre ?? '')));
}

/** The text an entry is found by: its name and the rest of its text fields. */
function textoDe(r: RegistroAgenda): string {
	return plano(
		Object.entries(r)
			.filter(([k, v]) => k !== 'id' && typeof v === 'string')
			.map(([, v]) => v)
			.join(' ')
	);
}

/** The entries whose text holds `texto`, ignoring accents and case; all of them for an empty search. */
export function buscarEnAgenda<T extends TipoAgenda>(tipo: T, texto: string, lista = listarAgenda(tipo)): RegistrosAgenda[T][] {
	const q = plano(texto.trim());
	return q ? lista.filter((r) => textoDe(r).includes(q)) : lista;
}

/** Whether the agenda already has an entry of this name (accents, case and outer spaces aside). */
export function enAgenda(tipo: TipoAgenda, nombre: string): boolean {
	const q = plano(nombre.trim());
	return listarAgenda(tipo).some((r) => plano(String(r.nombre ?? '').trim()) === q);
}

/** Adds an entry, or replaces the one with its id. Never capped. */
export function guardarEnAgenda<T extends TipoAgenda>(tipo: T, registro: RegistrosAgenda[T]): Promise<Resultado> {
	return guardarRegistro(CLAVES_AGENDA[tipo], registro as never, Number.POSITIVE_INFINITY);
}

export function borrarDeAgenda(tipo: TipoAgenda, id: string): Promise<Resultado> {
	return borrarRegistro(CLAVES_AGENDA[tipo], id);
}

/** A new entry's id (the clock stands in where random ids are missing). */
export function idAgenda(): string {
	const c = (globalThis as { crypto?: Crypto }).crypto;
	return typeof c?.randomUUID === 'function' ? c.randomUUID() : `${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

/** An entry's other fields as one line: texts as typed, amounts as money, the region by its name. */
export function detalleAgenda(tipo: TipoAgenda, r: RegistroAgenda, cuantos = Infinity): string {
	const valores = r as unknown as Record<string, unknown>;
	const partes: string[] = [];
	for (const c of seccion(tipo).campos.slice(1)) {
		const v = valores[c.key];
		if (c.tipo === 'numero') {
			if (typeof v === 'number' && v > 0) partes.push(dineroPantalla(v));
		} else if (c.tipo === 'region') {
			const o = opcionesLiquidacion().regiones.find((x) => x.valor === v);
			if (o) partes.push(o.etiqueta);
		} else if (typeof v === 'string' && v.trim() !== '') partes.push(v.trim());
	}
	return partes.slice(0, cuantos).join(' · ');
}

/** An empty entry of a kind, as the engine writes its defaults. */
export function vacio<T extends TipoAgenda>(tipo: T): RegistrosAgenda[T] {
	const base: Record<string, unknown> = { id: '' };
	for (const c of seccion(tipo).campos)
		base[c.key] = c.tipo === 'numero' ? 0 : c.tipo === 'si-no' ? true : c.tipo === 'region' ? opcionesLiquidacion().regiones[0].valor : '';
	return base as unknown as RegistrosAgenda[T];
}
