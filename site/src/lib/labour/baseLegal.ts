// The legal references shown under the labour calculators. The percentages that
// are legal rates are today's figures, so the panel follows the year.
import { enlacesLegales, numeroCorto, type TasasLegales } from '$lib/engine';
import { tasasEn } from '$lib/shell/cifras.svelte';

export interface ArticuloLegal {
	/** Short name of the article, unique within its list. */
	art: string;
	tema: string;
	/** Address of the legal text; the Código del Trabajo when absent. */
	url?: string;
}

/** The item type under the name the pages use. */
export type BaseLegal = ArticuloLegal;

type Clave = 'enlaceLeyDiscapacidades' | 'enlaceIess';

/**
 * An item whose rate-bearing topic and address are read from the engine when shown
 * (after it has loaded), not when this module loads.
 */
function articulo(art: string, tema: string | ((t: TasasLegales) => string), enlace?: Clave): ArticuloLegal {
	const a = { art } as ArticuloLegal;
	const leerTema = typeof tema === 'string' ? () => tema : () => tema(tasasEn());
	Object.defineProperty(a, 'tema', { enumerable: true, get: leerTema });
	if (enlace) Object.defineProperty(a, 'url', { enumerable: true, get: () => enlacesLegales()[enlace] });
	return a;
}

const pct = (x: number) => `${numeroCorto(x)}%`;
const fondos = (t: TasasLegales) => `Fondos de reserva (${pct(t.fondosReserva)})`;

export const baseLegalLiquidacion: readonly ArticuloLegal[] = [
	{ art: 'Art. 188', tema: 'Indemnización por despido intempestivo' },
	{ art: 'Art. 185', tema: 'Bonificación por desahucio (25% por año)' },
	// How the proportional lines are counted: months of 30 days, one twelfth per month.
	{ art: 'Art. 111', tema: 'Décimo tercer sueldo: 1/12 del sueldo por mes trabajado desde el 1 de diciembre' },
	{
		art: 'Art. 113',
		tema: 'Décimo cuarto sueldo: 1/12 del SBU por mes trabajado desde el 1 de marzo (Costa/Galápagos) o el 1 de agosto (Sierra/Oriente)'
	},
	{ art: 'Art. 71', tema: 'Vacaciones no gozadas' },
	articulo('Art. 196', fondos),
	{ art: 'Art. 195.3', tema: 'Despido ineficaz (embarazo/lactancia, dirigente sindical): +1 año' },
	articulo('LOD Art. 51', 'Discapacidad o a cargo de una: +18 meses', 'enlaceLeyDiscapacidades')
];

export const baseLegalNomina: readonly ArticuloLegal[] = [
	{ art: 'Art. 111', tema: 'Décimo tercer sueldo' },
	{ art: 'Art. 113', tema: 'Décimo cuarto sueldo' },
	articulo('Art. 196', fondos),
	articulo('IESS', (t) => `Aporte personal ${pct(t.iessPersonal)} y patronal ${pct(t.iessPatronal)}`, 'enlaceIess')
];

export const baseLegalHorasExtra: readonly ArticuloLegal[] = [
	{ art: 'Art. 55', tema: 'Recargo por horas suplementarias (50%) y extraordinarias (100%)' }
];

// The SRI's public page on electronic invoicing: what an authorised voucher is.
const SRI_FACTURACION = 'https://www.sri.gob.ec/facturacion-electronica';

export const baseLegalProforma: readonly ArticuloLegal[] = [
	{ art: 'SRI', tema: 'La proforma NO es comprobante de venta autorizado por el SRI', url: SRI_FACTURACION },
	// The label is the law's general rate as published, not read from the rates record.
	{ art: 'IVA 15%', tema: 'Tarifa general vigente (Ley de Régimen Tributario Interno)', url: SRI_FACTURACION }
];
