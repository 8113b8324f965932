#pragma once

#include <string>

#include "core/json_util.hpp"

namespace rendopak {

// Legal figures of the year. The defaults below are the built-in record and the
// only place where these figures are written: update them every year with the
// official ones, and never copy a figure into other code (read it from here).
struct TasasLegales {
  std::string vigencia = "2026";
  double sbu = 482;
  double iva = 15;              // percent
  double iessPersonal = 9.45;   // percent
  double iessPatronal = 11.15;  // percent
  double fondosReserva = 8.33;  // percent
};

template <class R>
  requires Es<R, TasasLegales>
void campos(R& r, auto&& f) {
  f("vigencia", r.vigencia);
  f("sbu", r.sbu);
  f("iva", r.iva);
  f("iessPersonal", r.iessPersonal);
  f("iessPatronal", r.iessPatronal);
  f("fondosReserva", r.fondosReserva);
}

const TasasLegales& tasasVigentes();

}  // namespace rendopak
