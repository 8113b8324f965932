// Receipt: the sentence with the amount in figures and words, the concept, a PDF
// where long input flows onto a second page with the signature block whole, and
// the till-roll PDFs, as wide as the roll and as tall as the receipt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

namespace {

TEST(Recibo, TextosDelRecibo) {
  const json lleno = {{"recibiDe", "Juan Pérez"}, {"monto", 120}, {"concepto", "Arreglo de pantalla"}};
  EXPECT_EQ(llamar("fraseRecibo", json::array({lleno})),
            "Recibí de Juan Pérez la cantidad de $ 120.00 (ciento veinte con 00/100 dólares)");
  EXPECT_EQ(llamar("conceptoRecibo", json::array({lleno})), "Por concepto de: Arreglo de pantalla");
  EXPECT_EQ(llamar("fraseRecibo", json::array({json::object()})),
            "Recibí de — la cantidad de $ 0.00 (cero con 00/100 dólares)");
  EXPECT_EQ(llamar("conceptoRecibo", json::array({json::object()})), "Por concepto de: —");
  // Beyond what the words can state exactly: the empty mark, never a wrong amount.
  EXPECT_EQ(llamar("fraseRecibo", json::array({{{"recibiDe", "A"}, {"monto", 5e12}}})),
            "Recibí de A la cantidad de $ 5000000000000.00 (—)");
  EXPECT_EQ(llamar("conceptoPagoProforma", json::array({" P-0102 "})), "Pago de la proforma P-0102");
  EXPECT_EQ(llamar("conceptoPagoProforma", json::array({""})), "Pago de la proforma");
}

TEST(PdfRecibo, TextosEnSuLugar) {
  const std::string recibo = rendopak::llamarPdf(
      "pdfRecibo", json::array({{{"emisor", "Ferretería"}, {"recibiDe", "Juan"}, {"monto", 1.115}, {"concepto", "Abono"},
                                 {"fecha", "2026-12-15"}, {"firma", firmaPng()}}}));
  const auto ps = palabras(recibo);
  // Sentence at 44, concept 11 lower, the total box at 68 (text at 76), rule 24 below its end (109).
  comprobar(ps, {{"Documento", 1, 14, 32, 10},
                 {"2026-12-15", 1, 196, 32, 10, true},
                 {"Recibí", 1, 14, 44, 12},
                 {"Por", 1, 14, 55, 12},
                 {"Total", 1, 120, 76, 12},
                 {"Ferretería", 1, -1, 114, 10}});
  const std::string texto = textoExtraido(recibo);
  EXPECT_NE(texto.find("$ 1.12 (un con 12/100 dólares)"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Total $ 1.12"), std::string::npos) << texto;
}

// Long names and concepts wrap inside the page; what does not fit continues on a
// second page, with the signature block whole on one page.
TEST(PdfRecibo, TextosLargosSiguenEnOtraPaginaConLaFirmaEntera) {
  const std::string largo = repetido("Distribuidora", 60);
  const std::string muyLargo = repetido("Distribuidora", 400);
  const json datos = {{"emisor", largo}, {"recibiDe", largo}, {"monto", 12}, {"concepto", muyLargo}, {"fecha", largo}, {"firma", firmaPng()}};
  sigueEnOtraPaginaConLaFirmaEntera(rendopak::llamarPdf("pdfRecibo", json::array({datos})));
}

// Both roll widths, short and long input: one page the roll's width, no taller
// than its content plus a margin, every word on the page, none over another and
// none under 7 pt; the amount in figures and words is there whatever was typed.
TEST(PdfRecibo, EnRolloCabeEnElAnchoYEsTanAltoComoElRecibo) {
  const std::string largo = repetido("Distribuidora", 300);
  const json corto = {{"emisor", "Ferretería"}, {"recibiDe", "Juan"}, {"monto", 1.115}, {"concepto", "Abono"},
                      {"fecha", "2026-12-15"}};
  const json extenso = {{"emisor", largo}, {"recibiDe", std::string(900, 'W')}, {"monto", 987654.32}, {"concepto", largo},
                        {"fecha", largo}, {"firma", firmaPng()}};
  struct Caso {
    const char* formato;
    double ancho;
    const json& datos;
    const char* cifras;
    const char* letras;
  };
  const Caso casos[] = {
      {"rollo80", 80, corto, "$ 1.12", "un con 12/100"},
      {"rollo58", 58, corto, "$ 1.12", "un con 12/100"},
      {"rollo80", 80, extenso, "$ 987654.32", "novecientos ochenta y siete mil"},
      {"rollo58", 58, extenso, "$ 987654.32", "novecientos ochenta y siete mil"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.formato) + (&c.datos == &corto ? " corto" : " largo"));
    const std::string pdf = rendopak::llamarPdf("pdfRecibo", json::array({c.datos, c.formato}));
    EXPECT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    ASSERT_FALSE(ps.empty());
    EXPECT_NEAR(ps.front().anchoPagina, c.ancho, 0.05);
    double fondo = 0;
    for (const auto& p : ps) {
      EXPECT_EQ(p.pagina, 1) << p.texto;
      EXPECT_GE(puntos(p), 6.95) << p.texto;
      fondo = std::max(fondo, p.y2);
    }
    // The last line is the maker's, a few mm above the page's end.
    EXPECT_EQ(ps.back().texto, "RendoPak.");
    EXPECT_LT(ps.front().altoPagina - fondo, 4);
    EXPECT_EQ(fallosDeMaquetacion(ps), "");
    std::string texto = textoExtraido(pdf);
    for (auto& ch : texto)
      if (ch == '\n') ch = ' ';
    EXPECT_NE(texto.find(c.cifras), std::string::npos) << texto;
    EXPECT_NE(texto.find(c.letras), std::string::npos) << texto;
  }
  // An unknown format is the A4 receipt.
  EXPECT_NEAR(palabras(rendopak::llamarPdf("pdfRecibo", json::array({corto, "otro"}))).front().anchoPagina, 210, 0.05);
}

}  // namespace
