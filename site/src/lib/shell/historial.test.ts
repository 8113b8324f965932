import { describe, expect, test } from 'vitest';
import { calcularNomina, cargarMotor, dineroPantalla, tasasLegales } from '$lib/engine';
import { AlmacenFalso } from '$lib/store/almacen-falso';
import { Almacen, almacenActual, clavesRespaldo, usarAlmacen } from '$lib/store/almacen';
import { soporteLocal } from '$lib/store/soportes';
import { borrarCifras, guardarCifras, recargarCifras } from './cifras.svelte';
import { CLAVES_HISTORIAL, conRegistroDeVuelta, encabezado, examinar, nombreRespaldo, reimpresion, tarjeta, type ClaveHistorial } from './historial';

await cargarMotor();

const emisor = { nombre: 'Tienda Ana', ruc: '1790012345001', direccion: 'Quito', telefono: '', email: '' };
const nomina = { empresa: 'Tienda Ana', empleado: 'Rosa Paz', cargo: 'Cajera', periodo: 'Junio 2026', sueldo: 500, horasExtra: 0, otrosIngresos: 0, anticipos: 0, otrosDescuentos: 0, fondosReserva: false, id: 'n1' };
const finiquito = { empleador: 'Tienda Ana', rucEmpleador: '', trabajador: 'Luis Mora', cedula: '', cargo: 'Bodeguero', ciudad: 'Quito', fecha: '2026-07-01', sueldo: 500, fechaIngreso: '2023-02-01', fechaSalida: '2026-06-30', motivo: 'renuncia', region: 'sierra_oriente', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 0, firmaEmpleador: '', firmaTrabajador: '', id: 'f1' };

// One record per kind, with the card it shows (amount null: the kind has none).
const casos: [ClaveHistorial, Record<string, unknown>, string, string, string | null][] = [
	['rendopak:proformas', { id: 'p', fecha: '2026-06-01', numero: 'P-0007', notas: '', emisor, cliente: { nombre: 'Hotel Sol', identificacion: '', direccion: '' }, items: [{ descripcion: 'Silla', cantidad: 2, precio: 50 }], conIva: true, firma: '' }, 'Hotel Sol', 'P-0007, 2026-06-01, 1 ítem(s)', '$115,00'],
	['rendopak:recibos', { emisor: 'Tienda Ana', recibiDe: '', monto: '80.5', concepto: '', fecha: '2026-06-02', firma: '', id: 'r' }, 'Sin nombre', '2026-06-02, sin concepto', '$80,50'],
	['rendopak:nominas', { ...nomina, cargo: '' }, 'Rosa Paz', 'Junio 2026', dineroPantalla(calcularNomina(nomina).neto)],
	['rendopak:liquidaciones', { sueldo: 1200, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'renuncia', region: 'sierra_oriente', proteccion: 'ninguna', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: true, diasVacacionesGozados: 0, id: 'l' }, 'Sueldo $1.200,00', '2020-01-01 a 2025-01-01', '$900,83'],
	['rendopak:horas', { sueldo: 482, suplementariasDiurnas: 10, suplementariasNocturnas: 4, extraordinarias: 8, id: 'h' }, 'Horas extra', 'Sueldo $482,00', '$78,33'],
	['rendopak:cartas', { tipo: 'renuncia', trabajador: 'Ana Ruiz', cedula: '', cargo: '', empresa: 'Don Lucho', representante: '', ciudad: 'Quito', fecha: '2026-06-05', ultimoDia: '', motivo: '', agradecimiento: true, firma: '', id: 'c' }, 'RENUNCIA VOLUNTARIA', 'Ana Ruiz, Don Lucho', null],
	['rendopak:cv', { plantilla: 'clasica', nombre: 'Eva Lara', profesion: '', telefono: '', email: '', ciudad: '', web: '', perfil: '', experiencia: [], educacion: [], habilidades: [], idiomas: [], proyectos: [], certificaciones: [], publicaciones: [], id: 'v' }, 'Eva Lara', 'plantilla clasica', null],
	['rendopak:contratos', { tipo: 'servicios', parteA: { nombre: 'Tienda Ana', id: '' }, parteB: { nombre: 'Pedro Gil', id: '' }, ciudad: 'Quito', fecha: '2026-06-06', extra: {}, firmaA: '', firmaB: '', id: 'k' }, 'Servicios', 'Tienda Ana y Pedro Gil', null],
	['rendopak:finiquitos', { ...finiquito, trabajador: '' }, 'Sin trabajador', 'Bodeguero, 2026-06-30', null],
	['rendopak:cobros', { acreedor: 'Tienda Ana', deudor: '', monto: 840, concepto: 'Factura 120', fechaVencimiento: '', ciudad: '', fecha: '2026-06-10', tono: 'cordial', firma: '', id: 'b' }, 'Sin cliente', 'Factura 120', '$840,00'],
	['rendopak:pagares', { numero: '', deudor: 'Juan Paz', cedulaDeudor: '', acreedor: 'Tienda Ana', monto: 1500, fechaEmision: '2026-06-11', fechaVencimiento: '', ciudad: '', lugarPago: '', interes: 0, firma: '', id: 'g' }, 'Juan Paz', 'vence —', '$1.500,00'],
	['rendopak:catalogos', { titulo: '', emisor, items: [{ nombre: 'Pan', descripcion: '', precio: 1 }, { nombre: 'Leche', descripcion: '', precio: 2 }], notas: '', fecha: '2026-06-12', id: 't' }, 'Catálogo', 'Tienda Ana, 2 producto(s)', null]
];

