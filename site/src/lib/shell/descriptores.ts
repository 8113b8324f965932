// Every saved tool's descriptor, by its list: a list without one does not compile.
import { carta } from '$lib/documents/carta';
import { catalogo } from '$lib/documents/catalogo';
import { cobro } from '$lib/documents/cobro';
import { contrato } from '$lib/documents/contrato';
import { pagare } from '$lib/documents/pagare';
import { proforma } from '$lib/documents/proforma';
import { recibo } from '$lib/documents/recibo';
import { finiquito } from '$lib/labour/finiquito';
import { horasExtra } from '$lib/labour/horasExtra';
import { liquidacion } from '$lib/labour/liquidacion';
import { nomina } from '$lib/labour/nomina';
import { cv } from '$lib/utilities/cv';
import { clavesListas } from '$lib/store/almacen';
import type { ClaveDocumento, DescriptorDe } from './descriptor';

export const DESCRIPTORES: { [K in ClaveDocumento]: DescriptorDe<K> } = {
	[proforma.clave]: proforma,
	[recibo.clave]: recibo,
	[nomina.clave]: nomina,
	[liquidacion.clave]: liquidacion,
	[horasExtra.clave]: horasExtra,
	[carta.clave]: carta,
	[cv.clave]: cv,
	[contrato.clave]: contrato,
	[finiquito.clave]: finiquito,
	[cobro.clave]: cobro,
	[pagare.clave]: pagare,
	[catalogo.clave]: catalogo
};

/** The saved tools' lists, in backup order. */
export const CLAVES_DOCUMENTOS = clavesListas.filter((c): c is ClaveDocumento => Object.hasOwn(DESCRIPTORES, c));

/** The tools that start a document from a record of `clave`: each button's text and the tool's route. */
export function documentosDesde(clave: ClaveDocumento): { etiqueta: string; ruta: string }[] {
	return CLAVES_DOCUMENTOS.flatMap((c) => {
		const d = DESCRIPTORES[c];
		const desde = d.desde?.[clave];
		return desde ? [{ etiqueta: desde.etiqueta, ruta: d.ruta }] : [];
	});
}
