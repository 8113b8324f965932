// The tool catalogue: menus, footer, search and home cards are all built from here.
// Deep imports: the package's barrel costs seconds in unit tests.
import BadgeCheck from '@lucide/svelte/icons/badge-check';
import BookOpen from '@lucide/svelte/icons/book-open';
import BookUser from '@lucide/svelte/icons/book-user';
import Calculator from '@lucide/svelte/icons/calculator';
import CalendarDays from '@lucide/svelte/icons/calendar-days';
import Clock from '@lucide/svelte/icons/clock';
import Divide from '@lucide/svelte/icons/divide';
import FileCheck2 from '@lucide/svelte/icons/file-check-corner';
import FileSignature from '@lucide/svelte/icons/file-pen-line';
import FileText from '@lucide/svelte/icons/file-text';
import Mail from '@lucide/svelte/icons/mail';
import MailWarning from '@lucide/svelte/icons/mail-exclamation-point';
import MessageCircle from '@lucide/svelte/icons/message-circle';
import QrCode from '@lucide/svelte/icons/qr-code';
import Receipt from '@lucide/svelte/icons/receipt';
import ScrollText from '@lucide/svelte/icons/scroll-text';
import Tag from '@lucide/svelte/icons/tag';
import UserRound from '@lucide/svelte/icons/user-round';
import Wallet from '@lucide/svelte/icons/wallet';
import WalletCards from '@lucide/svelte/icons/wallet-cards';
import type { LucideIcon } from '@lucide/svelte';

export interface Herramienta {
	label: string;
	to: string;
	/** Lucide component of the tool's icon. */
	icon: LucideIcon;
	/** Space-separated, lower-case, unaccented words used only by the search. */
	keywords: string;
	tituloTarjeta: string;
	descripcionTarjeta: string;
}

export interface GrupoHerramientas {
	titulo: string;
	subtitulo: string;
	items: Herramienta[];
}

