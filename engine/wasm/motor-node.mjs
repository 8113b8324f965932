// The WebAssembly engine under Node (tests and benchmarks): the generated module with its
// .wasm read from disk, since Node cannot fetch it the way a page does.
import { readFile } from 'node:fs/promises';

export const carpetaMotor = new URL('../../site/src/lib/engine/wasm/', import.meta.url);
export const archivoJs = new URL('rendopak-engine.js', carpetaMotor);
export const archivoWasm = new URL('rendopak-engine.wasm', carpetaMotor);

export async function crearMotorNode() {
	const { default: crear } = await import(archivoJs.href);
	return crear({ wasmBinary: await readFile(archivoWasm) });
}
