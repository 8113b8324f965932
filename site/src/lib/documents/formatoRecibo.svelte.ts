// The paper receipts print on ("A4", "Rollo 80 mm", "Rollo 58 mm"): a preference
// of this computer, kept in its localStorage beside the others, not in the backup.
import { almacenPorDefecto, CLAVE_FORMATO_RECIBO } from '$lib/store/almacen';

const A4 = 'a4';

function leer(s: Storage | null): string {
	try {
		return s?.getItem(CLAVE_FORMATO_RECIBO) || A4;
	} catch {
		return A4;
	}
}

let valor = $state(leer(almacenPorDefecto()));

export const formatoRecibo = {
	/** One of the engine's formatosRecibo() values (the engine prints any other as A4). */
	get valor(): string {
		return valor;
	},
	set valor(v: string) {
		valor = v;
		try {
			almacenPorDefecto()?.setItem(CLAVE_FORMATO_RECIBO, v);
		} catch {
			// A refused write only loses the choice for the next start.
		}
	}
};
