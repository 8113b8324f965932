import { cargarMotor } from '$lib/engine';

/**
 * Background warm-up of the PDF writer shortly after start. The writer lives in
 * the engine module, which is small and already loaded at start, so today this
 * only awaits that same load; if the PDF part is ever split into a lazily loaded
 * module, load it here. Failures are ignored: the PDF kit loads it when needed.
 */
export async function calentarPdf(): Promise<void> {
	try {
		await cargarMotor();
	} catch {
		// ignored on purpose
	}
}
