// Form state and readiness of the payroll statement (the figures are the engine's).
import { aNumero, calcularNomina, fechaDelPeriodo, pdfNomina, periodoMes, type DatosNomina } from '$lib/engine';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { describir, generador, o, texto } from '$lib/shell/descriptor';
import { tasasDeRegistro, tasasEn } from '$lib/shell/cifras.svelte';
import { CLAVE_NOMINAS, leerEmisor } from '$lib/store/almacen';

export const FALTANTE_NOMINA = 'Pon el nombre del empleado y un sueldo mayor a cero.';

/** "Limpiar" leaves the company and the period of the statement as they are. */
export const CONSERVAR_NOMINA = ['empresa', 'periodo'] as const satisfies readonly (keyof DatosNomina)[];

/**
 * Start values: the company from the issuer profile and the local month as the period.
 * The legal figures follow the period; the page saves them with the record.
 */
export function formularioInicial(empresa = '', ahora: Date = new Date()): DatosNomina {
	return {
		empresa,
		empleado: '',
		cargo: '',
		periodo: periodoMes(ahora.getFullYear(), ahora.getMonth() + 1),
		sueldo: 0,
		horasExtra: 0,
		otrosIngresos: 0,
		anticipos: 0,
		otrosDescuentos: 0,
		fondosReserva: false
	};
}

/** The issuer's name when it has one, else empty. */
export function empresaDeEmisor(emisor: { nombre?: string } | null): string {
	const nombre = emisor?.nombre ?? '';
	return nombre.trim() === '' ? '' : nombre;
}

export function estadoNomina(form: DatosNomina): EstadoPagina {
	const listo = form.empleado.trim() !== '' && aNumero(form.sueldo) > 0;
	return listo ? { listo } : { listo, faltante: FALTANTE_NOMINA };
}

/** The page's tour. */
export const GUIA_NOMINA: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar el rol de pagos. Puedes salir cuando quieras.'
	},
	{
		anchor: 'empleado',
		side: 'right',
		align: 'start',
		titulo: 'Empleado',
		texto: 'Empresa, periodo, nombre y cargo del empleado.'
	},
	{
		anchor: 'montos',
		side: 'right',
		align: 'start',
		titulo: 'Ingresos y descuentos',
		texto: 'Sueldo, horas extra, anticipos y demás. El IESS y los décimos se calculan solos.'
	},
	{
		anchor: 'acciones',
		side: 'top',
		align: 'start',
		titulo: 'Listo',
		texto: 'Descarga el PDF, compártelo o guárdalo en tu equipo.'
	},
	{
		anchor: 'preview',
		side: 'left',
		align: 'start',
		titulo: 'Vista previa',
		texto: 'El rol calculado en vivo, igual al PDF final.'
	}
];

/** The figures a statement keeps, else those in force in its month. */
const tasasNomina = (r: DatosNomina) => tasasDeRegistro(r, fechaDelPeriodo(texto(r.periodo)));

export const nomina = describir({
	ruta: '/nomina',
	clave: CLAVE_NOMINAS,
	tituloGuardado: 'Rol guardado',
	agenda: { partes: [{ tipo: 'trabajadores', campos: { nombre: 'empleado', cargo: 'cargo', sueldo: 'sueldo' } }] },
	inicial: () => formularioInicial(empresaDeEmisor(leerEmisor())),
	evaluar: estadoNomina,
	conservar: CONSERVAR_NOMINA,
	fijar: (f) => ({ tasas: tasasEn(fechaDelPeriodo(f.periodo)) }),
	registro: (r) => r,
	pdf: generador(CLAVE_NOMINAS, 'rolDePagos', pdfNomina, (r) => [r, calcularNomina(r, tasasNomina(r))]),
	tarjeta: {
		titulo: (r) => o(r.empleado, 'Sin empleado'),
		detalle: (r) => `${texto(r.periodo)}${texto(r.cargo) !== '' ? `, ${texto(r.cargo)}` : ''}`,
		monto: (r) => calcularNomina(r, tasasNomina(r)).neto
	},
	guia: GUIA_NOMINA
});
