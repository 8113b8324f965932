// The embedded site, sorted by site path. Files that compress well together (pages, scripts,
// styles: the same header, footer and code repeat in every page) share one Brotli block, which
// makes the table far smaller than compressing each file alone; files that come compressed
// already (fonts, the engine module) get a block of their own.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rendopak::tabla {

struct Bloque {
  const unsigned char* datos;
  std::size_t tamComprimido;
  std::size_t tamOriginal;
  std::size_t archivos;  // how many entries it holds
};

struct Entrada {
  const char* ruta;  // absolute site path, e.g. "/caja/index.html"
  std::size_t bloque;
  std::size_t desde;  // where the file starts in its decompressed block
  std::size_t tamOriginal;
};

struct TotalesTabla {
  std::size_t archivos, bytesOriginales, bytesComprimidos;
};

// Defined by the generated source.
std::span<const Bloque> bloquesTabla();
std::span<const Entrada> entradasTabla();
TotalesTabla totalesTabla();

// Exact lookup by site path (binary search); nullptr when absent.
const Entrada* buscar(std::string_view ruta);

// A whole block decompressed; nullopt when the stored data is damaged.
std::optional<std::string> descomprimirBloque(const Bloque& b);

// Decompressed bytes of an entry; nullopt when the stored data is damaged. A shared block is
// decoded once and kept until `soltarBloques`, so the burst of requests of a page load pays
// for one decode.
std::optional<std::string> descomprimir(const Entrada& e);

// Starts decoding the shared blocks on another thread, so the first page's requests find them
// ready (the window is otherwise idle while the web process starts); a request that comes
// first waits for that decode instead of doing its own.
void adelantarBloques();

// Frees the decoded blocks kept by `descomprimir`.
void soltarBloques();

}  // namespace rendopak::tabla
