// The history page's pure parts: a card per stored record, the PDF each record
// produces again, the backup file name and what a restore would replace.
import {
	aNumero,
	calcularHorasExtra,
	calcularLiquidacion,
	calcularNomina,
	dineroPantalla,
	pdfActaFiniquito,
	pdfCarta,
	pdfCatalogo,
	pdfCobro,
	pdfContrato,
	pdfHorasExtra,
	pdfLiquidacion,
	pdfNomina,
	pdfPagare,
	pdfProforma,
	pdfRecibo,
	fechaDelPeriodo,
	hoy,
	tipoContrato,
	tituloCarta,
	totalesProforma,
	type DocumentoPdf
} from '$lib/engine';
import { pdfHojaDeVida } from '$lib/engine/cv';
import { tasasDeRegistro } from './cifras.svelte';
import {
	CLAVE_CATALOGOS,
	CLAVE_COBROS,
	CLAVE_CONTRATOS,
	CLAVE_CARTAS,
	CLAVE_CV,
	CLAVE_FINIQUITOS,
	CLAVE_HORAS,
	CLAVE_LIQUIDACIONES,
	CLAVE_NOMINAS,
	CLAVE_PAGARES,
	CLAVE_PROFORMAS,
	CLAVE_RECIBOS,
	clavesListas,
	examinarRespaldo,
	nombresClaves,
	type ClaveLista,
	type RegistrosPorClave
} from '$lib/store/almacen';

/** The twelve listed kinds, in page order (the cash book has its own page). */
export const CLAVES_HISTORIAL = [
	CLAVE_PROFORMAS,
	CLAVE_RECIBOS,
	CLAVE_NOMINAS,
	CLAVE_LIQUIDACIONES,
	CLAVE_HORAS,
	CLAVE_CARTAS,
	CLAVE_CV,
	CLAVE_CONTRATOS,
	CLAVE_FINIQUITOS,
	CLAVE_COBROS,
	CLAVE_PAGARES,
	CLAVE_CATALOGOS
] as const;

export type ClaveHistorial = (typeof CLAVES_HISTORIAL)[number];

export interface Tarjeta {
	titulo: string;
	detalle: string;
	/** On-screen money, or null for kinds without an amount (or when it cannot be computed). */
	monto: string | null;
}

export interface Reimpresion {
	documento: DocumentoPdf;
	generar: (imprimir: boolean) => Uint8Array;
}

type Registro<K extends ClaveHistorial> = RegistrosPorClave[K];

// Records written by another hand may lack fields: they read as empty.
const texto = (v: unknown): string => (typeof v === 'string' ? v : v === undefined || v === null ? '' : String(v));
const cuenta = (v: unknown): number => (Array.isArray(v) ? v.length : 0);
const conComa = (v: unknown): string => (texto(v) !== '' ? `${texto(v)}, ` : '');
const o = (v: unknown, si: string): string => (texto(v) !== '' ? texto(v) : si);
const dinero = (v: unknown): string => dineroPantalla(aNumero(v as number | string));
const tasasNomina = (r: RegistrosPorClave['rendopak:nominas']) => tasasDeRegistro(r, fechaDelPeriodo(texto(r.periodo)));

// Amounts that depend on the legal figures use those the record was saved with, or
// for older records those in force on its own date, so a reprint equals the original.
interface Tipo<K extends ClaveHistorial> {
	titulo: (r: Registro<K>) => string;
	detalle: (r: Registro<K>) => string;
	monto?: (r: Registro<K>) => number;
	documento: DocumentoPdf;
	generar: (r: Registro<K>, imprimir: boolean) => Uint8Array;
}