test('las doce clases, en orden, con sus encabezados', () => {
	expect(casos.map((c) => c[0])).toEqual([...CLAVES_HISTORIAL]);
	expect(CLAVES_HISTORIAL.map(encabezado)).toEqual(['Proformas', 'Recibos', 'Roles de pago', 'Liquidaciones', 'Horas extra', 'Cartas', 'Hojas de vida', 'Contratos', 'Actas de finiquito', 'Cartas de cobro', 'Pagarés', 'Catálogos']);
});

describe('tarjeta y documento de cada clase', () => {
	test.each(casos)('%s', (clave, r, titulo, detalle, monto) => {
		expect(tarjeta(clave, r as never)).toEqual({ titulo, detalle, monto });
		const pdf = reimpresion(clave, r as never).generar(false);
		expect(new TextDecoder().decode(pdf.slice(0, 5))).toBe('%PDF-');
	});
});

test('los campos opcionales entran con su separador', () => {
	expect(tarjeta('rendopak:nominas', nomina).detalle).toBe('Junio 2026, Cajera');
	expect(tarjeta('rendopak:cv', { ...(casos[6][1] as object), profesion: 'Contadora' } as never).detalle).toBe('Contadora, plantilla clasica');
	expect(tarjeta('rendopak:pagares', { ...(casos[10][1] as object), numero: 'PG-0003', fechaVencimiento: '2026-12-11' } as never).detalle).toBe('PG-0003, vence 2026-12-11');
	expect(tarjeta('rendopak:contratos', { ...(casos[7][1] as object), parteB: { nombre: '', id: '' } } as never).detalle).toBe('Tienda Ana');
	// A record written by another hand, without its fields, still makes a card.
	expect(tarjeta('rendopak:proformas', { id: 'x' } as never)).toMatchObject({ titulo: 'Sin cliente', detalle: ', 0 ítem(s)' });
});

