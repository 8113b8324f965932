// Amounts in words over a spread of amounts, and the per-keystroke path: one
// registry call with the JSON text parsed and the answer serialised, as the
// WebAssembly front door does it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/formato.hpp"
#include "registro.hpp"

namespace {

using rendopak::json;

std::vector<double> montos() {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> exponente(0, 12), fraccion(0, 1);
  std::vector<double> v(4096);
  for (auto& x : v) x = std::floor(std::pow(10, exponente(gen))) + std::round(fraccion(gen) * 100) / 100;
  return v;
}

void BM_montoEnLetras(benchmark::State& st) {
  const auto v = montos();
  std::size_t i = 0;
  for (auto _ : st) benchmark::DoNotOptimize(rendopak::montoEnLetras(v[i++ & 4095]));
}
BENCHMARK(BM_montoEnLetras);

void BM_dineroPantalla(benchmark::State& st) {
  const auto v = montos();
  std::size_t i = 0;
  for (auto _ : st) benchmark::DoNotOptimize(rendopak::dineroPantalla(v[i++ & 4095]));
}
BENCHMARK(BM_dineroPantalla);

// Text in, text out, like llamarJson in the WebAssembly module.
void llamada(benchmark::State& st, const char* nombre, const char* args) {
  for (auto _ : st) {
    const json a = json::parse(args);
    const json r = rendopak::llamar(nombre, a);
    benchmark::DoNotOptimize(json{{"ok", r}}.dump(-1, ' ', false, json::error_handler_t::replace));
  }
}
BENCHMARK_CAPTURE(llamada, montoEnLetras, "montoEnLetras", "[1234567.89]");
BENCHMARK_CAPTURE(llamada, dineroPantalla, "dineroPantalla", "[1234567.89]");
BENCHMARK_CAPTURE(llamada, fechaLarga, "fechaLarga", "[\"2026-07-08\"]");

}  // namespace
