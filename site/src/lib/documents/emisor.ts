// The issuer profile as the quotation and the price list hold it: read whole when
// the page opens, written whole (logo included) before every save and PDF, and
// kept inside their stored records without the logo, which would fill the store.
import { avisoError } from '$lib/shell/toasts';
import { guardarEmisor, type Emisor, type EmisorSinLogo, type Resultado } from '$lib/store/almacen';

export const TITULO_EMISOR_NO_GUARDADO = 'No se guardaron los datos de tu negocio';

const CAMPOS = ['nombre', 'ruc', 'direccion', 'telefono', 'email', 'logo'] as const satisfies readonly (keyof Emisor)[];

export function emisorVacio(): Emisor {
	return { nombre: '', ruc: '', direccion: '', telefono: '', email: '', logo: '' };
}

/** The stored profile as a full issuer form; a missing or odd field reads as "". */
export function emisorDePerfil(perfil: Partial<Record<keyof Emisor, unknown>> | null): Emisor {
	const e = emisorVacio();
	for (const c of CAMPOS) {
		const v = perfil?.[c];
		if (typeof v === 'string') e[c] = v;
	}
	return e;
}

/** The record as it is stored: the same, with the issuer's logo left out. */
export function sinLogo<R extends { emisor: Emisor }>(registro: R): Omit<R, 'emisor'> & { emisor: EmisorSinLogo } {
	const { logo: _logo, ...emisor } = registro.emisor;
	return { ...registro, emisor };
}

/**
 * The page's save: the profile first (logo included), then the record without the
 * logo; the answer is the record's. A refused profile with a saved record gets its
 * own error toast (a large logo is what fills the store); when both are refused the
 * record's error says enough.
 */
export function guardarConEmisor<R extends { emisor: Emisor }>(
	guardarLista: (registro: Omit<R, 'emisor'> & { emisor: EmisorSinLogo }) => Promise<Resultado>
): (registro: R) => Promise<Resultado> {
	return async (registro) => {
		const perfil = guardarEmisor({ ...registro.emisor });
		const lista = guardarLista(sinLogo(registro));
		const [p, r] = await Promise.all([perfil, lista]);
		if (!p.ok && r.ok) avisoError(TITULO_EMISOR_NO_GUARDADO, p.motivo);
		return r;
	};
}
