// The issuer profile around a document's save, over a store that can fill up.
import { beforeEach, expect, test, vi } from 'vitest';

const avisos = vi.hoisted(() => ({ error: vi.fn() }));
vi.mock('$lib/shell/toasts', () => ({ avisoExito: vi.fn(), avisoError: avisos.error, avisoAdvertencia: vi.fn() }));

import {
	Almacen,
	CLAVE_CATALOGOS,
	CLAVE_EMISOR,
	MOTIVO_LLENO,
	clavesRespaldo,
	guardarEnLista,
	usarAlmacen,
	type Emisor
} from '$lib/store/almacen';
import { AlmacenFalso } from '$lib/store/almacen-falso';
import { soporteLocal } from '$lib/store/soportes';
import { emisorDePerfil, guardarConEmisor, sinLogo, TITULO_EMISOR_NO_GUARDADO } from './emisor';
import type { FormularioCatalogo } from './catalogo';

const guardarCatalogo = guardarEnLista(CLAVE_CATALOGOS);

const logo = 'data:image/png;base64,' + 'A'.repeat(4000);
const emisor: Emisor = { nombre: 'Panadería', ruc: '1790011674001', direccion: 'Quito', telefono: '099', email: 'p@q.ec', logo };
const registro = (): FormularioCatalogo & { id: string } => ({
	titulo: 'Lista de precios',
	emisor: { ...emisor },
	items: [{ nombre: 'Pan', descripcion: '', precio: 0.25 }],
	notas: '',
	fecha: '2026-07-08',
	id: 'c1'
});

let s: AlmacenFalso;
beforeEach(async () => {
	vi.clearAllMocks();
	s = new AlmacenFalso();
	usarAlmacen(new Almacen(soporteLocal(s, clavesRespaldo)));
});

const guardar = guardarConEmisor<FormularioCatalogo & { id: string }>(guardarCatalogo);

test('el perfil se guarda entero con el logo; el registro, sin el logo', async () => {
	expect(await guardar(registro())).toEqual({ ok: true });
	expect(JSON.parse(s.getItem(CLAVE_EMISOR)!)).toEqual(emisor);
	const [guardado] = JSON.parse(s.getItem(CLAVE_CATALOGOS)!);
	expect(guardado.emisor).toEqual({ nombre: 'Panadería', ruc: '1790011674001', direccion: 'Quito', telefono: '099', email: 'p@q.ec' });
	expect(guardado.id).toBe('c1');
	expect(avisos.error).not.toHaveBeenCalled();
});

test('un perfil rechazado (el logo no cabe) avisa aparte y el registro igual se guarda', async () => {
	s.limite = 2500;
	expect(await guardar(registro())).toEqual({ ok: true });
	expect(s.getItem(CLAVE_EMISOR)).toBeNull();
	expect(JSON.parse(s.getItem(CLAVE_CATALOGOS)!)).toHaveLength(1);
	expect(avisos.error).toHaveBeenCalledWith(TITULO_EMISOR_NO_GUARDADO, MOTIVO_LLENO);
});

test('con todo rechazado la respuesta es la del registro y no hay un segundo aviso', async () => {
	s.limite = 10;
	expect(await guardar(registro())).toEqual({ ok: false, motivo: MOTIVO_LLENO });
	expect(avisos.error).not.toHaveBeenCalled();
});

test('el perfil guardado se lee entero; lo que falta o no es texto queda vacío', () => {
	expect(emisorDePerfil(null)).toEqual({ nombre: '', ruc: '', direccion: '', telefono: '', email: '', logo: '' });
	expect(emisorDePerfil({ nombre: 'Tienda', ruc: 12, logo: null })).toEqual({
		nombre: 'Tienda', ruc: '', direccion: '', telefono: '', email: '', logo: ''
	});
	expect(emisorDePerfil(emisor)).toEqual(emisor);
	expect(sinLogo({ emisor, otro: 1 })).toEqual({ emisor: { ...emisor, logo: undefined }, otro: 1 });
	expect('logo' in sinLogo({ emisor }).emisor).toBe(false);
});
