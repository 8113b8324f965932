// Core exports: legal rates, arithmetic, formats, words.
import { llamar } from './motor';

export interface TasasLegales {
	_nota: string;
	vigencia: string;
	sbu: number;
	iva: number;
	iessPersonal: number;
	iessPatronal: number;
	fondosReserva: number;
}

let tasas: TasasLegales | null = null;

/** The legal figures of the year, read from the engine (once). */
export function tasasLegales(): TasasLegales {
	tasas ??= Object.freeze(llamar<TasasLegales>('tasasLegales'));
	return tasas;
}
