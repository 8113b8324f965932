// The agenda: each kind's form lists every field of its record but the id, and a
// C.I./RUC the validator refuses gets the validator's reason, never a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "esquema.hpp"
#include "registro.hpp"

using rendopak::json;
using rendopak::llamar;

namespace {

// The schema is the reference. Keys are compared in order, so a field added to a record fails here
// until the form lists it in the same place, and the sections must come in the order of the list
// below.
TEST(Agenda, CadaSeccionNombraLosCamposDeSuRegistro) {
  const std::vector<std::pair<std::string, std::string>> registros = {
      {"clientes", "ClienteAgenda"}, {"productos", "ProductoAgenda"}, {"trabajadores", "TrabajadorAgenda"}};
  const json secciones = llamar("seccionesAgenda", json::array());
  ASSERT_EQ(secciones.size(), registros.size());
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const auto& [id, nombre] = registros[i];
    EXPECT_EQ(secciones[i]["id"], id);
    const auto& e = rendopak::esquema();
    // n is a copy made in the capture, since some compilers let no lambda capture a structured
    // binding.
    const auto r = std::find_if(e.begin(), e.end(), [&, n = nombre](const auto& x) { return x.nombre == n; });
    ASSERT_NE(r, e.end()) << nombre;
    std::vector<std::string> esperados, dados;
    for (const auto& c : r->campos)
      if (c.nombre != "id") esperados.push_back(c.nombre);
    for (const json& c : secciones[i]["campos"]) {
      dados.push_back(c["key"]);
      EXPECT_FALSE(c["label"].get<std::string>().empty()) << c["key"];
    }
    EXPECT_EQ(dados, esperados) << id;
  }
}

TEST(Agenda, AvisoDeIdentificacion) {
  struct Caso {
    const char* numero;
    const char* aviso;
  };
  const char* largo = "Una cédula tiene 10 dígitos y un RUC 13, sin espacios ni guiones.";
  // 0100000009 is valid because its weighted sum is 1 and 10 - 1 = 9. 2500000009 fails the check
  // digit too (a sum of 9 asks for 1), yet the notice names just the province, the first failed
  // step. Nine digits, or ten characters with a hyphen, get the length message instead.
  for (const Caso& c : std::vector<Caso>{
           {"", ""},
           {"0100000009", ""},
           {"0100000009001", ""},
           {"0100000008", "Cédula no válida. Dígito verificador: incorrecto"},
           {"2500000009", "Cédula no válida. Dígitos 1-2 (25): no corresponde a una provincia (01-24)"},
           {"0100000009002", "RUC no válido. Termina en 002: establecimiento inesperado"},
           {"010000000", largo},
           {"01000000-9", largo},
       }) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(llamar("avisoIdentificacion", {c.numero}), c.aviso);
  }
}

}  // namespace
