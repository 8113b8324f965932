// Quick reference sums: thirteenth and fourteenth salaries, VAT, profit sharing,
// loan instalment, sale price. Every argument is read leniently (a cleared field
// is 0) and every amount is rounded to cents once.
#pragma once

#include <string>

#include "core/json_util.hpp"

namespace rendopak {

// salary × min(months, 12) / 12; months neither floored nor clamped below.
double decimoTercero(double sueldo, double meses);
double decimoCuarto(double sbu, double meses);

struct ResultadoIva {
  double base = 0;
  double iva = 0;
  double total = 0;
};

template <class R>
  requires Es<R, ResultadoIva>
void campos(R& r, auto&& f) {
  f("base", r.base);
  f("iva", r.iva);
  f("total", r.total);
}

ResultadoIva calcularIva(double monto, double tasa, bool incluido);

struct RepartoUtilidades {
  double total = 0;
  double trabajadores = 0;
  double cargas = 0;
};

template <class R>
  requires Es<R, RepartoUtilidades>
void campos(R& r, auto&& f) {
  f("total", r.total);
  f("trabajadores", r.trabajadores);
  f("cargas", r.cargas);
}

RepartoUtilidades repartoUtilidades(double utilidad);

struct CuotaPrestamo {
  double cuota = 0;
  double totalPagar = 0;
  double interesTotal = 0;
};

template <class R>
  requires Es<R, CuotaPrestamo>
void campos(R& r, auto&& f) {
  f("cuota", r.cuota);
  f("totalPagar", r.totalPagar);
  f("interesTotal", r.interesTotal);
}

// Level monthly payment over max(1, floor(months)) instalments.
CuotaPrestamo cuotaPrestamo(double monto, double tasaAnual, double meses);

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
