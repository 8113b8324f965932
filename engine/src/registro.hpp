// The one table of exported functions. Both front doors (command line and
// WebAssembly) call through here and nothing else.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pdf/documento.hpp"

namespace rendopak {

using json = nlohmann::json;

// Clean error for the caller: bad arguments, unknown name. Its message is shown.
struct ErrorMotor : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using FuncionJson = std::function<json(const json& args)>;
// Draws a whole document; the front door finishes it (print flag, bytes).
using FuncionPdf = std::function<pdf::Documento(const json& args)>;

struct Entrada {
  std::string nombre;
  FuncionJson json;  // set for calculations and texts
  FuncionPdf pdf;    // set for pdf… generators
};

class Registro {
 public:
  void agregar(std::string nombre, FuncionJson f);
  void agregarPdf(std::string nombre, FuncionPdf f);
  const Entrada* buscar(const std::string& nombre) const;
  std::vector<std::string> nombres() const;

 private:
  std::vector<Entrada> entradas_;
};

// The registry with every subsystem's exports.
const Registro& registro();

// Calls by name; `args` must be a JSON array. Throws ErrorMotor for an unknown
// name, a wrong kind of function or arguments that are not an array; any other
// exception of the function comes back as ErrorMotor too.
json llamar(const std::string& nombre, const json& args);
// The finished file; `imprimir` asks the viewer to print when it opens it.
std::string llamarPdf(const std::string& nombre, const json& args, bool imprimir = false);
bool esPdf(const std::string& nombre);

// Each subsystem adds its exports in its own file.
void registrarCore(Registro& r);
void registrarPdf(Registro& r);
void registrarLabour(Registro& r);

// Argument i of an argument array, or null when it is missing.
const json& argumento(const json& args, std::size_t i);

}  // namespace rendopak
