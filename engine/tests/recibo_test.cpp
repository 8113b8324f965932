// Receipt: the sentence with the amount in figures and words, the concept, and
// a PDF where long input flows onto a second page with the signature block whole.
#include <gtest/gtest.h>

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
}

std::string repetido(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s + " ";
  return r;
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

}  // namespace
