// Labour calculators.
import { llamar, llamarPdf } from './motor';
import type { Entrada, Numerico, TasasLegales } from './core';
import type * as Motor from './registros.generados';
import type {
	OpcionesLiquidacion,
	ResultadoHorasExtra,
	ResultadoLiquidacion,
	ResultadoNomina,
	TiempoServicio
} from './registros.generados';

export type {
	LineaHoraExtra,
	Opcion,
	OpcionesLiquidacion,
	ResultadoHorasExtra,
	ResultadoLiquidacion,
	ResultadoNomina,
	Rubro,
	TiempoServicio
} from './registros.generados';

/** A number, or the raw text of a number input that does not read as one. */
export type Cantidad = Numerico;

export type MotivoSalida = 'despido_intempestivo' | 'desahucio' | 'renuncia' | 'mutuo_acuerdo';
export type Region = 'sierra_oriente' | 'costa_galapagos';
export type Proteccion = 'ninguna' | 'embarazo_lactancia' | 'dirigente_sindical' | 'discapacidad';

/** The severance form and saved record; `tasas`, the figures it was computed with, is absent in older records. */
export type DatosLiquidacion = Entrada<Motor.DatosLiquidacion>;
/**
 * The settlement record (acta de finiquito): the severance inputs without a
 * protection, the parties, place and date, and two signature PNGs ("" when unsigned).
 */
export type DatosFiniquito = Entrada<Motor.DatosFiniquito>;
/** The monthly pay statement's form and saved record (`tasas` as in `DatosLiquidacion`). */
export type DatosNomina = Entrada<Motor.DatosNomina>;
export type DatosHorasExtra = Entrada<Motor.DatosHorasExtra>;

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

/** The severance inputs of a settlement record: its own fields and never a protection. */
export function liquidacionDeFiniquito(f: DatosFiniquito): DatosLiquidacion {
	return llamar<DatosLiquidacion>('liquidacionDeFiniquito', f);
}

/** The record's declaration paragraph. */
export function textoActa(datos: DatosFiniquito): string {
	return llamar<string>('textoActa', datos);
}

/** The settlement record's PDF, its amounts computed from the record with these rates. */
export function pdfActaFiniquito(datos: DatosFiniquito, tasas: TasasLegales, imprimir = false): Uint8Array {
	return llamarPdf('pdfActaFiniquito', [datos, tasas], imprimir);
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

/** A month's overtime under Art. 55; never fails (hours read leniently, 0 or less left out). */
export function calcularHorasExtra(datos: DatosHorasExtra): ResultadoHorasExtra {
	return llamar<ResultadoHorasExtra>('calcularHorasExtra', datos);
}

export function pdfHorasExtra(resultado: ResultadoHorasExtra, sueldo: Cantidad, imprimir = false): Uint8Array {
	return llamarPdf('pdfHorasExtra', [resultado, sueldo], imprimir);
}
