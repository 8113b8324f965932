/*
 * Turns UTF-8 into the fonts' one-byte codes, measures those codes and wraps text by the measure.
 * Decoding gives each character its code and its byte range; widths are summed from the codes,
 * while wrapping cuts the original bytes at those ranges, so the lines it returns are still UTF-8.
 * Sums stay in 1/1000 em, and size and kPt enter once, when a total becomes mm or a width in mm
 * becomes the limit. The style number indexes the width table directly, so it must be a row of it.
 */
#include "pdf/fuente.hpp"

#include "pdf/unidades.hpp"

namespace rendopak::pdf {

namespace {

#include "pdf/metricas.inc"

// Latin-1 from 0xA0 keeps its value and the table covers what Windows-1252 puts in 0x80..0x9F, so
// U+20AC gives 0x80; the control codes U+0080..U+009F match neither and become "?".
unsigned char aWinAnsi(std::uint32_t cp) {
  if (cp == '\t') return ' ';
  if (cp < 0x20 || cp == 0x7F) return '?';
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  static constexpr std::pair<std::uint16_t, unsigned char> kAltos[] = {
      {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E},
      {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97},
      {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84},
      {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B},
      {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99}};
  for (const auto& [u, c] : kAltos)
    if (u == cp) return c;
  return '?';
}

}  // namespace

// Malformed UTF-8 reads as "?" one byte at a time.
std::vector<Caracter> decodificar(std::string_view s) {
  std::vector<Caracter> v;
  v.reserve(s.size());
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0;
    std::size_t largo = 0;
    if (b < 0x80) {
      cp = b, largo = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F, largo = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, largo = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07, largo = 4;
    }
    // largo is still 0 for a stray continuation byte, and a sequence cut off by the end of the
    // text fails here before its bytes are read.
    bool valido = largo > 0 && i + largo <= n;
    for (std::size_t k = 1; valido && k < largo; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) valido = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms are refused: C0 AF would decode to 0x2F, which needs one byte, not two.
    if (valido && ((largo == 2 && cp < 0x80) || (largo == 3 && cp < 0x800) || (largo == 4 && cp < 0x10000)))
      valido = false;
    // Advancing one byte lets decoding resume at the next good character: E2 82 41 reads as "?",
    // "?", "A".
    if (!valido) largo = 1;
    const auto desde = static_cast<std::uint32_t>(i);
    v.push_back({valido ? aWinAnsi(cp) : static_cast<unsigned char>('?'), desde,
                 static_cast<std::uint32_t>(i + largo)});
    i += largo;
  }
  return v;
}

// Width of one code in 1/1000 em.
double anchoCodigo(int estilo, unsigned char c) { return c < 32 ? kAnchos[estilo][63 - 32] : kAnchos[estilo][c - 32]; }

// Index 0 is code 32, so "A" (65) is at index 33.
const unsigned short* anchosFuente(int estilo) { return kAnchos[estilo]; }

double anchoMm(const std::vector<Caracter>& cs, int estilo, double tamano) {
  double u = 0;
  for (const auto& c : cs) u += anchoCodigo(estilo, c.codigo);
  return u * tamano / 1000.0 / kPt;
}

// Each explicit line is wrapped separately and gives at least one string: "" returns one empty
// line and "a\n" returns "a" and "".
std::vector<std::string> dividirEnLineas(std::string_view utf8, double anchoMm, int f, double tamano) {
  // Greedy packing as jsPDF's splitTextToSize does it, in 1/1000 em.
  const double maximo = anchoMm * kPt / tamano * 1000.0;
  const double espacio = anchoCodigo(f, ' ');
  std::vector<std::string> salida;
  std::size_t inicio = 0;
  while (true) {
    auto fin = utf8.find('\n', inicio);
    std::string_view parrafo = utf8.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
    if (!parrafo.empty() && parrafo.back() == '\r') parrafo.remove_suffix(1);

    std::vector<std::string> lineas(1);
    std::string* linea = &lineas.back();
    bool lineaVacia = true;  // no word placed on it yet
    // An empty word counts as placed, which keeps runs of spaces inside a line.
    const auto agregar = [&](std::string_view w) {
      if (!lineaVacia) *linea += ' ';
      *linea += w;
      lineaVacia = false;
    };
    const auto nueva = [&] {
      lineas.emplace_back();
      // emplace_back may move the strings, so the pointer is taken again.
      linea = &lineas.back();
      lineaVacia = true;
    };
    double largo = 0, separador = 0;
    std::size_t p = 0;
    while (true) {
      const auto q = parrafo.find(' ', p);
      const std::string_view palabra = parrafo.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p);
      const auto cs = decodificar(palabra);
      double ancho = 0;
      for (const auto& c : cs) ancho += anchoCodigo(f, c.codigo);
      if (largo + separador + ancho > maximo) {
        if (ancho > maximo) {
          // A word wider than the line: fill what is left of this line, then whole lines.
          const double resto = maximo - (largo + separador);
          // With a limit of 1000, 300 used, a space of 278 and five characters of 500, the rest is
          // 422 and takes none; the word then goes on new lines as 2, 2 and 1, and largo ends at
          // 500 for the next word.
          std::size_t i = 0;
          double acumulado = 0;
          while (i < cs.size() && acumulado + anchoCodigo(f, cs[i].codigo) < resto) acumulado += anchoCodigo(f, cs[i++].codigo);
          if (i > 0) agregar(palabra.substr(0, i < cs.size() ? cs[i].desde : palabra.size()));
          std::size_t desde = i;
          acumulado = 0;
          for (; i < cs.size(); ++i) {
            const double w = anchoCodigo(f, cs[i].codigo);
            // i > desde puts at least one character on a line, even one wider than the limit.
            if (acumulado + w > maximo && i > desde) {
              if (!lineaVacia || desde > 0) nueva();
              agregar(palabra.substr(cs[desde].desde, cs[i].desde - cs[desde].desde));
              desde = i;
              acumulado = 0;
            }
            acumulado += w;
          }
          if (desde < cs.size()) {
            if (!lineaVacia) nueva();
            agregar(palabra.substr(cs[desde].desde));
          }
          largo = acumulado;
        } else {
          nueva();
          agregar(palabra);
          largo = ancho;
        }
      } else {
        agregar(palabra);
        largo += separador + ancho;
      }
      separador = espacio;
      if (q == std::string_view::npos) break;
      p = q + 1;
    }
    for (auto& l : lineas) salida.push_back(std::move(l));
    if (fin == std::string_view::npos) break;
    inicio = fin + 1;
  }
  return salida;
}

}  // namespace rendopak::pdf
