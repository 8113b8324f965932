// The utilities' saved records.

export type { Movimiento } from '$lib/engine';

export interface HojaDeVida {
	plantilla: string;
	nombre: string;
	profesion: string;
	telefono: string;
	email: string;
	ciudad: string;
	web: string;
	perfil: string;
	experiencia: { cargo: string; empresa: string; periodo: string; descripcion: string }[];
	educacion: { titulo: string; institucion: string; periodo: string }[];
	habilidades: { categoria: string; items: string }[];
	idiomas: string[];
	proyectos: { nombre: string; enlace: string; descripcion: string }[];
	certificaciones: { nombre: string; entidad: string; anio: string }[];
	publicaciones: string[];
	/** Absent on the form; set when saved. */
	id?: string;
}
