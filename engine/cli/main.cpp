// rendopak-engine NAME: reads a JSON array of arguments on stdin and writes the
// result (JSON, or PDF bytes for pdf… names) on stdout. `--esquema` writes the
// site's TypeScript record types.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "esquema.hpp"
#include "registro.hpp"

using rendopak::json;

int main(int argc, char** argv) {
  // Must run before any input or output. Afterwards std::cout and stdout buffer separately, so a
  // result goes through just one of them: fwrite for a PDF, std::cout for JSON.
  std::ios::sync_with_stdio(false);
  bool imprimir = argc == 3 && std::string(argv[2]) == "--imprimir";
  // Exit code 2 means a bad call or unreadable input; 1 means the work itself failed.
  if (argc != 2 && !imprimir) {
    std::cerr << "uso: rendopak-engine NOMBRE [--imprimir] < argumentos.json\n       rendopak-engine --list\n       rendopak-engine --esquema\n";
    return 2;
  }
  const std::string nombre = argv[1];
  if (nombre == "--list") {
    for (const auto& n : rendopak::registro().nombres()) std::cout << n << '\n';
    return 0;
  }
  if (nombre == "--esquema") {
    try {
      std::cout << rendopak::esquemaTypeScript();
    } catch (const std::exception& ex) {
      std::cerr << "rendopak-engine: " << ex.what() << '\n';
      return 1;
    }
    return 0;
  }
  // Checked before stdin is read, so a mistyped name fails at once instead of waiting for input.
  if (!rendopak::registro().buscar(nombre)) {
    std::cerr << "rendopak-engine: función desconocida: " << nombre << '\n';
    return 2;
  }
  std::string entrada((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  // With exceptions off, malformed or empty input comes back as a discarded value and is turned
  // away below, together with valid JSON that isn't a list.
  json args = json::parse(entrada, nullptr, false);
  if (args.is_discarded() || !args.is_array()) {
    std::cerr << "rendopak-engine: la entrada debe ser una lista JSON de argumentos\n";
    return 2;
  }
  try {
    if (rendopak::esPdf(nombre)) {
      // The bytes are complete before anything is written, so an exception leaves stdout empty.
      const std::string bytes = rendopak::llamarPdf(nombre, args, imprimir);
      std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    } else {
      std::cout << rendopak::llamar(nombre, args).dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    }
  } catch (const std::exception& ex) {
    std::cerr << "rendopak-engine: " << ex.what() << '\n';
    return 1;
  }
  return 0;
}
