/*
 * Turns the path of a web view request into an answer held whole in memory: status, content type
 * and body. The path loses its query, is percent-decoded and becomes a table path; the entry found
 * there is decompressed and typed by its extension. No state is kept here: the cache of decoded
 * blocks and its lock live in `tabla`.
 */
#include "servidor.hpp"

#include "tabla.hpp"

#include <array>
#include <utility>

namespace rendopak::servidor {
namespace {

int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decodificarPorcentajes(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Without two hex digits after it, a "%" stays as written: "%4" and "%zz" pass unchanged,
    // "%41" becomes "A".
    if (s[i] == '%' && i + 2 < s.size() && valorHex(s[i + 1]) >= 0 && valorHex(s[i + 2]) >= 0) {
      r += static_cast<char>(valorHex(s[i + 1]) * 16 + valorHex(s[i + 2]));
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

}  // namespace

std::string resolverRuta(std::string_view pedida) {
  // Cut before decoding, so an encoded "%3F" stays part of the name instead of starting a query.
  if (const auto corte = pedida.find_first_of("?#"); corte != std::string_view::npos) pedida = pedida.substr(0, corte);
  std::string ruta = decodificarPorcentajes(pedida);
  if (ruta.empty() || ruta.front() != '/') ruta.insert(ruta.begin(), '/');
  if (ruta.back() == '/') return ruta + "index.html";
  if (std::string pagina = ruta + "/index.html"; tabla::buscar(pagina)) return pagina;
  return ruta;
}

std::string tipoContenido(std::string_view ruta) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> tipos{{
      {"html", "text/html"},
      {"js", "text/javascript"},
      {"css", "text/css"},
      {"json", "application/json"},
      {"svg", "image/svg+xml"},
      {"woff2", "font/woff2"},
      {"webmanifest", "application/manifest+json"},
      {"wasm", "application/wasm"},
      {"png", "image/png"},
      {"txt", "text/plain"},
  }};
  const auto barra = ruta.rfind('/');
  const auto punto = ruta.rfind('.');
  // A dot before the last slash belongs to a folder: "/v1.2/datos" has no extension.
  if (punto != std::string_view::npos && (barra == std::string_view::npos || punto > barra)) {
    const auto ext = ruta.substr(punto + 1);
    for (const auto& [e, t] : tipos)
      if (e == ext) return std::string(t);
  }
  return "application/octet-stream";
}

Respuesta responder(std::string_view pedida) {
  std::string ruta = resolverRuta(pedida);
  int estado = 200;
  const tabla::Entrada* e = tabla::buscar(ruta);
  if (!e) {
    estado = 404;
    // `ruta` changes too, so the content type below is that of the page sent.
    ruta = "/404.html";
    e = tabla::buscar(ruta);
    if (!e) return {404, "text/plain", "404"};
  }
  auto cuerpo = tabla::descomprimir(*e);
  if (!cuerpo) return {500, "text/plain", "500"};
  return {estado, tipoContenido(ruta), std::move(*cuerpo)};
}

}  // namespace rendopak::servidor
