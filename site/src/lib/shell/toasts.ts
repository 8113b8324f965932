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