export const gruposHerramientas: GrupoHerramientas[] = [
	{
		titulo: 'Documentos',
		subtitulo: 'Para vender y cobrar',
		items: [
			{
				label: 'Proforma',
				to: '/proforma',
				icon: FileText,
				keywords: 'cotizacion presupuesto venta iva',
				tituloTarjeta: 'Proformas',
				descripcionTarjeta: 'Arma una proforma con ítems e IVA y descárgala en PDF.'
			},
			{
				label: 'Recibo',
				to: '/recibo',
				icon: Receipt,
				keywords: 'comprobante pago cobro letras',
				tituloTarjeta: 'Recibos',
				descripcionTarjeta: 'Comprobante de pago con el monto en letras, listo para firmar.'
			},
			{
				label: 'Carta de renuncia',
				to: '/carta',
				icon: Mail,
				keywords: 'desahucio renuncia voluntaria',
				tituloTarjeta: 'Carta de renuncia',
				descripcionTarjeta: 'Renuncia voluntaria o aviso de desahucio, lista en PDF.'
			},
			{
				label: 'Contratos',
				to: '/contrato',
				icon: FileSignature,
				keywords: 'contrato trabajo arriendo servicios confidencialidad nda',
				tituloTarjeta: 'Contratos',
				descripcionTarjeta: 'Trabajo, arriendo, servicios y confidencialidad. Listos para firmar.'
			},
			{
				label: 'Carta de cobro',
				to: '/cobro',
				icon: MailWarning,
				keywords: 'cobro recordatorio pago deuda moroso cliente',
				tituloTarjeta: 'Carta de cobro',
				descripcionTarjeta: 'Recordatorio de pago a clientes morosos, en tono cordial o firme.'
			},
			{
				label: 'Pagaré',
				to: '/pagare',
				icon: ScrollText,
				keywords: 'pagare credito deuda a la orden letra de cambio',
				tituloTarjeta: 'Pagaré',
				descripcionTarjeta: 'Pagaré a la orden con monto en letras, listo para firmar.'
			}
		]
	},
	{
		titulo: 'Laboral',
		subtitulo: 'Sueldos y finiquitos',
		items: [
			{
				label: 'Liquidación',
				to: '/liquidacion',
				icon: Calculator,
				keywords: 'finiquito despido indemnizacion',
				tituloTarjeta: 'Liquidación laboral',
				descripcionTarjeta: 'Despido, renuncia o desahucio. Cálculo referencial al instante.'
			},
			{
				label: 'Nómina',
				to: '/nomina',
				icon: Wallet,
				keywords: 'rol de pagos sueldo iess decimos',
				tituloTarjeta: 'Rol de pagos',
				descripcionTarjeta: 'Nómina con IESS, décimos y fondos de reserva, lista en PDF.'
			},
			{
				label: 'Horas extra',
				to: '/horas-extra',
				icon: Clock,
				keywords: 'recargo suplementarias extraordinarias',
				tituloTarjeta: 'Horas extra',
				descripcionTarjeta: 'Calcula los recargos (50% y 100%) según el Código del Trabajo.'
			},
			{
				label: 'Acta de finiquito',
				to: '/finiquito',
				icon: FileCheck2,
				keywords: 'finiquito acta liquidacion salida despido haberes',
				tituloTarjeta: 'Acta de finiquito',
				descripcionTarjeta: 'Acta laboral con el cálculo de haberes y firmas, lista en PDF.'
			}
		]
	},
	{
		titulo: 'Cálculos y fechas',
		subtitulo: 'Cuentas y obligaciones',
		items: [
			{
				label: 'Calculadoras',
				to: '/calculadoras',
				icon: Divide,
				keywords: 'decimos iva utilidades prestamo cuota',
				tituloTarjeta: 'Calculadoras',
				descripcionTarjeta: 'Décimos, IVA, utilidades (15%) y cuotas de préstamo.'
			},
			{
				label: 'Precio de venta',
				to: '/precio',
				icon: Tag,
				keywords: 'precio venta margen ganancia markup costo',
				tituloTarjeta: 'Precio de venta',
				descripcionTarjeta: 'Pon el costo y el margen y te damos el precio, con IVA.'
			},
			{
				label: 'Calendario',
				to: '/calendario',
				icon: CalendarDays,
				keywords: 'sri feriados obligaciones fechas ruc',
				tituloTarjeta: 'Calendario',
				descripcionTarjeta: 'Fechas del SRI según tu RUC, décimos, IESS y feriados.'
			},
			{
				label: 'Validador cédula y RUC',
				to: '/validador',
				icon: BadgeCheck,
				keywords: 'validar cedula ruc digito verificador identificacion',
				tituloTarjeta: 'Validador cédula y RUC',
				descripcionTarjeta: 'Comprueba el dígito verificador de cédulas y RUC ecuatorianos.'
			}
		]
	},
	{
		titulo: 'Negocio',
		subtitulo: 'Para vender y cobrar',
		items: [
			{
				label: 'Caja: ingresos y gastos',
				to: '/caja',
				icon: WalletCards,
				keywords: 'caja ingresos gastos balance ventas dinero flujo',
				tituloTarjeta: 'Caja: ingresos y gastos',
				descripcionTarjeta:
					'Registra entradas y salidas, mira el balance del mes y exporta a PDF o CSV.'
			},
			{
				label: 'Catálogo / lista de precios',
				to: '/catalogo',
				icon: BookOpen,
				keywords: 'catalogo lista precios productos menu carta',
				tituloTarjeta: 'Catálogo / lista de precios',
				descripcionTarjeta: 'Tu lista de precios con logo, en PDF para compartir por WhatsApp.'
			},
			{
				label: 'Clientes, productos y trabajadores',
				to: '/agenda',
				icon: BookUser,
				keywords: 'agenda clientes productos servicios trabajadores empleados contactos directorio',
				tituloTarjeta: 'Clientes, productos y trabajadores',
				descripcionTarjeta: 'Guárdalos una vez y llena con ellos tus documentos al escribir.'
			},
			{
				label: 'Generador de QR',
				to: '/qr',
				icon: QrCode,
				keywords: 'qr codigo whatsapp enlace cobro pago catalogo',
				tituloTarjeta: 'Generador de QR',
				descripcionTarjeta:
					'QR para WhatsApp, tu enlace o datos de pago. Imagen o cartel para imprimir.'
			},
			{
				label: 'Plantillas de WhatsApp',
				to: '/whatsapp',
				icon: MessageCircle,
				keywords: 'whatsapp mensajes plantillas cobro pedido clientes',
				tituloTarjeta: 'Plantillas de WhatsApp',
				descripcionTarjeta:
					'Mensajes listos de cobro, proforma y más, para copiar o abrir en WhatsApp.'
			}
		]
	},
	{
		titulo: 'Empleo',
		subtitulo: 'Para conseguir trabajo',
		items: [
			{
				label: 'Hoja de vida',
				to: '/cv',
				icon: UserRound,
				keywords: 'curriculum cv resume hoja de vida trabajo empleo',
				tituloTarjeta: 'Hoja de vida',
				descripcionTarjeta: 'Tu CV en vivo, con varias plantillas. PDF o LaTeX para Overleaf.'
			}
		]
	}
];

/** Every tool, in group order. */
export const herramientas: Herramienta[] = gruposHerramientas.flatMap((g) => g.items);

/** A path without its trailing slash ("/caja/" → "/caja"; "/" stays). */
export function sinBarraFinal(ruta: string): string {
	return ruta.length > 1 ? ruta.replace(/\/+$/, '') || '/' : ruta;
}

/** The catalogue tool at a path (with or without the trailing slash), if any. */
export function herramientaDeRuta(ruta: string): Herramienta | undefined {
	const limpia = sinBarraFinal(ruta);
	return herramientas.find((h) => h.to === limpia);
}

/** The group holding the tool at a path, if any. */
export function grupoDeRuta(ruta: string): GrupoHerramientas | undefined {
	const h = herramientaDeRuta(ruta);
	return h && gruposHerramientas.find((g) => g.items.includes(h));
}
