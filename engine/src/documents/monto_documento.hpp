// What the signed documents share: an amount stated once in figures and words,
// and the place-and-date line of the letters.
#pragma once

#include <string>
#include <string_view>

#include "core/json_util.hpp"
#include "pdf/flujo.hpp"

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

// "$ 350.50" and "USD 500" with a no-break space, so wrapping never parts the
// sign from the figure.
std::string montosUnidos(std::string_view texto);

// A paragraph at x 14, 182 wide, in the current font, its lines at the font's
// own spacing; the next block starts `siguiente` below its last baseline, so
// paragraphs of any length are the same distance apart.
void parrafoDeCarta(pdf::Flujo& f, std::string_view texto, double siguiente);

// The closing of a letter: a line such as "Atentamente," (or none) and the
// signer's block at the left, kept together on one page.
struct FirmaDeCarta {
  std::string_view antes;     // "" for none
  double antesBajoCursor = 8;  // its baseline below the cursor
  double reglaBajoCursor = 24;  // the rule below "antes" (or the cursor)
  std::string_view imagen;
  std::string_view nombre;
  double x2 = 80;  // the rule from 14
  pdf::Estilo estiloNombre = pdf::Estilo::Negrita;
  std::string_view leyenda;  // "" for none
};
void firmaDeCarta(pdf::Flujo& f, const FirmaDeCarta& c);

}  // namespace rendopak
