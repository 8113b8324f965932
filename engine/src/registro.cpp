/*
 * Keeps the exported functions in one list and calls them by name. The list is filled once, on
 * first use, and is read-only from then on. A call looks up its entry, checks that it has the
 * right kind of function, and runs it inside a wrapper that turns standard exceptions into
 * ErrorMotor.
 */
#include "registro.hpp"

#include <algorithm>
#include <exception>

namespace rendopak {

void Registro::agregar(std::string nombre, FuncionJson f, std::vector<std::type_index> registros) {
  // The slot left null tells llamar, llamarPdf and esPdf which kind of entry this is.
  entradas_.push_back(Entrada{std::move(nombre), std::move(f), nullptr, std::move(registros)});
}

void Registro::agregarPdf(std::string nombre, FuncionPdf f, std::vector<std::type_index> registros) {
  entradas_.push_back(Entrada{std::move(nombre), nullptr, std::move(f), std::move(registros)});
}

// A linear search; if a name was added twice, the first entry wins. The pointer stays valid while
// nothing more is added.
const Entrada* Registro::buscar(const std::string& nombre) const {
  for (const auto& e : entradas_)
    if (e.nombre == nombre) return &e;
  return nullptr;
}

std::vector<std::string> Registro::nombres() const {
  std::vector<std::string> v;
  for (const auto& e : entradas_) v.push_back(e.nombre);
  std::sort(v.begin(), v.end());
  return v;
}

const Registro& registro() {
  static const Registro r = [] {
    Registro x;
    registrarCore(x);
    registrarPdf(x);
    registrarLabour(x);
    registrarDocumentos(x);
    registrarUtilidades(x);
    return x;
  }();
  return r;
}

const json& argumento(const json& args, std::size_t i) {
  // Static, because the function returns a reference and a local null would be gone by then.
  static const json nulo = nullptr;
  if (!args.is_array() || i >= args.size()) return nulo;
  return args[i];
}

namespace {

const Entrada& entrada(const std::string& nombre, const json& args) {
  const Entrada* e = registro().buscar(nombre);
  if (!e) throw ErrorMotor("función desconocida: " + nombre);
  if (!args.is_array()) throw ErrorMotor("los argumentos deben ser una lista JSON");
  return *e;
}

template <class F>
auto protegido(F&& f) -> decltype(f()) {
  try {
    // The order of the handlers matters: json::exception is also a std::exception, so it must be
    // caught first to get its own prefix, and an ErrorMotor passes through with its message
    // untouched.
    return f();
  } catch (const ErrorMotor&) {
    throw;
  } catch (const json::exception& ex) {
    throw ErrorMotor(std::string("dato no válido: ") + ex.what());
  } catch (const std::exception& ex) {
    throw ErrorMotor(ex.what());
  }
}

}  // namespace

json llamar(const std::string& nombre, const json& args) {
  const Entrada& e = entrada(nombre, args);
  if (!e.json) throw ErrorMotor(nombre + " produce un PDF, no JSON");
  return protegido([&] { return e.json(args); });
}

std::string llamarPdf(const std::string& nombre, const json& args, bool imprimir) {
  const Entrada& e = entrada(nombre, args);
  if (!e.pdf) throw ErrorMotor(nombre + " no produce un PDF");
  return protegido([&] {
    pdf::Documento d = e.pdf(args);
    if (imprimir) d.imprimirAlAbrir();
    return d.bytes();
  });
}

bool esPdf(const std::string& nombre) {
  const Entrada* e = registro().buscar(nombre);
  return e && e->pdf;
}

}  // namespace rendopak