const TIPOS: { [K in ClaveHistorial]: Tipo<K> } = {
	[CLAVE_PROFORMAS]: {
		titulo: (r) => o(r.cliente?.nombre, 'Sin cliente'),
		detalle: (r) => `${conComa(r.numero)}${texto(r.fecha)}, ${cuenta(r.items)} ítem(s)`,
		monto: (r) => totalesProforma(r.items ?? [], !!r.conIva, tasasDeRegistro(r, texto(r.fecha)).iva).total,
		documento: 'proforma',
		// Stored records keep no logo: the document comes out without one.
		generar: (r, imprimir) => pdfProforma(r, tasasDeRegistro(r, texto(r.fecha)).iva, imprimir)
	},
	[CLAVE_RECIBOS]: {
		titulo: (r) => o(r.recibiDe, 'Sin nombre'),
		detalle: (r) => `${texto(r.fecha)}, ${o(r.concepto, 'sin concepto')}`,
		monto: (r) => aNumero(r.monto),
		documento: 'recibo',
		generar: (r, imprimir) => pdfRecibo(r, imprimir)
	},
	[CLAVE_NOMINAS]: {
		titulo: (r) => o(r.empleado, 'Sin empleado'),
		detalle: (r) => `${texto(r.periodo)}${texto(r.cargo) !== '' ? `, ${texto(r.cargo)}` : ''}`,
		monto: (r) => calcularNomina(r, tasasNomina(r)).neto,
		documento: 'rolDePagos',
		generar: (r, imprimir) => pdfNomina(r, calcularNomina(r, tasasNomina(r)), imprimir)
	},
	[CLAVE_LIQUIDACIONES]: {
		titulo: (r) => `Sueldo ${dinero(r.sueldo)}`,
		detalle: (r) => `${texto(r.fechaIngreso)} a ${texto(r.fechaSalida)}`,
		monto: (r) => calcularLiquidacion(r, tasasDeRegistro(r, texto(r.fechaSalida))).total,
		documento: 'liquidacion',
		generar: (r, imprimir) => pdfLiquidacion(calcularLiquidacion(r, tasasDeRegistro(r, texto(r.fechaSalida))), r, imprimir)
	},
	[CLAVE_HORAS]: {
		titulo: () => 'Horas extra',
		detalle: (r) => `Sueldo ${dinero(r.sueldo)}`,
		monto: (r) => calcularHorasExtra(r).total,
		documento: 'horasExtra',
		generar: (r, imprimir) => pdfHorasExtra(calcularHorasExtra(r), aNumero(r.sueldo), imprimir)
	},
	[CLAVE_CARTAS]: {
		titulo: (r) => tituloCarta(r),
		detalle: (r) => `${texto(r.trabajador)}, ${texto(r.empresa)}`,
		documento: 'carta',
		generar: (r, imprimir) => pdfCarta(r, imprimir)
	},
	[CLAVE_CV]: {
		titulo: (r) => o(r.nombre, 'Sin nombre'),
		detalle: (r) => `${conComa(r.profesion)}plantilla ${texto(r.plantilla)}`,
		documento: 'hojaDeVida',
		generar: (r, imprimir) => pdfHojaDeVida(r, imprimir)
	},
	[CLAVE_CONTRATOS]: {
		titulo: (r) => tipoContrato(texto(r.tipo)).label,
		detalle: (r) => `${texto(r.parteA?.nombre)}${texto(r.parteB?.nombre) !== '' ? ` y ${texto(r.parteB?.nombre)}` : ''}`,
		documento: 'contrato',
		generar: (r, imprimir) => pdfContrato(r, imprimir)
	},
	[CLAVE_FINIQUITOS]: {
		titulo: (r) => o(r.trabajador, 'Sin trabajador'),
		detalle: (r) => `${conComa(r.cargo)}${texto(r.fechaSalida)}`,
		documento: 'actaFiniquito',
		generar: (r, imprimir) => pdfActaFiniquito(r, tasasDeRegistro(r, texto(r.fechaSalida)), imprimir)
	},
	[CLAVE_COBROS]: {
		titulo: (r) => o(r.deudor, 'Sin cliente'),
		detalle: (r) => texto(r.concepto),
		monto: (r) => aNumero(r.monto),
		documento: 'cartaCobro',
		generar: (r, imprimir) => pdfCobro(r, imprimir)
	},
	[CLAVE_PAGARES]: {
		titulo: (r) => o(r.deudor, 'Sin deudor'),
		detalle: (r) => `${conComa(r.numero)}vence ${o(r.fechaVencimiento, '—')}`,
		monto: (r) => aNumero(r.monto),
		documento: 'pagare',
		generar: (r, imprimir) => pdfPagare(r, imprimir)
	},
	[CLAVE_CATALOGOS]: {
		titulo: (r) => o(r.titulo, 'Catálogo'),
		detalle: (r) => `${texto(r.emisor?.nombre)}, ${cuenta(r.items)} producto(s)`,
		documento: 'catalogo',
		generar: (r, imprimir) => pdfCatalogo(r, imprimir)
	}
};

/** The section heading of a kind. */
export const encabezado = (clave: ClaveHistorial): string => nombresClaves[clave];

/** A record's card. */
export function tarjeta<K extends ClaveHistorial>(clave: K, r: Registro<K>): Tarjeta {
	const t = TIPOS[clave] as Tipo<K>;
	let monto: string | null = null;
	if (t.monto) {
		try {
			monto = dineroPantalla(t.monto(r));
		} catch {
			// Data the engine refuses (an absurd salary) shows no amount; the PDF says why.
		}
	}
	return { titulo: t.titulo(r), detalle: t.detalle(r), monto };
}

/** The document a record produces again, as its own page builds it. */
export function reimpresion<K extends ClaveHistorial>(clave: K, r: Registro<K>): Reimpresion {
	const t = TIPOS[clave] as Tipo<K>;
	return { documento: t.documento, generar: (imprimir) => t.generar(r, imprimir) };
}

/** The backup file's name, with the user's calendar date (in Ecuador the UTC date turns at 19:00). */
export function nombreRespaldo(ahora: Date = new Date()): string {
	return `rendopak-respaldo-${hoy(ahora)}.json`;
}

/** Files above the store's limit are refused before being read. */
export { TOPE_RESPALDO_BYTES } from '$lib/store/almacen';

export interface Reemplazo {
	clave: ClaveLista;
	nombre: string;
	guardados: number;
	enArchivo: number;
}

export type Examen = { valido: false } | { valido: true; reemplazos: Reemplazo[] };

/**
 * What restoring `texto` would do: invalid when it is not a backup or holds none of
 * the known keys; otherwise the lists it would replace that hold records now.
 */
export function examinar(texto: string, guardados: (clave: ClaveLista) => number): Examen {
	const valores = examinarRespaldo(texto);
	if (valores === null || Object.keys(valores).length === 0) return { valido: false };
	const reemplazos: Reemplazo[] = [];
	for (const clave of clavesListas) {
		if (!Object.hasOwn(valores, clave)) continue;
		const n = guardados(clave);
		if (n > 0) reemplazos.push({ clave, nombre: nombresClaves[clave], guardados: n, enArchivo: cuenta(valores[clave]) });
	}
	return { valido: true, reemplazos };
}

/** `lista` with `registro` back at `posicion` (or at the end), unless a record with its id is there again. */
export function conRegistroDeVuelta<T extends { id?: unknown }>(lista: readonly T[], registro: T, posicion: number): T[] {
	if (lista.some((r) => r.id === registro.id)) return [...lista];
	const copia = [...lista];
	copia.splice(Math.min(posicion, copia.length), 0, registro);
	return copia;
}
