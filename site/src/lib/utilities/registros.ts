// The utilities' saved records: the page's form at the moment of saving, plus its id.
import type { HojaDeVida as DatosHojaDeVida } from '$lib/engine/cv';

export type { Movimiento } from '$lib/engine';

/** The résumé as stored; `id` is absent on the form and set when saved. */
export type HojaDeVida = DatosHojaDeVida & { id?: string };
