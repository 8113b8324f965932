// The severance PDF: where its texts land, and how long notes run onto a second page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/kit.hpp"
#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;

namespace {

const json kDatos = {{"sueldo", 482},          {"fechaIngreso", "2020-01-01"},   {"fechaSalida", "2025-01-01"},
                     {"motivo", "despido_intempestivo"}, {"region", "sierra_oriente"}, {"proteccion", "ninguna"},
                     {"periodoPrueba", false}, {"decimosMensualizados", false}, {"fondosMensualizados", false},
                     {"diasVacacionesGozados", 0}};

std::string pdfDeLiquidacion(const json& resultado, const json& datos = kDatos) {
  return rendopak::llamarPdf("pdfLiquidacion", json::array({resultado, datos}));
}

json resultado() { return rendopak::llamar("calcularLiquidacion", json::array({kDatos})); }



TEST(PdfLiquidacion, TextosEnSuLugar) {
  const std::string pdf = pdfDeLiquidacion(resultado());
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  // Rows from y 48, 7 apart; total box at 95 (text at 103); notes from 118 (two notes of two lines
  // each, so they end at 140); the base lines 4, 8 and 13 below that.
  comprobar(ps, {
                 {"Motivo:", 1, 14, 32, 10},
                 {"Periodo:", 1, 14, 37, 10},
                 {"Décimo", 1, 16, 48, 11},
                 {"40.17", 1, 194, 48, 11, true},
                 {"Bonificación", 1, 16, 83, 11},
                 {"602.50", 1, 194, 83, 11, true},
                 {"Total", 1, 120, 103, 12},
                 {"5421.73", 1, 192, 103, 12, true},
                 {"Por", 1, 14, 118, 8},
                 {"•", 1, 14, 122, 8},
                 {"Base:", 1, 14, 144, 8},
                 {"sustituye", 1, 17.92, 148, 8},  // after "no " at x 14
                 {"Leer", 1, 14, 153, 8},
                 {"Generado", 1, 14, 287, 7}});

  const std::string texto = textoExtraido(pdf);
  for (const char* linea :
       {"Motivo: Despido intempestivo.    Sueldo: $ 482.00.    Cifras legales 2026", "Periodo: 2020-01-01 a 2025-01-01  (5a 0m 0d)",
        "Décimo tercero proporcional $ 40.17", "Fondos de reserva $ 1927.23",
        "Indemnización por despido (Art. 188) $ 2410.00", "Total referencial $ 5421.73", "Por qué este cálculo",
        "• Plazo: el empleador tiene 15 días",
        "Base: Art. 188, 185, 111, 113, 71, 196 y 195.3 del Código del Trabajo y Art. 51 LOD. Referencial;",
        "no sustituye el Acta de Finiquito del SUT del Ministerio de Trabajo.", "Leer el Código del Trabajo"}) {
    // pdftotext keeps single spaces only.
    std::string buscado = linea;
    for (std::size_t p; (p = buscado.find("  ")) != std::string::npos;) buscado.erase(p, 1);
    EXPECT_NE(texto.find(buscado), std::string::npos) << linea << "\n" << texto;
  }

  // Greys 110, 90 and 120, then the amber link to the Código del Trabajo.
  const std::string c = contenidos(pdf).at(0);
  const std::size_t g110 = c.find("0.431 g"), g90 = c.find("0.353 g"), g120 = c.find("0.471 g");
  const std::size_t ambar = c.rfind("0.706 0.325 0.035 rg");
  EXPECT_LT(g110, g90);
  EXPECT_LT(g90, g120);
  EXPECT_LT(g120, ambar);
  EXPECT_NE(ambar, std::string::npos);
  EXPECT_NE(pdf.find(rendopak::pdf::enlaceCodigoTrabajo), std::string::npos);
}

TEST(PdfLiquidacion, MotivoSinEtiquetaYResultadoCalculadoSiFalta) {
  json datos = kDatos;
  datos["motivo"] = "otro_motivo";
  const std::string texto = textoExtraido(pdfDeLiquidacion(nullptr, datos));
  EXPECT_NE(texto.find("Motivo: otro_motivo. Sueldo: $ 482.00"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Total referencial $ 2409.23"), std::string::npos) << texto;  // no indemnity lines
}

// One-line notes, so that the note count sets where the notes end.
json conNotas(int n) {
  json r = resultado();
  r["notas"] = json::array();
  for (int i = 1; i <= n; ++i) r["notas"].push_back("Nota" + std::to_string(i));
  return r;
}

TEST(PdfLiquidacion, SaltosDePagina) {
  struct Caso {
    int notas;
    int paginaBase;
    double yBase;  // baseline of "Base:"
    int paginaUltimaNota;
    double yUltimaNota;
  };
  // Notes start at 122, 4 apart; after them y + 2; the base lines go 4 below that.
  for (const auto& c : std::vector<Caso>{
           {36, 1, 272, 1, 262},  // the notes end at 268: the base stays
           {38, 2, 24, 1, 270},   // the notes end at 276, below 272: new page at 20
           {41, 2, 24, 1, 282},   // last line that fits on the first page (282 ≤ 285)
           {42, 2, 30, 2, 20},    // the next would start at 286: it opens page 2 at y 20
       }) {
    SCOPED_TRACE(c.notas);
    const std::string pdf = pdfDeLiquidacion(conNotas(c.notas));
    ASSERT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    const Palabra* ultima = buscar(ps, "•Nota" + std::to_string(c.notas));
    if (!ultima) ultima = buscar(ps, "Nota" + std::to_string(c.notas));
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->pagina, c.paginaUltimaNota);
    EXPECT_NEAR(baseLinea(*ultima), c.yUltimaNota, 0.15);
    const Palabra* base = buscar(ps, "Base:");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->pagina, c.paginaBase);
    EXPECT_NEAR(baseLinea(*base), c.yBase, 0.15);
    const Palabra* leer = buscar(ps, "Leer");
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->pagina, c.paginaBase);
    EXPECT_NEAR(baseLinea(*leer), c.yBase + 9, 0.15);
    // Only the last page has the footer.
    int pies = 0;
    for (const auto& p : ps)
      if (p.texto == "Generado") {
        ++pies;
        EXPECT_EQ(p.pagina, c.paginaBase);
      }
    EXPECT_EQ(pies, 1);
  }
}

