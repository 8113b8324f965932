// Message templates: the shared form, the fields' labels and the two actions.
import { enlaceWhatsApp, type CampoMensaje, type DatosMensaje } from '$lib/engine';
import type { Emisor } from '$lib/store/almacen';

export interface FormularioMensaje extends DatosMensaje {
	/** The customer's WhatsApp number, as typed. */
	telefono: string;
}

export function formularioMensaje(emisor?: Pick<Emisor, 'nombre'> | null): FormularioMensaje {
	const negocio = typeof emisor?.nombre === 'string' ? emisor.nombre : '';
	return { cliente: '', negocio, monto: '', concepto: '', fecha: '', link: '', telefono: '' };
}

export interface CampoVisible {
	etiqueta: string;
	tipo: 'text' | 'date' | 'monto';
	anchoCompleto?: boolean;
}

export const CAMPOS_MENSAJE: Record<CampoMensaje, CampoVisible> = {
	cliente: { etiqueta: 'Nombre del cliente', tipo: 'text' },
	negocio: { etiqueta: 'Tu negocio', tipo: 'text' },
	monto: { etiqueta: 'Monto (USD)', tipo: 'monto' },
	concepto: { etiqueta: 'Concepto / detalle', tipo: 'text', anchoCompleto: true },
	fecha: { etiqueta: 'Fecha', tipo: 'date' },
	link: { etiqueta: 'Enlace (opcional)', tipo: 'text', anchoCompleto: true }
};

/** Opens the chat with the message typed (any chat when there is no number). */
export function abrirEnWhatsApp(telefono: string, mensaje: string, abrir: typeof window.open = window.open.bind(window)): void {
	abrir(enlaceWhatsApp(telefono, mensaje), '_blank', 'noopener');
}

/** Writes the text to the clipboard; whether the write succeeded. */
export async function copiarTexto(texto: string): Promise<boolean> {
	try {
		await navigator.clipboard.writeText(texto);
		return true;
	} catch {
		return false;
	}
}
