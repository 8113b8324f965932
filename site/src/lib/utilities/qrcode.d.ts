// The two operations of the npm `qrcode` encoder used here.
declare module 'qrcode' {
	export interface OpcionesImagen {
		width?: number;
		margin?: number;
		color?: { dark?: string; light?: string };
		errorCorrectionLevel?: 'L' | 'M' | 'Q' | 'H';
	}
	export interface CodigoQr {
		modules: { size: number; data: Uint8Array; get(fila: number, columna: number): number | boolean };
	}
	export function create(texto: string, opciones?: { errorCorrectionLevel?: 'L' | 'M' | 'Q' | 'H' }): CodigoQr;
	export function toDataURL(texto: string, opciones?: OpcionesImagen): Promise<string>;
	const qrcode: { create: typeof create; toDataURL: typeof toDataURL };
	export default qrcode;
}
