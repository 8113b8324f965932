// Amounts in words, money, long dates and month names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/formato.hpp"
#include "resultado_util.hpp"

namespace rendopak {
namespace {

using prueba_resultado::kInf;
using prueba_resultado::kNaN;

TEST(MontoEnLetras, CasosDocumentados) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {0, "cero con 00/100 dólares"},
      {1, "un con 00/100 dólares"},
      {21, "veintiún con 00/100 dólares"},
      {100, "cien con 00/100 dólares"},
      {101, "ciento un con 00/100 dólares"},
      {1000, "mil con 00/100 dólares"},
      {1001, "mil un con 00/100 dólares"},
      {100000, "cien mil con 00/100 dólares"},
      {1000000, "un millón con 00/100 dólares"},
      {1000001, "un millón un con 00/100 dólares"},
      {2500000.5, "dos millones quinientos mil con 50/100 dólares"},
      {21021021, "veintiún millones veintiún mil veintiún con 00/100 dólares"},
      {0.29, "cero con 29/100 dólares"},
      {999.995, "mil con 00/100 dólares"},
      {999999999.99,
       "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa y nueve con 99/100 "
       "dólares"},
      {1234.56, "mil doscientos treinta y cuatro con 56/100 dólares"},
  };
  for (const auto& c : casos) EXPECT_EQ(montoEnLetras(c.x), c.esperado) << c.x;
}

// Covers accented and irregular words, and the short forms before "mil": 101000 is "ciento un
// mil", not "ciento uno mil". 0.999 carries its cents into a whole dollar, and 0.005 rounds up to
// one cent.
TEST(MontoEnLetras, PalabrasSueltas) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {16, "dieciséis con 00/100 dólares"},
      {22, "veintidós con 00/100 dólares"},
      {23, "veintitrés con 00/100 dólares"},
      {26, "veintiséis con 00/100 dólares"},
      {31, "treinta y un con 00/100 dólares"},
      {45, "cuarenta y cinco con 00/100 dólares"},
      {115, "ciento quince con 00/100 dólares"},
      {200, "doscientos con 00/100 dólares"},
      {571, "quinientos setenta y un con 00/100 dólares"},
      {100100, "cien mil cien con 00/100 dólares"},
      {101000, "ciento un mil con 00/100 dólares"},
      {121000, "ciento veintiún mil con 00/100 dólares"},
      {2000001, "dos millones un con 00/100 dólares"},
      {0.005, "cero con 01/100 dólares"},
      {0.999, "un con 00/100 dólares"},
  };
  for (const auto& c : casos) EXPECT_EQ(montoEnLetras(c.x), c.esperado) << c.x;
}

// The count of millions is itself a number up to 999999, so 10^9 reads "mil millones". From 10^12
// on, measured after rounding to cents, the result is empty text instead of wrong words.
TEST(MontoEnLetras, MilesDeMillonesHastaElLimite) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {1e9, "mil millones con 00/100 dólares"},
      {1001000000, "mil un millones con 00/100 dólares"},
      {2500000000, "dos mil quinientos millones con 00/100 dólares"},
      {21000000000, "veintiún mil millones con 00/100 dólares"},
      {100001000000, "cien mil un millones con 00/100 dólares"},
      {999999999999.99,
       "novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil "
       "novecientos noventa y nueve con 99/100 dólares"},
      {1e12, ""},
      {999999999999.996, ""},  // the cents carry into 10^12
      {1e15, ""},
      {1e300, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(montoEnLetras(c.x), c.esperado) << c.x;
}

TEST(MontoEnLetras, NegativosYNoFinitos) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {-1234.56, "menos mil doscientos treinta y cuatro con 56/100 dólares"},
      {-1, "menos un con 00/100 dólares"},
      {-0.5, "menos cero con 50/100 dólares"},
      {-0.001, "cero con 00/100 dólares"},
      {-0.0, "cero con 00/100 dólares"},
      {-1e12, ""},
      {kNaN, "cero con 00/100 dólares"},
      {kInf, "cero con 00/100 dólares"},
      {-kInf, "cero con 00/100 dólares"},
  };
  for (const auto& c : casos) EXPECT_EQ(montoEnLetras(c.x), c.esperado) << c.x;
}

