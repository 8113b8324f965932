// Form state of the résumé: its lists, the ready rule and the record the views
// (preview, PDF, LaTeX) and the store receive.
import {
	pdfHojaDeVida,
	separarComas,
	separarLineas,
	type CertificacionCv,
	type EducacionCv,
	type ExperienciaCv,
	type HabilidadesCv,
	type HojaDeVida,
	type ProyectoCv
} from '$lib/engine/cv';
import type { EstadoPagina } from '$lib/shell/pagina.svelte';
import type { PasoGuia } from '$lib/shell/tour';
import { conComa, describir, generador, o, texto } from '$lib/shell/descriptor';
import { CLAVE_CV } from '$lib/store/almacen';

export const FALTANTE_HOJA_DE_VIDA = 'Pon al menos tu nombre para descargar.';
export const ARCHIVO_LATEX = 'hoja-de-vida.tex';

/**
 * The form: the record's fields, except that publications and languages are
 * the two text fields as typed (one per line, separated by commas).
 */
export interface FormularioHojaDeVida extends Omit<HojaDeVida, 'publicaciones' | 'idiomas'> {
	publicaciones: string;
	idiomas: string;
}

export type ListaHojaDeVida = 'experiencia' | 'educacion' | 'proyectos' | 'habilidades' | 'certificaciones';

type Entrada<L extends ListaHojaDeVida> = FormularioHojaDeVida[L][number];

const nuevas: { [L in ListaHojaDeVida]: () => Entrada<L> } = {
	experiencia: (): ExperienciaCv => ({ cargo: '', empresa: '', periodo: '', descripcion: '' }),
	educacion: (): EducacionCv => ({ titulo: '', institucion: '', periodo: '' }),
	proyectos: (): ProyectoCv => ({ nombre: '', enlace: '', descripcion: '' }),
	habilidades: (): HabilidadesCv => ({ categoria: '', items: '' }),
	certificaciones: (): CertificacionCv => ({ nombre: '', entidad: '', anio: '' })
};

/** A blank entry of one of the form's lists. */
export function entradaNueva<L extends ListaHojaDeVida>(lista: L): Entrada<L> {
	return nuevas[lista]();
}

/** "Limpiar" keeps the chosen layout. */
export const CONSERVAR_HOJA_DE_VIDA = ['plantilla'] as const satisfies readonly (keyof FormularioHojaDeVida)[];

/** Empty fields, layout "clasica" and one blank entry in each list. */
export function formularioInicial(): FormularioHojaDeVida {
	return {
		plantilla: 'clasica',
		nombre: '',
		profesion: '',
		telefono: '',
		email: '',
		ciudad: '',
		web: '',
		perfil: '',
		experiencia: [entradaNueva('experiencia')],
		educacion: [entradaNueva('educacion')],
		habilidades: [entradaNueva('habilidades')],
		idiomas: '',
		proyectos: [entradaNueva('proyectos')],
		certificaciones: [entradaNueva('certificaciones')],
		publicaciones: ''
	};
}

/** The record, in its field order: list entries copied as they are, blanks included. */
export function hojaDeVida(f: FormularioHojaDeVida): HojaDeVida {
	return {
		plantilla: f.plantilla,
		nombre: f.nombre,
		profesion: f.profesion,
		telefono: f.telefono,
		email: f.email,
		ciudad: f.ciudad,
		web: f.web,
		perfil: f.perfil,
		experiencia: f.experiencia.map((e) => ({ ...e })),
		educacion: f.educacion.map((e) => ({ ...e })),
		habilidades: f.habilidades.map((h) => ({ ...h })),
		idiomas: separarComas(f.idiomas),
		proyectos: f.proyectos.map((p) => ({ ...p })),
		certificaciones: f.certificaciones.map((c) => ({ ...c })),
		publicaciones: separarLineas(f.publicaciones)
	};
}

export interface EstadoHojaDeVida extends EstadoPagina {
	/** The record of the form as it stands. */
	cv: HojaDeVida;
}

/** Ready once there is a name; the record is built once per change for every view. */
export function estadoHojaDeVida(f: FormularioHojaDeVida): EstadoHojaDeVida {
	const cv = hojaDeVida(f);
	const listo = f.nombre.trim() !== '';
	return listo ? { listo, cv } : { listo, faltante: FALTANTE_HOJA_DE_VIDA, cv };
}

/** Downloads a text file (UTF-8, no byte-order mark) under `nombre`. */
export function descargarTexto(texto: string, nombre: string, tipo: string): void {
	const url = URL.createObjectURL(new Blob([texto], { type: tipo }));
	const a = document.createElement('a');
	a.href = url;
	a.download = nombre;
	a.rel = 'noopener';
	a.style.display = 'none';
	document.body.appendChild(a);
	a.click();
	a.remove();
	// The download reads the address after the click returns.
	setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

/** The page's tour. */
export const GUIA_CV: PasoGuia[] = [
	{
		titulo: 'Guía rápida',
		texto: 'Te muestro cómo armar tu hoja de vida. Puedes salir cuando quieras.'
	},
	{
		anchor: 'plantilla',
		side: 'bottom',
		align: 'start',
		titulo: 'Elige la plantilla',
		texto: 'Clásica, Moderna, Minimal o Técnica. La vista previa cambia al instante.'
	},
	{
		anchor: 'datos',
		side: 'right',
		align: 'start',
		titulo: 'Tus datos',
		texto: 'Nombre, profesión y datos de contacto.'
	},
	{
		anchor: 'secciones',
		side: 'right',
		align: 'start',
		titulo: 'Tu trayectoria',
		texto: 'Experiencia, educación, proyectos, habilidades, certificaciones, publicaciones e idiomas.'
	},
	{
		anchor: 'acciones',
		side: 'top',
		align: 'start',
		titulo: 'Listo',
		texto: 'Descarga el PDF o el .tex para Overleaf, comparte o guarda.'
	},
	{
		anchor: 'preview',
		side: 'left',
		align: 'start',
		titulo: 'Vista previa',
		texto: 'Así queda mientras llenas. Es igual al PDF final.'
	}
];

export const cv = describir({
	ruta: '/cv',
	clave: CLAVE_CV,
	tituloGuardado: 'Hoja de vida guardada',
	inicial: formularioInicial,
	evaluar: estadoHojaDeVida,
	conservar: CONSERVAR_HOJA_DE_VIDA,
	// PDF, LaTeX and the store all take the record the form builds.
	registro: (f) => ({ ...hojaDeVida(f), id: f.id }),
	pdf: generador(CLAVE_CV, 'hojaDeVida', pdfHojaDeVida, (r) => [r]),
	tarjeta: {
		titulo: (r) => o(r.nombre, 'Sin nombre'),
		detalle: (r) => `${conComa(r.profesion)}plantilla ${texto(r.plantilla)}`
	},
	// Languages and publications are typed as one text each.
	abrir: (r) => ({
		idiomas: Array.isArray(r.idiomas) ? r.idiomas.join(', ') : '',
		publicaciones: Array.isArray(r.publicaciones) ? r.publicaciones.join('\n') : ''
	}),
	guia: GUIA_CV
});
