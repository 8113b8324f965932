// Obligations calendar, QR codes and chat message templates.
import { llamar, llamarPdf } from './motor';

/** Icon names of the line set (kebab case), as the engine gives them. */
export type NombreIcono = string;

export interface Obligacion {
	titulo: string;
	cuando: string;
	icono: NombreIcono;
}

/** One holiday: from the web service (mapped to its Spanish name) or by the law, with its rest day. */
export interface ItemFeriado {
	/** YYYY-MM-DD, the holiday's own date. */
	date: string;
	nombre: string;
	/** YYYY-MM-DD of the rest day when the law moves it; "" or missing = the same day. */
	descanso?: string;
	/** "descanso el lunes 25"; "" or missing when not moved. */
	nota?: string;
}

export interface DiaDelAnio {
	/** 0 = January … 11 = December. */
	mes: number;
	dia: number;
}

export interface GrupoFeriado {
	/** 0 = January … 11 = December. */
	mes: number;
	dias: number[];
	nombre: string;
	icono: NombreIcono;
	/** One per item: its rest day (its own day when not moved). */
	descansos: DiaDelAnio[];
	/** The items' notes joined with "; "; "" when none moves. */
	nota: string;
}

/** A due date of the monthly return, moved past weekends and rest days. */
export interface VencimientoSri {
	/** YYYY-MM-DD */
	fecha: string;
	/** "lunes 12 de octubre (el 10 cae en sábado)" */
	texto: string;
	movido: boolean;
}

/** Due day of the following month by the ninth digit of the RUC ("0"–"9"); throws for anything else. */
export function vencimientoSri(digito: string | number): number {
	return llamar<number>('vencimientoSri', digito);
}

export function obligacionesAnuales(): Obligacion[] {
	return llamar<Obligacion[]>('obligacionesAnuales');
}

/** The next three due dates on or after `hoy` (YYYY-MM-DD) for the ninth digit; throws for a bad digit or date. */
export function proximosVencimientosSri(digito: string | number, hoy: string): VencimientoSri[] {
	return llamar<VencimientoSri[]>('proximosVencimientosSri', digito, hoy);
}

/** The year's holidays by the holiday law with their rest days, decreed extra days included; [] outside 1583–9999. */
export function feriadosDeLey(anio: number): ItemFeriado[] {
	return llamar<ItemFeriado[]>('feriadosDeLey', anio);
}

/** Groups by name and month in the order first met; items with impossible dates are skipped. */
export function agruparFeriados(items: readonly ItemFeriado[]): GrupoFeriado[] {
	return llamar<GrupoFeriado[]>('agruparFeriados', items);
}

export function iconoFeriado(nombre: string): NombreIcono {
	return llamar<NombreIcono>('iconoFeriado', nombre);
}

/** Grid cells from Monday: 0 for each empty leading cell, then 1 … last day. `mes` is 0-based. */
export function celdasMes(anio: number, mes: number): number[] {
	return llamar<number[]>('celdasMes', anio, mes);
}

/** The number for a WhatsApp chat link from what was typed ("" when it has no digit). */
export function numeroWhatsApp(telefono: string): string {
	return llamar<string>('numeroWhatsApp', telefono);
}

/** The click-to-chat link; "?text=" only with a message. */
export function enlaceWhatsApp(telefono: string, mensaje: string): string {
	return llamar<string>('enlaceWhatsApp', telefono, mensaje);
}

export type TipoQr = 'whatsapp' | 'enlace' | 'texto';

export interface DatosQr {
	tipo: TipoQr;
	telefono: string;
	mensaje: string;
	enlace: string;
	texto: string;
	negocio: string;
}

/** The text a code holds; "" means no code. */
export function contenidoQr(datos: DatosQr): string {
	return llamar<string>('contenidoQr', datos);
}

export function tituloCartelQr(datos: DatosQr): string {
	return llamar<string>('tituloCartelQr', datos);
}

export function subtituloCartelQr(datos: DatosQr): string {
	return llamar<string>('subtituloCartelQr', datos);
}

/**
 * The poster. `codigo` is the encoder's module matrix (rows of "0"/"1"), drawn as
 * vector squares, or a PNG data URL placed as an image.
 */
export function pdfCartelQr(codigo: readonly string[] | string, titulo: string, subtitulo: string, imprimir = false): Uint8Array {
	return llamarPdf('pdfCartelQr', [codigo, titulo, subtitulo], imprimir);
}

export interface DatosMensaje {
	cliente: string;
	negocio: string;
	/** The amount's text as typed. */
	monto: string;
	concepto: string;
	fecha: string;
	link: string;
}

export type CampoMensaje = keyof DatosMensaje;

export interface PlantillaMensaje {
	id: string;
	etiqueta: string;
	icono: NombreIcono;
	campos: CampoMensaje[];
}

export function plantillasMensaje(): PlantillaMensaje[] {
	return llamar<PlantillaMensaje[]>('plantillasMensaje');
}

/** The template's message for the data; throws for an unknown template. */
export function textoMensaje(id: string, datos: DatosMensaje): string {
	return llamar<string>('textoMensaje', id, datos);
}
