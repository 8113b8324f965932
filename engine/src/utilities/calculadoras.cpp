#include "utilities/calculadoras.hpp"

#include <algorithm>
#include <cmath>

#include "core/aritmetica.hpp"

namespace rendopak {

// redondear2 turns a non-finite figure (an absurd input, a rate that empties a
// denominator) into 0 and −0 into 0, so no page or file shows NaN, Infinity or −0.

double decimoTercero(double sueldo, double meses) { return redondear2(sueldo * std::min(meses, 12.0) / 12); }

double decimoCuarto(double sbu, double meses) { return decimoTercero(sbu, meses); }

ResultadoIva calcularIva(double monto, double tasa, bool incluido) {
  const double r = tasa / 100;
  if (incluido) {
    const double base = redondear2(monto / (1 + r));
    return {base, redondear2(monto - base), redondear2(monto)};
  }
  const double iva = redondear2(monto * r);
  return {redondear2(monto), iva, redondear2(monto + iva)};
}

RepartoUtilidades repartoUtilidades(double utilidad) {
  return {redondear2(utilidad * 0.15), redondear2(utilidad * 0.10), redondear2(utilidad * 0.05)};
}

CuotaPrestamo cuotaPrestamo(double monto, double tasaAnual, double meses) {
  const double n = std::max(1.0, std::isfinite(meses) ? std::floor(meses) : 1.0);
  const double i = tasaAnual / 100 / 12;
  const double c = i == 0 ? monto / n : monto * i / (1 - std::pow(1 + i, -n));
  const double t = c * n;
  if (!std::isfinite(c) || !std::isfinite(t)) return {};
  return {redondear2(c), redondear2(t), redondear2(t - monto)};
}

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
