#!/usr/bin/env bash
# Host benchmark: builds the bare reference window and runs the side-by-side measurement, then
# times the cash book of 20 000 entries in the real window.
# Eleven interleaved rounds: the bare window alone varies by a fifth from run to run.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p build/bench-host
cc -O2 -o build/bench-host/ventana_vacia bench/host/ventana_vacia.c $(pkg-config --cflags --libs gtk4 webkitgtk-6.0)
node bench/host/medir.mjs build/host/rendopak build/bench-host/ventana_vacia build/host/tabla_generada.cpp "${RONDAS:-11}"
node bench/host/caja.mjs
