import { expect, test } from 'vitest';
import { decidirActualizacion, esEdicion } from './actualizacion';

test('qué cuenta como empezar a llenar la página', () => {
	const casos: [string, string, string | null, boolean][] = [
		['input', 'INPUT', null, true],
		['input', 'TEXTAREA', 'dialog', true],
		['change', 'SELECT', null, true],
		['pointerdown', 'CANVAS', null, true],
		['pointerdown', 'BUTTON', 'switch', true],
		['pointerdown', 'SPAN', 'checkbox', true],
		['pointerdown', 'BUTTON', null, false],
		['pointerdown', 'A', 'menuitem', false],
		['keydown', 'INPUT', null, false]
	];
	for (const [tipo, etiqueta, rol, esperado] of casos)
		expect(esEdicion(tipo, etiqueta, rol), `${tipo} ${etiqueta} ${rol}`).toBe(esperado);
});

test('un cambio de trabajador: instalado, recarga una vez o aviso una vez', () => {
	const e = { teniaControl: true, editado: false, recargando: false, avisado: false };
	const casos: [Partial<typeof e>, string][] = [
		[{ teniaControl: false }, 'instalado'],
		[{ teniaControl: false, editado: true }, 'instalado'],
		[{}, 'recargar'],
		[{ recargando: true }, 'nada'],
		[{ editado: true }, 'avisar'],
		[{ editado: true, avisado: true }, 'nada']
	];
	for (const [cambio, esperado] of casos)
		expect(decidirActualizacion({ ...e, ...cambio }), JSON.stringify(cambio)).toBe(esperado);
});
