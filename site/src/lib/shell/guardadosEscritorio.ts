// The desktop window has no download bar: the program announces every file it saved (under
// the name it got) or why it could not save it, and opens the file or its folder on request.
// It knows the file by a number it gave; the page never names a path.
import { avisoError, avisoExitoConAcciones } from './toasts';

interface Guardado {
	ok: boolean;
	id: number;
	nombre: string;
	enDescargas: boolean;
	motivo: string;
}

type Manejador = { postMessage(mensaje: string): Promise<string> };

function manejador(): Manejador | undefined {
	return (window as unknown as { webkit?: { messageHandlers?: { descargas?: Manejador } } }).webkit?.messageHandlers
		?.descargas;
}

async function pedir(op: 'abrir' | 'mostrar', id: number): Promise<void> {
	let error: string | undefined;
	try {
		const h = manejador();
		const r = h ? (JSON.parse(await h.postMessage(JSON.stringify({ op, id }))) as { ok: boolean; error?: string }) : null;
		if (!r?.ok) error = r?.error ?? 'El programa no respondió.';
	} catch {
		error = 'El programa no respondió.';
	}
	if (error) avisoError(op === 'abrir' ? 'No se pudo abrir el archivo' : 'No se pudo mostrar la carpeta', error);
}

function anunciar(g: Guardado): void {
	const carpeta = g.enDescargas ? 'Descargas' : 'la carpeta personal';
	if (!g.ok) {
		avisoError(`No se pudo guardar ${g.nombre}`, g.motivo);
		return;
	}
	avisoExitoConAcciones(
		`Guardado en ${carpeta}: ${g.nombre}`,
		{ boton: 'Abrir', accion: () => void pedir('abrir', g.id) },
		{ boton: 'Mostrar en la carpeta', accion: () => void pedir('mostrar', g.id) }
	);
}

/** Listens for the program's announcements; once, at start, in the desktop window only. */
export function escucharGuardados(): void {
	window.addEventListener('rendopak-descarga', (ev) => anunciar((ev as CustomEvent<Guardado>).detail));
}
