// Obligations calendar: due days, the built-in holidays, grouping of the
// service's items (bad dates skipped, one group per name and month), icons and
// month grids.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "registro.hpp"

using rendopak::ErrorMotor;
using rendopak::json;
using rendopak::llamar;

TEST(Calendario, VencimientoPorNovenoDigito) {
  const int dias[] = {28, 10, 12, 14, 16, 18, 20, 22, 24, 26};
  for (int d = 0; d <= 9; ++d) {
    EXPECT_EQ(llamar("vencimientoSri", json::array({d})), dias[d]) << d;
    EXPECT_EQ(llamar("vencimientoSri", json::array({std::to_string(d)})), dias[d]) << d;
  }
  for (const json& malo : {json(10), json(-1), json("12"), json(""), json(2.5), json(nullptr)})
    EXPECT_THROW(llamar("vencimientoSri", json::array({malo})), ErrorMotor) << malo;
}

TEST(Calendario, ObligacionesDelAnio) {
  const json o = llamar("obligacionesAnuales", json::array());
  ASSERT_EQ(o.size(), 5u);
  EXPECT_EQ(o[0]["titulo"], "Aportes al IESS");
  EXPECT_EQ(o[1]["cuando"], "Sierra y Oriente: hasta el 15 de agosto. Costa y Galápagos: hasta el 15 de marzo.");
  EXPECT_EQ(o[3]["titulo"], "Utilidades a trabajadores (15%)");
  EXPECT_EQ(o[4]["cuando"], "Personas naturales: marzo. Sociedades: abril (según el noveno dígito del RUC).");
}

TEST(Calendario, FeriadosIncorporadosDe2026) {
  const json g = llamar("feriados2026", json::array());
  ASSERT_EQ(g.size(), 10u);
  std::set<int> meses;
  for (const auto& x : g) meses.insert(x["mes"].get<int>());
  EXPECT_EQ(meses, (std::set<int>{0, 1, 3, 4, 7, 9, 10, 11}));
  EXPECT_EQ(g[1], (json{{"mes", 1}, {"dias", {16, 17}}, {"nombre", "Carnaval"}, {"icono", "drama"}}));
  EXPECT_EQ(g[3]["nombre"], "Día del Trabajo");
  EXPECT_EQ(g[4]["nombre"], "Batalla de Pichincha");
  EXPECT_EQ(g[9]["icono"], "gift");
}

TEST(Calendario, AgruparFeriados) {
  const json items = {
      {{"date", "2027-02-08"}, {"nombre", "Carnaval"}},
      {{"date", "2027-02-09"}, {"nombre", "Carnaval"}},
      {{"date", "2027-12-25"}, {"nombre", "CHRISTMAS Day"}},
      {{"date", "2027-04"}, {"nombre", "Sin día"}},
      {{"date", "2027-13-01"}, {"nombre", "Mes 13"}},
      {{"date", "2027-00-10"}, {"nombre", "Mes 0"}},
      {{"date", "2027-04-31"}, {"nombre", "31 de abril"}},
      {{"date", "2027-02-29"}, {"nombre", "29 de febrero"}},
      {{"date", "2028-02-29"}, {"nombre", "Bisiesto"}},
      {{"date", "x-05-01"}, {"nombre", "Sin año"}},
      // One name over two months: a group for each month, never a day in the wrong one.
      {{"date", "2027-12-31"}, {"nombre", "Fin de año"}},
      {{"date", "2028-01-01"}, {"nombre", "Fin de año"}},
      {{"date", "2027-08-10"}, {"nombre", "<b>Grito</b>"}},
  };
  const json g = llamar("agruparFeriados", json::array({items}));
  const json esperado = {
      {{"mes", 1}, {"dias", {8, 9}}, {"nombre", "Carnaval"}, {"icono", "drama"}},
      {{"mes", 11}, {"dias", {25}}, {"nombre", "CHRISTMAS Day"}, {"icono", "gift"}},
      {{"mes", 1}, {"dias", {29}}, {"nombre", "Bisiesto"}, {"icono", "calendar-check"}},
      {{"mes", 4}, {"dias", {1}}, {"nombre", "Sin año"}, {"icono", "calendar-check"}},
      {{"mes", 11}, {"dias", {31}}, {"nombre", "Fin de año"}, {"icono", "calendar-check"}},
      {{"mes", 0}, {"dias", {1}}, {"nombre", "Fin de año"}, {"icono", "calendar-check"}},
      {{"mes", 7}, {"dias", {10}}, {"nombre", "<b>Grito</b>"}, {"icono", "flag"}},
  };
  EXPECT_EQ(g, esperado);
  EXPECT_EQ(llamar("agruparFeriados", json::array({"no es lista"})), json::array());
}

TEST(Calendario, IconoPorNombre) {
  const std::pair<const char*, const char*> casos[] = {
      {"Año Nuevo", "party-popper"},   {"New Year's Day", "party-popper"}, {"AÑO NUEVO", "party-popper"},
      {"Carnaval", "drama"},           {"Viernes Santo", "cross"},         {"Good Friday", "cross"},
      {"Día del Trabajo", "hard-hat"}, {"Labour Day", "hard-hat"},         {"All Souls' Day", "flower"},
      {"Navidad", "gift"},             {"christmas", "gift"},              {"Independencia de Cuenca", "flag"},
      {"Batalla de Pichincha", "flag"}, {"Día de la Madre", "calendar-check"}, {"", "calendar-check"},
  };
  for (auto [nombre, icono] : casos) EXPECT_EQ(llamar("iconoFeriado", json::array({nombre})), icono) << nombre;
}

TEST(Calendario, CeldasDelMes) {
  const auto vacias = [](const json& c) {
    int n = 0;
    while (n < static_cast<int>(c.size()) && c[n] == 0) ++n;
    return n;
  };
  struct Caso {
    int anio, mes, vacias, ultimo;
  };
  // 1 January 2026 is a Thursday; 1 February 2026 a Sunday; 1 June 2026 a Monday.
  for (const Caso& c : {Caso{2026, 0, 3, 31}, Caso{2026, 1, 6, 28}, Caso{2026, 5, 0, 30}, Caso{2028, 1, 1, 29}}) {
    const json celdas = llamar("celdasMes", json::array({c.anio, c.mes}));
    EXPECT_EQ(vacias(celdas), c.vacias) << c.anio << "-" << c.mes;
    ASSERT_EQ(static_cast<int>(celdas.size()), c.vacias + c.ultimo);
    EXPECT_EQ(celdas.back(), c.ultimo);
    EXPECT_EQ(celdas[c.vacias], 1);
  }
  EXPECT_EQ(llamar("celdasMes", json::array({2026, 12})), json::array());
}
