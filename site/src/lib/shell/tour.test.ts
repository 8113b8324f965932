import { expect, test, vi } from 'vitest';
import { inicioAutomatico, pasosDriver } from './tour';
import { AlmacenFalso } from '$lib/store/almacen-falso';

const MARCA = 'rendopak:tour-visto';

test('los pasos van a los elementos data-guia; el primero, sin ancla, queda centrado', () => {
	const pasos = pasosDriver([
		{ titulo: 'Guía rápida', texto: 'Hola' },
		{ anchor: 'sueldo', side: 'right', align: 'start', titulo: 'Sueldo', texto: 'Tu sueldo' },
		{ anchor: 'resultado', titulo: 'Resultado', texto: 'Aquí' }
	]);
	expect(pasos[0]).toEqual({ popover: { title: 'Guía rápida', description: 'Hola' } });
	expect(pasos[1]).toEqual({
		element: '[data-guia="sueldo"]',
		popover: { title: 'Sueldo', description: 'Tu sueldo', side: 'right', align: 'start' }
	});
	expect(pasos[2].element).toBe('[data-guia="resultado"]');
	expect(pasos[2].popover).not.toHaveProperty('side');
});

function preparar(s: Storage | null) {
	const iniciar = vi.fn();
	const programados: [() => void, number][] = [];
	const cancelar = inicioAutomatico(iniciar, s, (f, ms) => programados.push([f, ms]));
	return { iniciar, programados, cancelar };
}

test('la primera vez escribe la marca y programa la guía a los 700 ms; después ya no', () => {
	const s = new AlmacenFalso();
	const a = preparar(s);
	expect(s.getItem(MARCA)).toBe('1');
	expect(a.programados.map(([, ms]) => ms)).toEqual([700]);
	expect(a.iniciar).not.toHaveBeenCalled();
	a.programados[0][0]();
	expect(a.iniciar).toHaveBeenCalledOnce();

	const b = preparar(s);
	expect(b.programados).toEqual([]);
});

test.each([
	{ caso: 'lectura rechazada', romper: (s: AlmacenFalso) => (s.getItem = () => { throw new Error('no'); }) },
	{ caso: 'escritura rechazada', romper: (s: AlmacenFalso) => (s.limite = 0) },
	{ caso: 'sin almacenamiento', romper: null }
])('$caso: sin guía y sin error', ({ romper }) => {
	const s = romper ? new AlmacenFalso() : null;
	if (s && romper) romper(s);
	const r = preparar(s);
	expect(r.programados).toEqual([]);
	expect(() => r.cancelar()).not.toThrow();
});
