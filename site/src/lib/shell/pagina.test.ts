// The page controller with a store whose writes finish when the test says so.
import { beforeEach, expect, test, vi } from 'vitest';

const avisos = vi.hoisted(() => ({ exito: vi.fn(), error: vi.fn() }));
vi.mock('./toasts', () => ({ avisoExito: avisos.exito, avisoError: avisos.error, avisoAdvertencia: vi.fn() }));
const entregas = vi.hoisted(() => ({ llamadas: [] as { nombre: string; modo: string; bytes: Uint8Array }[] }));
vi.mock('$lib/pdf/entregar', () => ({
	entregarDocumento: vi.fn(async (generar: (i: boolean) => Uint8Array, nombre: string, modo: string) => {
		entregas.llamadas.push({ nombre, modo, bytes: generar(modo === 'imprimir') });
		return true;
	})
}));

import { cargarMotor } from '$lib/engine';
import { ControladorPagina } from './pagina.svelte';
import { CLAVE_RECIBOS, type Resultado } from '$lib/store/almacen';
import type { DescriptorDe } from './descriptor';

interface Form {
	emisor: string;
	monto: number | string;
	concepto: string;
}

function pagina(guardar: (r: Form & { id: string }) => Promise<Resultado>) {
	const d: DescriptorDe<typeof CLAVE_RECIBOS> = {
		ruta: '/recibo',
		clave: CLAVE_RECIBOS,
		inicial: (): Form => ({ emisor: '', monto: 0, concepto: '' }),
		evaluar: (f: Form) => ({ listo: typeof f.monto === 'number' && f.monto > 0, faltante: 'Falta el monto.' }),
		registro: (r: Form & { id: string }) => r,
		guardar,
		tituloGuardado: 'Recibo guardado',
		pdf: { documento: 'recibo', generar: (r: Form, imprimir) => new TextEncoder().encode(`${r.monto}:${imprimir}`) },
		conservar: ['emisor'],
		tarjeta: { titulo: () => '', detalle: () => '' },
		guia: []
	};
	return new ControladorPagina(d);
}

/** A list wrapper whose writes wait for `soltar`. */
function lista(resultado: Resultado = { ok: true }) {
	const guardados: (Form & { id: string })[] = [];
	const pendientes: (() => void)[] = [];
	const guardar = vi.fn(
		(r: Form & { id: string }) =>
			new Promise<Resultado>((ok) =>
				pendientes.push(() => {
					if (resultado.ok) guardados.push(r);
					ok(resultado);
				})
			)
	);
	return { guardar, guardados, soltar: () => pendientes.splice(0).forEach((f) => f()) };
}

beforeEach(async () => {
	vi.clearAllMocks();
	entregas.llamadas = [];
	await cargarMotor();
});

test('"Guardar" muestra el aviso solo cuando el almacén confirmó', async () => {
	const l = lista();
	const p = pagina(l.guardar);
	p.form.monto = 12.5;
	const g = p.guardar();
	await Promise.resolve();
	expect(avisos.exito).not.toHaveBeenCalled();
	l.soltar();
	expect(await g).toBe(true);
	expect(avisos.exito).toHaveBeenCalledWith('Recibo guardado', 'Se guardó en este dispositivo.');
	expect(l.guardados[0]).toMatchObject({ monto: 12.5, emisor: '', concepto: '' });
	expect(l.guardados[0].id).not.toBe('');
});

test('un guardado rechazado muestra el error y nunca el éxito; sin datos listos no se guarda', async () => {
	const l = lista({ ok: false, motivo: 'El almacenamiento del equipo está lleno.' });
	const p = pagina(l.guardar);
	expect(p.estado).toEqual({ listo: false, faltante: 'Falta el monto.' });
	expect(await p.guardar()).toBe(false);
	expect(l.guardar).not.toHaveBeenCalled();
	p.form.monto = 3;
	const g = p.guardar();
	l.soltar();
	expect(await g).toBe(false);
	expect(avisos.error).toHaveBeenCalledWith('No se pudo guardar', 'El almacenamiento del equipo está lleno.');
	expect(avisos.exito).not.toHaveBeenCalled();
});

test('el PDF se entrega sin esperar al guardado, que usa el mismo id que "Guardar"', async () => {
	const l = lista();
	const p = pagina(l.guardar);
	p.form.monto = 7;
	p.pdf('imprimir');
	expect(l.guardar).toHaveBeenCalledOnce();
	await vi.waitFor(() => expect(entregas.llamadas).toHaveLength(1));
	expect(entregas.llamadas[0].nombre).toBe('recibo-rendopak.pdf');
	expect(new TextDecoder().decode(entregas.llamadas[0].bytes)).toBe('7:true');
	l.soltar();
	const g = p.guardar();
	l.soltar();
	await g;
	expect(l.guardados.map((r) => r.id)).toEqual([p.id.actual, p.id.actual]);
	expect(avisos.exito).toHaveBeenCalledOnce();
});

test('un PDF cuyo guardado falla avisa el error', async () => {
	const l = lista({ ok: false, motivo: 'El equipo no permitió guardar los datos.' });
	const p = pagina(l.guardar);
	p.form.monto = 7;
	p.pdf('descargar');
	l.soltar();
	await vi.waitFor(() => expect(avisos.error).toHaveBeenCalledWith('No se pudo guardar', 'El equipo no permitió guardar los datos.'));
});

test('"Limpiar" conserva los campos indicados y empieza otro documento', async () => {
	const l = lista();
	const p = pagina(l.guardar);
	Object.assign(p.form, { emisor: 'Tienda Ana', monto: 9, concepto: 'pago' });
	const primero = p.id.asegurar();
	p.limpiar();
	expect(p.form).toEqual({ emisor: 'Tienda Ana', monto: 0, concepto: '' });
	expect(p.id.actual).toBe('');
	expect(p.estado.listo).toBe(false);
	p.form.monto = 1;
	const g = p.guardar();
	l.soltar();
	await g;
	expect(l.guardados[0].id).not.toBe(primero);
});
