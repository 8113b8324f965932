// The validator's number field keeps only decimal digits, and a removed character
// takes no room: a paste is filtered first and only then fitted to the room left.

/** The decimal digits of `texto`, at most `maximo` of them. */
export function soloDigitos(texto: string, maximo: number): string {
	return texto.replace(/[^0-9]/g, '').slice(0, Math.max(0, maximo));
}

export interface Edicion {
	valor: string;
	/** Caret position after the insertion. */
	cursor: number;
}

/**
 * Puts the digits of `texto` in place of the selection [inicio, fin) of `valor`
 * (digits only), taking as many as fit under `maximo`; like a field's maximum
 * length, but counted after the non-digits are gone.
 */
export function insertarDigitos(valor: string, inicio: number, fin: number, texto: string, maximo: number): Edicion {
	const a = Math.max(0, Math.min(inicio, fin, valor.length));
	const b = Math.max(a, Math.min(Math.max(inicio, fin), valor.length));
	const antes = soloDigitos(valor.slice(0, a), maximo);
	const despues = soloDigitos(valor.slice(b), maximo);
	const sitio = Math.max(0, maximo - antes.length - despues.length);
	const nuevos = soloDigitos(texto, sitio);
	return { valor: antes + nuevos + despues, cursor: antes.length + nuevos.length };
}
