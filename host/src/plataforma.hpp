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

struct Salida {
  int estado = 0;                    // the process's exit status
  std::optional<std::string> error;  // why the program could not start (no display, no profile folder, the web view fails)
};

class Plataforma {
public:
  virtual ~Plataforma() = default;
  // Opens the window and runs until it is closed; or hands over to the copy already running.
  virtual Salida ejecutar() = 0;
  // After a failed `ejecutar`: says why in a small window that waits for "Aceptar" (started
  // from the desktop's menu there is no console), when a display could be opened.
  virtual void mostrarFallo(const std::string& motivo) = 0;
};

std::unique_ptr<Plataforma> crearPlataforma(const Configuracion& config, const OpcionesPlataforma& opciones,
                                            const char* programa);

}  // namespace rendopak
