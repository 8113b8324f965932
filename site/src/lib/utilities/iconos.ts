// The line icons the engine names for holidays, obligations and message templates.
import Banknote from '@lucide/svelte/icons/banknote';
import CalendarCheck from '@lucide/svelte/icons/calendar-check';
import CalendarClock from '@lucide/svelte/icons/calendar-clock';
import Cross from '@lucide/svelte/icons/cross';
import Drama from '@lucide/svelte/icons/drama';
import FileText from '@lucide/svelte/icons/file-text';
import Flag from '@lucide/svelte/icons/flag';
import Flower from '@lucide/svelte/icons/flower';
import Gift from '@lucide/svelte/icons/gift';
import GraduationCap from '@lucide/svelte/icons/graduation-cap';
import HandCoins from '@lucide/svelte/icons/hand-coins';
import HandHeart from '@lucide/svelte/icons/hand-heart';
import HardHat from '@lucide/svelte/icons/hard-hat';
import Landmark from '@lucide/svelte/icons/landmark';
import MailWarning from '@lucide/svelte/icons/mail-exclamation-point';
import PackageCheck from '@lucide/svelte/icons/package-check';
import PartyPopper from '@lucide/svelte/icons/party-popper';
import ShieldCheck from '@lucide/svelte/icons/shield-check';
import type { LucideIcon } from '@lucide/svelte';

const iconos: Record<string, LucideIcon> = {
	banknote: Banknote,
	'calendar-check': CalendarCheck,
	'calendar-clock': CalendarClock,
	cross: Cross,
	drama: Drama,
	'file-text': FileText,
	flag: Flag,
	flower: Flower,
	gift: Gift,
	'graduation-cap': GraduationCap,
	'hand-coins': HandCoins,
	'hand-heart': HandHeart,
	'hard-hat': HardHat,
	landmark: Landmark,
	'mail-exclamation-point': MailWarning,
	'package-check': PackageCheck,
	'party-popper': PartyPopper,
	'shield-check': ShieldCheck
};

/** The component for an icon name; the calendar with a tick for a name not known here. */
export function icono(nombre: string): LucideIcon {
	return iconos[nombre] ?? CalendarCheck;
}
