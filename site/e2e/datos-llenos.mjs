// Every list of the store at its cap, as a busy shop would fill it: signatures
// drawn by a pen on a 320 × 120 canvas (the pad's size, width and ink) and made
// small as the pad hands them over, an issuer logo, 1000 cash-book entries.
// Used by the browser and the desktop window tests alike.
import { crearMotorNode } from '../../engine/wasm/motor-node.mjs';

let motor;
async function compactar(url) {
	motor ??= await crearMotorNode();
	const r = JSON.parse(motor.llamarJson('firmaCompacta', JSON.stringify([url])));
	if (r.error) throw new Error(r.error);
	return r.ok;
}

/** Draws `n` different signatures in the page (a real canvas) and returns their PNG data URLs. */
export async function firmasDePagina(ejecutar, n) {
	return ejecutar(`
		const n = ${n};
		const c = document.createElement('canvas');
		c.width = 320; c.height = 120;
		const g = c.getContext('2d');
		let s = 7;
		const azar = () => ((s = (s * 1103515245 + 12345) % 2147483648) / 2147483648);
		const salida = [];
		for (let k = 0; k < n; k++) {
			g.clearRect(0, 0, 320, 120);
			g.lineWidth = 2.2; g.lineCap = 'round'; g.lineJoin = 'round'; g.strokeStyle = '#1c1917';
			const trazos = 2 + Math.floor(azar() * 3);
			for (let t = 0; t < trazos; t++) {
				g.beginPath();
				let x = 20 + azar() * 80, y = 40 + azar() * 40, a = 0;
				g.moveTo(x, y);
				for (let i = 0; i < 60; i++) {
					a += (azar() - 0.5) * 1.2;
					x += 2 + azar() * 3; y += Math.sin(a) * 4;
					y = Math.max(8, Math.min(108, y));
					if (x > 310) break;
					g.lineTo(x, y);
				}
				g.stroke();
			}
			salida.push(c.toDataURL('image/png'));
		}
		return salida;`);
}

/** A colourful logo of the kind a shop uploads (PNG, a few tens of KB). */
export function logoDePagina(ejecutar) {
	return ejecutar(`
		const c = document.createElement('canvas');
		c.width = 480; c.height = 180;
		const g = c.getContext('2d');
		const d = g.createLinearGradient(0, 0, 480, 180);
		d.addColorStop(0, '#0c2340'); d.addColorStop(1, '#b45309');
		g.fillStyle = d; g.fillRect(0, 0, 480, 180);
		for (let i = 0; i < 40; i++) { g.fillStyle = 'hsla(' + (i * 37 % 360) + ',70%,60%,0.35)'; g.beginPath(); g.arc((i * 53) % 480, (i * 29) % 180, 12 + (i % 7) * 4, 0, 7); g.fill(); }
		g.fillStyle = '#fff'; g.font = 'bold 64px serif'; g.fillText('Don Lucho', 40, 110);
		return c.toDataURL('image/png');`);
}

const emisor = (logo) => ({
	nombre: 'Ferretería Don Lucho',
	ruc: '1790011674001',
	direccion: 'Av. Amazonas N23-45 y Veintimilla, Quito',
	telefono: '0991234567',
	email: 'ventas@donlucho.ec',
	...(logo === undefined ? {} : { logo })
});

/**
 * Key → list at its cap (the issuer included), with `firmas` compact signatures
 * cycled over the records. `ejecutar(script)` runs an async function body in the page.
 */
