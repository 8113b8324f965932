/*
 * Turns untrusted names and messages from the page into values the host can use, without touching
 * the disk itself. The backend passes nombreSeguro's result to nombreLibre, whose callback tests
 * each candidate.
 */
#include "descargas.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>

namespace rendopak::descargas {

std::string nombreSeguro(std::string_view sugerido) {
  if (const auto barra = sugerido.find_last_of("/\\"); barra != std::string_view::npos)
    sugerido = sugerido.substr(barra + 1);
  // The cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative. Control
  // characters go before the leading dots, so none can shield a dot.
  std::string r;
  for (char c : sugerido)
    if (static_cast<unsigned char>(c) >= 0x20) r += c;
  while (!r.empty() && (r.front() == '.' || r.front() == ' ')) r.erase(r.begin());
  return r.empty() ? "descarga" : r;
}

// Stops at the first false, so `existe` may also claim the name by creating the file, as the
// backend's does.
std::string nombreLibre(std::string_view nombre, const std::function<bool(const std::string&)>& existe) {
  std::string candidato(nombre);
  if (!existe(candidato)) return candidato;
  // The counter goes before the extension; ".tar.gz" style names keep only the last one.
  const auto punto = nombre.rfind('.');
  // A dot in first place starts no extension: ".x" gives ".x (1)", while "a.tar.gz" gives "a.tar
  // (1).gz".
  const bool conExtension = punto != std::string_view::npos && punto > 0;
  const std::string_view base = conExtension ? nombre.substr(0, punto) : nombre;
  const std::string_view ext = conExtension ? nombre.substr(punto) : std::string_view{};
  for (unsigned n = 1;; ++n) {
    candidato = std::string(base) + " (" + std::to_string(n) + ")" + std::string(ext);
    if (!existe(candidato)) return candidato;
  }
}

std::string motivoFallo(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "El disco está lleno.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "No hay permiso para escribir en la carpeta.";
    case ENOENT:
    case ENOTDIR:
      return "La carpeta no existe.";
    default:
      return "No se pudo escribir el archivo.";
  }
}

std::optional<Pedido> leerPedido(std::string_view json) {
  // With exceptions off, malformed text yields a discarded value, which is_object rejects.
  const auto j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto op = j.find("op");
  const auto id = j.find("id");
  // Types are checked before get_ref, which throws on a mismatch. An id of 3 passes; 3.5 and "3"
  // do not.
  if (op == j.end() || !op->is_string() || id == j.end() || !id->is_number_integer()) return std::nullopt;
  const auto& nombre = op->get_ref<const std::string&>();
  if (nombre != "abrir" && nombre != "mostrar") return std::nullopt;
  return Pedido{nombre == "abrir" ? Accion::abrir : Accion::mostrar, id->get<long long>()};
}

}  // namespace rendopak::descargas
