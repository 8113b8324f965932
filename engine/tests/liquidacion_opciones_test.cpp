// The severance form's selects come from the engine, with the codes of its vocabularies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registro.hpp"

namespace rendopak {
namespace {

TEST(OpcionesLiquidacion, EtiquetasYOrdenDelFormulario) {
  const json o = llamar("opcionesLiquidacion", json::array());
  const auto opciones = [](std::vector<std::pair<const char*, const char*>> v) {
    json a = json::array();
    for (const auto& [valor, etiqueta] : v) a.push_back({{"valor", valor}, {"etiqueta", etiqueta}});
    return a;
  };
  EXPECT_EQ(o["motivos"], opciones({{"despido_intempestivo", "Despido intempestivo"},
                                    {"desahucio", "Desahucio (renuncia con aviso)"},
                                    {"renuncia", "Renuncia voluntaria"},
                                    {"mutuo_acuerdo", "Mutuo acuerdo"}}));
  EXPECT_EQ(o["regiones"], opciones({{"sierra_oriente", "Sierra / Oriente"}, {"costa_galapagos", "Costa / Galápagos"}}));
  EXPECT_EQ(o["protecciones"], opciones({{"ninguna", "Ninguna"},
                                         {"embarazo_lactancia", "Embarazo / lactancia"},
                                         {"dirigente_sindical", "Dirigente sindical"},
                                         {"discapacidad", "Persona con discapacidad (o a cargo)"}}));
  EXPECT_EQ(o.size(), 3u);
  // Every cause offered has its heading label: the two lists share their codes.
  for (const auto& m : o["motivos"]) EXPECT_NE(llamar("etiquetaMotivo", json::array({m["valor"]})), m["valor"]);
}

// A record left with the form's first option of each select computes as the defaults do.
TEST(OpcionesLiquidacion, PrimerasOpcionesSonLasDeUnRegistroSinEllas) {
  const json o = llamar("opcionesLiquidacion", json::array());
  const json base = {{"sueldo", 482}, {"fechaIngreso", "2020-01-01"}, {"fechaSalida", "2025-07-01"}, {"motivo", "renuncia"}};
  json explicito = base;
  explicito["region"] = o["regiones"][0]["valor"];
  explicito["proteccion"] = o["protecciones"][0]["valor"];
  EXPECT_EQ(llamar("calcularLiquidacion", json::array({explicito})), llamar("calcularLiquidacion", json::array({base})));
}

}  // namespace
}  // namespace rendopak
