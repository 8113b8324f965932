// The durable store the site keeps its records in: one file per key in a private folder,
// each write on disk (written, synced, renamed into place, folder synced) before it is
// acknowledged. Requests and replies are JSON texts:
//   {"op":"leer"}                               -> {"ok":true,"valores":{clave:texto},"bytes":{clave:n},
//                                                   "apartados":[{"clave","archivo"}]}  n: each file's size
//   {"op":"escribir","cambios":{clave:texto|null}} -> {"ok":true}
//   {"op":"anteponer","clave":clave,"delante":texto,"bytes":n} -> {"ok":true,"bytes":m}   "[" + delante + "," after
//                                               the list's "[", only onto a file of n bytes (else "distinto"), m the
//                                               new size: an entry added to a long list crosses alone, not with
//                                               megabytes behind it, and the page never counts the bytes itself
//   {"op":"apartar","clave":clave}              -> {"ok":true,"archivo":ruta|null}
//   {"op":"copias","clave":clave}               -> {"ok":true,"copias":["AAAA-MM-DD",…]}  newest first
//   {"op":"leerCopia","clave":clave,"fecha":f}  -> {"ok":true,"texto":texto|null}
//   failures                                    -> {"ok":false,"error":"clave"|"pedido"|"lleno"|"fallo","detalle"?}
// Not thread-safe: one caller at a time, in the order the requests arrived.
//
// Daily copies: the first read of a run copies every value that reads (UTF-8 and JSON) to
// copias/AAAA-MM-DD/ beside the store folder, at most one copy a local day, the newest
// `copiasGuardadas` kept. A list found damaged can then come back from the newest copy
// that holds it readable, without a backup file of the user's own.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace rendopak::almacen {

// "rendopak:" followed by 1 to 64 of [a-z0-9-]. The key names its file, so only such keys
// are accepted: no key can reach a path outside the folder.
bool claveValida(std::string_view clave);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool utf8Valido(std::string_view texto);

// What the store asks of the system where tests need to step in.
struct Sistema {
  // Writes all of `datos` to `fd`; 0 or the errno of the failure. Default: write(2) until done.
  std::function<int(int fd, std::string_view datos)> escribir;
  // Seconds since the epoch; names the set-aside copies of damaged files (UTC) and the
  // daily copies (local date). Default: time(2).
  std::function<std::time_t()> ahora;
};

inline constexpr int copiasGuardadas = 7;

class Almacen {
public:
  // `carpeta` is created (0700) on first use.
  explicit Almacen(std::string carpeta, Sistema sistema = {});

  // One request in, its reply out. Never throws.
  std::string atender(std::string_view pedido);

  const std::string& carpeta() const { return carpeta_; }
  // The daily copies' folder: "copias" beside the store folder, in the same profile.
  const std::string& carpetaCopias() const { return copias_; }

private:
  std::string carpeta_;
  std::string copias_;
  Sistema sistema_;
  bool carpetaLista_ = false;
  bool copiaIntentada_ = false;

  int asegurarCarpeta();
  nlohmann::json leer();
  nlohmann::json escribir(const nlohmann::json& cambios);
  nlohmann::json anteponer(std::string_view clave, const std::string& delante, std::uint64_t bytes);
  nlohmann::json apartar(std::string_view clave);
  nlohmann::json copias(std::string_view clave);
  nlohmann::json leerCopia(std::string_view clave, std::string_view fecha);
  // Today's copy, once per run; a failure leaves no partial copy and never fails the read.
  void copiaDelDia();
  void podarCopias();
  // Moves the key's file aside; 0 and the new path ("" when there was no file), or an errno.
  int moverAparte(std::string_view clave, std::string& archivo);
};

}  // namespace rendopak::almacen
