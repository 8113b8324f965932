// The program's fixed configuration, built once at start.
#pragma once
#include <string_view>

// Set by the build from the VERSION file.
#ifndef RENDOPAK_VERSION
#error "RENDOPAK_VERSION comes from the build (the VERSION file)"
#endif

namespace rendopak {

struct NumeroVersion {
  int mayor, menor, parche;
};

struct Configuracion {
  std::string_view producto;
  std::string_view version;
  NumeroVersion numeroVersion;
  std::string_view idAplicacion;
  std::string_view descripcion;
  std::string_view tituloVentana;
  std::string_view esquema;  // the site's private scheme
  std::string_view origen;   // never changes: the web view binds the stored data to it
  std::string_view paginaInicio;
  int ancho, alto;              // inner size at creation
  int anchoMinimo, altoMinimo;  // the window never gets smaller
};

inline constexpr Configuracion configuracion{
    .producto = "RendoPak",
    .version = RENDOPAK_VERSION,
    .numeroVersion = {RENDOPAK_VERSION_MAYOR, RENDOPAK_VERSION_MENOR, RENDOPAK_VERSION_PARCHE},
    .idAplicacion = "com.velmora.rendopak",
    .descripcion = "RendoPak, el kit del micronegocio",
    .tituloVentana = "RendoPak",
    .esquema = "rendopak",
    .origen = "rendopak://app",
    .paginaInicio = "rendopak://app/index.html",
    .ancho = 1280,
    .alto = 820,
    .anchoMinimo = 900,
    .altoMinimo = 600,
};

}  // namespace rendopak
