#include "tabla.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

namespace rendopak::tabla {

namespace {
std::mutex cerrojo;
std::map<const unsigned char*, std::string> decodificados;  // by the block's data

// Joined before the map above is destroyed (constructed later, destroyed first).
struct Hilo {
  std::thread t;
  ~Hilo() {
    if (t.joinable()) t.join();
  }
};

// With the lock held.
const std::string* decodificado(const Bloque& b) {
  auto it = decodificados.find(b.datos);
  if (it == decodificados.end() || it->second.size() != b.tamOriginal) {
    auto todo = descomprimirBloque(b);
    if (!todo) return nullptr;
    it = decodificados.insert_or_assign(b.datos, std::move(*todo)).first;
  }
  return &it->second;
}
}  // namespace

const Entrada* buscar(std::string_view ruta) {
  const auto t = entradasTabla();
  const auto it = std::lower_bound(t.begin(), t.end(), ruta,
                                   [](const Entrada& e, std::string_view r) { return std::string_view(e.ruta) < r; });
  return it != t.end() && it->ruta == ruta ? &*it : nullptr;
}

std::optional<std::string> descomprimirBloque(const Bloque& b) {
  std::string salida(b.tamOriginal, '\0');
  std::size_t tam = salida.size();
  // One extra byte of room would hide a size mismatch; the exact size must come out.
  if (BrotliDecoderDecompress(b.tamComprimido, b.datos, &tam, reinterpret_cast<uint8_t*>(salida.data())) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      tam != b.tamOriginal)
    return std::nullopt;
  return salida;
}

std::optional<std::string> descomprimir(const Entrada& e) {
  const auto bloques = bloquesTabla();
  if (e.bloque >= bloques.size()) return std::nullopt;
  const Bloque& b = bloques[e.bloque];
  if (e.desde > b.tamOriginal || e.tamOriginal > b.tamOriginal - e.desde) return std::nullopt;
  if (b.archivos <= 1) {
    auto todo = descomprimirBloque(b);
    if (!todo || e.desde != 0 || e.tamOriginal != todo->size()) return std::nullopt;
    return todo;
  }
  std::lock_guard<std::mutex> guarda(cerrojo);
  const std::string* todo = decodificado(b);
  if (!todo) return std::nullopt;
  return todo->substr(e.desde, e.tamOriginal);
}

void adelantarBloques() {
  static Hilo hilo;
  if (hilo.t.joinable()) return;
  // Whichever of this thread and a request takes the lock first decodes; the other finds it done.
  hilo.t = std::thread([] {
    std::lock_guard<std::mutex> guarda(cerrojo);
    for (const Bloque& b : bloquesTabla())
      if (b.archivos > 1) decodificado(b);
  });
}

void soltarBloques() {
  std::lock_guard<std::mutex> guarda(cerrojo);
  decodificados.clear();
}

}  // namespace rendopak::tabla
