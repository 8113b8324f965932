// A table on the flow: the navy header bar, drawn again at the top of every page
// the rows continue on, and rows as tall as their wrapped texts, shaded
// alternately. A row moves whole to the next page when it does not fit; a row
// taller than a page starts where it is and is split between its lines, each
// part shaded.
//
//   std::vector<FilaTabla> filas = ...;      // measured first: the header keeps the first row
//   Tabla t(f, {{"Descripción", 16}, {"Precio", 194, Alineacion::Derecha}}, filas.front());
//   for (i ...)
//     t.fila(filas[i], [&](std::size_t linea, double y) {
//       d.texto(lineas[i][linea], 16, y);
//       if (linea == 0) d.texto(precio, 194, y, Alineacion::Derecha);
//     });
//   // the header stops repeating when t goes out of scope
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "pdf/flujo.hpp"

namespace rendopak::pdf {

// A title in the header bar: its left end, or, right-aligned, its right end
// (the column's edge, where the column's figures end too).
struct ColumnaTabla {
  std::string_view titulo;
  double x;
  Alineacion alineacion = Alineacion::Izquierda;
};

// A row's lines, by their baselines below the row's top (top to bottom), and the
// row's height. `reserva`: room asked for below the row's top at least, so that
// rows of different heights break at the same place.
struct FilaTabla {
  std::vector<double> bases;
  double alto = 0;
  double reserva = 0;
};

// `n` lines (at least one) `paso` apart, the first `primera` below the row's
// top, the row ending `abajo` below the last.
FilaTabla filaDeLineas(std::size_t n, double primera, double paso, double abajo);

// Header bar: x 14, 182 wide, 8 high, navy; titles white 9 pt at its top + 5.5.
inline constexpr double kAltoEncabezado = 8;

class Tabla {
 public:
  // Draws the header at the cursor, on one page with the first row (or the
  // start of it, when it is taller than a page).
  Tabla(Flujo& f, std::vector<ColumnaTabla> columnas, const FilaTabla& primera);
  ~Tabla();
  Tabla(const Tabla&) = delete;
  Tabla& operator=(const Tabla&) = delete;

  // The next row; the 2nd, 4th, … of the table are shaded. `linea(i, y)` draws
  // line i on baseline y in the caller's font and colours. The cursor ends at
  // the row's bottom.
  void fila(const FilaTabla& fila, const std::function<void(std::size_t, double)>& linea);

 private:
  void encabezado(double y);

  Flujo& f_;
  std::vector<ColumnaTabla> columnas_;
  std::function<void()> anterior_;
  int filas_ = 0;
};

}  // namespace rendopak::pdf
