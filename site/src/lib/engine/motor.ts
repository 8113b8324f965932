// Loads the engine once; afterwards every call is synchronous.
import crearMotor, { type ModuloMotor } from './wasm/rendopak-engine.js';
import direccionWasm from './wasm/rendopak-engine.wasm?url';

let modulo: ModuloMotor | null = null;
let carga: Promise<ModuloMotor> | null = null;

export function cargarMotor(): Promise<ModuloMotor> {
	if (modulo) return Promise.resolve(modulo);
	carga ??= opcionesDeCarga()
		.then(crearMotor)
		.then((m) => (modulo = m));
	return carga;
}

// The browser fetches the module as its own file and compiles it while it arrives.
// Node (unit tests and the pre-rendering of pages, both run from the site folder)
// reads the file from the sources.
async function opcionesDeCarga(): Promise<Record<string, unknown>> {
	if (import.meta.env.SSR) {
		const { readFile } = await import('node:fs/promises');
		return { wasmBinary: await readFile('src/lib/engine/wasm/rendopak-engine.wasm') };
	}
	return { locateFile: () => direccionWasm };
}

export function motorListo(): boolean {
	return modulo !== null;
}

function motor(): ModuloMotor {
	if (!modulo) throw new Error('El motor de cálculo aún no está cargado.');
	return modulo;
}

/** Calls an exported engine function with its documented arguments. */
export function llamar<T>(nombre: string, ...args: unknown[]): T {
	const r = JSON.parse(motor().llamarJson(nombre, JSON.stringify(args)));
	if (r && typeof r === 'object' && 'error' in r) throw new Error(String(r.error));
	return r.ok as T;
}

/**
 * Calls a pdf… generator with its arguments and returns the file's bytes;
 * `imprimir` asks the viewer to print when it opens the file.
 */
export function llamarPdf(nombre: string, args: unknown[], imprimir = false): Uint8Array {
	const r = motor().llamarPdf(nombre, JSON.stringify(args), imprimir);
	if (typeof r === 'string') throw new Error(r);
	return r;
}
