import { beforeAll, expect, test } from 'vitest';
import { cargarMotor } from '$lib/engine';
import { contenidoHojaDeVida, latexHojaDeVida } from '$lib/engine/cv';
import { sinFila } from '$lib/documents/lista';
import {
	CONSERVAR_HOJA_DE_VIDA,
	entradaNueva,
	estadoHojaDeVida,
	FALTANTE_HOJA_DE_VIDA,
	formularioInicial,
	hojaDeVida
} from './cv';

beforeAll(async () => {
	await cargarMotor();
});

test('el formulario empieza vacío, en "clasica", con una entrada en blanco en cada lista', () => {
	const f = formularioInicial();
	expect(f.plantilla).toBe('clasica');
	for (const l of ['experiencia', 'educacion', 'proyectos', 'habilidades', 'certificaciones'] as const)
		expect(f[l]).toEqual([entradaNueva(l)]);
	expect([f.nombre, f.perfil, f.publicaciones, f.idiomas]).toEqual(['', '', '', '']);
	expect(formularioInicial().experiencia).not.toBe(f.experiencia);
	expect(CONSERVAR_HOJA_DE_VIDA).toEqual(['plantilla']);
});

// [name as typed, ready]
test.each([
	['', false],
	['   ', false],
	['Ana', true],
	['  Ana  ', true]
])('nombre %j: listo %s', (nombre, listo) => {
	const e = estadoHojaDeVida({ ...formularioInicial(), nombre });
	expect(e.listo).toBe(listo);
	expect(e.faltante).toBe(listo ? undefined : FALTANTE_HOJA_DE_VIDA);
});

test('el registro: campos en su orden, idiomas y publicaciones separados, entradas en blanco copiadas', () => {
	const f = {
		...formularioInicial(),
		plantilla: 'moderna',
		nombre: 'Ana Ruiz',
		idiomas: 'Español nativo, , Inglés B1 ,',
		publicaciones: '  Ruiz, A. Redes. 2024. \n\n   \nOtra línea',
		experiencia: [entradaNueva('experiencia'), { cargo: 'Cajera', empresa: 'Tía', periodo: '2020', descripcion: '' }]
	};
	const cv = hojaDeVida(f);
	expect(Object.keys(cv)).toEqual([
		'plantilla',
		'nombre',
		'profesion',
		'telefono',
		'email',
		'ciudad',
		'web',
		'perfil',
		'experiencia',
		'educacion',
		'habilidades',
		'idiomas',
		'proyectos',
		'certificaciones',
		'publicaciones'
	]);
	expect(cv.idiomas).toEqual(['Español nativo', 'Inglés B1']);
	expect(cv.publicaciones).toEqual(['Ruiz, A. Redes. 2024.', 'Otra línea']);
	expect(cv.experiencia).toEqual(f.experiencia);
	expect(cv.experiencia[1]).not.toBe(f.experiencia[1]);
	expect(estadoHojaDeVida(f).cv).toEqual(cv);
});

test('quitar la única experiencia deja una en blanco y la sección sigue con su raya', () => {
	const f = formularioInicial();
	f.experiencia = sinFila([{ cargo: 'Cajera', empresa: '', periodo: '', descripcion: '' }], 0, () =>
		entradaNueva('experiencia')
	);
	const c = contenidoHojaDeVida(hojaDeVida({ ...f, nombre: 'Ana' }));
	expect(c.experiencia).toEqual([entradaNueva('experiencia')]);
	expect(c.educacion).toHaveLength(1);
	expect([c.perfil, c.proyectos, c.habilidades, c.certificaciones, c.publicaciones, c.idiomas]).toEqual([
		'',
		[],
		[],
		[],
		[],
		[]
	]);
});

test('el .tex del registro escapa el nombre y no depende de la plantilla', () => {
	const f = { ...formularioInicial(), nombre: 'Ana & Luis_2' };
	const tex = latexHojaDeVida(hojaDeVida(f));
	expect(tex).toContain('Ana \\& Luis\\_2');
	expect(latexHojaDeVida(hojaDeVida({ ...f, plantilla: 'tecnica' }))).toBe(tex);
});
