/*
 * Publishes the core number, money, date and legal-figure helpers by name in a registry, each
 * behind a small function that takes a JSON argument list and returns JSON. Arguments go by
 * position, and the conversion happens here so that the helpers keep plain C++ types. The lambdas
 * capture nothing, so they carry no state from one call to the next.
 */
#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/tasas.hpp"
#include "registro.hpp"

namespace rendopak {

namespace {

double num(const json& args, std::size_t i) { return aNumero(argumento(args, i)); }

json lista(const std::array<std::string, 12>& m) { return json(std::vector<std::string>(m.begin(), m.end())); }

}  // namespace

// Numbers are read with aNumero, so half-typed input gives a result, not an error.
void registrarCore(Registro& r) {
  r.agregar("tasasLegales", [](const json&) { return aJson(tasasVigentes()); });
  r.agregar("redondear2", [](const json& a) { return json(redondear2(num(a, 0))); });
  r.agregar("aNumero", [](const json& a) { return json(aNumero(argumento(a, 0))); });
  r.agregar("numeroCorto", [](const json& a) { return json(numeroCorto(num(a, 0))); });
  r.agregar("montoEnLetras", [](const json& a) { return json(montoEnLetras(num(a, 0))); });
  // A value that is not a text gives "", while a text that is no real date comes back unchanged
  // from fechaLarga.
  r.agregar("fechaLarga", [](const json& a) {
    const json& t = argumento(a, 0);
    return json(t.is_string() ? fechaLarga(t.get_ref<const std::string&>()) : std::string());
  });
  r.agregar("dinero", [](const json& a) { return json(dinero(num(a, 0))); });
  r.agregar("dineroPantalla", [](const json& a) { return json(dineroPantalla(num(a, 0))); });
  // Year first, then month: 2026 and 7 give "Julio 2026".
  r.agregar("periodoMes", [](const json& a) { return json(periodoMes(num(a, 0), num(a, 1))); });
  r.agregar("nombresMes", [](const json&) { return lista(nombresMes()); });
  r.agregar("nombresMesTitulo", [](const json&) { return lista(nombresMesTitulo()); });
}

}  // namespace rendopak
