// Answers the web view's requests to the app origin from the asset table.
#pragma once
#include <string>
#include <string_view>

namespace rendopak::servidor {

struct Respuesta {
  int estado;            // 200 or 404 (500 only if the table is damaged)
  std::string tipo;      // content type
  std::string cuerpo;
};

// The table path that a request path names: "/" → "/index.html", "/dir" and "/dir/" →
// "/dir/index.html" when that page exists; the query and fragment are ignored.
std::string resolverRuta(std::string_view rutaPedida);

// Content type by extension; unknown extensions are plain bytes.
std::string tipoContenido(std::string_view ruta);

// The full answer; an unknown path gets the not-found page with status 404.
Respuesta responder(std::string_view rutaPedida);

}  // namespace rendopak::servidor
