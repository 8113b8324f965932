// The look the document previews share: a white sheet in both colour modes, the
// navy band and the navy table header of the PDFs, the zebra shade of their rows.

export const claseHoja =
	'overflow-hidden rounded-xl bg-white text-stone-800 shadow-[0_8px_24px_-12px_rgb(var(--rp-sombra)/0.35)] ring-1 ring-black/5';

export const claseBanda = 'flex items-start justify-between gap-4 bg-navy-500 px-5 py-5 text-white sm:px-6';

export const claseCabeceraTabla = 'bg-navy-500 text-left text-xs font-semibold text-white';

/** The shade of every second row (the 2nd, 4th…), as the PDF draws it: (245, 244, 241). */
export const cebra = (i: number): string => (i % 2 === 1 ? 'bg-[rgb(245,244,241)]' : '');