export async function datosLlenos(ejecutar) {
	const crudas = await firmasDePagina(ejecutar, 120);
	const firmas = [];
	for (const f of crudas) firmas.push(await compactar(f));
	const logo = await logoDePagina(ejecutar);
	let k = 0;
	const firma = () => firmas[k++ % firmas.length];
	const cien = (f) => Array.from({ length: 100 }, (_, i) => f(i));
	const sinLogo = emisor(undefined);
	const datos = {
		'rendopak:emisor': emisor(logo),
		'rendopak:proformas': cien((i) => ({
			id: `p${i}`, fecha: '2026-06-01', numero: `P-${String(i + 1).padStart(4, '0')}`, notas: 'Validez de la oferta: 15 días. Precios sujetos a cambio sin previo aviso.',
			emisor: sinLogo, cliente: { nombre: `Cliente número ${i}`, identificacion: '1790000000001', direccion: 'Quito' },
			items: Array.from({ length: 8 }, (_, j) => ({ descripcion: `Artículo ${j} de la proforma ${i}`, cantidad: j + 1, precio: 3.25 * (j + 1) })),
			conIva: true, firma: firma()
		})),
		'rendopak:recibos': cien((i) => ({ emisor: sinLogo.nombre, recibiDe: `Cliente ${i}`, monto: 10 + i, concepto: `Abono factura 001-001-${i}`, fecha: '2026-06-02', firma: firma(), id: `r${i}` })),
		'rendopak:nominas': cien((i) => ({ empresa: sinLogo.nombre, empleado: `Empleado ${i}`, cargo: 'Vendedor', periodo: 'Junio 2026', sueldo: 482 + i, horasExtra: 10, otrosIngresos: 0, anticipos: 20, otrosDescuentos: 0, fondosReserva: true, id: `n${i}` })),
		'rendopak:liquidaciones': cien((i) => ({ sueldo: 482 + i, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'despido_intempestivo', region: 'sierra_oriente', proteccion: 'ninguna', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 0, id: `l${i}` })),
		'rendopak:horas': cien((i) => ({ sueldo: 482, suplementariasDiurnas: i % 20, suplementariasNocturnas: 4, extraordinarias: 8, id: `h${i}` })),
		'rendopak:cartas': cien((i) => ({ tipo: 'renuncia', trabajador: `Trabajador ${i}`, cedula: '1712345678', cargo: 'Bodeguero', empresa: sinLogo.nombre, representante: 'Luis Andrade', ciudad: 'Quito', fecha: '2026-06-05', ultimoDia: '2026-06-30', motivo: 'Motivos personales y de estudio.', agradecimiento: true, firma: firma(), id: `c${i}` })),
		'rendopak:cv': cien((i) => ({ plantilla: 'moderna', nombre: `Persona ${i}`, profesion: 'Contadora', telefono: '0998765432', email: 'ana@correo.ec', ciudad: 'Quito', web: '', perfil: 'Profesional ordenada y puntual con experiencia en caja, inventarios y atención al cliente.', experiencia: [{ cargo: 'Cajera', empresa: 'Don Lucho', periodo: '2022 – 2026', descripcion: 'Caja, cuadres diarios e inventario.' }], educacion: [{ titulo: 'CPA', institucion: 'UCE', periodo: '2018 – 2022' }], habilidades: [{ categoria: 'Oficina', items: 'Excel, Word' }], idiomas: ['Español', 'Kichwa'], proyectos: [], certificaciones: [], publicaciones: [], id: `v${i}` })),
		'rendopak:contratos': cien((i) => ({ tipo: 'servicios', parteA: { nombre: sinLogo.nombre, id: '1790011674001' }, parteB: { nombre: `Proveedor ${i}`, id: '1711111111' }, ciudad: 'Quito', fecha: '2026-06-06', extra: { objeto: 'Transporte de mercadería entre bodegas', valor: 300, plazo: '3 meses' }, firmaA: firma(), firmaB: firma(), id: `k${i}` })),
		'rendopak:movimientos': Array.from({ length: 1000 }, (_, i) => ({ tipo: i % 3 ? 'ingreso' : 'gasto', fecha: `2026-${String(1 + (i % 12)).padStart(2, '0')}-${String(1 + (i % 28)).padStart(2, '0')}`, concepto: `Venta de mostrador ${i}`, monto: 10 + (i % 90), id: `m${i}` })),
		'rendopak:finiquitos': cien((i) => ({ empleador: sinLogo.nombre, rucEmpleador: '1790011674001', trabajador: `Trabajador ${i}`, cedula: '1712345678', cargo: 'Bodeguero', ciudad: 'Quito', fecha: '2026-07-01', sueldo: 500, fechaIngreso: '2023-02-01', fechaSalida: '2026-06-30', motivo: 'renuncia', region: 'sierra_oriente', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 5, firmaEmpleador: firma(), firmaTrabajador: firma(), id: `f${i}` })),
		'rendopak:cobros': cien((i) => ({ acreedor: sinLogo.nombre, deudor: `Deudor ${i}`, monto: 840, concepto: 'Factura 001-001-120', fechaVencimiento: '2026-05-30', ciudad: 'Quito', fecha: '2026-06-10', tono: 'cordial', firma: firma(), id: `b${i}` })),
		'rendopak:pagares': cien((i) => ({ numero: `PG-${String(i + 1).padStart(4, '0')}`, deudor: `Deudor ${i}`, cedulaDeudor: '1711111111', acreedor: sinLogo.nombre, monto: 1500, fechaEmision: '2026-06-11', fechaVencimiento: '2026-12-11', ciudad: 'Quito', lugarPago: 'Quito', interes: 1.5, firma: firma(), id: `g${i}` })),
		'rendopak:catalogos': cien((i) => ({ titulo: `Lista de precios ${i}`, emisor: sinLogo, items: Array.from({ length: 30 }, (_, j) => ({ nombre: `Producto ${j}`, descripcion: 'Presentación de 1 kg', precio: 1.5 + j })), notas: 'Precios incluyen IVA.', fecha: '2026-06-12', id: `t${i}` }))
	};
	const tamanos = { firmaCruda: Math.round(crudas.reduce((a, f) => a + f.length, 0) / crudas.length), firmaCompacta: Math.round(firmas.reduce((a, f) => a + f.length, 0) / firmas.length), logo: logo.length };
	return { datos, tamanos, firmaSuelta: firma };
}

