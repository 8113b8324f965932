// Every saved tool is described once: its page, its list and the history agree.
import { readFileSync, readdirSync } from 'node:fs';
import { beforeAll, expect, test, vi } from 'vitest';

vi.mock('./toasts', () => ({ avisoExito: vi.fn(), avisoError: vi.fn(), avisoAdvertencia: vi.fn() }));
const entregados = vi.hoisted(() => [] as Uint8Array[]);
vi.mock('$lib/pdf/entregar', () => ({
	entregarDocumento: vi.fn(async (generar: (imprimir: boolean) => Uint8Array) => {
		entregados.push(generar(false));
		return true;
	})
}));

import { cargarMotor } from '$lib/engine';
import { AlmacenFalso } from '$lib/store/almacen-falso';
import { Almacen, almacenActual, clavesListas, clavesRespaldo, listarRegistros, usarAlmacen } from '$lib/store/almacen';
import { soporteLocal } from '$lib/store/soportes';
import type { ClaveDocumento, DescriptorDe } from './descriptor';
import { CLAVES_DOCUMENTOS, DESCRIPTORES } from './descriptores';
import { herramientaDeRuta, herramientas } from './herramientas';
import { reimpresion } from './historial';
import { ControladorPagina } from './pagina.svelte';

beforeAll(cargarMotor);

const raiz = new URL('../../../', import.meta.url);
const leer = (ruta: string) => readFileSync(new URL(ruta, raiz), 'utf8');

