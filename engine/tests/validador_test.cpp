// ID validator: cédula and RUC check digits, and the steps explained one line
// per check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registro.hpp"

using rendopak::json;
using rendopak::llamar;

namespace {

// A brace list such as {c.numero} given as args becomes the array of arguments.
json llamarCon(const char* nombre, json args) { return llamar(nombre, args); }

TEST(Validador, CedulasYRuc) {
  struct Caso {
    const char* numero;
    bool cedula, ruc;
  };
  // In 0100000009 the first nine digits are weighted 2, 1, 2, 1… and a product above 9 loses 9, so
  // the sum is 1 and the check digit 10 − 1 = 9. For 3050123458 the sum is 6+0+1+0+2+2+6+4+1 = 22,
  // and 30 − 22 = 8. The row 3000000009001 has an accepted code, 30, but its sum of 6 asks for 4,
  // not 9.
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
  // The weighted sum is 1·2 + 6·7 + 6·2 = 56, which leaves 1 on division by 11, and 11 − 1 = 10 is
  // no single digit. So each of the ten possible ninth digits must be refused.
  for (int d = 0; d <= 9; ++d) EXPECT_FALSE(llamarCon("validarRuc", {"01600006" + std::to_string(d) + "0001"}));

  // A single digit is read as a code with a leading zero (1 as 01); of a longer text the first two
  // characters count.
  EXPECT_EQ(llamarCon("provinciaDe", {"1"}), "Azuay");
  EXPECT_EQ(llamarCon("provinciaDe", {"17"}), "Pichincha");
  EXPECT_EQ(llamarCon("provinciaDe", {"2400"}), "Santa Elena");
  EXPECT_EQ(llamarCon("provinciaDe", {"3050"}), "Ecuatorianos registrados en el exterior");
  EXPECT_EQ(llamarCon("provinciaDe", {"3"}), "Cañar");
  for (const char* n : {"00", "25", "29", "31", "", "a1"}) EXPECT_EQ(llamarCon("provinciaDe", {n}), "") << n;
  const json provincias = llamarCon("provinciasEcuador", json::array());
  // ASSERT stops the test on another size, before the indexing below. Positions start at 0, so
  // code 23 is at 22, and code 30 follows code 24 directly, at 24.
  ASSERT_EQ(provincias.size(), 25u);
  EXPECT_EQ(provincias[22]["nombre"], "Santo Domingo de los Tsáchilas");
  EXPECT_EQ(provincias[24], (json{{"codigo", "30"}, {"nombre", "Ecuatorianos registrados en el exterior"}}));

  const std::vector<std::pair<json, const char*>> tipos = {{0, "Persona natural"}, {"5", "Persona natural"},
                                                           {6, "Sociedad pública"}, {"9", "Sociedad privada o extranjera"},
                                                           {7, "No reconocido"},  {"8", "No reconocido"},
                                                           {"x", "No reconocido"}};
  // d is already a json, and some compilers take {d} as a copy of it; json::array makes sure of a
  // list with one argument.
  for (const auto& [d, t] : tipos) EXPECT_EQ(llamarCon("tipoContribuyente", json::array({d})), t) << d;
}

// Flattens each step into one text with ok as its leading mark, in the order received, so a test
// can compare the whole list or pick a step by position.
std::vector<std::string> pasos(const char* numero, const char* tipo) {
  std::vector<std::string> v;
  for (const json& p : llamarCon("pasosValidacion", {numero, tipo}))
    v.push_back(std::string(p["ok"] ? "✓ " : "✗ ") + p["texto"].get<std::string>());
  return v;
}

TEST(Validador, PasosExplicados) {
  using V = std::vector<std::string>;
  EXPECT_EQ(pasos("", "cedula"), V{});
  // No step appears before both province digits are there.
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
  // With a third digit of 6 the check digit is the ninth and the suffix takes the last four:
  // 01600000 gives 2 + 42 = 44, a multiple of 11, so the digit is 0.
  EXPECT_EQ(pasos("0160000000001", "ruc"),
            (V{"✓ Dígitos 1-2 (01): provincia de Azuay", "✓ Dígito 3 (6): Sociedad pública",
               "✓ Termina en 0001: establecimiento correcto", "✓ Dígito verificador: correcto"}));
  EXPECT_EQ(pasos("0170000000001", "ruc")[1], "✗ Dígito 3 (7): No reconocido");
  EXPECT_EQ(pasos("0190000001001", "ruc")[1], "✓ Dígito 3 (9): Sociedad privada o extranjera");
  // A wrong suffix with a right check digit: each line says what it checks.
  EXPECT_EQ(pasos("0100000009002", "ruc"),
            (V{"✓ Dígitos 1-2 (01): provincia de Azuay", "✓ Dígito 3 (0): Persona natural",
               "✗ Termina en 002: establecimiento inesperado", "✓ Dígito verificador: correcto"}));
  // The ninth digit is still 0 and right; only the last four digits, 1001, are wrong.
  EXPECT_EQ(pasos("0160000001001", "ruc")[2], "✗ Termina en 1001: establecimiento inesperado");
  EXPECT_EQ(pasos("0160000001001", "ruc")[3], "✓ Dígito verificador: correcto");
  EXPECT_EQ(pasos("0190000001002", "ruc")[3], "✓ Dígito verificador: correcto");
  // With a third digit of 9 the check digit is the tenth: 1·3 + 9·2 = 21 leaves 10 on division by
  // 11, and 11 − 10 = 1, not 2.
  EXPECT_EQ(pasos("0190000002001", "ruc")[3], "✗ Dígito verificador: incorrecto");
  // A 10-digit text on the RUC tab is not complete yet.
  EXPECT_EQ(pasos("0100000009", "ruc").size(), 2u);
}

}  // namespace
