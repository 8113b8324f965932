// What the document-page tests share: opening the page on a given store, the action
// buttons, toasts, records as they land, a signature stroke, a downloaded PDF's text.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { leerClave } from './almacen.mjs';

export const VISTA = '[data-guia="preview"]';
export const SALIDAS = ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar'];

export function paginaDocumento(b, ruta, clave) {
	const p = b.pagina;
	const registros = () => leerClave(p, clave);
	const boton = (nombre) => p.getByRole('button', { name: nombre, exact: true });

	return {
		boton,
		registros,
		en: (prueba) => p.locator(`${VISTA} [data-prueba="${prueba}"]`),

		/** Opens the page on `registros` and `emisor` (null: none stored). */
		abrir: ({ registros = null, emisor = null, ancho = 1280 } = {}) =>
			b.ir(`/${ruta}/`, { ancho, claves: { [clave]: registros, 'rendopak:emisor': emisor } }),

		/** Whether each output button is enabled, in the row's order. */
		salidas: () => Promise.all(SALIDAS.map((n) => boton(n).isEnabled())),

		/** Waits until `n` toasts titled `titulo` are shown. */
		avisos: (titulo, n) =>
			p.waitForFunction(
				([t, n]) => [...document.querySelectorAll('[data-sonner-toast]')].filter((e) => e.textContent.includes(t)).length === n,
				[titulo, n]
			),

		/** The stored list once it holds `n` records (a save lands after the click). */
		async esperarRegistros(n) {
			for (let i = 0; i < 50; i++) {
				const r = await registros();
				if (r.length === n) return r;
				await p.waitForTimeout(100);
			}
			return registros();
		},

		/** "Descargar PDF": the file's suggested name, its path and its text with blanks made single spaces. */
		async descargar(carpeta, nombre) {
			const [descarga] = await Promise.all([p.waitForEvent('download'), boton('Descargar PDF').click()]);
			const archivo = join(carpeta, nombre);
			await descarga.saveAs(archivo);
			const texto = execFileSync('pdftotext', ['-enc', 'UTF-8', archivo, '-'], { encoding: 'utf8' });
			return { nombre: descarga.suggestedFilename(), archivo, texto: texto.replace(/\s+/g, ' ') };
		},

		/** A zigzag stroke across the pad `#id`. */
		async trazar(id) {
			const lienzo = p.locator(`#${id}`);
			await lienzo.scrollIntoViewIfNeeded();
			const r = await lienzo.boundingBox();
			const y = r.y + r.height / 2;
			await p.mouse.move(r.x + r.width * 0.2, y);
			await p.mouse.down();
			for (let i = 1; i <= 10; i++) await p.mouse.move(r.x + r.width * (0.2 + 0.06 * i), y + (i % 2 ? 10 : -10));
			await p.mouse.up();
		}
	};
}

/** Today's local calendar date in the page, YYYY-MM-DD. */
export const hoyLocal = (p) =>
	p.evaluate(() => {
		const d = new Date();
		return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
	});

/** Number of images in a PDF file (pdfimages lists two header lines first). */
export const imagenesPdf = (archivo) => execFileSync('pdfimages', ['-list', archivo], { encoding: 'utf8' }).trim().split('\n').length - 2;

/** The preview sheet keeps its content inside: no sideways overflow. */
export async function sinDesborde(p, selector = `${VISTA} article`) {
	const [scroll, cliente] = await p.locator(selector).evaluate((a) => [a.scrollWidth, a.clientWidth]);
	assert.ok(scroll <= cliente, `la hoja desborda: ${scroll} > ${cliente}`);
}
