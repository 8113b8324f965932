// The embedded site: one Brotli-compressed entry per file, sorted by site path.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rendopak::tabla {

struct Entrada {
  const char* ruta;  // absolute site path, e.g. "/caja/index.html"
  const unsigned char* datos;
  std::size_t tamComprimido;
  std::size_t tamOriginal;
};

struct TotalesTabla {
  std::size_t archivos, bytesOriginales, bytesComprimidos;
};

// Defined by the generated source.
std::span<const Entrada> entradasTabla();
TotalesTabla totalesTabla();

// Exact lookup by site path (binary search); nullptr when absent.
const Entrada* buscar(std::string_view ruta);

// Decompressed bytes of an entry; nullopt when the stored data is damaged.
std::optional<std::string> descomprimir(const Entrada& e);

}  // namespace rendopak::tabla