// Reads the words back into whole dollars and cents: the written amount must be
// the amount, not only well-formed text.
bool leerPalabras(const std::string& s, std::uint64_t& dolares, int& centavos) {
  // Built once, on the first call, by a lambda run in place. Each word maps to the amount it adds
  // to its group of three digits; "mil" and "millones" are multipliers and are handled in the loop
  // instead.
  static const std::map<std::string, std::uint64_t> valor = [] {
    std::map<std::string, std::uint64_t> m;
    const char* u[] = {"cero", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez",
                       "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho",
                       "diecinueve", "veinte"};
    for (int i = 0; i <= 20; ++i) m[u[i]] = i;
    const char* v[] = {"veintiún", "veintidós", "veintitrés", "veinticuatro", "veinticinco", "veintiséis",
                       "veintisiete", "veintiocho", "veintinueve"};
    for (int i = 0; i < 9; ++i) m[v[i]] = 21 + i;
    const char* d[] = {"treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    for (int i = 0; i < 7; ++i) m[d[i]] = 30 + 10 * i;
    const char* c[] = {"ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos",
                       "setecientos", "ochocientos", "novecientos"};
    for (int i = 0; i < 9; ++i) m[c[i]] = 100 * (i + 1);
    // "cien" and "ciento" both stand for 100, so the reader accepts either; the exact choice
    // between them is pinned by the tables above.
    m["cien"] = 100;
    return m;
  }();
  std::istringstream in(s);
  std::string w;
  // grupo gathers the words up to 999, miles the thousands since the last "millones". For "dos mil
  // quinientos millones": grupo 2, miles 2000, grupo 500, then millones 2500 with the other two
  // back at zero.
  std::uint64_t millones = 0, miles = 0, grupo = 0;
  // "con" is consumed when the loop stops, which leaves the stream at the cents. An unknown word
  // fails the reading at once.
  while (in >> w && w != "con") {
    if (w == "y") continue;
    // A bare "mil" has no word before it, so an empty group counts as one. The comma keeps the
    // reset of grupo inside this branch; without it "dos mil" would add its 2 again as units.
    if (w == "mil") miles += (grupo ? grupo : 1) * 1000, grupo = 0;
    else if (w == "millón" || w == "millones") millones = miles + grupo, miles = grupo = 0;
    else if (auto it = valor.find(w); it != valor.end()) grupo += it->second;
    else return false;
  }
  dolares = millones * 1000000 + miles + grupo;
  std::string resto;
  std::getline(in, resto);
  // Succeeds once the cents have been read. If "con" never came, resto is empty and the result is
  // false. The fixed ending is compared on its own in the property test.
  return std::sscanf(resto.c_str(), " %2d/100 dólares", &centavos) == 1;
}

TEST(MontoEnLetras, PropiedadesSobreMuchosMontos) {
  // A fixed seed makes a failing amount come back on the next run.
  std::mt19937_64 gen(20260708);
  std::vector<std::pair<std::uint64_t, int>> montos;
  for (std::uint64_t n = 0; n <= 3000; ++n) montos.emplace_back(n, static_cast<int>(n % 100));
  // Powers of ten, their neighbours and a few multiples sit where a group fills, empties or ends
  // in one. Multiples that reach 10^12 are dropped because their text is empty by rule.
  for (std::uint64_t p = 1; p < 1000000000000ull; p *= 10)
    for (std::uint64_t k : {p, p - 1, p + 1, 21 * p, 101 * p, 1001 * p})
      if (k < 1000000000000ull) montos.emplace_back(k, 1);
  for (int i = 0; i < 20000; ++i) {
    // The ceiling is a random power of two from 2 to 2^40, so short amounts turn up as often as
    // long ones; a plain uniform draw would give almost nothing but eleven and twelve digit
    // amounts. 2^40 exceeds 10^12, hence the min below.
    const std::uint64_t techo = std::uint64_t{1} << (gen() % 40 + 1);
    montos.emplace_back(gen() % std::min<std::uint64_t>(techo, 1000000000000ull), static_cast<int>(gen() % 100));
  }
  for (const auto& [n, c] : montos) {
    // Below 10^12 neighbouring doubles are at most about 0.00012 apart, so the sum still rounds to
    // the intended cents.
    const double x = static_cast<double>(n) + c / 100.0;
    const std::string s = montoEnLetras(x);
    ASSERT_FALSE(s.empty()) << x;
    const std::string fin = "/100 dólares";
    ASSERT_EQ(s.compare(s.size() - fin.size(), fin.size(), fin), 0) << s;
    ASSERT_EQ(s.find("  "), std::string::npos) << s;
    ASSERT_NE(s.front(), ' ');
    ASSERT_EQ(s.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << s;
    std::istringstream palabras(s);
    // The amount stands before a noun, so the full forms "uno" and "veintiuno" must never appear.
    for (std::string w; palabras >> w;) ASSERT_TRUE(w != "uno" && w != "veintiuno") << s;
    std::uint64_t leidos = 0;
    int cent = -1;
    ASSERT_TRUE(leerPalabras(s, leidos, cent)) << s;
    ASSERT_EQ(leidos, n) << s;
    ASSERT_EQ(cent, c) << s;
    // Negating changes nothing but the prefix, and zero takes none: for n = 0 and c = 0 the input
    // is -0.0 and the text stays the same.
    ASSERT_EQ(montoEnLetras(-x), n || c ? "menos " + s : s);
  }
}

// Unlike redondear2, this rounds the exact binary value, with halves away from zero. 2.675 is
// stored slightly below the half and gives 2.67, whereas redondear2 gives 2.68; -0.125 is an exact
// half and gives -0.13, not -0.12.
TEST(Dinero, PuntoYDosDecimales) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {0, "$ 0.00"}, {40.17, "$ 40.17"}, {1234.5, "$ 1234.50"}, {-10, "$ -10.00"}, {1.005, "$ 1.00"},
      {2.675, "$ 2.67"}, {0.125, "$ 0.13"}, {-0.125, "$ -0.13"}, {0.375, "$ 0.38"}, {0.625, "$ 0.63"},
      {9.875, "$ 9.88"}, {-0.005, "$ -0.01"}, {9.995, "$ 9.99"}, {999999.999, "$ 1000000.00"},
      {562949953421312.125, "$ 562949953421312.13"}, {1e20, "$ 100000000000000000000.00"}, {-0.0, "$ 0.00"},
      {-0.004, "$ 0.00"}, {kNaN, "$ 0.00"}, {kInf, "$ 0.00"}, {-kInf, "$ 0.00"},
  };
  for (const auto& c : casos) EXPECT_EQ(dinero(c.x), c.esperado) << c.x;
}

