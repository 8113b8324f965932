import { describe, expect, it } from 'vitest';
import { buscarHerramientas } from './buscar';
import { gruposHerramientas, herramientaDeRuta, herramientas } from './herramientas';

const etiquetas = (texto: string) => buscarHerramientas(texto).map((h) => h.label);

describe('buscarHerramientas', () => {
	it.each([
		['CALC', ['Calculadoras']],
		['calculadora ', ['Calculadoras']],
		['nomina', ['Nómina']],
		['nómina', ['Nómina']],
		['NÓMINA', ['Nómina']],
		['liquidacion', ['Liquidación', 'Acta de finiquito']],
		['pagare', ['Pagaré']],
		['cedula', ['Validador cédula y RUC']],
		['rol de', ['Nómina']],
		['iva', ['Proforma', 'Calculadoras']],
		['  Hoja De Vida', ['Hoja de vida']],
		['agenda', ['Clientes, productos y trabajadores']],
		['historial', []]
	])('"%s"', (texto, esperado) => {
		expect(etiquetas(texto)).toEqual(esperado);
	});

	it.each(['', '   '])('texto vacío "%s" muestra las 20 en orden', (texto) => {
		const r = buscarHerramientas(texto);
		expect(r).toHaveLength(20);
		expect(r.map((h) => h.to)).toEqual(herramientas.map((h) => h.to));
	});
});

describe('catálogo', () => {
	it('cinco grupos, 20 herramientas, rutas únicas y palabras clave sin acentos ni mayúsculas', () => {
		expect(gruposHerramientas.map((g) => g.titulo)).toEqual([
			'Documentos',
			'Laboral',
			'Cálculos y fechas',
			'Negocio',
			'Empleo'
		]);
		expect(new Set(herramientas.map((h) => h.to)).size).toBe(20);
		for (const h of herramientas) expect(h.keywords).toMatch(/^[a-z ]+$/);
	});

	it.each([
		['/caja/', '/caja'],
		['/caja', '/caja'],
		['/', undefined],
		['/historial/', undefined]
	])('herramientaDeRuta(%s)', (ruta, to) => {
		expect(herramientaDeRuta(ruta)?.to).toBe(to);
	});
});
