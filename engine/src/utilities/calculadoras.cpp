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

}  // namespace rendopak
