// Image files for the logo pickers: PNG and JPEG drawn on a canvas in the page,
// a GIF written here (the canvas cannot make one), and the size of a data URL.

/** A `ancho` × `alto` image of kind `tipo` ('image/png' or 'image/jpeg') as file bytes. */
export async function imagenDePagina(pagina, ancho, alto, tipo = 'image/png') {
	const url = await pagina.evaluate(
		([w, h, t]) => {
			const c = document.createElement('canvas');
			c.width = w;
			c.height = h;
			const g = c.getContext('2d');
			const d = g.createLinearGradient(0, 0, w, h);
			d.addColorStop(0, '#0c2340');
			d.addColorStop(1, '#b45309');
			g.fillStyle = d;
			g.fillRect(0, 0, w, h);
			g.fillStyle = '#fff';
			g.font = `bold ${Math.round(h / 3)}px serif`;
			g.fillText('Don Lucho', w / 12, (h * 3) / 5);
			return c.toDataURL(t, 0.9);
		},
		[ancho, alto, tipo]
	);
	return Buffer.from(url.split(',')[1], 'base64');
}

/**
 * A two-colour GIF (navy stripes on white). Each pixel is sent right after a clear
 * code, so every code stays 3 bits wide and no compression table is needed.
 */
export function gif(ancho, alto) {
	const codigos = [];
	for (let y = 0; y < alto; y++) for (let x = 0; x < ancho; x++) codigos.push(4, (x + y) % 8 < 4 ? 1 : 0);
	codigos.push(5);
	const datos = [];
	let acumulado = 0;
	let bits = 0;
	for (const c of codigos) {
		acumulado |= c << bits;
		bits += 3;
		while (bits >= 8) {
			datos.push(acumulado & 0xff);
			acumulado >>= 8;
			bits -= 8;
		}
	}
	if (bits > 0) datos.push(acumulado & 0xff);
	const bloques = [];
	for (let i = 0; i < datos.length; i += 255) {
		const trozo = datos.slice(i, i + 255);
		bloques.push(trozo.length, ...trozo);
	}
	const le = (n) => [n & 0xff, n >> 8];
	return Buffer.from([
		...Buffer.from('GIF89a'),
		...le(ancho), ...le(alto), 0x91, 0, 0,
		0xff, 0xff, 0xff, 0x0c, 0x23, 0x40, 0, 0, 0, 0, 0, 0,
		0x2c, 0, 0, 0, 0, ...le(ancho), ...le(alto), 0,
		2, ...bloques, 0,
		0x3b
	]);
}

/** [width, height] of an image data URL, decoded by the page. */
export function medidas(pagina, url) {
	return pagina.evaluate(async (u) => {
		const i = new Image();
		i.src = u;
		await i.decode();
		return [i.naturalWidth, i.naturalHeight];
	}, url);
}
