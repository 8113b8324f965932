// What a page does when the offline worker that controls it changes.

/** Controls whose use changes what the user entered without an `input` or `change` event. */
const ROLES_EDICION = new Set(['switch', 'checkbox', 'radio', 'slider', 'spinbutton']);

/**
 * Whether an event means the user has started entering something on the page:
 * typing or picking in any field, toggling a switch, drawing a signature.
 */
export function esEdicion(tipo: string, etiqueta: string, rol: string | null): boolean {
	if (tipo === 'input' || tipo === 'change') return true;
	if (tipo === 'pointerdown') return etiqueta.toUpperCase() === 'CANVAS' || ROLES_EDICION.has(rol ?? '');
	return false;
}

export type Decision = 'instalado' | 'recargar' | 'avisar' | 'nada';

/**
 * A change of controlling worker. The first worker taking control of a page
 * that had none is the first installation: nothing to do. Later changes are
 * updates: reload once while the user has entered nothing, otherwise offer
 * the reload (once) so that what is being typed is not thrown away.
 */
export function decidirActualizacion(estado: {
	teniaControl: boolean;
	editado: boolean;
	recargando: boolean;
	avisado: boolean;
}): Decision {
	if (!estado.teniaControl) return 'instalado';
	if (estado.recargando) return 'nada';
	if (!estado.editado) return 'recargar';
	return estado.avisado ? 'nada' : 'avisar';
}
