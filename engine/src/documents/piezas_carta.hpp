// The pieces the letter-like documents share (receipt, collection letter,
// promissory note, resignation letter): the place-and-date line, evenly spaced
// paragraphs and the signer's closing.
#pragma once

#include <string>
#include <string_view>

#include "pdf/flujo.hpp"

namespace rendopak {

// "{ciudad or —}, {fecha in long form}"; without a date, the place and its comma.
std::string lugarYFecha(std::string_view ciudad, std::string_view fecha);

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
