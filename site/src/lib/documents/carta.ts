// Form state and readiness of the resignation / notice letter.
import { hoy, pdfCarta, tituloCarta, type DatosCarta } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { describir, generador, tal, texto } from '$lib/shell/descriptor';
import { CLAVE_CARTAS } from '$lib/store/almacen';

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

/** The page's tour. */
export const GUIA_CARTA: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar tu carta. Puedes salir cuando quieras.'
	},
	{
		anchor: 'datos',
		side: 'right',
		align: 'start',
		titulo: 'Datos de la carta',
		texto: 'Elige el tipo (renuncia o desahucio) y completa tus datos, el cargo y la empresa.'
	},
	{
		anchor: 'firma',
		side: 'top',
		align: 'start',
		titulo: 'Firma',
		texto: 'Opcional: fírmala con el mouse o el dedo y saldrá sobre tu nombre en el PDF.'
	},
	{
		anchor: 'acciones',
		side: 'top',
		align: 'start',
		titulo: 'Listo',
		texto: 'Activa el agradecimiento si quieres y descarga el PDF, compártelo o imprímelo.'
	},
	{
		anchor: 'preview',
		side: 'left',
		align: 'start',
		titulo: 'Vista previa',
		texto: 'Así se ve mientras llenas. Es igual al PDF final.'
	}
];

export const carta = describir({
	ruta: '/carta',
	clave: CLAVE_CARTAS,
	tituloGuardado: 'Carta guardada',
	agenda: { partes: [{ tipo: 'trabajadores', campos: { nombre: 'trabajador', cedula: 'cedula', cargo: 'cargo' } }] },
	inicial: () => formularioInicial(),
	evaluar: estadoCarta,
	conservar: CONSERVAR_CARTA,
	registro: tal,
	pdf: generador(CLAVE_CARTAS, 'carta', pdfCarta, (r) => [r]),
	tarjeta: {
		titulo: (r) => tituloCarta(r),
		detalle: (r) => `${texto(r.trabajador)}, ${texto(r.empresa)}`
	},
	renovar: ['fecha'],
	guia: GUIA_CARTA
});
