/*
 * Checks and writes date texts, and does calendar arithmetic on a single day count. diaCivil turns
 * a date into that count and desdeDiaCivil turns it back; weekdays, sums and differences all go
 * through it, so they need no month or leap-year cases of their own. diaCivil doesn't validate its
 * argument, so dates from outside should come through leerFecha or fechaObligatoria first.
 */
#include "core/fechas.hpp"

#include <cstdio>
#include <string>

#include "core/error.hpp"

namespace rendopak {

bool esBisiesto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// A month outside 1..12 gives 0, which keeps the table index in range and makes any day from 1 up
// too large for it.
int diasDelMes(int anio, int mes) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mes < 1 || mes > 12) return 0;
  return mes == 2 && esBisiesto(anio) ? 29 : d[mes - 1];
}

std::optional<Fecha> leerFecha(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto dig = [&](std::size_t a, std::size_t n, int& out) {
    out = 0;
    for (std::size_t i = a; i < a + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      out = out * 10 + (t[i] - '0');
    }
    return true;
  };
  Fecha f;
  if (!dig(0, 4, f.anio) || !dig(5, 2, f.mes) || !dig(8, 2, f.dia)) return std::nullopt;
  if (f.anio < 1 || f.mes < 1 || f.mes > 12 || f.dia < 1 || f.dia > diasDelMes(f.anio, f.mes)) return std::nullopt;
  return f;
}

Fecha fechaObligatoria(std::string_view t, std::string_view campo) {
  auto f = leerFecha(t);
  if (!f) throw ErrorMotor(std::string(campo) + " no es una fecha válida (AAAA-MM-DD).");
  return *f;
}

std::string textoFecha(const Fecha& f) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", f.anio, f.mes, f.dia);
  return b;
}

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t diaCivil(const Fecha& f) {
  // Years are counted from March, so the leap day falls at the end and January and February belong
  // to the year before. For 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe = 135080, and
  // 584388 + 135080 - 719468 = 0.
  std::int64_t y = static_cast<std::int64_t>(f.anio) - (f.mes <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (static_cast<std::int64_t>(f.mes) + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + f.dia - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

namespace {
// 0001-01-01 and 9999-12-31: results stay inside the years a date text can hold,
// and far-off inputs cannot overflow.
constexpr std::int64_t PRIMER_DIA = -719162, ULTIMO_DIA = 2932896;
}  // namespace

Fecha desdeDiaCivil(std::int64_t z) {
  z = z < PRIMER_DIA ? PRIMER_DIA : z > ULTIMO_DIA ? ULTIMO_DIA : z;
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days already passed before dividing by 365. On the last day of an era,
  // 146096, this gives 145999 / 365 = 399; without the final term it would be 400, a year too far.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = yoe + era * 400;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Fecha{static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

int diaSemana(const Fecha& f) {
  const std::int64_t z = diaCivil(f);
  // Day 0 was a Thursday, hence + 4. Since % keeps the sign of a negative number, earlier days
  // take the second form: -5 gives 0 + 6, Saturday.
  return static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

Fecha sumarDias(const Fecha& f, std::int64_t dias) {
  // Limiting the step to the whole span, 3652058 days, keeps the sum from overflowing and still
  // lets any date reach either end.
  const std::int64_t limite = ULTIMO_DIA - PRIMER_DIA;
  dias = dias < -limite ? -limite : dias > limite ? limite : dias;
  return desdeDiaCivil(diaCivil(f) + dias);
}

std::int64_t diasEntre(const Fecha& desde, const Fecha& hasta) {
  const std::int64_t d = diaCivil(hasta) - diaCivil(desde);
  return d < 0 ? 0 : d;
}

}  // namespace rendopak
