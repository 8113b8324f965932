// A month's overtime under Art. 55 of the Código del Trabajo.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct DatosHorasExtra {
  double sueldo = 0;
  double suplementariasDiurnas = 0;
  double suplementariasNocturnas = 0;
  double extraordinarias = 0;
};

template <class R>
  requires Es<R, DatosHorasExtra>
void campos(R& r, auto&& f) {
  f("sueldo", r.sueldo);
  f("suplementariasDiurnas", r.suplementariasDiurnas);
  f("suplementariasNocturnas", r.suplementariasNocturnas);
  f("extraordinarias", r.extraordinarias);
}

struct LineaHoraExtra {
  std::string concepto;
  double horas = 0;
  int recargo = 0;  // percent
  double valor = 0;
};

template <class R>
  requires Es<R, LineaHoraExtra>
void campos(R& r, auto&& f) {
  f("concepto", r.concepto);
  f("horas", r.horas);
  f("recargo", r.recargo);
  f("valor", r.valor);
}

struct ResultadoHorasExtra {
  double valorHora = 0;  // rounded, for display; the lines use it unrounded
  std::vector<LineaHoraExtra> lineas;
  double total = 0;
};

template <class R>
  requires Es<R, ResultadoHorasExtra>
void campos(R& r, auto&& f) {
  f("valorHora", r.valorHora);
  f("lineas", r.lineas);
  f("total", r.total);
}

// Never fails: kinds with hours of 0 or less are left out.
ResultadoHorasExtra calcularHorasExtra(const DatosHorasExtra& d);

pdf::Documento pdfHorasExtra(const ResultadoHorasExtra& r, double sueldo);

}  // namespace rendopak
