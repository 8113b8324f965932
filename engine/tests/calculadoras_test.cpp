// Quick calculators: the worked figures, the edges of each formula and absurd
// inputs that must not print NaN, Infinity or −0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "registro.hpp"
#include "resultado_util.hpp"

using rendopak::json;
using prueba_resultado::llamarCon;
using prueba_resultado::sinValoresRaros;

namespace {

TEST(Calculadoras, Decimos) {
  struct Caso {
    json sueldo, meses;
    double tercero;
  };
  for (const Caso& c : std::vector<Caso>{{600, 7, 350},
                                         {600, 15, 600},
                                         {600, 12, 600},
                                         {600, -2, -100},
                                         {600, 6.5, 325},
                                         {"600", "", 0},
                                         {"", 7, 0},
                                         {"abc", 7, 0},
                                         {1e309, 7, 0}}) {
    SCOPED_TRACE(c.sueldo.dump() + " " + c.meses.dump());
    EXPECT_EQ(llamarCon("decimoTercero", {c.sueldo, c.meses}), c.tercero);
  }
  // 482 × 7 / 12 = 281.1666…
  EXPECT_EQ(llamarCon("decimoCuarto", {482, 7}), 281.17);
  EXPECT_EQ(llamarCon("decimoCuarto", {482, 12}), 482);
}

TEST(Calculadoras, IvaUtilidadesYPrestamo) {
  EXPECT_EQ(llamarCon("calcularIva", {10, 15, true}), (json{{"base", 8.7}, {"iva", 1.3}, {"total", 10}}));
  // 33.33 × 0.15 = 4.9995 rounds up; the total adds the rounded tax.
  EXPECT_EQ(llamarCon("calcularIva", {33.33, 15, false}), (json{{"base", 33.33}, {"iva", 5}, {"total", 38.33}}));
  EXPECT_EQ(llamarCon("calcularIva", {"", 15, false}), (json{{"base", 0}, {"iva", 0}, {"total", 0}}));

  // 1.5 × 0.15 is 0.2249… as a double: the shares can miss the total by a cent.
  EXPECT_EQ(llamarCon("repartoUtilidades", {1.5}), (json{{"total", 0.22}, {"trabajadores", 0.15}, {"cargas", 0.08}}));
  EXPECT_EQ(llamarCon("repartoUtilidades", {1234.57}),
            (json{{"total", 185.19}, {"trabajadores", 123.46}, {"cargas", 61.73}}));

  struct Caso {
    json monto, tasa, meses;
    double cuota, total, interes;
  };
  for (const Caso& c : std::vector<Caso>{{1000, 16, 12, 90.73, 1088.77, 88.77},
                                         {1000, 0, 12, 83.33, 1000, 0},
                                         {1000, 16, "", 1013.33, 1013.33, 13.33},
                                         {1000, 16, 0, 1013.33, 1013.33, 13.33},
                                         {1000, 16, 12.7, 90.73, 1088.77, 88.77}}) {
    SCOPED_TRACE(c.meses.dump());
    EXPECT_EQ(llamarCon("cuotaPrestamo", {c.monto, c.tasa, c.meses}),
              (json{{"cuota", c.cuota}, {"totalPagar", c.total}, {"interesTotal", c.interes}}));
  }
}

TEST(Calculadoras, EntradasAbsurdasNoDanValoresRaros) {
  // A rate of −2400 % a year makes the denominator 0 over an even number of months;
  // −100 % makes the VAT-included base divide by 0.
  sinValoresRaros(llamarCon("cuotaPrestamo", {1000, -2400, 12}));
  sinValoresRaros(llamarCon("cuotaPrestamo", {1e308, 16, 1e21}));
  sinValoresRaros(llamarCon("cuotaPrestamo", {-0.0, 16, 12}));
  sinValoresRaros(llamarCon("calcularIva", {10, -100, true}));
  sinValoresRaros(llamarCon("calcularIva", {-0.0, 15, true}));
  sinValoresRaros(llamarCon("calcularIva", {1.7e308, 15, false}));
  sinValoresRaros(llamarCon("repartoUtilidades", {-0.0}));
  EXPECT_EQ(llamarCon("decimoTercero", {-0.0, 5}), 0);
}

}  // namespace
