// Home page logic: the next public holiday and the tool to continue with.
import type { ItemFeriado } from '$lib/engine/comunicacion';
import { dinero, hoy, numeroCorto, redondear2, type TasasLegales } from '$lib/engine/core';
import { herramientaDeRuta, type Herramienta } from './herramientas';

export interface ProximoFeriado {
	nombre: string;
	/** YYYY-MM-DD, the holiday's own date. */
	date: string;
	/** Whole days from today to the rest day; 0 when it is today. */
	dias: number;
	/** "descanso el lunes 25" when the rest day is another; "" otherwise. */
	nota: string;
}

const DIA_MS = 86_400_000;
const FECHA = /^\d{4}-\d{2}-\d{2}$/;

/** Whole days from `desde` to `hasta` (both YYYY-MM-DD), counted on midnight UTC of each. */
export function diasEntre(desde: string, hasta: string): number {
	return Math.round((Date.parse(`${hasta}T00:00:00Z`) - Date.parse(`${desde}T00:00:00Z`)) / DIA_MS);
}

const esFecha = (t: string) => FECHA.test(t) && !Number.isNaN(Date.parse(`${t}T00:00:00Z`));
/** The day off: the rest day when the law moves it, else the holiday's own date. */
const descansoDe = (f: ItemFeriado) => (f.descanso && esFecha(f.descanso) ? f.descanso : f.date);

/** Only items with a real date and a name, in order of their rest day. */
function ordenados(items: readonly ItemFeriado[]): ItemFeriado[] {
	return items
		.filter((f) => esFecha(f.date) && f.nombre.trim() !== '')
		.sort((a, b) => (descansoDe(a) < descansoDe(b) ? -1 : descansoDe(a) > descansoDe(b) ? 1 : 0));
}

/**
 * The first holiday whose rest day is today's local date or later; when none is
 * left this year, the first of next year (asked for only then). Failures of
 * `cargar` propagate.
 */
export async function proximoFeriado(
	cargar: (anio: number) => Promise<ItemFeriado[]>,
	ahora: Date = new Date()
): Promise<ProximoFeriado | null> {
	// Local, not UTC: in Ecuador the UTC date turns at 19:00, a day early for the user.
	const hoyTexto = hoy(ahora);
	const anio = ahora.getFullYear();
	let f = ordenados(await cargar(anio)).find((x) => descansoDe(x) >= hoyTexto);
	if (!f) f = ordenados(await cargar(anio + 1)).find((x) => descansoDe(x) >= hoyTexto);
	if (!f) return null;
	const descanso = descansoDe(f);
	return { nombre: f.nombre, date: f.date, dias: diasEntre(hoyTexto, descanso), nota: descanso === f.date ? '' : (f.nota ?? '') };
}

/** "(es hoy)", "(en 1 día)", "(en 12 días)". */
export function textoDias(dias: number): string {
	return dias === 0 ? '(es hoy)' : `(en ${dias} día${dias === 1 ? '' : 's'})`;
}

/** "25 de diciembre" from "2026-12-25" and the lower-case month names. */
export function diaYMes(fecha: string, meses: readonly string[]): string {
	const [, m, d] = fecha.split('-').map(Number);
	return `${d} de ${meses[m - 1] ?? ''}`;
}

/** The first recent path that is a catalogue tool. */
export function herramientaParaSeguir(recientes: readonly string[]): Herramienta | undefined {
	for (const r of recientes) {
		const h = herramientaDeRuta(r);
		if (h) return h;
	}
	return undefined;
}

export interface PreguntaFrecuente {
	pregunta: string;
	respuesta: string;
}

export const preguntasFrecuentes: readonly PreguntaFrecuente[] = [
	{ pregunta: '¿Es gratis?', respuesta: 'Sí. Usas las herramientas y descargas los PDF sin pagar ni registrarte.' },
	{
		pregunta: '¿Los documentos son válidos?',
		respuesta:
			'Son referenciales y no tributarios. La liquidación oficial es el Acta de Finiquito del SUT y los comprobantes válidos los autoriza el SRI; RendoPak te ayuda a calcular y armar tus documentos.'
	},
	{ pregunta: '¿Mis datos están seguros?', respuesta: 'Todo se guarda en tu propio equipo. Nada se sube a la nube.' },
	{ pregunta: '¿Funciona sin internet?', respuesta: 'Sí. Es un programa que funciona totalmente offline.' },
	{ pregunta: '¿Para qué país sirve?', respuesta: 'Para Ecuador: usa el SBU, IESS, IVA y el Código del Trabajo vigentes.' }
];

/**
 * The FAQ as schema.org FAQPage JSON for a script element: serialised, never
 * concatenated, with "<" escaped so no text can close the element.
 */
export function datosEstructuradosFaq(preguntas: readonly PreguntaFrecuente[]): string {
	return JSON.stringify({
		'@context': 'https://schema.org',
		'@type': 'FAQPage',
		mainEntity: preguntas.map((p) => ({
			'@type': 'Question',
			name: p.pregunta,
			acceptedAnswer: { '@type': 'Answer', text: p.respuesta }
		}))
	}).replace(/[<>&\u2028\u2029]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
}

export interface FilaIlustrada {
	concepto: string;
	valor: string;
}

const ITEMS_ILUSTRADOS: readonly [string, number][] = [
	['Diseño de logo', 120],
	['Tarjetas (x1000)', 85],
	['Banner roll-up', 45]
];

/** The hero's sample quotation; its VAT line follows the year's rate. */
export function proformaIlustrada(tasas: Pick<TasasLegales, 'iva'>): {
	items: FilaIlustrada[];
	totales: FilaIlustrada[];
} {
	const subtotal = redondear2(ITEMS_ILUSTRADOS.reduce((s, [, v]) => s + v, 0));
	const iva = redondear2((subtotal * tasas.iva) / 100);
	return {
		items: ITEMS_ILUSTRADOS.map(([concepto, v]) => ({ concepto, valor: dinero(v) })),
		totales: [
			{ concepto: 'Subtotal', valor: dinero(subtotal) },
			{ concepto: `IVA ${numeroCorto(tasas.iva)}%`, valor: dinero(iva) },
			{ concepto: 'Total', valor: dinero(redondear2(subtotal + iva)) }
		]
	};
}
