#include "configuracion.hpp"
#include "plataforma.hpp"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  rendopak::OpcionesPlataforma opciones;
  // The program takes no arguments; the only one understood is the WebDriver's.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--automation") == 0) opciones.automatizada = true;
  auto plataforma = rendopak::crearPlataforma(rendopak::configuracion, opciones, argc > 0 ? argv[0] : "rendopak");
  if (auto error = plataforma->ejecutar()) {
    std::fprintf(stderr, "error al iniciar RendoPak: %s\n", error->c_str());
    return 1;
  }
  return 0;
}
