// The cash book both benchmarks time: 20 000 entries, five a day, the newest today (so the
// month the page opens on holds some whatever the date), and the timing of one added entry
// as the page sees it.

export function cajaGrande(n = 20000, hoy = Date.now()) {
	const lista = [];
	for (let i = 0; i < n; i++) {
		const fecha = new Date(hoy - Math.floor(i / 5) * 86400000).toISOString().slice(0, 10);
		lista.push({ id: `m${i}`, tipo: i % 3 ? 'gasto' : 'ingreso', fecha, concepto: `Movimiento ${i}`, monto: (i % 97) + 0.25 });
	}
	return lista;
}

/**
 * Body of an async function run in the page: types `concepto` and an amount, then times from
 * Enter to the next frame with the new row drawn (ms). The fields are filled by script, so
 * Chromium and the desktop window (which takes no typing from outside) are timed alike.
 */
export const scriptAgregar = (concepto) => `
	const poner = (id, v) => {
		const c = document.querySelector(id);
		c.value = v;
		c.dispatchEvent(new Event('input', { bubbles: true }));
	};
	poner('#caja-concepto', ${JSON.stringify(concepto)});
	poner('#caja-monto', '12.50');
	await new Promise((r) => setTimeout(r, 200));
	return await new Promise((listo) => {
		const campo = document.querySelector('#caja-monto');
		const lista = document.querySelector('[data-prueba="movimientos"]');
		const t0 = performance.now();
		const obs = new MutationObserver(() => {
			if (lista.querySelector('[data-prueba="concepto"]')?.textContent !== ${JSON.stringify(concepto)}) return;
			obs.disconnect();
			requestAnimationFrame(() => listo(performance.now() - t0));
		});
		obs.observe(lista, { subtree: true, childList: true, characterData: true });
		campo.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
	});`;

/** Median and largest value. */
export function medianaYMaximo(v) {
	const s = [...v].sort((a, b) => a - b);
	return [s[Math.floor(s.length / 2)], s[s.length - 1]];
}
