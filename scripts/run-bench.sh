#!/usr/bin/env bash
# Benchmarks: engine natively (Google Benchmark) and in WebAssembly under Node.
# Run by `make bench` after the build; each section prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf build/bench && mkdir -p build/bench
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

echo "== engine, native (Google Benchmark)"
# Not part of the everyday build.
flock build/.native.lock cmake --build build/native -j "$(nproc)" --target engine_bench || true
if [ -x build/native/engine_bench ]; then
  build/native/engine_bench --benchmark_min_time=0.2
else
  echo "build/native/engine_bench missing (libbenchmark-dev not found at configure time?)" >&2
  exit 1
fi

echo "== engine, WebAssembly under Node"
node engine/bench/wasm_llamada.mjs

echo "== PDF writer (WebAssembly) against jsPDF under Node"
node bench/pdf/comparar.mjs

echo "== desktop host: start-up time and memory against a bare WebKitGTK window; embedded site size; cash book of 20 000 entries"
bash bench/host/run.sh

echo "== every tool in Chromium: keystroke to result, PDF generation"
node bench/herramientas/medir.mjs

echo "== severance calculator in Chromium: engine call per form change, keystroke to total, pdfLiquidacion"
node bench/liquidacion/medir.mjs

echo "== settlement record, payroll, overtime in Chromium: engine call per form change, PDF generation"
node bench/laborales/medir.mjs

echo "== quotation in Chromium: keystroke to preview with 50 rows, pdfProforma for 1, 50 and 200 rows"
node bench/documentos/medir.mjs

echo "== summary, each figure beside its goal"
node bench/resumen.mjs
