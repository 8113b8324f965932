// The legal references shown under the labour calculators. The wording is the
// lists' own (the percentages are not read from the rates).
import { enlacesLegales } from '$lib/engine';

export interface ArticuloLegal {
	/** Short name of the article, unique within its list. */
	art: string;
	tema: string;
	/** Address of the legal text; the Código del Trabajo when absent. */
	url?: string;
}

/** The item type under the name the pages use. */
export type BaseLegal = ArticuloLegal;

/** Item whose address comes from the engine when it is read (after the engine has loaded). */
function conEnlace(art: string, tema: string, clave: 'enlaceLeyDiscapacidades' | 'enlaceIess'): ArticuloLegal {
	return {
		art,
		tema,
		get url() {
			return enlacesLegales()[clave];
		}
	};
}

export const baseLegalLiquidacion: readonly ArticuloLegal[] = [
	{ art: 'Art. 188', tema: 'Indemnización por despido intempestivo' },
	{ art: 'Art. 185', tema: 'Bonificación por desahucio (25% por año)' },
	{ art: 'Art. 111', tema: 'Décimo tercer sueldo' },
	{ art: 'Art. 113', tema: 'Décimo cuarto sueldo' },
	{ art: 'Art. 71', tema: 'Vacaciones no gozadas' },
	{ art: 'Art. 196', tema: 'Fondos de reserva (8.33%)' },
	{ art: 'Art. 195.3', tema: 'Despido ineficaz (embarazo/lactancia, dirigente sindical): +1 año' },
	conEnlace('LOD Art. 51', 'Discapacidad o a cargo de una: +18 meses', 'enlaceLeyDiscapacidades')
];

export const baseLegalNomina: readonly ArticuloLegal[] = [
	{ art: 'Art. 111', tema: 'Décimo tercer sueldo' },
	{ art: 'Art. 113', tema: 'Décimo cuarto sueldo' },
	{ art: 'Art. 196', tema: 'Fondos de reserva (8.33%)' },
	conEnlace('IESS', 'Aporte personal 9.45% y patronal 11.15%', 'enlaceIess')
];

export const baseLegalHorasExtra: readonly ArticuloLegal[] = [
	{ art: 'Art. 55', tema: 'Recargo por horas suplementarias (50%) y extraordinarias (100%)' }
];
