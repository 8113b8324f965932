// An amount as the signed documents state it: once in figures and words, and
// never parted from its sign when a line wraps.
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

// "$ 350.50" and "USD 500" with a no-break space, so wrapping never parts the
// sign from the figure.
std::string montosUnidos(std::string_view texto);

}  // namespace rendopak
