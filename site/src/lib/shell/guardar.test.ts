import { beforeEach, expect, test, vi } from 'vitest';

const avisos = vi.hoisted(() => ({ exito: vi.fn(), error: vi.fn() }));
vi.mock('./toasts', () => ({ avisoExito: avisos.exito, avisoError: avisos.error, avisoAdvertencia: vi.fn() }));

import { guardarConAviso } from './guardar';
import { Almacen, CLAVE_RECIBOS, clavesRespaldo, guardarEnLista, MOTIVO_LLENO, usarAlmacen } from '$lib/store/almacen';
import { AlmacenFalso } from '$lib/store/almacen-falso';
import { soporteLocal } from '$lib/store/soportes';
import type { ReciboGuardado } from '$lib/documents/registros';

const guardarRecibo = guardarEnLista(CLAVE_RECIBOS);

function almacen(s = new AlmacenFalso()) {
	usarAlmacen(new Almacen(soporteLocal(s, clavesRespaldo)));
	return s;
}

const recibo: ReciboGuardado = { emisor: 'E', recibiDe: 'R', monto: 5, concepto: 'c', fecha: '2026-07-08', firma: '', id: 'a' };

beforeEach(() => vi.clearAllMocks());

test('un guardado que funcionó muestra solo el aviso de éxito', async () => {
	almacen();
	expect(guardarConAviso(await guardarRecibo(recibo), 'Recibo guardado')).toBe(true);
	expect(avisos.exito).toHaveBeenCalledWith('Recibo guardado', 'Se guardó en este dispositivo.');
	expect(avisos.error).not.toHaveBeenCalled();
});

test('un guardado rechazado muestra el error con el motivo y nunca el éxito', async () => {
	almacen().limite = 10;
	expect(guardarConAviso(await guardarRecibo(recibo), 'Recibo guardado')).toBe(false);
	expect(avisos.error).toHaveBeenCalledWith('No se pudo guardar', MOTIVO_LLENO);
	expect(avisos.exito).not.toHaveBeenCalled();
});
