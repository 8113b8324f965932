// Severance: one form change as the front door sees it (JSON text in, JSON text
// out) and the PDF built from the result.
#include <benchmark/benchmark.h>

#include <string>

#include "registro.hpp"

namespace {

using rendopak::json;

json datos(int sueldo) {
  return {{"sueldo", sueldo},          {"fechaIngreso", "2020-01-01"},   {"fechaSalida", "2025-01-01"},
          {"motivo", "despido_intempestivo"}, {"region", "sierra_oriente"}, {"proteccion", "discapacidad"},
          {"periodoPrueba", false},    {"decimosMensualizados", false}, {"fondosMensualizados", false},
          {"diasVacacionesGozados", 3}};
}

void BM_calcularLiquidacion_json(benchmark::State& st) {
  std::string textos[100];
  for (int i = 0; i < 100; ++i) textos[i] = json::array({datos(400 + i)}).dump();
  int i = 0;
  for (auto _ : st) {
    const json r = rendopak::llamar("calcularLiquidacion", json::parse(textos[i++ % 100]));
    benchmark::DoNotOptimize(r.dump());
  }
}
BENCHMARK(BM_calcularLiquidacion_json);

void BM_pdfLiquidacion(benchmark::State& st) {
  const json d = datos(482);
  const json r = rendopak::llamar("calcularLiquidacion", json::array({d}));
  const json args = json::array({r, d});
  for (auto _ : st) benchmark::DoNotOptimize(rendopak::llamarPdf("pdfLiquidacion", args));
}
BENCHMARK(BM_pdfLiquidacion)->Unit(benchmark::kMicrosecond);

}  // namespace
