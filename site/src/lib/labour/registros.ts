// The labour tools' saved records: each is the tool's form as the engine reads it, plus its id.
import type { Cantidad, DatosLiquidacion } from '$lib/engine/labour';

/** The severance form, plus its document id. */
export type LiquidacionGuardada = DatosLiquidacion & { id: string };

export interface DatosNominaGuardados {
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
}
export type NominaGuardada = DatosNominaGuardados & { id: string };

export interface DatosHorasExtraGuardados {
	sueldo: Cantidad;
	suplementariasDiurnas: Cantidad;
	suplementariasNocturnas: Cantidad;
	extraordinarias: Cantidad;
}
export type HorasExtraGuardadas = DatosHorasExtraGuardados & { id: string };

export interface DatosFiniquitoGuardados {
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
	motivo: string;
	region: string;
	periodoPrueba: boolean;
	decimosMensualizados: boolean;
	fondosMensualizados: boolean;
	diasVacacionesGozados: Cantidad;
	firmaEmpleador: string;
	firmaTrabajador: string;
}
export type FiniquitoGuardado = DatosFiniquitoGuardados & { id: string };
