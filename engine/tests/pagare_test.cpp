// Promissory note: the paragraphs word for word, the amount in figures and
// words, paragraphs evenly spaced, and a PDF where long input flows onto a
// second page with the signature block whole.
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

TEST(Pagare, ParrafosDelPagare) {
  const json vacio = llamar("parrafosPagare", json::array({json::object(), "cero con 00/100 dólares"}));
  EXPECT_EQ(vacio, json::array({"DEBO Y PAGARÉ incondicionalmente a la orden de — la cantidad de cero con 00/100 "
                                "dólares (USD 0.00), valor que declaro haber recibido a mi entera satisfacción.",
                                "Me obligo a pagar esta suma el —, en —.",
                                "En caso de mora, reconoceré además el máximo interés de mora permitido por la ley, "
                                "así como los gastos judiciales y honorarios profesionales que ocasione su cobro."}));
  struct Caso {
    json datos;
    std::size_t parrafos;
    const char* segundo;
  };
  for (const auto& c : std::vector<Caso>{
           {{{"ciudad", "Quito"}, {"fechaVencimiento", "2027-03-15"}}, 3, "Me obligo a pagar esta suma el 15 de marzo de 2027, en Quito."},
           {{{"ciudad", "Quito"}, {"lugarPago", "Av. Amazonas 123"}, {"interes", "2.5"}}, 4, "Me obligo a pagar esta suma el —, en Av. Amazonas 123."},
           {{{"interes", ""}}, 3, "Me obligo a pagar esta suma el —, en —."}}) {
    const json p = llamar("parrafosPagare", json::array({c.datos, "x"}));
    ASSERT_EQ(p.size(), c.parrafos);
    EXPECT_EQ(p[1], c.segundo);
    if (c.parrafos == 4)
      EXPECT_EQ(p[2], "Este pagaré devengará un interés del 2.5% anual desde su emisión hasta su total cancelación.");
  }
}

TEST(PdfPagare, TextosEnSuLugar) {
  const std::string pagare = rendopak::llamarPdf(
      "pdfPagare", json::array({{{"numero", "PG-0003"}, {"deudor", "Juan"}, {"cedulaDeudor", "1712345678"},
                                 {"acreedor", "Ana"}, {"monto", 2.675}, {"ciudad", "Quito"}, {"fechaEmision", "2026-12-15"}}}));
  const auto ps = palabras(pagare);
  comprobar(ps, {{"No.", 1, 14, 36, 9}, {"Quito,", 1, 14, 42, 9}, {"Yo,", 1, 14, 56, 11}, {"DEBO", 1, 14, 65, 11},
                 {"$", 1, -1, 40, 13}});
  std::string t = textoExtraido(pagare);
  std::replace(t.begin(), t.end(), '\n', ' ');
  for (const char* s : {"dos con 68/100 dólares (USD 2.68)", "$ 2.68", "C.I. 1712345678 — Deudor"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

// A paragraph of one line and one of six are followed by the same gap (10 mm
// from the last line drawn).
TEST(PdfPagare, ParrafosIgualDeSeparados) {
  const double paso = 11 * 1.15 / kPt;
  const std::string pdf = rendopak::llamarPdf(
      "pdfPagare", json::array({{{"deudor", "Juan"}, {"acreedor", repetido("Distribuidora", 28)}, {"monto", 12},
                                 {"ciudad", "Quito"}, {"interes", 3}, {"fechaVencimiento", "2027-01-15"}}}));
  const auto ps = palabras(pdf);
  // From "DEBO" (65) to the end of the last paragraph.
  const Palabra* fin = buscar(ps, "cobro.");
  ASSERT_TRUE(fin);
  const Parrafos p = agrupar(renglones(ps, 1, 11, 65, baseLinea(*fin)), paso);
  ASSERT_EQ(p.lineas.size(), 4u);
  EXPECT_EQ(p.lineas[0], 6);
  EXPECT_EQ(p.lineas[1], 1);
  for (double s : p.separaciones) EXPECT_NEAR(s, 10, 0.15);
}

// Long names and concepts wrap inside the page; what does not fit continues on a
// second page, with the signature block whole on one page.
TEST(PdfPagare, TextosLargosSiguenEnOtraPaginaConLaFirmaEntera) {
  const std::string largo = repetido("Distribuidora", 60);
  const std::string muyLargo = repetido("Distribuidora", 400);
  const json datos = {{"numero", largo}, {"deudor", largo}, {"cedulaDeudor", largo}, {"acreedor", muyLargo}, {"monto", 12},
                     {"ciudad", largo}, {"lugarPago", largo}, {"interes", 3}, {"firma", firmaPng()}};
  sigueEnOtraPaginaConLaFirmaEntera(rendopak::llamarPdf("pdfPagare", json::array({datos})));
}

}  // namespace
