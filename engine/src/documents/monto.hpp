// What the signed documents share: an amount stated once in figures and words,
// and the place-and-date line of the letters.
#pragma once

#include <string>
#include <string_view>

#include "core/json_util.hpp"

namespace rendopak {

struct MontoDocumento {
  double valor = 0;    // rounded to the cent
  std::string cifras;  // "$ 120.00"
  std::string letras;  // "ciento veinte con 00/100 dólares"; "" beyond what can be written exactly
};

template <class R>
  requires Es<R, MontoDocumento>
void campos(R& r, auto&& f) {
  f("valor", r.valor);
  f("cifras", r.cifras);
  f("letras", r.letras);
}

// Rounds once, so the figures and the words can never state different amounts.
MontoDocumento montoDocumento(double monto);

// "{ciudad or —}, {fecha in long form}"; without a date, the place and its comma.
std::string lugarYFecha(std::string_view ciudad, std::string_view fecha);

}  // namespace rendopak
