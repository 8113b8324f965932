#include "configuracion.hpp"
#include "plataforma.hpp"

#include <cstdio>
#include <malloc.h>
#include <cstring>

int main(int argc, char** argv) {
  // A fixed threshold: glibc's sliding one kept freed multi-megabyte buffers (served files,
  // the painted page) in the heap for good.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  rendopak::OpcionesPlataforma opciones;
  // The program takes no arguments; the only one understood is the WebDriver's.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--automation") == 0) opciones.automatizada = true;
  auto plataforma = rendopak::crearPlataforma(rendopak::configuracion, opciones, argc > 0 ? argv[0] : "rendopak");
  const auto salida = plataforma->ejecutar();
  if (salida.error) {
    std::fprintf(stderr, "error al iniciar RendoPak: %s\n", salida.error->c_str());
    std::fflush(stderr);
    plataforma->mostrarFallo(*salida.error);
    return salida.estado != 0 ? salida.estado : 1;
  }
  return salida.estado;
}
