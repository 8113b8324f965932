// What each page takes from the agenda: every mapped field exists in its form, and
// after a save only the named parties the agenda lacks are offered to it.
import { beforeAll, expect, test } from 'vitest';
import { cargarMotor } from '$lib/engine';
import type { ClaveDocumento, DescriptorDe } from '$lib/shell/descriptor';
import { CLAVES_DOCUMENTOS, DESCRIPTORES } from '$lib/shell/descriptores';
import { AlmacenFalso } from '$lib/store/almacen-falso';
import { Almacen, clavesRespaldo, usarAlmacen } from '$lib/store/almacen';
import { soporteLocal } from '$lib/store/soportes';
import { buscarEnAgenda, guardarEnAgenda, vacio } from './agenda';
import { leerRuta, partesNuevas } from './enlace';

beforeAll(cargarMotor);

const conAgenda = CLAVES_DOCUMENTOS.filter((c) => DESCRIPTORES[c].agenda);

test('las páginas que llenan partes o filas desde la agenda', () => {
	expect(conAgenda).toEqual([
		'rendopak:proformas',
		'rendopak:recibos',
		'rendopak:nominas',
		'rendopak:liquidaciones',
		'rendopak:horas',
		'rendopak:cartas',
		'rendopak:contratos',
		'rendopak:finiquitos',
		'rendopak:cobros',
		'rendopak:pagares',
		'rendopak:catalogos'
	]);
});

test.each(conAgenda)('%s: cada campo que llena la agenda está en el formulario, con el tipo de la agenda', (clave) => {
	const d = DESCRIPTORES[clave] as DescriptorDe<ClaveDocumento>;
	const form = d.inicial();
	const { partes = [], filas } = d.agenda!;
	const revisar = (destino: object, p: (typeof partes)[number]) => {
		const modelo = vacio(p.tipo) as unknown as Record<string, unknown>;
		for (const [campo, ruta] of Object.entries(p.campos) as [string, string][]) {
			const v = leerRuta(destino, ruta);
			expect(v, ruta).not.toBeUndefined();
			// A number field may hold text while typed (""), never the other way round.
			if (typeof modelo[campo] === 'string') expect(typeof v, ruta).toBe('string');
		}
	};
	for (const p of partes) revisar(form, p);
	if (filas) revisar((leerRuta(form, filas.lista) as object[])[0], filas);
});

test('tras guardar se ofrece solo la parte nombrada que la agenda no tiene, una vez', async () => {
	usarAlmacen(new Almacen(soporteLocal(new AlmacenFalso(), clavesRespaldo)));
	await guardarEnAgenda('clientes', { ...vacio('clientes'), id: 'c1', nombre: 'José Núñez' });
	const partes = DESCRIPTORES['rendopak:contratos'].agenda!.partes!;
	const contrato = (a: string, b: string) => ({ parteA: { nombre: a, id: '' }, parteB: { nombre: b, id: '0100000009' } });

	expect(partesNuevas(contrato(' JOSE NUNEZ ', ''), partes)).toEqual([]);
	const [nueva, ...otras] = partesNuevas(contrato('jose nuñez', 'Ana Tapia'), partes);
	expect(otras).toEqual([]);
	expect(nueva.tipo).toBe('clientes');
	expect(nueva.registro).toMatchObject({ nombre: 'Ana Tapia', identificacion: '0100000009', direccion: '' });
	expect(partesNuevas(contrato('Ana Tapia', 'ana tapia'), partes)).toHaveLength(1);

	expect(buscarEnAgenda('clientes', 'nunez').map((c) => c.id)).toEqual(['c1']);
	expect(buscarEnAgenda('clientes', 'JOSÉ').map((c) => c.id)).toEqual(['c1']);
	expect(buscarEnAgenda('clientes', 'pedro')).toEqual([]);
});