// What makes each form ready; a tool without its entry here does not compile.
const llenar: Record<ClaveDocumento, (f: Record<string, unknown>) => void> = {
	'rendopak:proformas': (f) => {
		(f.emisor as Record<string, string>).nombre = 'Tienda Ana';
		f.items = [{ descripcion: 'Silla', cantidad: 2, precio: 50 }];
	},
	'rendopak:recibos': (f) => Object.assign(f, { emisor: 'Tienda Ana', recibiDe: 'Juan Pérez', monto: 120, concepto: 'Abono' }),
	'rendopak:nominas': (f) => Object.assign(f, { empleado: 'Rosa Paz', periodo: 'Junio 2026', sueldo: 500 }),
	'rendopak:liquidaciones': (f) => Object.assign(f, { sueldo: 1200, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01' }),
	'rendopak:horas': (f) => Object.assign(f, { sueldo: 482, suplementariasDiurnas: 10 }),
	'rendopak:cartas': (f) => Object.assign(f, { trabajador: 'Ana Ruiz', cargo: 'Cajera', empresa: 'Don Lucho' }),
	'rendopak:cv': (f) => Object.assign(f, { nombre: 'Eva Lara', idiomas: 'Español, Inglés' }),
	'rendopak:contratos': (f) => {
		(f.parteA as Record<string, string>).nombre = 'Tienda Ana';
		(f.parteB as Record<string, string>).nombre = 'Pedro Gil';
	},
	'rendopak:finiquitos': (f) =>
		Object.assign(f, { trabajador: 'Luis Mora', sueldo: 500, fechaIngreso: '2023-02-01', fechaSalida: '2026-06-30' }),
	'rendopak:cobros': (f) => Object.assign(f, { acreedor: 'Tienda Ana', deudor: 'Hotel Sol', monto: 840 }),
	'rendopak:pagares': (f) => Object.assign(f, { deudor: 'Juan Paz', acreedor: 'Tienda Ana', monto: 1500 }),
	'rendopak:catalogos': (f) => {
		(f.emisor as Record<string, string>).nombre = 'Tienda Ana';
		f.items = [{ nombre: 'Pan', descripcion: '', precio: 1 }];
	}
};

test('cada lista de herramienta tiene su descriptor, con su clave y una ruta del catálogo', () => {
	// The cash book, the legal figures and the agenda have their own pages.
	const propias = ['rendopak:movimientos', 'rendopak:cifras', 'rendopak:clientes', 'rendopak:productos', 'rendopak:trabajadores'];
	expect(CLAVES_DOCUMENTOS).toEqual(clavesListas.filter((c) => !propias.includes(c)));
	for (const clave of CLAVES_DOCUMENTOS) {
		const d = DESCRIPTORES[clave];
		expect(d.clave).toBe(clave);
		expect(herramientaDeRuta(d.ruta), d.ruta).toBeDefined();
		expect(d.guia.length, d.ruta).toBeGreaterThan(0);
	}
	expect(new Set(CLAVES_DOCUMENTOS.map((c) => DESCRIPTORES[c].ruta)).size).toBe(CLAVES_DOCUMENTOS.length);
});

test('cada página con controlador lo arma con un descriptor de la lista', () => {
	const nombres = new Set(Object.values(DESCRIPTORES).map((d) => d.ruta));
	let paginas = 0;
	for (const carpeta of ['documents', 'labour', 'utilities']) {
		for (const archivo of readdirSync(new URL(`src/lib/${carpeta}/`, raiz))) {
			if (!archivo.endsWith('.svelte')) continue;
			const texto = leer(`src/lib/${carpeta}/${archivo}`);
			const m = /new ControladorPagina\(\{?\s*(?:\.\.\.)?(\w+)/.exec(texto);
			if (!m) continue;
			paginas++;
			const modulo = new RegExp(`import \\{[^}]*\\b${m[1]}\\b[^}]*\\} from '([^']+)'`).exec(texto);
			expect(modulo, archivo).not.toBeNull();
		}
	}
	expect(paginas).toBe(nombres.size);
});

test('las listas de pruebas y mediciones nombran cada herramienta guardable', () => {
	const rutas = leer('e2e/rutas.test.mjs');
	const accesibilidad = leer('e2e/accesibilidad.test.mjs');
	const medir = leer('../bench/herramientas/medir.mjs');
	const llenos = leer('e2e/datos-llenos.mjs');
	const historial = leer('e2e/historial.test.mjs');
	for (const h of herramientas) {
		for (const [nombre, texto] of [['rutas', rutas], ['accesibilidad', accesibilidad], ['medir', medir]])
			expect(texto.includes(`'${h.to}'`) || texto.includes(`'${h.to.slice(1)}'`), `${nombre}: ${h.to}`).toBe(true);
	}
	for (const clave of CLAVES_DOCUMENTOS) {
		expect(llenos.includes(`'${clave}'`), `datos-llenos: ${clave}`).toBe(true);
		expect(historial.includes(`'${clave}'`), `historial: ${clave}`).toBe(true);
	}
});

test.each([...CLAVES_DOCUMENTOS])('%s: la reimpresión del historial es el PDF de la página; "Abrir" y "Duplicar" vuelven al formulario', async (clave) => {
	usarAlmacen(new Almacen(soporteLocal(new AlmacenFalso(), clavesRespaldo)));
	entregados.length = 0;
	const d = DESCRIPTORES[clave] as DescriptorDe<ClaveDocumento>;
	const pagina = new ControladorPagina(d);
	llenar[clave](pagina.form);
	expect(pagina.estado.listo, JSON.stringify(pagina.estado)).toBe(true);
	pagina.pdf('descargar');
	await almacenActual().esperar();
	await vi.waitFor(() => expect(entregados).toHaveLength(1));
	const [guardado] = listarRegistros(clave);
	expect(guardado.id).toBe(pagina.id.asegurar());
	expect(reimpresion(clave, guardado).generar(false)).toEqual(entregados[0]);

	// "Abrir": the form as it was saved, under the same id; "Duplicar": a new id,
	// with the date and the number (the next one now) from the start values.
	const form = JSON.parse(JSON.stringify(pagina.form));
	const abierta = new ControladorPagina(d, `?abrir=${guardado.id}`);
	expect(JSON.parse(JSON.stringify(abierta.form))).toEqual(form);
	expect(abierta.id.actual).toBe(guardado.id);
	const copia = new ControladorPagina(d, `?duplicar=${guardado.id}`);
	const inicial = d.inicial();
	const renovados = Object.fromEntries((d.renovar ?? []).map((k: PropertyKey) => [k, inicial[k]]));
	expect(JSON.parse(JSON.stringify(copia.form))).toEqual({ ...form, ...renovados });
	expect(copia.id.actual).toBe('');
});
