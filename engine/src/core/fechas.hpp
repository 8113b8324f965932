// Calendar dates as YYYY-MM-DD texts, read as midnight UTC. No clock here:
// "today" always comes from the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rendopak {

struct Fecha {
  int anio = 1970;
  int mes = 1;  // 1..12
  int dia = 1;  // 1..31
  auto operator<=>(const Fecha&) const = default;
};

// Strict reading of a real calendar date "YYYY-MM-DD" (year 1..9999);
// nothing for anything else ("2024-02-30", "", "2024-2-3").
std::optional<Fecha> leerFecha(std::string_view texto);
// The same reading for a date the calculation cannot do without: ErrorMotor
// naming the field ("La fecha de ingreso no es una fecha válida (AAAA-MM-DD).").
Fecha fechaObligatoria(std::string_view texto, std::string_view campo);
std::string textoFecha(const Fecha& f);  // "YYYY-MM-DD"

bool esBisiesto(int anio);
int diasDelMes(int anio, int mes);
// Days since 1970-01-01 (negative before).
std::int64_t diaCivil(const Fecha& f);
// Clamped to 0001-01-01 … 9999-12-31 (as is sumarDias).
Fecha desdeDiaCivil(std::int64_t dias);
// 0 = Sunday … 6 = Saturday, like JavaScript's getUTCDay.
int diaSemana(const Fecha& f);
Fecha sumarDias(const Fecha& f, std::int64_t dias);

// Whole days from `desde` to `hasta`, never negative.
std::int64_t diasEntre(const Fecha& desde, const Fecha& hasta);

}  // namespace rendopak
