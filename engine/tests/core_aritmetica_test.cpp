// Rounding to cents, lenient numbers and the shortest plain decimal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/aritmetica.hpp"
#include "core/tasas.hpp"
#include "resultado_util.hpp"

namespace rendopak {
namespace {

using json = nlohmann::json;
using prueba_resultado::kInf;
using prueba_resultado::kNaN;

// The half is judged on x * 100 as a double, not on the decimal text: 1.005 * 100 comes out just
// under 100.5 and gives 1, while 2.675 * 100 rounds to exactly 267.5 and gives 2.68. Halves go up,
// so -12.5 cents become -12. Non-finite input gives 0.
TEST(Redondear2, MitadesHaciaMasInfinitoSobreElProductoDoble) {
  const struct {
    double x, esperado;
  } casos[] = {
      {0.125, 0.13}, {-0.125, -0.12}, {1.005, 1}, {2.675, 2.68}, {482.0 / 12, 40.17}, {0.285, 0.28},
      {12.345, 12.35}, {-2.5, -2.5}, {-0.005, 0}, {0.004999, 0}, {1234.5, 1234.5}, {-1234.565, -1234.56},
      {0.5 / 100, 0.01}, {99.995, 100}, {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0},
      {-4503599627370497.0, -4503599627370497.0}, {kNaN, 0}, {kInf, 0}, {-kInf, 0},
  };
  for (const auto& c : casos) EXPECT_EQ(redondear2(c.x), c.esperado) << c.x;
}

TEST(Redondear2, ProductoJustoBajoLaMitadNoSube) {
  // floor(p + 0.5) alone gives 1 here: p + 0.5 rounds up to exactly 1.
  const double x = std::nextafter(0.5, 0.0) / 100;
  // Guards the input itself: had the division and product rounded back to 0.5, the case would be a
  // true half and the next check would be wrong.
  ASSERT_LT(x * 100, 0.5);
  EXPECT_EQ(redondear2(x), 0);
}

// Needs signbit because -0.0 == 0 holds, so an equality check would let a negative zero through.
TEST(Redondear2, NuncaDevuelveMenosCero) {
  for (double x : {-0.0, -0.001, -0.004, -0.005})
    EXPECT_FALSE(std::signbit(redondear2(x))) << x;
}

TEST(Redondear2, EsIdempotenteEnCentavos) {
  // Step 7 shares no factor with 100, so the walk from -1000.00 to 1000.00 meets every cent
  // ending.
  for (long c = -100000; c <= 100000; c += 7) {
    const double x = c / 100.0;
    EXPECT_EQ(redondear2(x), x) << x;
  }
}

// The whole text must be one number once outer blanks, the no-break space included, are trimmed.
// Leftover characters, a decimal comma or an overflow give 0; booleans count as 1 and 0.
TEST(ANumero, LeeSoloNumerosDecimalesEnteros) {
  const struct {
    json v;
    double esperado;
  } casos[] = {
      {"", 0}, {" 12.5 ", 12.5}, {"1,5", 0}, {"abc", 0}, {nullptr, 0}, {7, 7}, {-3, -3}, {true, 1},
      {false, 0}, {"1e3", 1000}, {"-2.5E-1", -0.25}, {".5", 0.5}, {"5.", 5}, {"+4", 4}, {"\t\n 3\u00a0", 3},
      {"1e999", 0}, {"-1e999", 0}, {"1e-999", 0}, {"inf", 0}, {"Infinity", 0}, {"nan", 0}, {"0x10", 0},
      {"12abc", 0}, {"1 2", 0}, {"e5", 0}, {".", 0}, {"-", 0}, {"1e", 0}, {"$5", 0}, {"1.000,50", 0},
      {json::array({1}), 0}, {json::object(), 0}, {18446744073709551615ull, 18446744073709551615.0},
      {-9223372036854775807ll, -9223372036854775807.0}, {1.5e308, 1.5e308},
  };
  for (const auto& c : casos) EXPECT_EQ(aNumero(c.v), c.esperado) << c.v.dump();
}

// A json number can hold NaN or infinity in memory, so the numeric path needs its own check
// besides the text one.
TEST(ANumero, NoDevuelveNoNumeros) {
  EXPECT_EQ(aNumero(json(kNaN)), 0);
  EXPECT_EQ(aNumero(json(kInf)), 0);
  EXPECT_EQ(aNumero(json(-kInf)), 0);
}

// Shortest digits that still identify the double, with no exponent and no "-0".
TEST(NumeroCorto, FormaDecimalMasCortaYPlana) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {9.45, "9.45"}, {11.15, "11.15"}, {8.33, "8.33"}, {15, "15"}, {2.5, "2.5"}, {-2.5, "-2.5"}, {0, "0"},
      {-0.0, "0"}, {0.1 + 0.2, "0.30000000000000004"}, {1e21, "1000000000000000000000"}, {1e-7, "0.0000001"},
      {0.000123, "0.000123"}, {123456789.125, "123456789.125"}, {100, "100"}, {482.0 / 12, "40.166666666666664"},
      {-1e-7, "-0.0000001"}, {-1e21, "-1000000000000000000000"}, {kNaN, "0"}, {kInf, "0"},
  };
  for (const auto& c : casos) EXPECT_EQ(numeroCorto(c.x), c.esperado) << c.x;
}

TEST(NumeroCorto, SeLeeDeVueltaAlMismoDoble) {
  for (double x : {1.0 / 3, 5e-324, 1.7976931348623157e308, -123.456e-200, 6.02214076e23})
    EXPECT_EQ(std::strtod(numeroCorto(x).c_str(), nullptr), x) << x;
  // find_first_of looks for either character, so neither an "e" nor a "+" may appear.
  EXPECT_EQ(numeroCorto(1.7976931348623157e308).find_first_of("e+"), std::string::npos);
}

TEST(TasasLegales, CifrasDelAnio) {
  const json j = tasasVigentes();
  EXPECT_EQ(j["sbu"], 482);
  EXPECT_EQ(j["iva"], 15);
  EXPECT_EQ(j["iessPersonal"], 9.45);
  EXPECT_EQ(j["iessPatronal"], 11.15);
  EXPECT_EQ(j["fondosReserva"], 8.33);
  EXPECT_EQ(j["vigencia"], "2026");
  // The maintainers' note is a comment beside the figures, not a field.
  EXPECT_FALSE(j.contains("_nota"));
}

// Numeric text is accepted; null, a value of the wrong type, an unknown key or a json that is no
// object leaves the defaults standing.
TEST(TasasLegales, LeerTasasEsIndulgente) {
  const auto t = json{{"sbu", "500"}, {"iva", nullptr}, {"vigencia", 2027}, {"otro", 1}}.get<TasasLegales>();
  EXPECT_EQ(t.sbu, 500);
  EXPECT_EQ(t.iva, 15);
  EXPECT_EQ(t.vigencia, "2026");
  EXPECT_EQ(json("x").get<TasasLegales>().sbu, 482);
}

}  // namespace
}  // namespace rendopak
