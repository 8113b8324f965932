// A browser may clear a site's storage when the device runs short of room, unless the site
// asks it to keep it. The browser build asks after the first record it saves (Firefox puts
// the question to the user, hence only once) and, when refused, the history page says so on
// its next visit. The desktop program writes its own files: none of this applies there.

/** Kept beside the tour's mark, outside the backup: 'pedida', 'negada' or 'avisada'. */
export const CLAVE_PERSISTENCIA = 'rendopak:persistencia';

export const AVISO_PERSISTENCIA = {
	titulo: 'Este navegador podría borrar tus datos',
	texto:
		'El navegador no aceptó conservar tus datos de forma permanente: si el equipo se queda sin espacio, puede borrarlos sin avisar. Descarga tu respaldo (.json) para no perderlos.'
};

export type Gestor = Pick<StorageManager, 'persist' | 'persisted' | 'estimate'>;

function gestorDelNavegador(): Gestor | null {
	return typeof navigator !== 'undefined' && typeof navigator.storage?.persist === 'function' ? navigator.storage : null;
}

/** After a record is saved: asks once to keep the storage, and notes a refusal. Never throws. */
export async function pedirPersistencia(local: Storage | null, gestor: Gestor | null = gestorDelNavegador()): Promise<void> {
	if (!local || !gestor) return;
	try {
		if (local.getItem(CLAVE_PERSISTENCIA) !== null) return;
		local.setItem(CLAVE_PERSISTENCIA, 'pedida');
		if ((await gestor.persisted()) || (await gestor.persist())) return;
		local.setItem(CLAVE_PERSISTENCIA, 'negada');
	} catch {
		// Without an answer nothing is said: the backup notice stays on the history page.
	}
}

/** Whether the history page tells of the refusal now: true once, then never again. */
export function tomarAvisoPersistencia(local: Storage | null): boolean {
	try {
		if (local?.getItem(CLAVE_PERSISTENCIA) !== 'negada') return false;
		local.setItem(CLAVE_PERSISTENCIA, 'avisada');
		return true;
	} catch {
		return false;
	}
}

/**
 * Bytes the program's data takes in this browser: its database where the browser tells it
 * apart from the offline copy of the site (Chromium), else everything the site keeps; null
 * when the browser does not say.
 */
export async function espacioUsado(gestor: Gestor | null = gestorDelNavegador()): Promise<number | null> {
	try {
		const e = (await gestor?.estimate()) as (StorageEstimate & { usageDetails?: { indexedDB?: number } }) | undefined;
		const n = e?.usageDetails?.indexedDB ?? e?.usage;
		return typeof n === 'number' && Number.isFinite(n) ? n : null;
	} catch {
		return null;
	}
}
