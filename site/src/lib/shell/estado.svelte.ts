// Layout state, in memory only.
export const layout = $state({
	/** `titulo` of the open group dropdown, or null. */
	grupoAbierto: null as string | null,
	menuAbierto: false,
	busquedaAbierta: false,
	busqueda: ''
});

export function cerrarMenus(): void {
	layout.grupoAbierto = null;
	layout.menuAbierto = false;
}

export function abrirBusqueda(): void {
	cerrarMenus();
	layout.busquedaAbierta = true;
}

/** Every way of closing the search also clears its text. */
export function cerrarBusqueda(): void {
	layout.busquedaAbierta = false;
	layout.busqueda = '';
}

/**
 * App-wide: whether the page runs inside the desktop program (its bridge
 * object is present). Set once at start; pages that need to behave
 * differently in the window read it.
 */
export const app = $state({
	desktop: false,
	/** Bumped when stored lists change under the page on screen (a list recovered): the page reads them again. */
	lecturas: 0
});

export function detectarEscritorio(): void {
	app.desktop = typeof window !== 'undefined' && '__RENDOPAK__' in window;
}
