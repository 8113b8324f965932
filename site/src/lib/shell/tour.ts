// Guided tours over the page's data-guia anchors, drawn by driver.js. The
// library and its styles load on first use; the first tour-bearing page the
// user opens starts its tour by itself, once for the whole program.
import type { Alignment, Config, DriveStep, Driver, Side } from 'driver.js';
import { CLAVE_TOUR_VISTO, almacenPorDefecto } from '$lib/store/almacen';

export interface PasoGuia {
	/** data-guia name of the element to light up; none shows the bubble centred. */
	anchor?: string;
	side?: Side;
	align?: Alignment;
	titulo: string;
	texto: string;
}

export const RETARDO_INICIO_MS = 700;

export const AJUSTES_GUIA = {
	showProgress: true,
	progressText: '{{current}} de {{total}}',
	nextBtnText: 'Siguiente',
	prevBtnText: 'Anterior',
	doneBtnText: 'Entendido',
	overlayColor: 'rgb(12, 35, 64)',
	overlayOpacity: 0.72,
	popoverClass: 'guia-rp'
} satisfies Config;

export function pasosDriver(pasos: PasoGuia[]): DriveStep[] {
	return pasos.map((p) => ({
		...(p.anchor ? { element: `[data-guia="${p.anchor}"]` } : {}),
		popover: {
			title: p.titulo,
			description: p.texto,
			...(p.anchor && p.side ? { side: p.side } : {}),
			...(p.anchor && p.align ? { align: p.align } : {})
		}
	}));
}

let activo: Driver | null = null;

/** Starts the tour over `pasos`, replacing any tour already shown. */
export async function iniciarGuia(pasos: PasoGuia[]): Promise<void> {
	const [{ driver }] = await Promise.all([
		import('driver.js'),
		import('driver.js/dist/driver.css'),
		import('./guia.css')
	]);
	activo?.destroy();
	const d = driver({
		...AJUSTES_GUIA,
		steps: pasosDriver(pasos),
		onDestroyed: () => {
			if (activo === d) activo = null;
		}
	});
	activo = d;
	d.drive();
}

/** Closes the tour shown, if any (the page is going away). */
export function cerrarGuia(): void {
	activo?.destroy();
	activo = null;
}

/**
 * The automatic first start: when the mark is empty, writes it and starts the
 * tour 700 ms later. A store that refuses the read or the write means no tour.
 * Returns a function that cancels the pending start.
 */
export function inicioAutomatico(
	iniciar: () => void,
	s: Storage | null = almacenPorDefecto(),
	programar: (f: () => void, ms: number) => unknown = setTimeout,
	cancelar: (t: unknown) => void = (t) => clearTimeout(t as ReturnType<typeof setTimeout>)
): () => void {
	try {
		if (!s) return () => {};
		const visto = s.getItem(CLAVE_TOUR_VISTO);
		if (visto !== null && visto !== '') return () => {};
		s.setItem(CLAVE_TOUR_VISTO, '1');
	} catch {
		return () => {};
	}
	const t = programar(iniciar, RETARDO_INICIO_MS);
	return () => cancelar(t);
}
