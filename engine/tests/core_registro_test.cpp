// The core exports as the site calls them: documented names and argument order,
// and any JSON gives a result, never a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "registro.hpp"

namespace rendopak {
namespace {

TEST(RegistroCore, NombresYArgumentosDocumentados) {
  // args is the whole argument list, so {"21"} is one text argument. An empty list has to be
  // written json::array(), because {} would be null. Missing arguments behave like empty values:
  // aNumero gives 0 and fechaLarga gives "". Note that redondear2 turns 2.675 into 2.68, while
  // dinero writes 2.67.
  const struct {
    const char* nombre;
    json args, esperado;
  } casos[] = {
      {"redondear2", {0.125}, 0.13},
      {"redondear2", {"2.675"}, 2.68},
      {"aNumero", {" 12.5 "}, 12.5},
      {"aNumero", json::array(), 0},
      {"numeroCorto", {9.45}, "9.45"},
      {"montoEnLetras", {1234.56}, "mil doscientos treinta y cuatro con 56/100 dólares"},
      {"montoEnLetras", {"21"}, "veintiún con 00/100 dólares"},
      {"fechaLarga", {"2026-07-08"}, "8 de julio de 2026"},
      {"fechaLarga", json::array(), ""},
      {"fechaLarga", {nullptr}, ""},
      {"fechaLarga", {20260708}, ""},
      {"dinero", {1234.5}, "$ 1234.50"},
      {"dinero", {"12,5"}, "$ 0.00"},
      {"dineroPantalla", {-0.5}, "$-0,50"},
      {"tamanoDatos", {"1536"}, "2 KB"},
      {"periodoMes", {2026, 7}, "Julio 2026"},
      {"periodoMes", {"2026", "12"}, "Diciembre 2026"},
      {"nombresMes", json::array(), json::array({"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                                  "agosto", "septiembre", "octubre", "noviembre", "diciembre"})},
  };
  for (const auto& c : casos) EXPECT_EQ(llamar(c.nombre, c.args), c.esperado) << c.nombre << c.args.dump();
  EXPECT_EQ(llamar("nombresMesTitulo", json::array())[6], "Julio");
  EXPECT_EQ(llamar("tasasLegales", json::array())["sbu"], 482);
}

// Walks arrays and objects down to their numbers. This has to be checked before writing, because
// dump turns NaN and infinity into null and would hide them.
bool todoFinito(const json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (j.is_structured())
    for (const auto& v : j)
      if (!todoFinito(v)) return false;
  return true;
}

TEST(RegistroCore, CualquierJsonDaUnResultado) {
  // Kept by hand: a new core export is only tried with odd input once it is listed here.
  const std::vector<std::string> nombres = {"tasasLegales", "redondear2",     "aNumero",    "numeroCorto",
                                            "montoEnLetras", "fechaLarga",     "dinero",     "dineroPantalla",
                                            "periodoMes",   "nombresMes",     "nombresMesTitulo", "tamanoDatos"};
  // Includes an integer beyond the signed 64-bit range, number text too large for a double, bytes
  // that are not UTF-8 and a date that doesn't exist.
  const std::vector<json> raros = {
      nullptr, true, -1, 1e308, -1e308, 18446744073709551615ull, "", "1e400", "\xff\xfe", "2026-02-30",
      json::array(), json::object(), json::array({json::array({1})}), json{{"a", {1, 2}}}, std::string(10000, '9'),
  };
  // Every name gets every pair, 12 * 15 * 15 = 2700 calls. Functions that take one argument or
  // none therefore also show that extra ones do no harm.
  for (const auto& n : nombres)
    for (const auto& a : raros)
      for (const auto& b : raros) {
        json r;
        ASSERT_NO_THROW(r = llamar(n, json::array({a, b}))) << n << " " << a.dump() << " " << b.dump();
        ASSERT_TRUE(todoFinito(r)) << n;
        // The replace handler is needed because a plain dump throws on bytes that are not UTF-8,
        // and a function such as fechaLarga returns text it can't read as it came.
        ASSERT_NO_THROW((void)r.dump(-1, ' ', false, json::error_handler_t::replace));
      }
}

TEST(RegistroCore, CadaNombreUnaSolaVez) {
  // A second entry under the same name would never be reached.
  const auto n = registro().nombres();
  // adjacent_find only sees equal neighbours, so this check relies on nombres() giving the names
  // in sorted order.
  EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end());
}

TEST(RegistroCore, ArgumentosQueNoSonListaDanErrorLimpio) {
  EXPECT_THROW(llamar("dinero", json::object()), ErrorMotor);
  EXPECT_THROW(llamar("noExiste", json::array()), ErrorMotor);
}

}  // namespace
}  // namespace rendopak
