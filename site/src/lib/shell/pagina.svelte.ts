// The controller every document page wires its form to: form state, the ready
// rule and its hint, the document id, "Guardar" with its toast, the PDF actions
// (which save without waiting for the file) and "Limpiar" with the fields it keeps,
// all read from the tool's descriptor. A page is then its form, its result or
// preview, and one `new ControladorPagina(descriptor)`. An address asking to open
// a saved document (abrir.ts) gives the start values and the id.
import { ofrecerAgenda, type AgendaDePagina } from '$lib/agenda/enlace';
import { nombreArchivoPdf, type ModoPdf } from '$lib/engine/pdf';
import { guardarSegun, type RegistrosPorClave } from '$lib/store/almacen';
import { abrirPedido, direccionPedido, leerPedido } from './abrir';
import type { ClaveDocumento, Descriptor } from './descriptor';
import { crearIdDocumento, type IdDocumento } from './documento';
import { entregarConAviso } from './entregarConAviso';
import { DESCRIPCION_GUARDADO, guardarConAviso, TITULO_NO_GUARDADO } from './guardar';
import { avisoError } from './toasts';

/** What a page derives from its form on every change. */
export interface EstadoPagina {
	listo: boolean;
	/** What is missing, shown under the action row while not ready. */
	faltante?: string;
}

export class ControladorPagina<
	K extends ClaveDocumento,
	F extends object,
	E extends EstadoPagina,
	P extends RegistrosPorClave[K] = RegistrosPorClave[K]
> {
	readonly #op: Descriptor<K, F, E, P>;
	readonly id: IdDocumento;
	form = $state() as F;
	readonly estado: E = $derived.by(() => this.#op.evaluar(this.form));

	/** `busqueda`: the address's query, which may ask for a saved document (none while pre-rendering). */
	constructor(descriptor: Descriptor<K, F, E, P>, busqueda: string = globalThis.location?.search ?? '') {
		this.#op = descriptor;
		const pedido = leerPedido(busqueda);
		const abierto = pedido && abrirPedido(descriptor, pedido);
		this.form = abierto?.form ?? descriptor.inicial();
		this.id = crearIdDocumento({ inicial: abierto?.id ?? '' });
	}

	/** The record the document and the list are made of: a copy of the form, what it keeps, and the document id. */
	registro(): P {
		const form = $state.snapshot(this.form as object) as F;
		return this.#op.registro({ ...form, ...this.#op.fijar?.(form), id: this.id.asegurar() } as F & { id: string });
	}

	/** "Guardar": waits for the store, then the success toast (or the error with its reason). */
	async guardar(): Promise<boolean> {
		if (!this.estado.listo) return false;
		const form = $state.snapshot(this.form as object);
		const r = await guardarSegun(this.#op, this.registro());
		// A party the agenda lacks is offered to it from the same toast.
		if (r.ok && ofrecerAgenda(this.#op.tituloGuardado, DESCRIPCION_GUARDADO, form, this.#op.agenda?.partes ?? [])) return true;
		return guardarConAviso(r, this.#op.tituloGuardado);
	}

	/** What the agenda fills on this page. */
	get agenda(): AgendaDePagina | undefined {
		return this.#op.agenda;
	}

	/**
	 * "Descargar PDF", "Compartir", "Imprimir": hands the document over and saves the
	 * record without waiting for the file; a refused save still shows its error.
	 */
	pdf(modo: ModoPdf): void {
		const pdf = this.#op.pdf;
		if (!this.estado.listo) return;
		const registro = this.registro();
		void entregarConAviso((imprimir) => pdf.generar(registro, imprimir), nombreArchivoPdf(pdf.documento), modo);
		void guardarSegun(this.#op, registro).then((r) => {
			if (!r.ok) avisoError(TITULO_NO_GUARDADO, r.motivo);
		});
	}

	/**
	 * A document of the tool at `ruta` started from this one ("Crear recibo"): saves
	 * this one first, and gives the address to go to, or null when it was not saved.
	 */
	async guardarPara(ruta: string): Promise<string | null> {
		if (!(await this.guardar())) return null;
		return direccionPedido(ruta, { modo: 'desde', clave: this.#op.clave, id: this.id.actual });
	}

	/** The list the page saves to. */
	get clave(): K {
		return this.#op.clave;
	}

	/** "Limpiar": start values except the fields kept, and a new document id. */
	limpiar(): void {
		const nuevo = this.#op.inicial();
		for (const k of this.#op.conservar ?? []) nuevo[k] = $state.snapshot(this.form[k]) as F[typeof k];
		this.form = nuevo;
		this.id.reiniciar();
	}
}
