// What a number field delivers: a number when its text reads as one, the raw
// text otherwise ("" when cleared), so pages read it leniently. People type
// amounts the way the program shows them: a decimal comma ("1250,75") and
// thousands points before it ("1.250,75") read as well as a decimal point
// ("1250.75"). A text with points alone keeps the point as the decimal mark
// ("1.250" is 1.25), as it always read.
const PUNTO = /^[-+]?(\d+(\.\d*)?|\.\d+)$/;
const COMA = /^[-+]?(\d{1,3}(\.\d{3})+|\d*),\d*$/;

export function leerCampoNumero(texto: string): number | string {
	const t = texto.trim();
	if (PUNTO.test(t)) return Number(t);
	if (COMA.test(t) && /\d/.test(t)) return Number(t.replaceAll('.', '').replace(',', '.'));
	return texto;
}

/** What to say under a number field whose text is not a usable number; "" when it is. */
export function problemaCampoNumero(texto: string, min?: number): string {
	if (texto.trim() === '') return '';
	const v = leerCampoNumero(texto);
	if (typeof v === 'string') return 'Escribe solo números, por ejemplo 1250,75.';
	if (min !== undefined && v < min) return min === 0 ? 'No puede ser negativo.' : `Debe ser al menos ${min}.`;
	return '';
}