/** One more record for a list, as the next save would add. */
export function unoMas(clave, firma) {
	const sinLogo = emisor(undefined);
	const id = `nuevo-${clave}`;
	const por = {
		'rendopak:proformas': { id, fecha: '2026-12-15', numero: 'P-0101', notas: '', emisor: sinLogo, cliente: { nombre: 'Nuevo', identificacion: '', direccion: '' }, items: [{ descripcion: 'Uno', cantidad: 1, precio: 1 }], conIva: true, firma },
		'rendopak:recibos': { emisor: sinLogo.nombre, recibiDe: 'Nuevo', monto: 1, concepto: 'x', fecha: '2026-12-15', firma, id },
		'rendopak:nominas': { empresa: sinLogo.nombre, empleado: 'Nuevo', cargo: '', periodo: 'Diciembre 2026', sueldo: 482, horasExtra: 0, otrosIngresos: 0, anticipos: 0, otrosDescuentos: 0, fondosReserva: false, id },
		'rendopak:liquidaciones': { sueldo: 482, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'renuncia', region: 'sierra_oriente', proteccion: 'ninguna', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 0, id },
		'rendopak:horas': { sueldo: 482, suplementariasDiurnas: 1, suplementariasNocturnas: 0, extraordinarias: 0, id },
		'rendopak:cartas': { tipo: 'renuncia', trabajador: 'Nuevo', cedula: '', cargo: '', empresa: '', representante: '', ciudad: '', fecha: '2026-12-15', ultimoDia: '', motivo: '', agradecimiento: true, firma, id },
		'rendopak:cv': { plantilla: 'clasica', nombre: 'Nuevo', profesion: '', telefono: '', email: '', ciudad: '', web: '', perfil: '', experiencia: [], educacion: [], habilidades: [], idiomas: [], proyectos: [], certificaciones: [], publicaciones: [], id },
		'rendopak:contratos': { tipo: 'servicios', parteA: { nombre: 'A', id: '' }, parteB: { nombre: 'B', id: '' }, ciudad: '', fecha: '2026-12-15', extra: {}, firmaA: firma, firmaB: firma, id },
		'rendopak:movimientos': { tipo: 'ingreso', fecha: '2026-12-15', concepto: 'Nuevo', monto: 1, id },
		'rendopak:finiquitos': { empleador: 'E', rucEmpleador: '', trabajador: 'Nuevo', cedula: '', cargo: '', ciudad: '', fecha: '2026-12-15', sueldo: 482, fechaIngreso: '2020-01-01', fechaSalida: '2025-01-01', motivo: 'renuncia', region: 'sierra_oriente', periodoPrueba: false, decimosMensualizados: false, fondosMensualizados: false, diasVacacionesGozados: 0, firmaEmpleador: firma, firmaTrabajador: firma, id },
		'rendopak:cobros': { acreedor: 'A', deudor: 'Nuevo', monto: 1, concepto: '', fechaVencimiento: '', ciudad: '', fecha: '2026-12-15', tono: 'cordial', firma, id },
		'rendopak:pagares': { numero: 'PG-0101', deudor: 'Nuevo', cedulaDeudor: '', acreedor: 'A', monto: 1, fechaEmision: '2026-12-15', fechaVencimiento: '', ciudad: '', lugarPago: '', interes: 0, firma, id },
		'rendopak:catalogos': { titulo: 'Nuevo', emisor: sinLogo, items: [], notas: '', fecha: '2026-12-15', id }
	};
	return por[clave];
}
