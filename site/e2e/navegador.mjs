// Debian's Chromium driven by playwright-core, with a throwaway profile.
import { chromium } from 'playwright-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { iniciarServidor } from './servidor.mjs';

export const ARGS_CHROMIUM = [
	'--headless',
	'--no-sandbox',
	'--disable-gpu',
	'--disable-quic',
	'--no-first-run',
	'--disable-background-networking',
	'--disable-component-update',
	'--disable-sync'
];

/** Starts the site server and a browser; returns { url, contexto, pagina, cerrar }. */
export async function abrir(opciones = {}) {
	const servidor = await iniciarServidor();
	const perfil = await mkdtemp(join(tmpdir(), 'rendopak-e2e-'));
	const contexto = await chromium.launchPersistentContext(perfil, {
		executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
		args: ARGS_CHROMIUM,
		viewport: { width: 1280, height: 820 },
		acceptDownloads: true,
		...opciones
	});
	const pagina = contexto.pages()[0] ?? (await contexto.newPage());
	return {
		url: servidor.url,
		contexto,
		pagina,
		async cerrar() {
			await contexto.close();
			await servidor.cerrar();
			await rm(perfil, { recursive: true, force: true });
		}
	};
}
