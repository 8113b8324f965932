// Well-formedness of Ecuadorian ID numbers (cédula, 10 digits) and taxpayer
// numbers (RUC, 13 digits): province, taxpayer kind, establishment, check digit.
// Nothing is looked up anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_util.hpp"

namespace rendopak {

struct Provincia {
  std::string codigo;  // "01" … "24", then "30" (registered abroad)
  std::string nombre;
};

template <class R>
  requires Es<R, Provincia>
void campos(R& r, auto&& f) {
  f("codigo", r.codigo);
  f("nombre", r.nombre);
}

const std::vector<Provincia>& provinciasEcuador();

// The province of the first two characters read as a number ("1" alone is
// Azuay), or the registration abroad of code 30; "" when they are neither.
std::string provinciaDe(std::string_view numero);

// The kind of the third digit: "Persona natural", "Sociedad pública",
// "Sociedad privada o extranjera" or "No reconocido".
std::string tipoContribuyente(const nlohmann::json& digito);

bool validarCedula(std::string_view s);
// 0 to 9, or −1 when no check digit is possible.
int digitoModulo11(std::string_view s, const std::vector<int>& pesos);
bool validarRuc(std::string_view s);

struct PasoValidacion {
  bool ok = false;
  std::string texto;
};

template <class R>
  requires Es<R, PasoValidacion>
void campos(R& r, auto&& f) {
  f("ok", r.ok);
  f("texto", r.texto);
}

// The explained lines for the digits typed so far; `tipo` "ruc" or (anything
// else) a cédula.
std::vector<PasoValidacion> pasosValidacion(std::string_view numero, std::string_view tipo);

}  // namespace rendopak
