// The file writer: PDF syntax for numbers and strings, and the assembly of the
// finished file (objects, streams, cross-reference) from the drawn pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pdf/imagenes.hpp"

namespace rendopak::pdf {

// Fixed decimals, trailing zeros trimmed: compact and identical on every platform.
void numero(std::string& s, double v, int decimales = 2);
std::string num(double v, int decimales = 2);
// PDF literal string of the bytes.
void cadena(std::string& s, std::string_view bytes);

struct Enlace {
  double x1, y1, x2, y2;  // points, PDF space
  std::string url;
};

struct Pagina {
  std::string contenido;
  std::vector<Enlace> enlaces;
  // What the content stream has already set, so each operator is written once.
  std::string rellenoEscrito, trazoEscrito;
  int fuenteEscrita = -1;
  double tamanoEscrito = -1, grosorEscrito = -1;
};

// Every page's size in millimetres (A4 unless a document asks for another).
struct Hoja {
  double ancho = 210, alto = 297;
};

// Same input, same bytes: no time stamps or random ids. Pages are drawn in A4's
// flipped space; a page of another height is shifted into place here, so its
// height can be chosen once its content is drawn.
std::string escribirArchivo(const std::vector<Pagina>& paginas, const std::vector<Imagen>& imagenes,
                            const bool (&fuentesUsadas)[3], bool imprimir, Hoja hoja = {});

}  // namespace rendopak::pdf
