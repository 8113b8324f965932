// Shared look of text-like controls.
export const claseControl =
	'w-full rounded-lg border border-borde-fuerte bg-superficie px-3 text-sm text-texto placeholder:text-texto-tenue ' +
	'transition-colors hover:border-texto-tenue focus-visible:border-acento focus-visible:ring-2 focus-visible:ring-acento/25 focus-visible:outline-none ' +
	'disabled:cursor-not-allowed disabled:opacity-60 aria-invalid:border-error';
