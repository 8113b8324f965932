// Labour calculators.
import { llamar, llamarPdf } from './motor';
import type { Numerico, TasasLegales } from './core';

/** A number, or the raw text of a number input that does not read as one. */
export type Cantidad = Numerico;

export type MotivoSalida = 'despido_intempestivo' | 'desahucio' | 'renuncia' | 'mutuo_acuerdo';
export type Region = 'sierra_oriente' | 'costa_galapagos';
export type Proteccion = 'ninguna' | 'embarazo_lactancia' | 'dirigente_sindical' | 'discapacidad';

export interface DatosLiquidacion {
	sueldo: Cantidad;
	fechaIngreso: string;
	fechaSalida: string;
	motivo: MotivoSalida | string;
	region: Region | string;
	proteccion: Proteccion | string;
	periodoPrueba: boolean;
	decimosMensualizados: boolean;
	fondosMensualizados: boolean;
	diasVacacionesGozados: Cantidad;
	/** The figures a saved severance was computed with; older records have none. */
	tasas?: TasasLegales;
}

export interface Rubro {
	concepto: string;
	valor: number;
}

export interface TiempoServicio {
	anios: number;
	meses: number;
	dias: number;
	totalDias: number;
}

export interface ResultadoLiquidacion {
	rubros: Rubro[];
	total: number;
	tiempo: TiempoServicio;
	notas: string[];
	/** The year of the legal figures it was computed with. */
	vigencia: string;
}

/**
 * The referential settlement. Throws an Error with a message in Spanish when
 * the salary is not above 0 (or absurdly high), a date is not real or the exit
 * is not later than the entry.
 */
export function calcularLiquidacion(datos: DatosLiquidacion, tasas?: TasasLegales): ResultadoLiquidacion {
	return tasas === undefined
		? llamar<ResultadoLiquidacion>('calcularLiquidacion', datos)
		: llamar<ResultadoLiquidacion>('calcularLiquidacion', datos, tasas);
}

/** Whole days from one YYYY-MM-DD date to another, never negative. */
export function diasEntre(desde: string, hasta: string): number {
	return llamar<number>('diasEntre', desde, hasta);
}

export function medirTiempoServicio(ingreso: string, salida: string): TiempoServicio {
	return llamar<TiempoServicio>('medirTiempoServicio', ingreso, salida);
}

/** Start (YYYY-MM-DD) of the thirteenth-salary period that holds the exit date. */
export function inicioDecimoTercero(salida: string): string {
	return llamar<string>('inicioDecimoTercero', salida);
}

/** Start (YYYY-MM-DD) of the fourteenth-salary period that holds the exit date. */
export function inicioDecimoCuarto(salida: string, region: Region | string): string {
	return llamar<string>('inicioDecimoCuarto', salida, region);
}

/** "Despido intempestivo", …; the code itself when it has no label. */
export function etiquetaMotivo(codigo: string): string {
	return llamar<string>('etiquetaMotivo', codigo);
}

/** "despido intempestivo", …, for use inside a sentence. */
export function motivoEnTexto(codigo: string): string {
	return llamar<string>('motivoEnTexto', codigo);
}

/** One choice of a select: the code the record holds and the label the form shows. */
export interface Opcion {
	valor: string;
	etiqueta: string;
}

export interface OpcionesLiquidacion {
	motivos: readonly Opcion[];
	regiones: readonly Opcion[];
	protecciones: readonly Opcion[];
}

let opciones: OpcionesLiquidacion | null = null;

/** The severance form's choices, in order, with their labels (read once). */
export function opcionesLiquidacion(): OpcionesLiquidacion {
	opciones ??= Object.freeze(llamar<OpcionesLiquidacion>('opcionesLiquidacion'));
	return opciones;
}

/**
 * The severance PDF. Without a result (null) it is computed from the data, as the
 * history page does with a stored record. `imprimir` sets print-on-open in the file.
 */
export function pdfLiquidacion(
	resultado: ResultadoLiquidacion | null,
	datos: DatosLiquidacion,
	imprimir = false
): Uint8Array {
	return llamarPdf('pdfLiquidacion', [resultado, datos], imprimir);
}

/**
 * The settlement record (acta de finiquito): the severance inputs without a
 * protection, the parties, place and date, and two signature PNGs ("" when unsigned).
 * `tasas` holds the rates the amounts were computed with when it was saved, so a
 * reprint shows the same figures; older records have none.
 */
