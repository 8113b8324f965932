// Rows of an editable list (quotation items, price-list products): the list never
// ends up empty, so the form always has a row to type into.
import { tick } from 'svelte';

/** The list with a fresh row at the end. */
export function conFila<T>(lista: readonly T[], nueva: () => T): T[] {
	return [...lista, nueva()];
}

/** The list without row `i`; removing the last one leaves one fresh row. */
export function sinFila<T>(lista: readonly T[], i: number, nueva: () => T): T[] {
	const resto = lista.filter((_, k) => k !== i);
	return resto.length > 0 ? resto : [nueva()];
}

/**
 * Once the rows are drawn again, puts the focus on the field `id` (the new row's
 * first field, or the one of the row that took a removed row's place), so the
 * keyboard stays in the list instead of on a button above or on a row now gone.
 */
export async function enfocarFila(id: string): Promise<void> {
	await tick();
	document.getElementById(id)?.focus();
}