// Half away from zero on the exact binary value, worked out from its full decimal expansion.
std::string dineroExacto(double x) {
  // Holds the values used below: within a million there are at most 7 integer digits, the point
  // and 1100 decimals, 1108 characters and the terminator.
  char buf[1200];
  std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(x));  // exact: every double has < 1100 decimals
  std::string s(buf);
  const std::size_t p = s.find('.');
  std::string ent = s.substr(0, p), dec = s.substr(p + 1, 2);
  if (s[p + 3] >= '5') {  // the third decimal decides: 5 and above is at least half
    // Adds one cent on the digits as text, so no further binary rounding creeps in. For 0.125 the
    // digits "012" become "013", split again into "0" and "13".
    std::string d = ent + dec;
    int i = static_cast<int>(d.size()) - 1;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    // Every digit was a nine: 9.999 gives "999", then "000", then "1000", which splits into "10"
    // and "00". The index is a signed int so that it can reach -1 here.
    if (i < 0) d.insert(d.begin(), '1');
    else ++d[i];
    ent = d.substr(0, d.size() - 2), dec = d.substr(d.size() - 2);
  }
  // The sign depends on the rounded digits, so -0.004 prints without a minus.
  const bool cero = ent.find_first_not_of('0') == std::string::npos && dec == "00";
  return std::string("$ ") + (x < 0 && !cero ? "-" : "") + ent + "." + dec;
}

TEST(Dinero, CoincideConLaExpansionExacta) {
  std::mt19937_64 gen(42);
  std::uniform_real_distribution<double> u(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    // Even turns are rounded to three decimals. Those ending in 5 lie a hair above or below the
    // half in binary, where a rounding done on the product would differ.
    const double x = i % 2 ? u(gen) : std::round(u(gen) * 1000) / 1000;  // many x.xx5 values
    ASSERT_EQ(dinero(x), dineroExacto(x)) << x;
  }
  // Eighths are exact in binary, so each odd k is a true tie in the third decimal (.125, .375,
  // .625 or .875), on both sides of zero.
  for (long k = -4000; k <= 4000; ++k) ASSERT_EQ(dinero(k / 8.0), dineroExacto(k / 8.0)) << k;
}

