// Form state and readiness of the resignation / notice letter.
import { hoy, type DatosCarta } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';

export const FALTANTE_CARTA = 'Pon tu nombre, el cargo y la empresa.';

/** "Limpiar" keeps the kind of letter, where and when it is written and the thank-you choice. */
export const CONSERVAR_CARTA = ['tipo', 'ciudad', 'fecha', 'agradecimiento'] as const satisfies readonly (keyof DatosCarta)[];

export function formularioInicial(fecha: string = hoy()): DatosCarta {
	return {
		tipo: 'renuncia',
		trabajador: '',
		cedula: '',
		cargo: '',
		empresa: '',
		representante: '',
		ciudad: '',
		fecha,
		ultimoDia: '',
		motivo: '',
		agradecimiento: true,
		firma: ''
	};
}

const lleno = (s: string) => s.trim() !== '';

export function estadoCarta(f: DatosCarta): EstadoPagina {
	const listo = lleno(f.trabajador) && lleno(f.cargo) && lleno(f.empresa);
	return listo ? { listo } : { listo, faltante: FALTANTE_CARTA };
}
