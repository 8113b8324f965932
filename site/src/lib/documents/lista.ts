// Rows of an editable list (quotation items, price-list products): the list never
// ends up empty, so the form always has a row to type into.

/** The list with a fresh row at the end. */
export function conFila<T>(lista: readonly T[], nueva: () => T): T[] {
	return [...lista, nueva()];
}

/** The list without row `i`; removing the last one leaves one fresh row. */
export function sinFila<T>(lista: readonly T[], i: number, nueva: () => T): T[] {
	const resto = lista.filter((_, k) => k !== i);
	return resto.length > 0 ? resto : [nueva()];
}
