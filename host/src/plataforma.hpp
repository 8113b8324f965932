// What a desktop backend provides. Configuration, the asset table, routing, the injected
// scripts and download names are shared; a backend owns only the window and the web view.
#pragma once
#include "configuracion.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rendopak {

struct OpcionesPlataforma {
  bool automatizada = false;  // started by a WebDriver for tests: the view is built for automation
};

class Plataforma {
public:
  virtual ~Plataforma() = default;
  // Opens the window and runs until it is closed. Returns the reason when the
  // program cannot start (no display, no profile folder, the web view fails).
  virtual std::optional<std::string> ejecutar() = 0;
};

std::unique_ptr<Plataforma> crearPlataforma(const Configuracion& config, const OpcionesPlataforma& opciones,
                                            const char* programa);

}  // namespace rendopak
