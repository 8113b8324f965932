// The issuer profile as the receipt, the promissory note and the collection letter
// use it: only its name, read when the page opens and never written back.

/** The profile's name when it has one, else "". */
export function nombreDelPerfil(perfil: { nombre?: unknown } | null): string {
	const nombre = perfil?.nombre;
	return typeof nombre === 'string' && nombre.trim() !== '' ? nombre : '';
}
