// The controller every document page wires its form to: form state, the ready
// rule and its hint, the document id, "Guardar" with its toast, the PDF actions
// (which save without waiting for the file) and "Limpiar" with the fields it keeps.
// A page is then its form, its result or preview, and one `new ControladorPagina`.
import { nombreArchivoPdf, type DocumentoPdf, type ModoPdf } from '$lib/engine/pdf';
import type { Resultado } from '$lib/store/almacen';
import { crearIdDocumento, type IdDocumento } from './documento';
import { entregarConAviso } from './entregarConAviso';
import { guardarConAviso, TITULO_NO_GUARDADO } from './guardar';
import { avisoError } from './toasts';

/** What a page derives from its form on every change. */
export interface EstadoPagina {
	listo: boolean;
	/** What is missing, shown under the action row while not ready. */
	faltante?: string;
}

export interface OpcionesPagina<F extends object, E extends EstadoPagina> {
	/** The start values (a fresh object each call). */
	inicial: () => F;
	/** Ready rule, hint, result or preview: recomputed on every change of the form. */
	evaluar: (form: F) => E;
	/** The page's list wrapper of the store; resolves once the record is durable. */
	guardar: (registro: F & { id: string }) => Promise<Resultado>;
	/** Title of the success toast, such as "Liquidación guardada". */
	tituloGuardado: string;
	/** The document: its file name key and the engine generator that draws it. */
	pdf?: {
		documento: DocumentoPdf;
		generar: (form: F, estado: E, imprimir: boolean) => Uint8Array;
	};
	/** Fields "Limpiar" leaves as they are (the issuer's data, the date…). */
	conservar?: readonly (keyof F)[];
	/** What the saved record keeps beside the form: the legal figures its amounts were computed with. */
	fijar?: (form: F) => Partial<F>;
}

export class ControladorPagina<F extends object, E extends EstadoPagina> {
	readonly #op: OpcionesPagina<F, E>;
	readonly id: IdDocumento = crearIdDocumento();
	form = $state() as F;
	readonly estado: E = $derived.by(() => this.#op.evaluar(this.form));

	constructor(opciones: OpcionesPagina<F, E>) {
		this.#op = opciones;
		this.form = opciones.inicial();
	}

	/** The stored record: a copy of the form plus the document id. */
	registro(): F & { id: string } {
		const form = $state.snapshot(this.form as object) as F;
		return { ...form, ...this.#op.fijar?.(form), id: this.id.asegurar() } as F & { id: string };
	}

	/** "Guardar": waits for the store, then the success toast (or the error with its reason). */
	async guardar(): Promise<boolean> {
		if (!this.estado.listo) return false;
		return guardarConAviso(await this.#op.guardar(this.registro()), this.#op.tituloGuardado);
	}

	/**
	 * "Descargar PDF", "Compartir", "Imprimir": hands the document over and saves the
	 * record without waiting for the file; a refused save still shows its error.
	 */
	pdf(modo: ModoPdf): void {
		const pdf = this.#op.pdf;
		if (!pdf || !this.estado.listo) return;
		const form = $state.snapshot(this.form as object) as F;
		const estado = this.estado;
		void entregarConAviso((imprimir) => pdf.generar(form, estado, imprimir), nombreArchivoPdf(pdf.documento), modo);
		void this.#op.guardar(this.registro()).then((r) => {
			if (!r.ok) avisoError(TITULO_NO_GUARDADO, r.motivo);
		});
	}

	/** "Limpiar": start values except the fields kept, and a new document id. */
	limpiar(): void {
		const nuevo = this.#op.inicial();
		for (const k of this.#op.conservar ?? []) nuevo[k] = $state.snapshot(this.form[k]) as F[typeof k];
		this.form = nuevo;
		this.id.reiniciar();
	}
}
