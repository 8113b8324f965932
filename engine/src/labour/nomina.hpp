// The monthly pay statement (rol de pagos) of one employee.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "core/tasas.hpp"
#include "labour/liquidacion.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct DatosNomina {
  std::string empresa;
  std::string empleado;
  std::string cargo;
  std::string periodo;
  double sueldo = 0;
  double horasExtra = 0;  // an amount, not hours
  double otrosIngresos = 0;
  double anticipos = 0;
  double otrosDescuentos = 0;
  bool fondosReserva = false;
  // The rates a saved statement was computed with, so a reprint shows its own
  // amounts; records saved before they were kept have none.
  std::optional<TasasLegales> tasas;
};

template <class R>
  requires Es<R, DatosNomina>
void campos(R& r, auto&& f) {
  f("empresa", r.empresa);
  f("empleado", r.empleado);
  f("cargo", r.cargo);
  f("periodo", r.periodo);
  f("sueldo", r.sueldo);
  f("horasExtra", r.horasExtra);
  f("otrosIngresos", r.otrosIngresos);
  f("anticipos", r.anticipos);
  f("otrosDescuentos", r.otrosDescuentos);
  f("fondosReserva", r.fondosReserva);
  f("tasas", r.tasas);
}

struct ResultadoNomina {
  std::vector<Rubro> ingresos;
  double totalIngresos = 0;
  std::vector<Rubro> deducciones;
  double totalDeducciones = 0;
  double neto = 0;  // may be negative
  std::vector<Rubro> provisiones;  // the employer's cost, not part of neto
};

template <class R>
  requires Es<R, ResultadoNomina>
void campos(R& r, auto&& f) {
  f("ingresos", r.ingresos);
  f("totalIngresos", r.totalIngresos);
  f("deducciones", r.deducciones);
  f("totalDeducciones", r.totalDeducciones);
  f("neto", r.neto);
  f("provisiones", r.provisiones);
}

// The first day of the month a period names ("Diciembre 2026", "diciembre de 2026",
// "2026-12"), which dates the legal figures of the statement; "" when it names none.
std::string fechaDelPeriodo(const std::string& periodo);

// Never fails.
ResultadoNomina calcularNomina(const DatosNomina& d, const TasasLegales& t = tasasVigentes());

pdf::Documento pdfNomina(const DatosNomina& d, const ResultadoNomina& r);

}  // namespace rendopak
