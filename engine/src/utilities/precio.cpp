#include "utilities/precio.hpp"

#include <algorithm>
#include <cmath>

#include "core/aritmetica.hpp"

namespace rendopak {

// redondear2 turns a non-finite figure into 0 and −0 into 0, so no page shows
// NaN, Infinity or −0.

PrecioVenta precioVenta(double costo, double porcentaje, const std::string& modo, double tasaIva) {
  PrecioVenta r;
  double p;
  if (modo == "margen") {
    r.margenLimitado = porcentaje > 99.9;
    p = costo / (1 - std::min(porcentaje, 99.9) / 100);
  } else {
    p = costo * (1 + porcentaje / 100);
  }
  const double g = p - costo;
  if (!std::isfinite(p) || !std::isfinite(g)) return {.margenLimitado = r.margenLimitado};
  r.iva = redondear2(p * tasaIva / 100);
  r.precio = redondear2(p);
  r.ganancia = redondear2(g);
  r.precioConIva = redondear2(p + r.iva);
  r.markup = costo > 0 ? redondear2(g / costo * 100) : 0;
  r.margen = p > 0 ? redondear2(g / p * 100) : 0;
  return r;
}

}  // namespace rendopak
