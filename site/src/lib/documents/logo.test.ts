import { expect, test } from 'vitest';
import { medidaLogo, tipoImagen } from './logo';

const bytes = (...b: number[]) => new Uint8Array(b);

test.each([
	['PNG', bytes(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0), 'png'],
	['JPEG', bytes(0xff, 0xd8, 0xff, 0xe0, 0), 'jpeg'],
	['GIF', bytes(0x47, 0x49, 0x46, 0x38, 0x39, 0x61), null],
	['BMP', bytes(0x42, 0x4d, 0, 0), null],
	['WebP', bytes(0x52, 0x49, 0x46, 0x46, 0, 0, 0, 0, 0x57, 0x45, 0x42, 0x50), null],
	['PNG cortado', bytes(0x89, 0x50, 0x4e, 0x47), null],
	['vacío', bytes(), null]
])('%s', (_, b, tipo) => {
	expect(tipoImagen(b)).toBe(tipo);
});

// [ancho, alto, ampliar, esperado]
test.each([
	[300, 60, false, [300, 60]],
	[600, 600, false, [600, 600]],
	[1200, 300, false, [600, 150]],
	[300, 1200, false, [150, 600]],
	[4000, 3, false, [600, 1]],
	[100, 40, true, [600, 240]],
	[1200, 300, true, [600, 150]]
] as const)('%i × %i (ampliar: %s)', (ancho, alto, ampliar, [a, h]) => {
	expect(medidaLogo(ancho, alto, 600, ampliar)).toEqual({ ancho: a, alto: h });
});
