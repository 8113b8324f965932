// The toast after a save: success only when the store really took the record.
import type { Resultado } from '$lib/store/almacen';
import { avisoError, avisoExito } from './toasts';

export const DESCRIPCION_GUARDADO = 'Se guardó en este dispositivo.';
export const TITULO_NO_GUARDADO = 'No se pudo guardar';

/** Shows "{titulo}" / "Se guardó en este dispositivo." or the error with its reason; returns whether it saved. */
export function guardarConAviso(resultado: Resultado, titulo: string): boolean {
	if (resultado.ok) avisoExito(titulo, DESCRIPCION_GUARDADO);
	else avisoError(TITULO_NO_GUARDADO, resultado.motivo);
	return resultado.ok;
}
