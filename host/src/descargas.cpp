#include "descargas.hpp"

namespace rendopak::descargas {

std::string nombreSeguro(std::string_view sugerido) {
  if (const auto barra = sugerido.find_last_of("/\\"); barra != std::string_view::npos)
    sugerido = sugerido.substr(barra + 1);
  std::string r;
  for (char c : sugerido)
    if (static_cast<unsigned char>(c) >= 0x20) r += c;
  while (!r.empty() && (r.front() == '.' || r.front() == ' ')) r.erase(r.begin());
  return r.empty() ? "descarga" : r;
}

std::string nombreLibre(std::string_view nombre, const std::function<bool(const std::string&)>& existe) {
  std::string candidato(nombre);
  if (!existe(candidato)) return candidato;
  // The counter goes before the extension; ".tar.gz" style names keep only the last one.
  const auto punto = nombre.rfind('.');
  const bool conExtension = punto != std::string_view::npos && punto > 0;
  const std::string_view base = conExtension ? nombre.substr(0, punto) : nombre;
  const std::string_view ext = conExtension ? nombre.substr(punto) : std::string_view{};
  for (unsigned n = 1;; ++n) {
    candidato = std::string(base) + " (" + std::to_string(n) + ")" + std::string(ext);
    if (!existe(candidato)) return candidato;
  }
}

}  // namespace rendopak::descargas
