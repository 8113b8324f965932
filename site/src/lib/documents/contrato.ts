// Form state and readiness of the contracts page.
import { hoy, pdfContrato, tipoContrato, type DatosContrato } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { describir, generador, tal, texto } from '$lib/shell/descriptor';
import { CLAVE_CONTRATOS } from '$lib/store/almacen';

export const FALTANTE_CONTRATO = 'Pon el nombre de ambas partes.';

/** "Limpiar" keeps the kind; the date goes back to the day the page was opened. */
export const CONSERVAR_CONTRATO = ['tipo'] as const satisfies readonly (keyof DatosContrato)[];

export function formularioInicial(fecha: string = hoy()): DatosContrato {
	return {
		tipo: 'trabajo',
		parteA: { nombre: '', id: '' },
		parteB: { nombre: '', id: '' },
		ciudad: '',
		fecha,
		extra: {},
		firmaA: '',
		firmaB: ''
	};
}

const lleno = (s: string) => s.trim() !== '';

export function estadoContrato(f: DatosContrato): EstadoPagina {
	const listo = lleno(f.parteA.nombre) && lleno(f.parteB.nombre);
	return listo ? { listo } : { listo, faltante: FALTANTE_CONTRATO };
}

/** The page's tour. */
export const GUIA_CONTRATO: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar tu contrato. Puedes salir cuando quieras.'
	},
	{
		anchor: 'tipo',
		side: 'bottom',
		align: 'start',
		titulo: 'Tipo de contrato',
		texto: 'Trabajo, arriendo, servicios o confidencialidad. Cambian las cláusulas.'
	},
	{
		anchor: 'partes',
		side: 'right',
		align: 'start',
		titulo: 'Las partes',
		texto: 'Quién contrata y quién es contratado, con su cédula o RUC.'
	},
	{
		anchor: 'datos',
		side: 'right',
		align: 'start',
		titulo: 'Datos del contrato',
		texto: 'Los campos cambian según el tipo (sueldo, canon, honorarios, etc.).'
	},
	{
		anchor: 'firmas',
		side: 'top',
		align: 'start',
		titulo: 'Firmas',
		texto: 'Opcional: cada parte puede firmar con el mouse o el dedo, o dejar el espacio para firmar a mano.'
	},
	{
		anchor: 'acciones',
		side: 'top',
		align: 'start',
		titulo: 'Listo',
		texto: 'Descarga el PDF, compártelo o guárdalo.'
	},
	{
		anchor: 'preview',
		side: 'left',
		align: 'start',
		titulo: 'Vista previa',
		texto: 'El contrato se arma en vivo. Es igual al PDF final.'
	}
];

export const contrato = describir({
	ruta: '/contrato',
	clave: CLAVE_CONTRATOS,
	tituloGuardado: 'Contrato guardado',
	agenda: {
		partes: [
			{ tipo: 'clientes', campos: { nombre: 'parteA.nombre', identificacion: 'parteA.id' } },
			{ tipo: 'clientes', campos: { nombre: 'parteB.nombre', identificacion: 'parteB.id' } }
		]
	},
	inicial: () => formularioInicial(),
	evaluar: estadoContrato,
	conservar: CONSERVAR_CONTRATO,
	registro: tal,
	pdf: generador(CLAVE_CONTRATOS, 'contrato', pdfContrato, (r) => [r]),
	tarjeta: {
		titulo: (r) => tipoContrato(texto(r.tipo)).label,
		detalle: (r) => `${texto(r.parteA?.nombre)}${texto(r.parteB?.nombre) !== '' ? ` y ${texto(r.parteB?.nombre)}` : ''}`
	},
	renovar: ['fecha'],
	guia: GUIA_CONTRATO
});
