// Hands a finished PDF to the user: download, print window or share sheet.
import { cargarMotor, llamarPdf } from '$lib/engine/motor';
import type { ModoPdf } from '$lib/engine/pdf';

export type { ModoPdf };

// Blob addresses stay alive long enough for the download or the viewer to read them.
const REVOCAR_DESCARGA_MS = 60_000;
const REVOCAR_IMPRESION_MS = 5 * 60_000;

function revocarLuego(url: string, ms: number): void {
	setTimeout(() => URL.revokeObjectURL(url), ms);
}

/** Saves `blob` under `nombre` as a download (in the desktop window the host saves it and says where). */
export function descargar(blob: Blob, nombre: string): void {
	const url = URL.createObjectURL(blob);
	const a = document.createElement('a');
	a.href = url;
	a.download = nombre;
	a.rel = 'noopener';
	a.style.display = 'none';
	document.body.appendChild(a);
	a.click();
	a.remove();
	revocarLuego(url, REVOCAR_DESCARGA_MS);
}

/** Whether the web view can share this file (the desktop window cannot: it has no share facility). */
function puedeCompartir(archivo: File): boolean {
	if (typeof navigator === 'undefined') return false;
	if (typeof navigator.share !== 'function' || typeof navigator.canShare !== 'function') return false;
	try {
		return navigator.canShare({ files: [archivo] });
	} catch {
		return false;
	}
}

/**
 * "imprimir" opens the file (already marked to print on open) in a new window and saves nothing;
 * "compartir" opens the share sheet when files can be shared, and whatever the user does there
 * nothing more happens; every other case downloads the file under `nombre`.
 */
export async function entregarPdf(bytes: Uint8Array, nombre: string, modo: ModoPdf | string = 'descargar'): Promise<void> {
	const blob = new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' });
	if (modo === 'imprimir') {
		const url = URL.createObjectURL(blob);
		window.open(url, '_blank');
		revocarLuego(url, REVOCAR_IMPRESION_MS);
		return;
	}
	if (modo === 'compartir') {
		const archivo = new File([blob], nombre, { type: 'application/pdf' });
		if (puedeCompartir(archivo)) {
			try {
				await navigator.share({ files: [archivo] });
			} catch {
				// Cancelled or failed: silently, and no download instead.
			}
			return;
		}
	}
	descargar(blob, nombre);
}

/**
 * A page's PDF action: builds the document with `generar` (asked to set print-on-open
 * inside the file for "imprimir") once the engine is loaded, and hands it over.
 * Failures end silently, with no file and no message; the result says whether the
 * file was handed over.
 */
export async function entregarDocumento(
	generar: (imprimir: boolean) => Uint8Array,
	nombre: string,
	modo: ModoPdf | string = 'descargar'
): Promise<boolean> {
	try {
		await cargarMotor();
		await entregarPdf(generar(modo === 'imprimir'), nombre, modo);
		return true;
	} catch {
		return false;
	}
}

/** `entregarDocumento` for an engine generator called by name with its arguments. */
export function exportarPdf(
	generador: string,
	args: unknown[],
	nombre: string,
	modo: ModoPdf | string = 'descargar'
): Promise<boolean> {
	return entregarDocumento((imprimir) => llamarPdf(generador, args, imprimir), nombre, modo);
}