test('una reimpresión usa las cifras guardadas con el registro; sin ellas, las vigentes en su fecha', async () => {
	usarAlmacen(new Almacen(soporteLocal(new AlmacenFalso(), clavesRespaldo)));
	await almacenActual().abrir();
	recargarCifras();
	const hoy = tasasLegales();
	const propias = { ...hoy, iessPersonal: hoy.iessPersonal * 2 };
	const conTasas = { ...nomina, tasas: propias };
	const antes = tarjeta('rendopak:nominas', nomina).monto;
	expect(tarjeta('rendopak:nominas', conTasas).monto).toBe(dineroPantalla(calcularNomina(nomina, propias).neto));
	expect(tarjeta('rendopak:nominas', conTasas).monto).not.toBe(antes);

	// Entering next year's figures changes January's statements, not June's nor a record that keeps its own.
	const de2027 = { ...hoy, vigencia: '2027', desde: '2027-01-01', iessPersonal: 0 };
	expect((await guardarCifras(de2027)).ok).toBe(true);
	const enero = { ...nomina, periodo: 'Enero 2027' };
	expect(tarjeta('rendopak:nominas', enero).monto).toBe(dineroPantalla(calcularNomina(enero, de2027).neto));
	expect(tarjeta('rendopak:nominas', nomina).monto).toBe(antes);
	expect(tarjeta('rendopak:nominas', { ...conTasas, periodo: 'Enero 2027' }).monto).toBe(tarjeta('rendopak:nominas', conTasas).monto);
	const acta = reimpresion('rendopak:finiquitos', finiquito as never).generar(false);
	expect((await borrarCifras('2027')).ok).toBe(true);
	expect(reimpresion('rendopak:finiquitos', finiquito as never).generar(false)).toEqual(acta);
});

test('cada clase baja con el nombre de archivo de su documento', () => {
	expect(CLAVES_HISTORIAL.map((c, i) => reimpresion(c, casos[i][1] as never).documento)).toEqual([
		'proforma', 'recibo', 'rolDePagos', 'liquidacion', 'horasExtra', 'carta', 'hojaDeVida', 'contrato', 'actaFiniquito', 'cartaCobro', 'pagare', 'catalogo'
	]);
});

test('el respaldo se nombra con la fecha del calendario del usuario, no la UTC', () => {
	// 20:00 on 3 March in Ecuador is already 4 March in UTC: the file still says the 3rd.
	expect(nombreRespaldo(new Date(2026, 2, 3, 20, 0))).toBe('rendopak-respaldo-2026-03-03.json');
	expect(nombreRespaldo(new Date(2026, 11, 31, 23, 59, 59))).toBe('rendopak-respaldo-2026-12-31.json');
	expect(nombreRespaldo(new Date(2027, 0, 1, 0, 0, 1))).toBe('rendopak-respaldo-2027-01-01.json');
});

describe('examinar un respaldo', () => {
	const guardados = (c: string) => ({ 'rendopak:recibos': 3, 'rendopak:movimientos': 2 })[c] ?? 0;
	test.each([
		['no es JSON', '{"app": '],
		['null', 'null'],
		['un número', '42'],
		['una lista', '[{"id": "1"}]'],
		['sin claves conocidas', '{"app": "rendopak", "data": {"otra": []}}'],
		['una lista de no objetos', '{"data": {"rendopak:recibos": [1, 2]}}'],
		['un emisor que no es objeto', '{"rendopak:emisor": "Tienda"}']
	])('%s: inválido', (_, texto) => {
		expect(examinar(texto, guardados)).toEqual({ valido: false });
	});

	test('nombra solo las listas con registros que el archivo reemplaza', () => {
		const texto = JSON.stringify({ app: 'rendopak', data: { 'rendopak:emisor': emisor, 'rendopak:recibos': [{ id: 'a' }], 'rendopak:movimientos': [], 'rendopak:cartas': [{ id: 'c' }] } });
		expect(examinar(texto, guardados)).toEqual({
			valido: true,
			reemplazos: [
				{ clave: 'rendopak:recibos', nombre: 'Recibos', guardados: 3, enArchivo: 1 },
				{ clave: 'rendopak:movimientos', nombre: 'Caja', guardados: 2, enArchivo: 0 }
			]
		});
		// The bare data object reads the same; nothing stored, nothing to confirm.
		expect(examinar(JSON.stringify({ 'rendopak:recibos': [] }), () => 0)).toEqual({ valido: true, reemplazos: [] });
	});
});

test.each([
	['en su sitio', [{ id: 'a' }, { id: 'c' }], 1, ['a', 'b', 'c']],
	['al final si la lista se acortó', [{ id: 'a' }], 3, ['a', 'b']],
	['no se duplica', [{ id: 'b' }, { id: 'a' }], 1, ['b', 'a']]
])('deshacer devuelve el registro %s', (_, lista, posicion, ids) => {
	expect(conRegistroDeVuelta(lista, { id: 'b' }, posicion).map((r) => r.id)).toEqual(ids);
});
