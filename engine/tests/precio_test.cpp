// Sale price: markup and margin worked through, the margin cap, and absurd
// inputs that must not print NaN, Infinity or −0.
#include <gtest/gtest.h>

#include <cmath>

#include "registro.hpp"
#include "resultado_util.hpp"

using rendopak::json;
using prueba_resultado::llamarCon;
using prueba_resultado::sinValoresRaros;

namespace {

TEST(Precio, MarkupYMargen) {
  EXPECT_EQ(llamarCon("precioVenta", {10, 30, "markup", 15}),
            (json{{"precio", 13}, {"ganancia", 3}, {"iva", 1.95}, {"precioConIva", 14.95}, {"markup", 30},
                  {"margen", 23.08}, {"margenLimitado", false}}));
  EXPECT_EQ(llamarCon("precioVenta", {10, 30, "margen", 15}),
            (json{{"precio", 14.29}, {"ganancia", 4.29}, {"iva", 2.14}, {"precioConIva", 16.43}, {"markup", 42.86},
                  {"margen", 30}, {"margenLimitado", false}}));
  // A margin of 100 % or more is taken as 99.9 %, and says so.
  for (const json p : {json(100), json(150), json("100")}) {
    const json r = llamarCon("precioVenta", {10, p, "margen", 15});
    EXPECT_EQ(r["precio"], 10000);
    EXPECT_EQ(r["margen"], 99.9);
    EXPECT_EQ(r["markup"], 99900);
    EXPECT_EQ(r["margenLimitado"], true);
  }
  EXPECT_EQ(llamarCon("precioVenta", {10, 99.9, "margen", 15})["margenLimitado"], false);
  // A markup of 150 is no margin: nothing capped.
  EXPECT_EQ(llamarCon("precioVenta", {10, 150, "markup", 15})["precio"], 25);
  // Any other mode is a markup; a negative markup sells below cost.
  EXPECT_EQ(llamarCon("precioVenta", {10, -20, "otro", 15})["ganancia"], -2);
  EXPECT_EQ(llamarCon("precioVenta", {0, 30, "markup", 15})["markup"], 0);
}

TEST(Precio, EntradasAbsurdasNoDanValoresRaros) {
  sinValoresRaros(llamarCon("precioVenta", {1e308, 1e308, "markup", 15}));
  sinValoresRaros(llamarCon("precioVenta", {-0.0, 30, "margen", 15}));
}

}  // namespace
