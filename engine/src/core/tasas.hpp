#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json_util.hpp"

namespace rendopak {

// Legal figures in force from `desde`. The defaults below are the newest
// built-in record; the built-in table (tasas.cpp) is the only place where these
// figures are written: add the next year's record there when it is decreed, and
// never copy a figure into other code (look it up by date).
struct TasasLegales {
  std::string vigencia = "2026";    // the year the figures belong to
  std::string desde = "2026-01-01";  // the day they take effect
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
  f("desde", r.desde);
  f("sbu", r.sbu);
  f("iva", r.iva);
  f("iessPersonal", r.iessPersonal);
  f("iessPatronal", r.iessPatronal);
  f("fondosReserva", r.fondosReserva);
}

// The built-in records, oldest first.
const std::vector<TasasLegales>& cifrasIncorporadas();
// The newest built-in record.
const TasasLegales& tasasVigentes();

// One year of the table as the user sees it: built in, or entered by the user
// (an entered year that a built-in one of the same year replaces is `sustituida`).
struct CifrasAnio {
  TasasLegales tasas;
  bool incorporada = false;
  bool sustituida = false;
};

template <class R>
  requires Es<R, CifrasAnio>
void campos(R& r, auto&& f) {
  f("tasas", r.tasas);
  f("incorporada", r.incorporada);
  f("sustituida", r.sustituida);
}

// Every year the program knows, newest first: the built-in records and the
// user's entered ones (`propias`; entries whose year is not 2000–2100 are left out).
std::vector<CifrasAnio> cifrasLegales(const std::vector<TasasLegales>& propias);

// The figures in force on a date, and whether that date's year has figures of its own.
struct CifrasEnFecha {
  TasasLegales tasas;
  int anio = 0;          // the year of the date asked for
  bool faltan = false;   // that year has neither built-in nor entered figures
  std::string aviso;     // the sentence that says so, or ""
};

template <class R>
  requires Es<R, CifrasEnFecha>
void campos(R& r, auto&& f) {
  f("tasas", r.tasas);
  f("anio", r.anio);
  f("faltan", r.faltan);
  f("aviso", r.aviso);
}

// The record with the latest `desde` on or before `fecha` (the oldest record for
// earlier dates). `fecha` is the document's date; when it is not a real date,
// `hoy` is used (ErrorMotor when neither is).
CifrasEnFecha tasasEnFecha(const std::string& fecha, const std::string& hoy, const std::vector<TasasLegales>& propias);

// One refused field of a year's figures typed by the user.
struct ErrorCifra {
  std::string campo;
  std::string mensaje;
};

template <class R>
  requires Es<R, ErrorCifra>
void campos(R& r, auto&& f) {
  f("campo", r.campo);
  f("mensaje", r.mensaje);
}

// Checks a year's figures as typed (numbers, or texts that read as numbers):
// the year 2000–2100 and not a built-in one, SBU 100–5000, VAT 0–30 %, each
// contribution rate 0–50 %. Empty when all are valid.
std::vector<ErrorCifra> validarCifras(const nlohmann::json& cifras);

}  // namespace rendopak
