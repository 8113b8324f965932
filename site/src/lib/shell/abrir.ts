// A saved document opened again in its tool: the history's "Abrir" and "Duplicar",
// and a document started from another one ("Crear recibo" on a quotation). The
// request travels in the page's address, so it survives a reload; the page's
// controller reads it once, as its start values.
import { listarRegistros, type RegistrosPorClave } from '$lib/store/almacen';
import type { ClaveDocumento, Descriptor } from './descriptor';

export type Pedido =
	| { modo: 'abrir' | 'duplicar'; id: string }
	/** A new document filled from record `id` of list `clave`. */
	| { modo: 'desde'; clave: ClaveDocumento; id: string };

/** The tool's address with the request (routes end in "/"). */
export function direccionPedido(ruta: string, pedido: Pedido): string {
	const q =
		pedido.modo === 'desde'
			? new URLSearchParams({ desde: pedido.clave, id: pedido.id })
			: new URLSearchParams({ [pedido.modo]: pedido.id });
	return `${ruta.replace(/\/$/, '')}/?${q}`;
}

/** The request in an address's query, or null. */
export function leerPedido(busqueda: string): Pedido | null {
	const q = new URLSearchParams(busqueda);
	for (const modo of ['abrir', 'duplicar'] as const) {
		const id = q.get(modo);
		if (id) return { modo, id };
	}
	const clave = q.get('desde');
	const id = q.get('id');
	return clave && id ? { modo: 'desde', clave: clave as ClaveDocumento, id } : null;
}

const esObjeto = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

/**
 * The form a stored record fills: each start field with the stored value when
 * there is one (a group of fields, such as the issuer, merged over its start
 * values, so what the record leaves out, the logo, stays). Fields the form does
 * not have (the id, the legal figures kept beside it) stay out.
 */
export function formularioDeRegistro<F extends object>(inicial: F, registro: object): F {
	const r = structuredClone(registro) as Record<string, unknown>;
	const form = { ...inicial } as Record<string, unknown>;
	for (const k of Object.keys(form)) {
		if (!Object.hasOwn(r, k) || r[k] === undefined || r[k] === null) continue;
		form[k] = esObjeto(form[k]) && esObjeto(r[k]) ? { ...form[k], ...r[k] } : r[k];
	}
	return form as F;
}

/**
 * The start of a page asked for `pedido`: its form and, for "Abrir", the stored
 * id that "Guardar" then updates. Null when the record is gone or the tool does
 * not start from that list.
 */
export function abrirPedido<K extends ClaveDocumento, F extends object>(
	d: Pick<Descriptor<K, F>, 'clave' | 'inicial' | 'abrir' | 'renovar' | 'desde'>,
	pedido: Pedido
): { form: F; id: string | null } | null {
	const inicial = d.inicial();
	try {
		if (pedido.modo === 'desde') {
			const desde = d.desde?.[pedido.clave] as { llenar: (o: unknown) => Partial<F> } | undefined;
			const origen = desde && listarRegistros(pedido.clave).find((r) => r.id === pedido.id);
			return origen ? { form: { ...inicial, ...desde.llenar(structuredClone(origen)) }, id: null } : null;
		}
		const registro = listarRegistros(d.clave).find((r) => r.id === pedido.id) as RegistrosPorClave[K] | undefined;
		if (!registro) return null;
		const form = formularioDeRegistro(inicial, { ...registro, ...d.abrir?.(registro) });
		if (pedido.modo === 'abrir') return { form, id: pedido.id };
		for (const k of d.renovar ?? []) form[k] = inicial[k];
		return { form, id: null };
	} catch {
		// A record the engine refuses (an absurd amount) opens as a blank page, not a broken one.
		return null;
	}
}
