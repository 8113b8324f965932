import { beforeAll, expect, test } from 'vitest';
import { cargarMotor, enlaceCodigoTrabajo } from '$lib/engine';
import { baseLegalHorasExtra, baseLegalLiquidacion, baseLegalNomina } from './baseLegal';

beforeAll(async () => {
	await cargarMotor();
});

test('los porcentajes salen de las tasas del año y el texto queda como se publica', () => {
	expect(baseLegalNomina.map((a) => `${a.art}: ${a.tema}`)).toEqual([
		'Art. 111: Décimo tercer sueldo',
		'Art. 113: Décimo cuarto sueldo',
		'Art. 196: Fondos de reserva (8.33%)',
		'IESS: Aporte personal 9.45% y patronal 11.15%'
	]);
	expect(baseLegalLiquidacion.find((a) => a.art === 'Art. 196')?.tema).toBe('Fondos de reserva (8.33%)');
	expect(baseLegalHorasExtra).toHaveLength(1);
});

test('los enlaces propios vienen del motor; el resto va al Código del Trabajo', () => {
	const conEnlace = [...baseLegalLiquidacion, ...baseLegalNomina].filter((a) => a.url);
	expect(conEnlace.map((a) => a.art)).toEqual(['LOD Art. 51', 'IESS']);
	for (const a of conEnlace) expect(a.url).toMatch(/^https:\/\//);
	expect(enlaceCodigoTrabajo()).toMatch(/^https:\/\//);
	// Spread copies (as a component's props do) keep the texts.
	expect({ ...baseLegalNomina[3] }).toMatchObject({ art: 'IESS', tema: expect.stringContaining('9.45%') });
});
