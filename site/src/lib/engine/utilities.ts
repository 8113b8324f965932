// Cash book, quick calculators, price and margin, ID and tax-number validator.
import type { Numerico } from './core';

/** One cash-book entry, stored as typed. */
export interface Movimiento {
	tipo: 'ingreso' | 'gasto' | string;
	fecha: string;
	concepto: string;
	monto: Numerico;
	id: string;
}
