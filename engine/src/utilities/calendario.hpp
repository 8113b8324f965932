// Obligations calendar: the SRI due day and its next dates on working days, the
// year's fixed deadlines, the holidays of any year by the holiday law, holiday
// groups for the month cards and the month grid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fechas.hpp"
#include "core/json_util.hpp"
#include "core/opcion.hpp"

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

// One due date of the monthly return: the day by the digit, or the next
// working day when that one is a Saturday, a Sunday or a rest day.
struct VencimientoSri {
  std::string fecha;  // YYYY-MM-DD
  std::string texto;  // "lunes 12 de octubre (el 10 cae en sábado)"
  bool movido = false;
};

template <class R>
  requires Es<R, VencimientoSri>
void campos(R& r, auto&& f) {
  f("fecha", r.fecha);
  f("texto", r.texto);
  f("movido", r.movido);
}

// The next three due dates on or after `hoy` for the ninth digit.
std::vector<VencimientoSri> proximosVencimientosSri(const nlohmann::json& digito, Fecha hoy);

// One holiday: as the web service gives it (already mapped to its name), or as
// the law sets it, then with its rest day when the law moves it.
struct ItemFeriado {
  std::string date;  // YYYY-MM-DD, the holiday's own date
  std::string nombre;
  std::string descanso;  // YYYY-MM-DD of the rest day; "" = the same day
  std::string nota;      // "descanso el lunes 25"; "" when it is not moved
};

template <class R>
  requires Es<R, ItemFeriado>
void campos(R& r, auto&& f) {
  f("date", r.date);
  f("nombre", r.nombre);
  f("descanso", r.descanso);
  f("nota", r.nota);
}

struct DiaDelAnio {
  int mes = 0;  // 0 = January … 11 = December
  int dia = 0;
};

template <class R>
  requires Es<R, DiaDelAnio>
void campos(R& r, auto&& f) {
  f("mes", r.mes);
  f("dia", r.dia);
}

struct GrupoFeriado {
  int mes = 0;  // 0 = January … 11 = December
  std::vector<int> dias;
  std::string nombre;
  std::string icono;
  std::vector<DiaDelAnio> descansos;  // one per item: its rest day (its own day when not moved)
  std::string nota;                   // the items' notes joined with "; "
};

template <class R>
  requires Es<R, GrupoFeriado>
void campos(R& r, auto&& f) {
  f("mes", r.mes);
  f("dias", r.dias);
  f("nombre", r.nombre);
  f("icono", r.icono);
  f("descansos", r.descansos);
  f("nota", r.nota);
}

// The fourteenth's two regions: "sierra" (Sierra y Oriente) and "costa" (Costa y Galápagos).
std::vector<Opcion> regionesDecimoCuarto();

// One dated entry of the user's year: an obligation (with its reminder) or a rest day.
struct FechaObligacion {
  std::string fecha;  // YYYY-MM-DD, on which it falls due (or the rest day)
  std::string titulo;
  std::string detalle;
  std::string uid;  // the same for the same obligation whatever the digit or region
  bool aviso = true;  // false for a rest day
};

template <class R>
  requires Es<R, FechaObligacion>
void campos(R& r, auto&& f) {
  f("fecha", r.fecha);
  f("titulo", r.titulo);
  f("detalle", r.detalle);
  f("uid", r.uid);
  f("aviso", r.aviso);
}

// Everything due in `anio` for the ninth digit and the region ("" or unknown:
// both fourteenth dates), with the year's rest days, in date order. SRI dates
// move to the next working day; nothing outside 1583–9999.
std::vector<FechaObligacion> obligacionesDelAnio(const nlohmann::json& digito, std::string_view region, int anio);

// The year as an iCalendar file (RFC 5545: CRLF, lines folded at 75 octets,
// texts escaped), every obligation with a reminder three days before. `hoy`
// stamps the events.
std::string icsObligaciones(const nlohmann::json& digito, std::string_view region, int anio, Fecha hoy);

struct ObligacionProxima {
  std::string fecha;  // YYYY-MM-DD
  std::string frase;  // "IVA de diciembre: vence el lunes 12 de enero, en 3 días"
  int dias = 0;       // from today
};

template <class R>
  requires Es<R, ObligacionProxima>
void campos(R& r, auto&& f) {
  f("fecha", r.fecha);
  f("frase", r.frase);
  f("dias", r.dias);
}

// The obligations due from `hoy` to seven days later, soonest first.
std::vector<ObligacionProxima> obligacionesProximas(const nlohmann::json& digito, std::string_view region, Fecha hoy);

// Easter Sunday of a Gregorian year (anonymous computus).
Fecha domingoPascua(int anio);

// The year's national holidays by the holiday law, with their rest days, plus
// the decreed extra rest days; in date order. Nothing outside 1583–9999.
std::vector<ItemFeriado> feriadosDeLey(int anio);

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
