import { expect, test } from 'vitest';
import { cn } from './clases';

test.each([
	['un relleno del llamador reemplaza al del kit', ['rounded-xl p-5', 'p-3'], 'rounded-xl p-3'],
	['el color de texto no se come el tamaño', ['text-sm text-texto', 'text-texto-tono'], 'text-sm text-texto-tono'],
	['fondos con nombres del producto', ['bg-superficie border-borde', 'bg-muted/50'], 'border-borde bg-muted/50'],
	['sin clase del llamador queda el del kit', ['h-10 px-3', ''], 'h-10 px-3'],
	['condicionales', ['h-10', false && 'h-12', { 'font-medium': true }], 'h-10 font-medium']
])('%s', (_caso, entradas, esperado) => {
	expect(cn(...entradas)).toBe(esperado);
});
