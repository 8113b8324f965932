// Feeds arbitrary input to every registry entry. Input: a first line naming the
// function, then the JSON arguments. A line that is not a registered name picks
// one by its hash (or, after "?", is called as is); text that is not JSON becomes
// one text argument. A clean ErrorMotor is fine; a crash, an abort, a sanitizer
// report, a hang, another exception, a NaN or infinity in a result, or PDF bytes
// that are not a PDF are bugs. New exports are picked up from the registry.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "registro.hpp"

using rendopak::json;

namespace {

std::uint32_t fnv(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

void fallo(const std::string& nombre, const char* que) {
  std::fprintf(stderr, "%s: %s\n", nombre.c_str(), que);
  std::abort();
}

bool todoFinito(const json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (j.is_structured())
    for (const auto& v : j)
      if (!todoFinito(v)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto nombres = rendopak::registro().nombres();
  if (nombres.empty()) return 0;
  const std::string_view entrada(reinterpret_cast<const char*>(data), size);
  const std::size_t salto = entrada.find('\n');
  const std::string_view linea = entrada.substr(0, salto);
  const std::string_view resto = salto == std::string_view::npos ? std::string_view() : entrada.substr(salto + 1);

  const std::uint32_t h = fnv(linea);
  std::string nombre(linea);
  if (!rendopak::registro().buscar(nombre)) {
    if (!linea.empty() && linea[0] == '?') nombre = std::string(linea.substr(1));
    else nombre = nombres[h % nombres.size()];
  }
  json args = json::parse(resto, nullptr, false);
  if (args.is_discarded()) args = json::array({std::string(resto)});

  try {
    if (rendopak::esPdf(nombre)) {
      const std::string pdf = rendopak::llamarPdf(nombre, args, h & 1);
      if (pdf.rfind("%PDF-", 0) != 0) fallo(nombre, "bytes that are not a PDF");
    } else {
      const json r = rendopak::llamar(nombre, args);
      if (!todoFinito(r)) fallo(nombre, "NaN or infinity in the result");
      (void)r.dump(-1, ' ', false, json::error_handler_t::replace);
    }
  } catch (const rendopak::ErrorMotor&) {
    // A clean refusal.
  }
  return 0;
}
