// Settlement record: its amounts are the severance calculator's with no
// protection, the declaration names the cause, and the PDF keeps header,
// paragraph and signatures apart whatever is typed.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/formato.hpp"
#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

namespace {

json acta() {
  return {{"empleador", "Ferretería El Tornillo S.A."}, {"rucEmpleador", "1790012345001"},
          {"trabajador", "Juan Carlos Andrade"},       {"cedula", "1712345678"},
          {"cargo", "Bodeguero"},                       {"ciudad", "Quito"},
          {"fecha", "2026-12-15"},                      {"sueldo", 482},
          {"fechaIngreso", "2020-01-01"},               {"fechaSalida", "2025-01-01"},
          {"motivo", "despido_intempestivo"},           {"region", "sierra_oriente"}};
}

// The declaration paragraph's words: from the "El" before "TRABAJADOR declara" to the closing "Trabajo.",
// without the page numbers of the footer between its pages.
std::vector<Palabra> parrafo(const std::vector<Palabra>& ps) {
  std::size_t i = 2;
  while (i < ps.size() && !(ps[i].texto == "declara" && ps[i - 1].texto == "TRABAJADOR")) ++i;
  std::vector<Palabra> v;
  for (std::size_t j = i - 2; j < ps.size(); ++j) {
    if (baseLinea(ps[j]) > 285) continue;
    v.push_back(ps[j]);
    if (ps[j].texto == "Trabajo." && ps[j - 1].texto == "del") break;
  }
  return v;
}

std::string pdfDeFiniquito(const json& datos, const json& tasas = json::object()) {
  return rendopak::llamarPdf("pdfActaFiniquito", json::array({datos, tasas}));
}

TEST(Finiquito, TextoNombraElMotivo) {
  for (const auto& [codigo, texto] : std::vector<std::pair<std::string, std::string>>{
           {"despido_intempestivo", "mediante despido intempestivo. En consecuencia"},
           {"desahucio", "mediante desahucio. En consecuencia"},
           {"renuncia", "mediante renuncia voluntaria. En consecuencia"},
           {"mutuo_acuerdo", "mediante mutuo acuerdo. En consecuencia"}}) {
    json d = acta();
    d["motivo"] = codigo;
    const std::string t = llamar("textoActa", json::array({d}));
    EXPECT_EQ(t.rfind("El TRABAJADOR declara haber recibido del EMPLEADOR, a entera satisfacción,", 0), 0u);
    EXPECT_NE(t.find(texto), std::string::npos) << t;
    EXPECT_TRUE(t.ends_with("del Ministerio del Trabajo."));
  }
}

// The record prints the calculator's lines with "Ninguna", whatever protection a
// record may carry, and with the rates it is given.
TEST(PdfActaFiniquito, MontosDeLaLiquidacionSinProteccion) {
  for (const json& tasas : {json::object(), json{{"sbu", 500}}}) {
    for (const char* motivo : {"despido_intempestivo", "renuncia"}) {
      json d = acta();
      d["motivo"] = motivo;
      d["fondosMensualizados"] = true;
      d["diasVacacionesGozados"] = 3;
      json liq = d;
      liq["proteccion"] = "ninguna";
      d["proteccion"] = "discapacidad";
      const json r = llamar("calcularLiquidacion", json::array({liq, tasas}));
      const std::string texto = textoExtraido(pdfDeFiniquito(d, tasas));
      for (const auto& rubro : r["rubros"]) {
        const std::string fila = rubro["concepto"].get<std::string>() + " " + rendopak::dinero(rubro["valor"]);
        EXPECT_NE(texto.find(fila), std::string::npos) << fila << "\n" << texto;
      }
      EXPECT_NE(texto.find("Total a recibir " + rendopak::dinero(r["total"])), std::string::npos) << texto;
      EXPECT_EQ(texto.find("discapacidad"), std::string::npos);
    }
  }
}

TEST(PdfActaFiniquito, TextosYFirmasEnSuLugar) {
  json d = acta();
  d["firmaEmpleador"] = firmaPng();
  d["firmaTrabajador"] = "data:image/png;base64,AAAA";  // rejected by the writer: left out
  const std::string pdf = pdfDeFiniquito(d);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  // Header lines 5 apart from 32; the period at 47; six rows from 56; the total box at
  // 103 (returns 120); the paragraph from 120, 4.8 apart; the rule 22 below its last line.
  comprobar(ps, {{"2026", 1, 196, 32, 9, true},
                 {"Empleador:", 1, 14, 32, 10},
                 {"Trabajador:", 1, 14, 37, 10},
                 {"Cargo:", 1, 14, 42, 10},
                 {"Periodo:", 1, 14, 47, 9},
                 {"Décimo", 1, 16, 56, 11},
                 {"Total", 1, 120, 111, 12}});
  const auto texto0 = parrafo(ps);
  ASSERT_EQ(texto0.size() > 10, true);
  EXPECT_NEAR(texto0.front().x1, 14, 0.15);
  EXPECT_NEAR(baseLinea(texto0.front()), 120, 0.15);
  EXPECT_NEAR(puntos(texto0.front()), 9, 0.1);
  const std::string texto = textoExtraido(pdf);
  for (const char* t : {"Quito, 15 de diciembre de 2026", "Empleador: Ferretería El Tornillo S.A. RUC: 1790012345001",
                        "Trabajador: Juan Carlos Andrade C.I.: 1712345678", "Cargo: Bodeguero",
                        "Periodo: 2020-01-01 a 2025-01-01 (5a 0m 0d). Motivo: Despido intempestivo."})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;

  const std::string c = contenidos(pdf).at(0);
  const auto ls = lineas(c);
  ASSERT_EQ(ls.size(), 2u);
  const double regla = ls[0][1];
  EXPECT_NEAR(ls[0][0], 32, 0.01);
  EXPECT_NEAR(ls[0][2], 88, 0.01);
  EXPECT_NEAR(ls[1][0], 122, 0.01);
  EXPECT_NEAR(ls[1][2], 178, 0.01);
  EXPECT_NEAR(ls[1][1], regla, 0.01);
  EXPECT_NEAR(regla, baseLinea(texto0.back()) + 4.8 + 22, 0.2);
  // The employer's image on its rule; the worker's, rejected, is not drawn.
  EXPECT_NE(c.find("q 136.06 0 0 51.02 " + num(36 * kPt) + ' ' + num((297 - regla + 2) * kPt) + " cm /Im1 Do Q"),
            std::string::npos);
  EXPECT_EQ(c.find("/Im2"), std::string::npos);
  // Names 5 below the rule, captions 4.5 under them, centred on the columns.
  const std::vector<Palabra> bajo(ps.end() - 10, ps.end());
  for (const auto& [t, x, y, tam] : std::vector<std::tuple<std::string, double, double, double>>{
           {"Tornillo", 60, regla + 5, 9.5}, {"Andrade", 150, regla + 5, 9.5},
           {"EMPLEADOR", 60, regla + 9.5, 8.5}, {"TRABAJADOR", 150, regla + 9.5, 8.5}}) {
    SCOPED_TRACE(t);
    const Palabra* p = nullptr;
    for (const auto& w : ps)
      if (w.texto == t && baseLinea(w) > regla) p = &w;
    ASSERT_TRUE(p);
    EXPECT_NEAR(baseLinea(*p), y, 0.15);
    EXPECT_NEAR(puntos(*p), tam, 0.1);
    if (t.starts_with("EMP") || t.starts_with("TRA")) EXPECT_NEAR((p->x1 + p->x2) / 2, x, 0.2);
  }
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
}

TEST(PdfActaFiniquito, FechaVaciaDejaSoloElLugar) {
  json d = acta();
  d["fecha"] = "";
  const auto ps = palabras(pdfDeFiniquito(d));
  ASSERT_TRUE(buscar(ps, "Quito,"));
  EXPECT_NEAR(buscar(ps, "Quito,")->x2, 196, 0.15);
  EXPECT_FALSE(buscar(ps, "diciembre"));
}

// A long position pushes the paragraph past 248 (room for the signatures above
// the footer): its next line starts page two at 20 and the signatures follow
// 22 mm below its last line.
TEST(PdfActaFiniquito, ParrafoQuePasa250SigueEnOtraPagina) {
  json d = acta();
  d["cargo"] = repetido("Distribuidora", 220);
  d["motivo"] = "renuncia";
  const std::string pdf = pdfDeFiniquito(d);
  const auto ps = palabras(pdf);
  const auto texto = parrafo(ps);
  ASSERT_EQ(texto.back().texto, "Trabajo.");
  ASSERT_EQ(texto.front().pagina, 1);
  ASSERT_EQ(texto.back().pagina, 2);
  double primeraEn2 = 1e9;
  for (const auto& p : texto) {
    if (p.pagina == 1) EXPECT_LE(baseLinea(p), 248.15) << p.texto;
    else primeraEn2 = std::min(primeraEn2, baseLinea(p));
  }
  EXPECT_NEAR(primeraEn2, 20, 0.15);
  const auto ls = lineas(contenidos(pdf).at(1));
  ASSERT_EQ(ls.size(), 2u);
  EXPECT_NEAR(ls[0][1], baseLinea(texto.back()) + 4.8 + 22, 0.2);
}

// Whatever is typed, no word leaves the page or lies over another (the place and
// date used to share the employer's line however long both were).
TEST(PdfActaFiniquito, TextosLargosNoSeMontanNiSalen) {
  const std::string largo = repetido("Distribuidora", 60);
  std::vector<json> casos;
  for (const char* k : {"empleador", "trabajador", "cargo", "ciudad", "rucEmpleador", "cedula"}) {
    json d = acta();
    d[k] = largo;
    casos.push_back(d);
  }
  json todo = acta();
  for (const char* k : {"empleador", "trabajador", "cargo", "ciudad", "rucEmpleador", "cedula"}) todo[k] = largo;
  todo["firmaEmpleador"] = firmaPng();
  todo["firmaTrabajador"] = firmaPng();
  casos.push_back(todo);
  json juntos = acta();  // a long city with a name that just fits beside it
  juntos["ciudad"] = "San Francisco de Quito, Distrito Metropolitano";
  casos.push_back(juntos);
  for (const json& d : casos) {
    SCOPED_TRACE(d.dump().substr(0, 160));
    const std::string pdf = pdfDeFiniquito(d);
    ASSERT_TRUE(qpdfValido(pdf));
    EXPECT_EQ(fallosDeMaquetacion(palabras(pdf)), "");
  }
}

}  // namespace
