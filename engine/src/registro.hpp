// The one table of exported functions. Both front doors (command line and
// WebAssembly) call through here and nothing else.
//
// An export is one line: the adapter reads argument i of the JSON argument list
// into the function's i-th parameter with the lenient record readers, and writes
// the result back as JSON:
//
//   r.funcion("calcularLiquidacion", calcularLiquidacion);
//   r.funcion("diasEntre", diasEntre, {"La fecha inicial", "La fecha final"});
//   r.pdf("pdfLiquidacion", pdfLiquidacion);
//
// A Fecha parameter is required: a text that is not a real date is a clean
// ErrorMotor naming the argument (the names given after the function).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/error.hpp"
#include "core/fechas.hpp"
#include "core/json_util.hpp"
#include "esquema.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

using json = nlohmann::json;

using FuncionJson = std::function<json(const json& args)>;
// Draws a whole document; the front door finishes it (print flag, bytes).
using FuncionPdf = std::function<pdf::Documento(const json& args)>;

struct Entrada {
  std::string nombre;
  FuncionJson json;  // set for calculations and texts
  FuncionPdf pdf;    // set for pdf… generators
  std::vector<std::type_index> registros;  // the records it reads and writes
};

// A date result goes out as its YYYY-MM-DD text.
inline void to_json(json& j, const Fecha& f) { j = textoFecha(f); }

// Argument i of an argument array, or null when it is missing.
const json& argumento(const json& args, std::size_t i);

namespace detalle {

// What an argument is read into before the call: a view needs a text to point at.
template <class P>
struct Almacen {
  using tipo = std::remove_cvref_t<P>;
};
template <>
struct Almacen<std::string_view> {
  using tipo = std::string;
};

template <class T>
T leerArgumento(const json& v, std::string_view) {
  T x{};
  leerValor(v, x);
  return x;
}

template <>
inline Fecha leerArgumento<Fecha>(const json& v, std::string_view nombre) {
  return fechaObligatoria(v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : std::string_view(),
                          nombre);
}

inline std::string_view nombreArgumento(const std::vector<std::string>& nombres, std::size_t i) {
  return i < nombres.size() ? std::string_view(nombres[i]) : std::string_view("La fecha");
}

template <class R, class... P, std::size_t... I>
R llamarCon(R (*f)(P...), const json& args, const std::vector<std::string>& nombres, std::index_sequence<I...>) {
  // Braces read the arguments in order, so the first bad one is the one reported.
  std::tuple<typename Almacen<P>::tipo...> valores{
      leerArgumento<typename Almacen<P>::tipo>(argumento(args, I), nombreArgumento(nombres, I))...};
  return std::apply(f, valores);
}

}  // namespace detalle

class Registro {
 public:
  void agregar(std::string nombre, FuncionJson f, std::vector<std::type_index> registros = {});
  void agregarPdf(std::string nombre, FuncionPdf f, std::vector<std::type_index> registros = {});
  const Entrada* buscar(const std::string& nombre) const;
  std::vector<std::string> nombres() const;

  template <class R, class... P>
  void funcion(std::string nombre, R (*f)(P...), std::vector<std::string> nombresArgumentos = {}) {
    std::vector<std::type_index> registros;
    registrosDe<R>(registros);
    (registrosDe<P>(registros), ...);
    agregar(
        std::move(nombre),
        [f, n = std::move(nombresArgumentos)](const json& args) -> json {
          return escribirValor(detalle::llamarCon(f, args, n, std::index_sequence_for<P...>{}));
        },
        std::move(registros));
  }

  template <class... P>
  void pdf(std::string nombre, ::rendopak::pdf::Documento (*f)(P...)) {
    std::vector<std::type_index> registros;
    (registrosDe<P>(registros), ...);
    agregarPdf(
        std::move(nombre),
        [f](const json& args) { return detalle::llamarCon(f, args, {}, std::index_sequence_for<P...>{}); },
        std::move(registros));
  }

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

// Each folder of src/ adds its tools' exports in its own file, src/exportar/<folder>.cpp.
void registrarCore(Registro& r);
void registrarPdf(Registro& r);
void registrarLabour(Registro& r);
void registrarDocumentos(Registro& r);
void registrarUtilidades(Registro& r);

}  // namespace rendopak
