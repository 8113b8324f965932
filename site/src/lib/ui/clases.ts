// Class lists of the kit. `cn` merges them so that a caller's class replaces the
// kit's default of the same kind (a "p-3" replaces "p-5") instead of both applying.
import { clsx, type ClassValue } from 'clsx';
import { twMerge } from 'tailwind-merge';

export function cn(...clases: ClassValue[]): string {
	return twMerge(clsx(clases));
}

// Shared look of text-like controls.
export const claseControl =
	'w-full rounded-lg border border-borde-fuerte bg-superficie px-3 text-sm text-texto placeholder:text-texto-tenue ' +
	'transition-colors hover:border-texto-tenue focus-visible:border-acento focus-visible:ring-2 focus-visible:ring-acento/25 focus-visible:outline-none ' +
	'disabled:cursor-not-allowed disabled:opacity-60 aria-invalid:border-error';
