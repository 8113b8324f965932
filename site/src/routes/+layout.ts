import { cargarMotor } from '$lib/engine';
import { recargarCifras } from '$lib/shell/cifras.svelte';
import { abrirAlmacen } from '$lib/store/almacen';

export const prerender = true;
export const trailingSlash = 'always';

// Pages call the engine and read the store synchronously once both are open.
export async function load() {
	await Promise.all([cargarMotor(), abrirAlmacen()]);
	recargarCifras();
	return {};
}
