#include "tabla.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace rendopak::tabla {

const Entrada* buscar(std::string_view ruta) {
  const auto t = entradasTabla();
  const auto it = std::lower_bound(t.begin(), t.end(), ruta,
                                   [](const Entrada& e, std::string_view r) { return std::string_view(e.ruta) < r; });
  return it != t.end() && it->ruta == ruta ? &*it : nullptr;
}

std::optional<std::string> descomprimir(const Entrada& e) {
  std::string salida(e.tamOriginal, '\0');
  std::size_t tam = salida.size();
  // One extra byte of room would hide a size mismatch; the exact size must come out.
  if (BrotliDecoderDecompress(e.tamComprimido, e.datos, &tam, reinterpret_cast<uint8_t*>(salida.data())) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      tam != e.tamOriginal)
    return std::nullopt;
  return salida;
}

}  // namespace rendopak::tabla
