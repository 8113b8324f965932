// The site's typed wrappers and the engine stay in step: every exported engine
// function has a wrapper of the same name, and no wrapper or page calls a name
// the engine lacks. The native command line and the WebAssembly module must
// also export the same names, and the record types the site compiles against are
// the ones the engine generates from its field lists today.
import { beforeAll, expect, test } from 'vitest';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import * as motor from './index';
import { cargarMotor } from './motor';

const CLI = fileURLToPath(new URL('../../../../build/native/rendopak-engine', import.meta.url));

let nombres: string[] = [];

beforeAll(async () => {
	expect(existsSync(CLI), `falta ${CLI}: construye el motor nativo (make engine-native)`).toBe(true);
	nombres = execFileSync(CLI, ['--list'], { encoding: 'utf8' }).split('\n').filter(Boolean);
	await cargarMotor();
});

test('la línea de órdenes y el módulo WebAssembly exportan los mismos nombres', async () => {
	const m = await cargarMotor();
	expect(JSON.parse(m.nombres())).toEqual(nombres);
	expect(nombres.length).toBeGreaterThan(0);
});

test('cada nombre del motor tiene su envoltura tipada con el mismo nombre', () => {
	const sinEnvoltura = nombres.filter((n) => typeof (motor as Record<string, unknown>)[n] !== 'function');
	expect(sinEnvoltura).toEqual([]);
});

test('ninguna envoltura ni página llama a un nombre que el motor no tiene', () => {
	const fuentes = import.meta.glob(['../**/*.ts', '../**/*.svelte', '!../**/*.test.ts'], {
		query: '?raw',
		import: 'default',
		eager: true
	}) as Record<string, string>;
	const llamada = /\b(?:llamar|llamarPdf|exportarPdf)(?:<[^>()]*>)?\(\s*'([A-Za-z0-9_]+)'/g;
	const llamados = new Map<string, string>();
	for (const [archivo, texto] of Object.entries(fuentes))
		for (const m of texto.matchAll(llamada)) llamados.set(m[1], archivo);
	expect(llamados.size).toBeGreaterThan(10);
	const desconocidos = [...llamados].filter(([n]) => !nombres.includes(n)).map(([n, f]) => `${n} (${f})`);
	expect(desconocidos).toEqual([]);
});

test('registros.generados.ts es lo que escribe hoy `rendopak-engine --esquema`', () => {
	const generado = execFileSync(CLI, ['--esquema'], { encoding: 'utf8' });
	const archivo = readFileSync(fileURLToPath(new URL('./registros.generados.ts', import.meta.url)), 'utf8');
	expect(archivo, 'registros.generados.ts no está al día con el motor: make esquema').toBe(generado);
	expect(generado).toMatch(/^export interface DatosProforma \{$/m);
});

test('ninguna interfaz del sitio copia a mano un registro del motor', () => {
	const generado = readFileSync(fileURLToPath(new URL('./registros.generados.ts', import.meta.url)), 'utf8');
	const registros = new Set([...generado.matchAll(/^export interface (\w+) \{$/gm)].map((m) => m[1]));
	const fuentes = import.meta.glob(['../**/*.ts', '../**/*.svelte', '../../routes/**/*.svelte', '!../**/*.test.ts', '!./registros.generados.ts'], {
		query: '?raw',
		import: 'default',
		eager: true
	}) as Record<string, string>;
	const copias = Object.entries(fuentes).flatMap(([archivo, texto]) =>
		[...texto.matchAll(/\binterface\s+(\w+)/g)].filter((m) => registros.has(m[1])).map((m) => `${m[1]} (${archivo})`)
	);
	expect(registros.size).toBeGreaterThan(50);
	expect(copias).toEqual([]);
});
