// QR generator: form, encoding with the npm encoder (loaded on first use) and the downloads.
import type { DatosQr, TipoQr } from '$lib/engine';

export const TIPOS_QR: readonly { id: TipoQr; etiqueta: string }[] = [
	{ id: 'whatsapp', etiqueta: 'WhatsApp' },
	{ id: 'enlace', etiqueta: 'Enlace' },
	{ id: 'texto', etiqueta: 'Texto / datos' }
];

export const NOMBRE_IMAGEN_QR = 'qr-rendopak.png';
export const FALLO_CODIFICAR = 'Este contenido es demasiado largo para un código QR. Acórtalo.';

export function formularioQr(): DatosQr {
	return { tipo: 'whatsapp', telefono: '', mensaje: '', enlace: '', texto: '', negocio: '' };
}

export interface CodigoDibujado {
	/** PNG data URL, 512 px wide, for the image download and the preview. */
	imagen: string;
	/** The module matrix, rows of "0"/"1", for the poster's vector squares. */
	modulos: string[];
}

// No error-correction level is given: the encoder's default (M) applies to both.
const OPCIONES_IMAGEN = { width: 512, margin: 1, color: { dark: '#0c2340', light: '#ffffff' } };

/** Encodes the text; throws when the encoder cannot (too long for a code). */
export async function codificarQr(texto: string): Promise<CodigoDibujado> {
	const m = await import('qrcode');
	const qr = m.default ?? m;
	const { modules } = qr.create(texto);
	const modulos: string[] = [];
	for (let f = 0; f < modules.size; f++) {
		let fila = '';
		for (let c = 0; c < modules.size; c++) fila += modules.get(f, c) ? '1' : '0';
		modulos.push(fila);
	}
	return { imagen: await qr.toDataURL(texto, OPCIONES_IMAGEN), modulos };
}

/** Downloads a data URL under a file name. */
export function descargarDataUrl(dataUrl: string, nombre: string): void {
	const a = document.createElement('a');
	a.href = dataUrl;
	a.download = nombre;
	a.rel = 'noopener';
	a.style.display = 'none';
	document.body.appendChild(a);
	a.click();
	a.remove();
}
