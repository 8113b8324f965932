// Registers the offline worker of the browser build and follows its updates.
import { avisoConAccion } from '$lib/shell/toasts';
import { decidirActualizacion, esEdicion } from './actualizacion';

/** Internal: whether a worker has finished its first installation (the site works offline). */
export const offline = { listo: false };

const estado = { teniaControl: false, editado: false, recargando: false, avisado: false };

function alEditar(e: Event): void {
	const t = e.target instanceof Element ? e.target : null;
	if (esEdicion(e.type, t?.tagName ?? '', t?.closest('[role]')?.getAttribute('role') ?? null)) {
		estado.editado = true;
		for (const tipo of ['input', 'change', 'pointerdown']) document.removeEventListener(tipo, alEditar, true);
	}
}

function recargar(): void {
	estado.recargando = true;
	location.reload();
}

function alCambiarControl(): void {
	const d = decidirActualizacion(estado);
	estado.teniaControl = true;
	if (d === 'instalado') offline.listo = true;
	else if (d === 'recargar') recargar();
	else if (d === 'avisar') {
		estado.avisado = true;
		avisoConAccion(
			'Hay una versión nueva de RendoPak',
			'Guarda lo que estás escribiendo y pulsa Actualizar.',
			'Actualizar',
			recargar
		);
	}
}

/** Started at once on every page load of the browser build; any failure is ignored. */
export async function registrarTrabajador(): Promise<void> {
	try {
		const sw = navigator.serviceWorker;
		if (!sw) return;
		for (const tipo of ['input', 'change', 'pointerdown']) document.addEventListener(tipo, alEditar, true);
		estado.teniaControl = sw.controller !== null;
		sw.addEventListener('controllerchange', alCambiarControl);
		await sw.register('/sw.js', { scope: '/', type: 'classic' });
		// Older copies are dropped once no open page may need them.
		sw.controller?.postMessage('limpiar');
	} catch {
		// No worker: the site keeps working from the network or the host.
	}
}
