// The labour tools' saved records: each is the tool's form as the engine reads it, plus its id.
import type { DatosFiniquito, DatosHorasExtra, DatosLiquidacion, DatosNomina } from '$lib/engine/labour';

/** The severance form, plus its document id and the figures it was computed with. */
export type LiquidacionGuardada = DatosLiquidacion & { id: string };
/** The pay statement, with the rates it was computed with when saved after they were kept. */
export type NominaGuardada = DatosNomina & { id: string };
export type HorasExtraGuardadas = DatosHorasExtra & { id: string };
/** The settlement record, signatures and (when saved after they were kept) its rates included. */
export type FiniquitoGuardado = DatosFiniquito & { id: string };
