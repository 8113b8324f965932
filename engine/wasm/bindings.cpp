// WebAssembly front door. Errors never escape as C++ exceptions (they would reach
// JavaScript as a bare number): they come back as {"error": message}.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "registro.hpp"

using emscripten::val;
using rendopak::json;

namespace {

std::string error(const std::string& msg) {
  return json{{"error", msg}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Returns {"ok": result} or {"error": message} as JSON text.
std::string llamarJson(const std::string& nombre, const std::string& argsTexto) {
  try {
    json args = json::parse(argsTexto, nullptr, false);
    if (args.is_discarded()) return error("argumentos JSON no válidos");
    json r = rendopak::llamar(nombre, args);
    return json{{"ok", std::move(r)}}.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const std::exception& ex) {
    return error(ex.what());
  } catch (...) {
    return error("error interno del motor");
  }
}

// Returns a fresh Uint8Array with the PDF, or the error text as a string.
val llamarPdf(const std::string& nombre, const std::string& argsTexto, bool imprimir) {
  std::string bytes;
  try {
    json args = json::parse(argsTexto, nullptr, false);
    if (args.is_discarded()) return val(std::string("argumentos JSON no válidos"));
    bytes = rendopak::llamarPdf(nombre, args, imprimir);
  } catch (const std::exception& ex) {
    return val(std::string(ex.what()));
  } catch (...) {
    return val(std::string("error interno del motor"));
  }
  // Copy out of wasm memory: a view would go stale when memory grows.
  val vista(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  return val::global("Uint8Array").new_(vista);
}

std::string nombres() {
  json lista = json::array();
  for (const auto& n : rendopak::registro().nombres()) lista.push_back(n);
  return lista.dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(rendopak) {
  emscripten::function("llamarJson", &llamarJson);
  emscripten::function("llamarPdf", &llamarPdf);
  emscripten::function("nombres", &nombres);
}
