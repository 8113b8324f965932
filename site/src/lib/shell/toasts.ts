// Toasts for pages: a title, an optional description, and the colour of the outcome.
import { toast } from 'svelte-sonner';

export function avisoExito(titulo: string, descripcion?: string): void {
	toast.success(titulo, { description: descripcion });
}

export function avisoError(titulo: string, descripcion?: string): void {
	toast.error(titulo, { description: descripcion });
}

export function avisoAdvertencia(titulo: string, descripcion?: string): void {
	toast.warning(titulo, { description: descripcion });
}

/** A notice with one button: a step the user takes when ready, or a way back from one just done. */
export function avisoConAccion(
	titulo: string,
	descripcion: string,
	boton: string,
	accion: () => void,
	tono: 'info' | 'exito' = 'info'
): void {
	(tono === 'exito' ? toast.success : toast.info)(titulo, { description: descripcion, action: { label: boton, onClick: accion } });
}

/** A success with two buttons, the first one the usual next step. Stays a little longer to leave time for either. */
export function avisoExitoConAcciones(
	titulo: string,
	primera: { boton: string; accion: () => void },
	segunda: { boton: string; accion: () => void }
): void {
	toast.success(titulo, {
		duration: 10_000,
		// The buttons go on their own line, so the title keeps the width of the toast.
		classes: { toast: 'flex-wrap!', content: 'basis-[calc(100%-2rem)]!' },
		action: { label: primera.boton, onClick: primera.accion },
		cancel: { label: segunda.boton, onClick: segunda.accion }
	});
}