export interface DatosFiniquito {
	empleador: string;
	rucEmpleador: string;
	trabajador: string;
	cedula: string;
	cargo: string;
	ciudad: string;
	fecha: string;
	sueldo: Cantidad;
	fechaIngreso: string;
	fechaSalida: string;
	motivo: MotivoSalida | string;
	region: Region | string;
	periodoPrueba: boolean;
	decimosMensualizados: boolean;
	fondosMensualizados: boolean;
	diasVacacionesGozados: Cantidad;
	firmaEmpleador: string;
	firmaTrabajador: string;
	tasas?: TasasLegales;
}

/** The severance inputs of a settlement record: its own fields and never a protection. */
export function liquidacionDeFiniquito(f: DatosFiniquito): DatosLiquidacion {
	return {
		sueldo: f.sueldo,
		fechaIngreso: f.fechaIngreso,
		fechaSalida: f.fechaSalida,
		motivo: f.motivo,
		region: f.region,
		proteccion: 'ninguna',
		periodoPrueba: f.periodoPrueba,
		decimosMensualizados: f.decimosMensualizados,
		fondosMensualizados: f.fondosMensualizados,
		diasVacacionesGozados: f.diasVacacionesGozados
	};
}

/** The record's declaration paragraph. */
export function textoActa(datos: DatosFiniquito): string {
	return llamar<string>('textoActa', datos);
}

/** The settlement record's PDF, its amounts computed from the record with these rates. */
export function pdfActaFiniquito(datos: DatosFiniquito, tasas: TasasLegales, imprimir = false): Uint8Array {
	return llamarPdf('pdfActaFiniquito', [datos, tasas], imprimir);
}

/** The monthly pay statement's form and saved record (`tasas` as in `DatosFiniquito`). */
export interface DatosNomina {
	empresa: string;
	empleado: string;
	cargo: string;
	periodo: string;
	sueldo: Cantidad;
	horasExtra: Cantidad;
	otrosIngresos: Cantidad;
	anticipos: Cantidad;
	otrosDescuentos: Cantidad;
	fondosReserva: boolean;
	tasas?: TasasLegales;
}

export interface ResultadoNomina {
	ingresos: Rubro[];
	totalIngresos: number;
	deducciones: Rubro[];
	totalDeducciones: number;
	/** May be negative. */
	neto: number;
	/** The employer's monthly cost, for information; not part of `neto`. */
	provisiones: Rubro[];
}

/** "Diciembre 2026" → "2026-12-01": the day that dates a statement's figures; "" when the period names no month. */
export function fechaDelPeriodo(periodo: string): string {
	return llamar<string>('fechaDelPeriodo', periodo);
}

/** Gross, deductions, net and the employer's provisions; never fails (amounts read leniently). */

export function calcularNomina(datos: DatosNomina, tasas?: TasasLegales): ResultadoNomina {
	return tasas === undefined
		? llamar<ResultadoNomina>('calcularNomina', datos)
		: llamar<ResultadoNomina>('calcularNomina', datos, tasas);
}

export function pdfNomina(datos: DatosNomina, resultado: ResultadoNomina, imprimir = false): Uint8Array {
	return llamarPdf('pdfNomina', [datos, resultado], imprimir);
}

export interface DatosHorasExtra {
	sueldo: Cantidad;
	suplementariasDiurnas: Cantidad;
	suplementariasNocturnas: Cantidad;
	extraordinarias: Cantidad;
}

export interface LineaHoraExtra {
	concepto: string;
	horas: number;
	/** Percent. */
	recargo: number;
	valor: number;
}

export interface ResultadoHorasExtra {
	/** The hourly value rounded to cents, for display (the lines use it unrounded). */
	valorHora: number;
	lineas: LineaHoraExtra[];
	total: number;
}

/** A month's overtime under Art. 55; never fails (hours read leniently, 0 or less left out). */
export function calcularHorasExtra(datos: DatosHorasExtra): ResultadoHorasExtra {
	return llamar<ResultadoHorasExtra>('calcularHorasExtra', datos);
}

export function pdfHorasExtra(resultado: ResultadoHorasExtra, sueldo: Cantidad, imprimir = false): Uint8Array {
	return llamarPdf('pdfHorasExtra', [resultado, sueldo], imprimir);
}
