// Obligations calendar, QR codes and chat message templates.
import { llamar, llamarPdf } from './motor';
import type { Con, Entrada } from './core';
import type * as Motor from './registros.generados';
import type { FechaObligacion, GrupoFeriado, Obligacion, ObligacionProxima, Opcion, VencimientoSri } from './registros.generados';

export type { DiaDelAnio, FechaObligacion, GrupoFeriado, Obligacion, ObligacionProxima, VencimientoSri } from './registros.generados';

/** Icon names of the line set (kebab case), as the engine gives them. */
export type NombreIcono = string;

/** One holiday, from the web service or by the law; without `descanso` and `nota` it is not moved. */
export type ItemFeriado = Entrada<Motor.ItemFeriado, { descanso?: string; nota?: string }>;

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

/** The fourteenth's regions: "sierra" and "costa" with their labels. */
export function regionesDecimoCuarto(): Opcion[] {
	return llamar<Opcion[]>('regionesDecimoCuarto');
}

/** Everything due in `anio` for the digit and region ("" = both fourteenth dates), rest days included, by date. */
export function obligacionesDelAnio(digito: string, region: string, anio: number): FechaObligacion[] {
	return llamar<FechaObligacion[]>('obligacionesDelAnio', digito, region, anio);
}

/** The year as an iCalendar text (CRLF lines), stamped with `hoy`; throws for a bad digit or year. */
export function icsObligaciones(digito: string, region: string, anio: number, hoy: string): string {
	return llamar<string>('icsObligaciones', digito, region, anio, hoy);
}

/** The obligations due from `hoy` to a week later, each with its sentence. */
export function obligacionesProximas(digito: string, region: string, hoy: string): ObligacionProxima[] {
	return llamar<ObligacionProxima[]>('obligacionesProximas', digito, region, hoy);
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

export type DatosQr = Entrada<Motor.DatosQr, { tipo: TipoQr }>;

/** `monto`: the amount's text as typed. */
export type DatosMensaje = Entrada<Motor.DatosMensaje, { monto: string }>;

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

export type CampoMensaje = keyof DatosMensaje;

export type PlantillaMensaje = Con<Motor.PlantillaMensaje, { campos: CampoMensaje[] }>;

export function plantillasMensaje(): PlantillaMensaje[] {
	return llamar<PlantillaMensaje[]>('plantillasMensaje');
}

/** The template's message for the data; throws for an unknown template. */
export function textoMensaje(id: string, datos: DatosMensaje): string {
	return llamar<string>('textoMensaje', id, datos);
}
