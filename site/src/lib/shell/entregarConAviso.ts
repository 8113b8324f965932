// A PDF action as every page runs it: the file is handed over, or the user hears
// that it could not be made (a failure never passes in silence).
import { entregarDocumento, type ModoPdf } from '$lib/pdf/entregar';
import { avisoError } from './toasts';

export const TITULO_PDF_FALLIDO = 'No se pudo crear el PDF';

export async function entregarConAviso(
	generar: (imprimir: boolean) => Uint8Array,
	nombre: string,
	modo: ModoPdf | string = 'descargar',
	descripcion = 'Revisa los datos del documento e inténtalo de nuevo.'
): Promise<boolean> {
	const ok = await entregarDocumento(generar, nombre, modo);
	if (!ok) avisoError(TITULO_PDF_FALLIDO, descripcion);
	return ok;
}
