// Naming of saved downloads: the suggested name, never overwriting an existing file.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rendopak::descargas {

// A safe file name from the name the page suggested: no folders, no hidden or empty names.
std::string nombreSeguro(std::string_view sugerido);

// "x.pdf", then "x (1).pdf", "x (2).pdf"… the first name for which `existe` is false.
std::string nombreLibre(std::string_view nombre, const std::function<bool(const std::string&)>& existe);

}  // namespace rendopak::descargas

namespace rendopak::descargas {

// Why a file could not be written, in the user's words, from the system's error number.
std::string motivoFallo(int error);

// What the page may ask about a file the host saved: open it or show it in its folder. The
// page names the file only by the number the host gave it, never by a path.
enum class Accion { abrir, mostrar };
struct Pedido {
  Accion accion;
  long long id;
};
// {"op": "abrir" | "mostrar", "id": n}; anything else is nothing.
std::optional<Pedido> leerPedido(std::string_view json);

}  // namespace rendopak::descargas
