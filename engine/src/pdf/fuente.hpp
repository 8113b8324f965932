// Text for the standard Helvetica fonts: UTF-8 to Windows-1252 codes, glyph
// widths and the word-wrapping split.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rendopak::pdf {

// One character of the text: its code in the font and where it sits in the UTF-8.
struct Caracter {
  unsigned char codigo;
  std::uint32_t desde, hasta;
};

// Characters outside Windows-1252 read as "?"; malformed UTF-8 as "?" one byte at a time.
std::vector<Caracter> decodificar(std::string_view s);

// Width of one code in 1/1000 em; estilo 0 normal, 1 bold, 2 oblique.
double anchoCodigo(int estilo, unsigned char c);
// Widths of codes 32..255 as the font dictionary lists them.
const unsigned short* anchosFuente(int estilo);
// Width in mm at the size in points.
double anchoMm(const std::vector<Caracter>& cs, int estilo, double tamano);

// Lines that fit the width: explicit line ends kept, words packed greedily, a
// word longer than the width broken.
std::vector<std::string> dividirEnLineas(std::string_view utf8, double anchoMm, int estilo, double tamano);

}  // namespace rendopak::pdf
