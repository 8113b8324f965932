// Quick reference sums: thirteenth and fourteenth salaries, VAT, profit sharing,
// loan instalment. Every argument is read leniently (a cleared field is 0) and
// every amount is rounded to cents once.
#pragma once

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

}  // namespace rendopak