// Points group the thousands, a comma starts the cents, and the minus follows the dollar sign.
// Grouping must come after rounding: 999999.999 gains a digit and a second point.
TEST(DineroPantalla, EstiloEcuatoriano) {
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {1234.5, "$1.234,50"}, {0, "$0,00"}, {-0.5, "$-0,50"}, {1234567.891, "$1.234.567,89"}, {100, "$100,00"},
      {1000, "$1.000,00"}, {999999.999, "$1.000.000,00"}, {-1234.5, "$-1.234,50"}, {0.125, "$0,13"},
      {-0.0, "$0,00"}, {-0.001, "$0,00"}, {1.005, "$1,00"}, {kNaN, "$0,00"}, {123456789012.0, "$123.456.789.012,00"},
  };
  for (const auto& c : casos) EXPECT_EQ(dineroPantalla(c.x), c.esperado) << c.x;
}

// The unit is chosen after rounding: 1048064 bytes are 1023.5 KB, which would round to 1024 KB, so
// they show as 1,0 MB; one byte less stays at 1023 KB. The same happens near 1023.95 MB. A single
// byte still shows 1 KB, and negative or NaN sizes show 0 KB.
TEST(TamanoDatos, KilobytesEnterosYUnDecimalDesdeElMegabyte) {
  const struct {
    double bytes;
    const char* esperado;
  } casos[] = {
      {0, "0 KB"}, {1, "1 KB"}, {1535, "1 KB"}, {1536, "2 KB"}, {524288, "512 KB"}, {1048063, "1023 KB"},
      {1048064, "1,0 MB"}, {1258291.2, "1,2 MB"}, {1073689395, "1023,9 MB"}, {1073689824, "1,0 GB"},
      {1024.0 * 1024 * 1024 * 3.44, "3,4 GB"}, {-5, "0 KB"}, {kNaN, "0 KB"},
  };
  for (const auto& c : casos) EXPECT_EQ(tamanoDatos(c.bytes), c.esperado) << c.bytes;
}

// Text that is not a real calendar date comes back unchanged, so nothing typed is lost. Leap years
// count, single digits are accepted, and anything after a third dash is ignored, but characters
// stuck to the day, as in "08T10:00", are not.
TEST(FechaLarga, FechasYTextosMalFormados) {
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"2026-07-08", "8 de julio de 2026"},
      {"2025-12-01", "1 de diciembre de 2025"},
      {"2024-02-29", "29 de febrero de 2024"},
      {"2026-7-8", "8 de julio de 2026"},
      {"2026-07-08-x", "8 de julio de 2026"},
      {"", ""},
      {"2026-07", "2026-07"},
      {"2026-07-", "2026-07-"},
      {"2026-13-01", "2026-13-01"},
      {"2026-00-10", "2026-00-10"},
      {"2026-07-00", "2026-07-00"},
      {"0000-07-08", "0000-07-08"},
      {"2026-02-29", "2026-02-29"},
      {"2026-02-31", "2026-02-31"},
      {"2026-07-08T10:00", "2026-07-08T10:00"},
      {"abc", "abc"},
      {"--", "--"},
      {"99999999999999999999-01-01", "99999999999999999999-01-01"},
      {"+2026-07-08", "+2026-07-08"},
  };
  for (const auto& c : casos) EXPECT_EQ(fechaLarga(c.texto), c.esperado) << c.texto;
}

// The name lists count from 0 while periodoMes takes months from 1, so 7 picks index 6. Years are
// padded to four digits; a year outside 1 to 9999, or a fractional or NaN value, gives empty text.
TEST(Meses, NombresYPeriodo) {
  EXPECT_EQ(nombresMes()[0], "enero");
  EXPECT_EQ(nombresMes()[8], "septiembre");
  EXPECT_EQ(nombresMes()[11], "diciembre");
  EXPECT_EQ(nombresMesTitulo()[0], "Enero");
  EXPECT_EQ(nombresMesTitulo()[11], "Diciembre");
  const struct {
    double anio, mes;
    const char* esperado;
  } casos[] = {
      {2026, 7, "Julio 2026"}, {2026, 1, "Enero 2026"}, {2025, 12, "Diciembre 2025"}, {999, 3, "Marzo 0999"},
      {2026, 0, ""}, {2026, 13, ""}, {2026, 1.5, ""}, {0, 1, ""}, {10000, 1, ""}, {kNaN, 1, ""}, {2026, kNaN, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(periodoMes(c.anio, c.mes), c.esperado) << c.anio << "-" << c.mes;
}

}  // namespace
}  // namespace rendopak
