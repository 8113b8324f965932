// Résumé: record, shown content, PDF layouts and LaTeX source.
import { llamar, llamarPdf } from './motor';
import type {
	CertificacionCv,
	ContenidoHojaDeVida,
	GrupoHabilidadesCv,
	HojaDeVida,
	PlantillaCv
} from './registros.generados';

export type {
	CertificacionCv,
	ContenidoHojaDeVida,
	EducacionCv,
	ExperienciaCv,
	GrupoHabilidadesCv,
	HabilidadesCv,
	HojaDeVida,
	PlantillaCv,
	ProyectoCv,
	ProyectoMostrado
} from './registros.generados';

let plantillas: readonly PlantillaCv[] | null = null;

/** The four layouts in button order, with their labels ("Clásica", …); read once. */
export function plantillasCv(): readonly PlantillaCv[] {
	plantillas ??= Object.freeze(llamar<PlantillaCv[]>('plantillasCv'));
	return plantillas;
}

/** The pieces between commas, trimmed, empty ones dropped ("a, , b ," → ["a", "b"]). */
export function separarComas(texto: string): string[] {
	return llamar<string[]>('separarComas', texto);
}

/** The lines of a text, trimmed, empty ones dropped (the publications field). */
export function separarLineas(texto: string): string[] {
	return llamar<string[]>('separarLineas', texto);
}

/**
 * The address a project link opens ("github.com/ana" → "https://github.com/ana"),
 * or "" when it must be shown as text: only http, https and mailto are links.
 */
export function direccionEnlace(enlace: string): string {
	return llamar<string>('direccionEnlace', enlace);
}

/** The shown content of a résumé: the sections and entries its views print. */
export function contenidoHojaDeVida(cv: HojaDeVida): ContenidoHojaDeVida {
	return llamar<ContenidoHojaDeVida>('contenidoHojaDeVida', cv);
}

/** A skill group as one line: "Backend: Go, SQL", or "Go, SQL" without a category. */
export function lineaHabilidades(grupo: GrupoHabilidadesCv): string {
	return llamar<string>('lineaHabilidades', grupo);
}

/** A certification as one line: "nombre", then ", entidad" and " (anio)" when present. */
export function lineaCertificacion(certificacion: CertificacionCv): string {
	return llamar<string>('lineaCertificacion', certificacion);
}

/**
 * The résumé's PDF bytes in its layout (`plantilla`; "clasica" when unknown). A
 * stored résumé with its `id` is accepted as it is. Long texts wrap; in "moderna"
 * the side band carries on to the next page. `imprimir` asks the viewer to print.
 */
export function pdfHojaDeVida(cv: HojaDeVida, imprimir = false): Uint8Array {
	return llamarPdf('pdfHojaDeVida', [cv], imprimir);
}

/**
 * A text with LaTeX's special characters written as text ("50%" → "50\%", a
 * backslash → "\textbackslash{}"); characters LaTeX's T1 fonts cannot typeset
 * (emoji, CJK) are left out.
 */
export function escaparLatex(texto: string): string {
	return llamar<string>('escaparLatex', texto);
}

/** The whole "hoja-de-vida.tex" text (LF line ends), one layout whatever `plantilla` says. */
export function latexHojaDeVida(cv: HojaDeVida): string {
	return llamar<string>('latexHojaDeVida', cv);
}
