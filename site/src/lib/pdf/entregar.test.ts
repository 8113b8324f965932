import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { entregarPdf, exportarPdf } from './entregar';

const BYTES = new TextEncoder().encode('%PDF-1.4 prueba');

interface Ancla {
	href: string;
	download: string;
	rel: string;
	style: Record<string, string>;
	click: ReturnType<typeof vi.fn>;
	remove: ReturnType<typeof vi.fn>;
}

let anclas: Ancla[];
let blobs: Blob[];
let revocadas: string[];
let abrir: ReturnType<typeof vi.fn>;

function compartir(opciones: { canShare?: boolean | 'lanza'; share?: 'bien' | 'falla' } | null) {
	if (!opciones) {
		vi.stubGlobal('navigator', {});
		return null;
	}
	const share = vi.fn(() => (opciones.share === 'falla' ? Promise.reject(new DOMException('x', 'AbortError')) : Promise.resolve()));
	const canShare = vi.fn(() => {
		if (opciones.canShare === 'lanza') throw new TypeError('no');
		return opciones.canShare ?? true;
	});
	vi.stubGlobal('navigator', { share, canShare });
	return { share, canShare };
}

beforeEach(() => {
	vi.useFakeTimers();
	anclas = [];
	blobs = [];
	revocadas = [];
	abrir = vi.fn(() => ({}));
	vi.stubGlobal('window', { open: abrir });
	vi.stubGlobal('document', {
		createElement: vi.fn(() => {
			const a: Ancla = { href: '', download: '', rel: '', style: {}, click: vi.fn(), remove: vi.fn() };
			anclas.push(a);
			return a;
		}),
		body: { appendChild: vi.fn() }
	});
	vi.spyOn(URL, 'createObjectURL').mockImplementation((b) => {
		blobs.push(b as Blob);
		return `blob:prueba/${blobs.length}`;
	});
	vi.spyOn(URL, 'revokeObjectURL').mockImplementation((u) => void revocadas.push(u));
	compartir(null);
});

afterEach(() => {
	vi.useRealTimers();
	vi.unstubAllGlobals();
	vi.restoreAllMocks();
});

async function esDescargaDe(nombre: string, bytes: Uint8Array | null = BYTES) {
	expect(anclas).toHaveLength(1);
	expect(anclas[0].download).toBe(nombre);
	expect(anclas[0].href).toBe('blob:prueba/1');
	expect(anclas[0].click).toHaveBeenCalledOnce();
	expect(abrir).not.toHaveBeenCalled();
	expect(blobs[0].type).toBe('application/pdf');
	if (bytes) expect(new Uint8Array(await blobs[0].arrayBuffer())).toEqual(bytes);
	// The address outlives the click, then is released.
	expect(revocadas).toEqual([]);
	vi.runAllTimers();
	expect(revocadas).toEqual(['blob:prueba/1']);
}

describe('entregarPdf', () => {
	it.each([['descargar'], ['otro modo'], [undefined]])('modo %s descarga con el nombre', async (modo) => {
		await entregarPdf(BYTES, 'liquidacion-rendopak.pdf', modo);
		await esDescargaDe('liquidacion-rendopak.pdf');
	});

	it('imprimir abre una ventana y no descarga nada', async () => {
		compartir({ canShare: true });
		await entregarPdf(BYTES, 'recibo-rendopak.pdf', 'imprimir');
		expect(abrir).toHaveBeenCalledOnce();
		expect(abrir.mock.calls[0][0]).toBe('blob:prueba/1');
		expect(anclas).toHaveLength(0);
		expect(new Uint8Array(await blobs[0].arrayBuffer())).toEqual(BYTES);
		expect(revocadas).toEqual([]);
		vi.runAllTimers();
		expect(revocadas).toEqual(['blob:prueba/1']);
	});

	it.each([['bien'], ['falla']] as const)('compartir con hoja disponible (%s) no hace nada más', async (resultado) => {
		const f = compartir({ canShare: true, share: resultado })!;
		await entregarPdf(BYTES, 'proforma-rendopak.pdf', 'compartir');
		expect(f.share).toHaveBeenCalledOnce();
		const [{ files }] = f.share.mock.calls[0] as unknown as [{ files: File[] }];
		expect(files).toHaveLength(1);
		expect(files[0].name).toBe('proforma-rendopak.pdf');
		expect(files[0].type).toBe('application/pdf');
		expect(new Uint8Array(await files[0].arrayBuffer())).toEqual(BYTES);
		expect(anclas).toHaveLength(0);
		expect(abrir).not.toHaveBeenCalled();
	});

	it.each([
		['sin facilidad de compartir', null],
		['no puede compartir archivos', { canShare: false }],
		['canShare falla', { canShare: 'lanza' as const }]
	])('compartir %s descarga como descargar', async (_caso, opciones) => {
		const f = compartir(opciones);
		await entregarPdf(BYTES, 'pagare-rendopak.pdf', 'compartir');
		if (f) expect(f.share).not.toHaveBeenCalled();
		await esDescargaDe('pagare-rendopak.pdf');
	});
});

describe('exportarPdf', () => {
	const texto = async (b: Blob) => new TextDecoder('latin1').decode(await b.arrayBuffer());

	it('imprimir: el archivo lleva la orden de imprimir y se abre en una ventana', async () => {
		const datos = { titulo: 'Muestra', filas: [{ concepto: 'Uno', valor: '$ 1.00' }] };
		expect(await exportarPdf('pdfMuestra', [datos], 'muestra-rendopak.pdf', 'imprimir')).toBe(true);
		expect(abrir).toHaveBeenCalledOnce();
		expect(anclas).toHaveLength(0);
		const pdf = await texto(blobs[0]);
		expect(pdf.startsWith('%PDF-')).toBe(true);
		expect(pdf).toContain('/OpenAction');
	});

	it('descargar: sin orden de imprimir, con el nombre dado', async () => {
		expect(await exportarPdf('pdfMuestra', [{}], 'muestra-rendopak.pdf')).toBe(true);
		await esDescargaDe('muestra-rendopak.pdf', null);
		expect(await texto(blobs[0])).not.toContain('/OpenAction');
	});

	it('un generador que falla no entrega nada y no lanza', async () => {
		expect(await exportarPdf('pdfNoExiste', [], 'x.pdf', 'descargar')).toBe(false);
		expect(anclas).toHaveLength(0);
		expect(abrir).not.toHaveBeenCalled();
	});
});
