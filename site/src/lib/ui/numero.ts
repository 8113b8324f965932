// What a number field delivers: a number when its text is a plain decimal
// number, the raw text otherwise ("" when cleared), so pages read it leniently.
const DECIMAL = /^\s*[-+]?(\d+(\.\d*)?|\.\d+)\s*$/;

export function leerCampoNumero(texto: string): number | string {
	return DECIMAL.test(texto) ? Number(texto) : texto;
}
