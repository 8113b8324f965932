import { expect, test } from 'vitest';
import { calcularHorasExtra, cargarMotor, type DatosHorasExtra } from '$lib/engine';
import { estadoHorasExtra, formularioInicial } from './horasExtra';

await cargarMotor();

const caso = (cambios: Partial<DatosHorasExtra>): DatosHorasExtra => ({ ...formularioInicial(), ...cambios });

// Ready (actions shown) only with a salary above 0 and something to pay.
test.each([
	['formulario vacío', caso({}), false, 0],
	['sueldo sin horas', caso({ sueldo: 482 }), false, 0],
	['horas sin sueldo', caso({ suplementariasDiurnas: 10 }), false, 0],
	['sueldo negativo', caso({ sueldo: -482, extraordinarias: 8 }), false, -32.13],
	['horas negativas', caso({ sueldo: 482, suplementariasNocturnas: -4 }), false, 0],
	['sueldo que no es número', caso({ sueldo: 'abc', suplementariasDiurnas: 10 }), false, 0],
	['una hora diurna', caso({ sueldo: 482, suplementariasDiurnas: 1 }), true, 3.01],
	['10, 4 y 8 horas', caso({ sueldo: 482, suplementariasDiurnas: 10, suplementariasNocturnas: 4, extraordinarias: 8 }), true, 78.33]
])('%s', (_, form, listo, total) => {
	const e = estadoHorasExtra(form, calcularHorasExtra);
	expect([e.listo, e.resultado.total]).toEqual([listo, total]);
});

test('calcula sobre una copia del formulario', () => {
	const form = caso({ sueldo: 482 });
	estadoHorasExtra(form, (d) => {
		d.sueldo = 1;
		return calcularHorasExtra(d);
	});
	expect(form.sueldo).toBe(482);
});
