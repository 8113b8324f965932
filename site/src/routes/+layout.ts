import { cargarMotor } from '$lib/engine';

export const prerender = true;
export const trailingSlash = 'always';

export async function load() {
	await cargarMotor();
	return {};
}
