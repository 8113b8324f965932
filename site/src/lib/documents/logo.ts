// The issuer's logo as the documents take it: a PNG or JPEG data URL (the only
// kinds the PDF writer draws) at most 600 px on its long side, so the profile
// that carries it stays small in the device store.

export const LADO_MAXIMO_LOGO = 600;

export const TITULO_LOGO_INVALIDO = 'No se pudo usar esa imagen';
export const DESCRIPCION_LOGO_INVALIDO = 'Elige una imagen PNG o JPG de tu logo.';

export type TipoLogo = 'png' | 'jpeg';

const FIRMA_PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const FIRMA_JPEG = [0xff, 0xd8, 0xff];

/** PNG or JPEG by the file's first bytes (the declared type and the name can lie); null for anything else. */
export function tipoImagen(bytes: Uint8Array): TipoLogo | null {
	const empieza = (firma: number[]) => bytes.length >= firma.length && firma.every((b, i) => bytes[i] === b);
	if (empieza(FIRMA_PNG)) return 'png';
	if (empieza(FIRMA_JPEG)) return 'jpeg';
	return null;
}

/**
 * The size to draw an image of `ancho` × `alto` at: its own when it fits in
 * `maximo` on its long side, else scaled down to it; `ampliar` also scales small
 * ones up (a vector drawing has no pixels of its own to keep). Never below 1 px.
 */
export function medidaLogo(
	ancho: number,
	alto: number,
	maximo = LADO_MAXIMO_LOGO,
	ampliar = false
): { ancho: number; alto: number } {
	const largo = Math.max(ancho, alto);
	const f = largo > maximo || ampliar ? maximo / largo : 1;
	return { ancho: Math.max(1, Math.round(ancho * f)), alto: Math.max(1, Math.round(alto * f)) };
}

function leerComoDataUrl(blob: Blob): Promise<string> {
	return new Promise((ok, mal) => {
		const r = new FileReader();
		r.onload = () => (typeof r.result === 'string' ? ok(r.result) : mal(new Error('sin datos')));
		r.onerror = () => mal(r.error);
		r.readAsDataURL(blob);
	});
}

async function decodificar(blob: Blob): Promise<HTMLImageElement> {
	const url = URL.createObjectURL(blob);
	try {
		const img = new Image();
		img.src = url;
		await img.decode();
		return img;
	} finally {
		URL.revokeObjectURL(url);
	}
}

/**
 * A picked file as the logo's data URL. PNG and JPEG within the size are kept as
 * they are; larger ones are scaled down in their own kind; any other image the
 * web view can show (GIF, BMP, WebP, SVG…) is drawn into a PNG. Rejects when the
 * file is not an image the web view can decode.
 */
export async function prepararLogo(archivo: Blob): Promise<string> {
	const bytes = new Uint8Array(await archivo.arrayBuffer());
	const tipo = tipoImagen(bytes);
	const vectorial = tipo === null && archivo.type === 'image/svg+xml';
	const img = await decodificar(archivo);
	// An SVG without a size of its own reports 0: draw it at the full size.
	const ancho = img.naturalWidth || LADO_MAXIMO_LOGO;
	const alto = img.naturalHeight || LADO_MAXIMO_LOGO;
	if (tipo && Math.max(ancho, alto) <= LADO_MAXIMO_LOGO) {
		// Same bytes, under the type they really are.
		return leerComoDataUrl(new Blob([bytes], { type: `image/${tipo}` }));
	}
	const m = medidaLogo(ancho, alto, LADO_MAXIMO_LOGO, vectorial);
	const lienzo = document.createElement('canvas');
	lienzo.width = m.ancho;
	lienzo.height = m.alto;
	const g = lienzo.getContext('2d');
	if (!g) throw new Error('sin lienzo');
	g.imageSmoothingEnabled = true;
	g.imageSmoothingQuality = 'high';
	g.drawImage(img, 0, 0, m.ancho, m.alto);
	const url = tipo === 'jpeg' ? lienzo.toDataURL('image/jpeg', 0.92) : lienzo.toDataURL('image/png');
	if (!url.startsWith(`data:image/${tipo ?? 'png'}`)) throw new Error('sin imagen');
	return url;
}
