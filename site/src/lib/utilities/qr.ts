// QR generator: form, encoding with the npm encoder and the downloads.
import QRCode from 'qrcode';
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
	/** The module matrix, rows of "0"/"1": the preview and the poster draw it as squares. */
	modulos: string[];
}

// No error-correction level is given: the encoder's default (M) applies to both.
const OPCIONES_IMAGEN = { width: 512, margin: 1, color: { dark: '#0c2340', light: '#ffffff' } };

/**
 * Encodes the text into its module matrix; throws when the encoder cannot (too long
 * for a code). Only the matrix: making the PNG on every keystroke kept typing slow.
 */
export function codificarQr(texto: string): CodigoDibujado {
	const { modules } = QRCode.create(texto);
	const modulos: string[] = [];
	for (let f = 0; f < modules.size; f++) {
		let fila = '';
		for (let c = 0; c < modules.size; c++) fila += modules.get(f, c) ? '1' : '0';
		modulos.push(fila);
	}
	return { modulos };
}

/** The 512 px PNG of the text, as a data URL, for the image download. */
export async function imagenQr(texto: string): Promise<string> {
	return QRCode.toDataURL(texto, OPCIONES_IMAGEN);
}

/**
 * Encodes once before anyone types: the encoder's first run, cold, took most of a frame and
 * more, and it would otherwise fall on the first keystroke.
 */
export function calentarQr(): void {
	try {
		codificarQr('https://wa.me/593991234567?text=Hola');
	} catch {
		// the real encodings say so
	}
}

/** An SVG path of the dark modules, one unit each, inside a one-module margin. */
export function trazoQr(modulos: readonly string[]): string {
	let d = '';
	modulos.forEach((fila, f) => {
		for (let c = 0; c < fila.length; c++) if (fila[c] === '1') d += `M${c + 1} ${f + 1}h1v1h-1z`;
	});
	return d;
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