TEST(PdfLiquidacion, NotasLargasSeEnvuelvenA182) {
  json r = resultado();
  r["notas"] = json::array({std::string(60, 'a') + " " + std::string(60, 'b') + " " + std::string(60, 'c') +
                            " palabra final"});
  const auto ps = palabras(pdfDeLiquidacion(r));
  const Palabra* fin = buscar(ps, "final");
  ASSERT_TRUE(fin);
  EXPECT_GT(baseLinea(*fin), 122.5);  // wrapped onto a later line
  for (const auto& p : ps) EXPECT_LE(p.x2, 196.2) << p.texto;
}

// A result from an edited backup: wrong types read as empty, absurd numbers never break the file.
TEST(PdfLiquidacion, ResultadoRaroSeLeeConIndulgencia) {
  const json raro = {{"rubros", json::array({{{"concepto", 5}, {"valor", "12.5"}}, "x", {{"valor", 1e308}}})},
                     {"total", "abc"},
                     {"tiempo", "no"},
                     {"notas", json::array({1, "Nota"})}};
  const std::string pdf = pdfDeLiquidacion(raro, json::object());
  EXPECT_TRUE(qpdfValido(pdf));
  const std::string texto = textoExtraido(pdf);
  EXPECT_NE(texto.find("$ 12.50"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Total referencial $ 0.00"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("inf"), std::string::npos);
  EXPECT_EQ(texto.find("nan"), std::string::npos);
}

}  // namespace
