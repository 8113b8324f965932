// Quick calculators, sale price and the ID validator: the worked figures, the
// edges of each formula and absurd inputs that must not print NaN, Infinity or −0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "registro.hpp"

using rendopak::json;
using rendopak::llamar;

namespace {

json llamarCon(const char* nombre, json args) { return llamar(nombre, args); }

// No figure of a result may be non-finite or −0.
void sinValoresRaros(const json& r) {
  for (const auto& [k, v] : r.items()) {
    if (!v.is_number()) continue;
    const double x = v.get<double>();
    EXPECT_TRUE(std::isfinite(x)) << k;
    EXPECT_FALSE(x == 0 && std::signbit(x)) << k;
  }
}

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
  sinValoresRaros(llamarCon("precioVenta", {1e308, 1e308, "markup", 15}));
  sinValoresRaros(llamarCon("precioVenta", {-0.0, 30, "margen", 15}));
  EXPECT_EQ(llamarCon("decimoTercero", {-0.0, 5}), 0);
}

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

TEST(Validador, CedulasYRuc) {
  struct Caso {
    const char* numero;
    bool cedula, ruc;
  };
  for (const Caso& c : std::vector<Caso>{{"0100000009", true, false},
                                         {"0100000008", false, false},
                                         {"2500000009", false, false},
                                         {"0160000000", false, false},
                                         {"010000000", false, false},
                                         {"01000000a9", false, false},
                                         {"0100000009001", false, true},
                                         {"0100000009002", false, false},
                                         {"0160000000001", false, true},
                                         {"0160000001001", false, false},
                                         {"0190000001001", false, true},
                                         {"0190000001002", false, false},
                                         {"0170000000001", false, false},
                                         {"3000000009001", false, false},
                                         // Code 30: Ecuadorians registered at a consulate abroad.
                                         {"3050123458", true, false},
                                         {"3050123457", false, false},
                                         {"3050123458001", false, true},
                                         {"3150123458", false, false}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(llamarCon("validarCedula", {c.numero}), c.cedula);
    EXPECT_EQ(llamarCon("validarRuc", {c.numero}), c.ruc);
  }
  // No public-entity RUC beginning 01600006 has a check digit.
  EXPECT_EQ(llamarCon("digitoModulo11", {"01600006", {3, 2, 7, 6, 5, 4, 3, 2}}), -1);
  for (int d = 0; d <= 9; ++d) EXPECT_FALSE(llamarCon("validarRuc", {"01600006" + std::to_string(d) + "0001"}));

  EXPECT_EQ(llamarCon("provinciaDe", {"1"}), "Azuay");
  EXPECT_EQ(llamarCon("provinciaDe", {"17"}), "Pichincha");
  EXPECT_EQ(llamarCon("provinciaDe", {"2400"}), "Santa Elena");
  EXPECT_EQ(llamarCon("provinciaDe", {"3050"}), "Ecuatorianos registrados en el exterior");
  EXPECT_EQ(llamarCon("provinciaDe", {"3"}), "Cañar");
  for (const char* n : {"00", "25", "29", "31", "", "a1"}) EXPECT_EQ(llamarCon("provinciaDe", {n}), "") << n;
  const json provincias = llamarCon("provinciasEcuador", json::array());
  ASSERT_EQ(provincias.size(), 25u);
  EXPECT_EQ(provincias[22]["nombre"], "Santo Domingo de los Tsáchilas");
  EXPECT_EQ(provincias[24], (json{{"codigo", "30"}, {"nombre", "Ecuatorianos registrados en el exterior"}}));

  const std::vector<std::pair<json, const char*>> tipos = {{0, "Persona natural"}, {"5", "Persona natural"},
                                                           {6, "Sociedad pública"}, {"9", "Sociedad privada o extranjera"},
                                                           {7, "No reconocido"},  {"8", "No reconocido"},
                                                           {"x", "No reconocido"}};
  for (const auto& [d, t] : tipos) EXPECT_EQ(llamarCon("tipoContribuyente", {d}), t) << d;
}

std::vector<std::string> pasos(const char* numero, const char* tipo) {
  std::vector<std::string> v;
  for (const json& p : llamarCon("pasosValidacion", {numero, tipo}))
    v.push_back(std::string(p["ok"] ? "✓ " : "✗ ") + p["texto"].get<std::string>());
  return v;
}

TEST(Validador, PasosExplicados) {
  using V = std::vector<std::string>;
  EXPECT_EQ(pasos("", "cedula"), V{});
  EXPECT_EQ(pasos("1", "cedula"), V{});
  EXPECT_EQ(pasos("0100000009", "cedula"),
            (V{"✓ Dígitos 1-2 (01): provincia de Azuay", "✓ Dígito 3 (0): persona natural",
               "✓ Dígito verificador: correcto"}));
  EXPECT_EQ(pasos("0100000008", "cedula").back(), "✗ Dígito verificador: incorrecto");
  EXPECT_EQ(pasos("25", "cedula"), V{"✗ Dígitos 1-2 (25): no corresponde a una provincia (01-24)"});
  EXPECT_EQ(pasos("3050123458", "cedula"),
            (V{"✓ Dígitos 1-2 (30): Ecuatorianos registrados en el exterior", "✓ Dígito 3 (5): persona natural",
               "✓ Dígito verificador: correcto"}));
  EXPECT_EQ(pasos("016", "cedula")[1], "✗ Dígito 3 (6): no válido para cédula (debe ser 0-5)");
  EXPECT_EQ(pasos("0160000000001", "ruc"),
            (V{"✓ Dígitos 1-2 (01): provincia de Azuay", "✓ Dígito 3 (6): Sociedad pública",
               "✓ Termina en 0001: establecimiento correcto", "✓ Dígito verificador: correcto"}));
  EXPECT_EQ(pasos("0170000000001", "ruc")[1], "✗ Dígito 3 (7): No reconocido");
  EXPECT_EQ(pasos("0190000001001", "ruc")[1], "✓ Dígito 3 (9): Sociedad privada o extranjera");
  // A wrong suffix with a right check digit: each line says what it checks.
  EXPECT_EQ(pasos("0100000009002", "ruc"),
            (V{"✓ Dígitos 1-2 (01): provincia de Azuay", "✓ Dígito 3 (0): Persona natural",
               "✗ Termina en 002: establecimiento inesperado", "✓ Dígito verificador: correcto"}));
  EXPECT_EQ(pasos("0160000001001", "ruc")[2], "✗ Termina en 1001: establecimiento inesperado");
  EXPECT_EQ(pasos("0160000001001", "ruc")[3], "✓ Dígito verificador: correcto");
  EXPECT_EQ(pasos("0190000001002", "ruc")[3], "✓ Dígito verificador: correcto");
  EXPECT_EQ(pasos("0190000002001", "ruc")[3], "✗ Dígito verificador: incorrecto");
  // A 10-digit text on the RUC tab is not complete yet.
  EXPECT_EQ(pasos("0100000009", "ruc").size(), 2u);
}

}  // namespace
