// An in-memory Storage for unit tests; `limite` (characters over all values)
// makes it refuse writes the way a full browser store does.
export class AlmacenFalso implements Storage {
	datos = new Map<string, string>();
	limite = Infinity;
	/** When set, every write fails with this error. */
	errorEscritura: Error | null = null;

	get length() {
		return this.datos.size;
	}
	key(i: number) {
		return [...this.datos.keys()][i] ?? null;
	}
	getItem(k: string) {
		return this.datos.get(k) ?? null;
	}
	setItem(k: string, v: string) {
		if (this.errorEscritura) throw this.errorEscritura;
		let usado = String(v).length;
		for (const [c, t] of this.datos) if (c !== k) usado += t.length;
		if (usado > this.limite) throw errorCuota();
		this.datos.set(k, String(v));
	}
	removeItem(k: string) {
		this.datos.delete(k);
	}
	clear() {
		this.datos.clear();
	}
	/** A copy of the contents, to compare before and after. */
	foto() {
		return Object.fromEntries(this.datos);
	}
}

export function errorCuota(): Error {
	const e = new Error('The quota has been exceeded.');
	e.name = 'QuotaExceededError';
	return e;
}
