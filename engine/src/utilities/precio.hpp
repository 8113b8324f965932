// Sale price from a cost and a markup or a margin, with VAT on top. Every
// argument is read leniently (a cleared field is 0) and every amount is rounded
// to cents once.
#pragma once

#include <string>

#include "core/json_util.hpp"

namespace rendopak {

struct PrecioVenta {
  double precio = 0;
  double ganancia = 0;
  double iva = 0;
  double precioConIva = 0;
  double markup = 0;  // percent over cost
  double margen = 0;  // percent of the price
  // A margin of more than 99.9 % was taken as 99.9 %.
  bool margenLimitado = false;
};

template <class R>
  requires Es<R, PrecioVenta>
void campos(R& r, auto&& f) {
  f("precio", r.precio);
  f("ganancia", r.ganancia);
  f("iva", r.iva);
  f("precioConIva", r.precioConIva);
  f("markup", r.markup);
  f("margen", r.margen);
  f("margenLimitado", r.margenLimitado);
}

// `modo` "margen" takes the percent as a share of the price; anything else as a markup.
PrecioVenta precioVenta(double costo, double porcentaje, const std::string& modo, double tasaIva);

}  // namespace rendopak
