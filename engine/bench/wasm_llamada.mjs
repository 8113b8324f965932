// The per-keystroke path in WebAssembly under Node: JSON.stringify of the
// arguments, the module's llamarJson, JSON.parse of the answer (as motor.ts does).
// Run after `make engine-wasm`: node engine/bench/wasm_llamada.mjs

import { crearMotorNode } from '../wasm/motor-node.mjs';
const motor = await crearMotorNode();

function llamar(nombre, ...args) {
	const r = JSON.parse(motor.llamarJson(nombre, JSON.stringify(args)));
	if ('error' in r) throw new Error(r.error);
	return r.ok;
}

const casos = [
	['montoEnLetras', [1234567.89]],
	['dineroPantalla', [1234567.89]],
	['fechaLarga', ['2026-07-08']]
];
for (const [nombre, args] of casos) {
	for (let i = 0; i < 20000; i++) llamar(nombre, ...args); // warm-up
	// Best of five rounds: the machine is shared, the fastest round is the least disturbed.
	const n = 40000;
	let mejor = Infinity;
	for (let ronda = 0; ronda < 5; ronda++) {
		const t0 = process.hrtime.bigint();
		for (let i = 0; i < n; i++) llamar(nombre, ...args);
		mejor = Math.min(mejor, Number(process.hrtime.bigint() - t0) / n);
	}
	console.log(`wasm llamar/${nombre.padEnd(16)} ${mejor.toFixed(0).padStart(8)} ns por llamada (mejor de 5)`);
}
