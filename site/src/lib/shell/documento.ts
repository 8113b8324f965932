// The document id of a page instance: repeated saves of one document update a
// single stored record until "Limpiar" starts a new one.

export interface IdDocumento {
	/** The current id, created first when empty. */
	asegurar(): string;
	/** Empties the id so the next save adds a new record. */
	reiniciar(): void;
	readonly actual: string;
}

interface Fuentes {
	uuid?: () => string;
	ahora?: () => number;
	/** A stored document's id, when the page opens one to update it. */
	inicial?: string;
}

function uuidDelNavegador(): (() => string) | undefined {
	const c = (globalThis as { crypto?: Crypto }).crypto;
	// randomUUID exists only in secure contexts; elsewhere the clock stands in.
	return typeof c?.randomUUID === 'function' ? () => c.randomUUID() : undefined;
}

/** One per page instance: the page creates its own when it is set up. */
export function crearIdDocumento(fuentes: Fuentes = {}): IdDocumento {
	const uuid = 'uuid' in fuentes ? fuentes.uuid : uuidDelNavegador();
	const ahora = fuentes.ahora ?? Date.now;
	let id = fuentes.inicial ?? '';
	return {
		asegurar() {
			if (id === '') id = uuid ? uuid() : String(ahora());
			return id;
		},
		reiniciar() {
			id = '';
		},
		get actual() {
			return id;
		}
	};
}
