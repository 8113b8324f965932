// Calendar dates read as midnight UTC.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/fechas.hpp"

namespace rendopak {
namespace {

TEST(Fechas, LeerFechaEsEstricta) {
  for (const char* t : {"2026-07-08", "2024-02-29", "0001-01-01", "9999-12-31"}) {
    const auto f = leerFecha(t);
    ASSERT_TRUE(f) << t;
    EXPECT_EQ(textoFecha(*f), t);
  }
  // "+026-07-08" has the right length and its dashes in the right places, so only a check of each
  // digit rejects it; a number parser that takes a sign would let it through.
  for (const char* t : {"", "2026-7-8", "2026-02-29", "2026-13-01", "2026-00-01", "2026-04-31", "0000-01-01",
                        "2026-07-08 ", "2026/07/08", "2026-07-0x", "+026-07-08"})
    EXPECT_FALSE(leerFecha(t)) << t;
}

TEST(Fechas, DiasYSemana) {
  // civil counts days from 1970-01-01 and is negative before it. The row at -5 matters: (-5 + 4) %
  // 7 is -1 in C++, where Saturday must be 6.
  const struct {
    const char* texto;
    std::int64_t civil;
    int semana;
  } casos[] = {
      {"1970-01-01", 0, 4}, {"1969-12-31", -1, 3}, {"1969-12-27", -5, 6}, {"2000-02-29", 11016, 2},
      {"2026-07-08", 20642, 3}, {"0001-01-01", -719162, 1}, {"9999-12-31", 2932896, 5},
  };
  for (const auto& c : casos) {
    const Fecha f = *leerFecha(c.texto);
    EXPECT_EQ(diaCivil(f), c.civil) << c.texto;
    EXPECT_EQ(diaSemana(f), c.semana) << c.texto;
    EXPECT_EQ(desdeDiaCivil(c.civil), f) << c.texto;
  }
}

// 1900 and 2000 cover the century rule: only centuries divisible by 400 are leap years. A month
// outside 1 to 12 has 0 days.
TEST(Fechas, MesesYBisiestos) {
  EXPECT_EQ(diasDelMes(2024, 2), 29);
  EXPECT_EQ(diasDelMes(2026, 2), 28);
  EXPECT_EQ(diasDelMes(1900, 2), 28);
  EXPECT_EQ(diasDelMes(2000, 2), 29);
  EXPECT_EQ(diasDelMes(2026, 4), 30);
  EXPECT_EQ(diasDelMes(2026, 12), 31);
  EXPECT_EQ(diasDelMes(2026, 0), 0);
  EXPECT_EQ(diasDelMes(2026, 13), 0);
}

TEST(Fechas, SumarYContarDias) {
  const Fecha a = *leerFecha("2024-02-28"), b = *leerFecha("2025-03-01");
  EXPECT_EQ(textoFecha(sumarDias(a, 1)), "2024-02-29");
  EXPECT_EQ(textoFecha(sumarDias(a, 2)), "2024-03-01");
  EXPECT_EQ(textoFecha(sumarDias(b, -1)), "2025-02-28");
  // 366 days lead to 2025-02-28, as 2024-02-29 lies between, and one more to 1 March. The reverse
  // order gives 0, not -367.
  EXPECT_EQ(diasEntre(a, b), 367);
  EXPECT_EQ(diasEntre(b, a), 0);
  EXPECT_LT(a, b);
  // Far-off counts stay within the years a date text can hold.
  EXPECT_EQ(textoFecha(sumarDias(a, std::numeric_limits<std::int64_t>::max())), "9999-12-31");
  EXPECT_EQ(textoFecha(sumarDias(a, std::numeric_limits<std::int64_t>::min())), "0001-01-01");
}

}  // namespace
}  // namespace rendopak
