// The résumé wrappers against the real WebAssembly module.
import { beforeAll, expect, it } from 'vitest';
import { cargarMotor } from './motor';
import {
	contenidoHojaDeVida,
	direccionEnlace,
	escaparLatex,
	latexHojaDeVida,
	pdfHojaDeVida,
	plantillasCv,
	separarComas,
	type HojaDeVida
} from './cv';

beforeAll(async () => {
	await cargarMotor();
});

function hoja(plantilla: string): HojaDeVida {
	return {
		plantilla,
		nombre: 'Ana Pérez 😀',
		profesion: '',
		telefono: '0991234567',
		email: '',
		ciudad: 'Cuenca',
		web: '',
		perfil: '',
		experiencia: [{ cargo: '', empresa: '', periodo: '', descripcion: '' }],
		educacion: [{ titulo: '', institucion: '', periodo: '' }],
		habilidades: [{ categoria: 'Backend', items: 'Go , SQL' }],
		idiomas: separarComas('Español nativo, , Inglés B1 ,'),
		proyectos: [
			{ nombre: 'Web', enlace: 'ana.dev', descripcion: '' },
			{ nombre: '', enlace: 'https://solo.ec', descripcion: '' }
		],
		certificaciones: [{ nombre: '', entidad: 'CCE', anio: '' }],
		publicaciones: []
	};
}

it('da las plantillas, el contenido mostrado y la regla de enlaces', () => {
	expect(plantillasCv().map((p) => p.etiqueta)).toEqual(['Clásica', 'Moderna', 'Minimal', 'Técnica']);
	const c = contenidoHojaDeVida(hoja('clasica'));
	expect(c.contactos).toEqual(['0991234567', 'Cuenca']);
	expect(c.idiomas).toEqual(['Español nativo', 'Inglés B1']);
	expect(c.habilidades).toEqual([{ categoria: 'Backend', habilidades: ['Go', 'SQL'] }]);
	expect(c.proyectos).toEqual([{ nombre: 'Web', descripcion: '', enlace: 'ana.dev', direccion: 'https://ana.dev' }]);
	expect(c.certificaciones).toEqual([]);
	expect(['javascript:alert(1)', 'mailto:ana@x.ec', 'www.x.ec'].map(direccionEnlace)).toEqual([
		'',
		'mailto:ana@x.ec',
		'https://www.x.ec'
	]);
});

it('escribe el LaTeX sin lo que T1 no compone y el PDF de cada plantilla', () => {
	expect(escaparLatex('Ana & Luis_2 50% \\ 😀')).toBe('Ana \\& Luis\\_2 50\\% \\textbackslash{} ');
	const tex = latexHojaDeVida(hoja('moderna'));
	expect(tex).toContain('{\\LARGE\\bfseries\\color{heading} Ana Pérez }\\\\[4pt]\n');
	expect(tex.endsWith('\\end{document}\n')).toBe(true);
	expect(tex).not.toContain('\r');
	for (const p of plantillasCv()) {
		const pdf = pdfHojaDeVida(hoja(p.id));
		expect(new TextDecoder().decode(pdf.slice(0, 5))).toBe('%PDF-');
	}
});
