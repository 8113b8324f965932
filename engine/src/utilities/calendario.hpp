// Obligations calendar: the SRI due day, the year's fixed deadlines, holiday
// groups for the month cards and the month grid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_util.hpp"

namespace rendopak {

// Day of the following month by the ninth digit of the RUC (a digit 0–9, as a
// number or a one-digit text); ErrorMotor for anything else.
int vencimientoSri(const nlohmann::json& digito);

struct Obligacion {
  std::string titulo;
  std::string cuando;
  std::string icono;  // icon name of the line set
};

template <class R>
  requires Es<R, Obligacion>
void campos(R& r, auto&& f) {
  f("titulo", r.titulo);
  f("cuando", r.cuando);
  f("icono", r.icono);
}

std::vector<Obligacion> obligacionesAnuales();

// One holiday as the web service gives it (already mapped to its name).
struct ItemFeriado {
  std::string date;  // YYYY-MM-DD
  std::string nombre;
};

template <class R>
  requires Es<R, ItemFeriado>
void campos(R& r, auto&& f) {
  f("date", r.date);
  f("nombre", r.nombre);
}

struct GrupoFeriado {
  int mes = 0;  // 0 = January … 11 = December
  std::vector<int> dias;
  std::string nombre;
  std::string icono;
};

template <class R>
  requires Es<R, GrupoFeriado>
void campos(R& r, auto&& f) {
  f("mes", r.mes);
  f("dias", r.dias);
  f("nombre", r.nombre);
  f("icono", r.icono);
}

// The built-in list for 2026, used when the service gives nothing for that year.
std::vector<GrupoFeriado> feriados2026();

// Groups by name and month, in the order first met. Items whose date does not
// read as year-month-day with a month 1–12 and a day within that month are
// skipped, so no day lands in a month it does not belong to.
std::vector<GrupoFeriado> agruparFeriados(const std::vector<ItemFeriado>& items);

std::string iconoFeriado(std::string_view nombre);

// The cells of a month grid starting on Monday: 0 for each empty leading cell,
// then 1 … last day. `mes` is 0-based like a group's; a year outside 1–9999 or
// a month outside 0–11 gives no cells.
std::vector<int> celdasMes(int anio, int mes);

}  // namespace rendopak
