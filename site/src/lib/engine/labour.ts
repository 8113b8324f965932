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
