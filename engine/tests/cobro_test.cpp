// Collection letter: the texts word for word in either tone, paragraphs evenly
// spaced, and a PDF where long input flows onto a second page with the
// signature block whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

namespace {

TEST(Cobro, TextosDeLaCartaDeCobro) {
  const json vacio = {{"fecha", "2026-07-08"}};
  EXPECT_EQ(llamar("tituloCobro", json::array({vacio})), "RECORDATORIO DE PAGO");
  EXPECT_EQ(llamar("parrafosCobro", json::array({vacio}))[0],
            "Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 0.00 "
            "por concepto de —.");
  EXPECT_EQ(llamar("lugarYFecha", json::array({"", "2026-07-08"})), "—, 8 de julio de 2026");
  EXPECT_EQ(llamar("lugarYFecha", json::array({"Quito", ""})), "Quito,");

  const json firme = {{"tono", "firme"}, {"monto", 250.5}, {"concepto", "Factura 001"}, {"fechaVencimiento", "2026-07-08"}};
  EXPECT_EQ(llamar("tituloCobro", json::array({firme})), "NOTIFICACIÓN DE COBRO");
  EXPECT_EQ(llamar("parrafosCobro", json::array({firme})),
            json::array({"Por medio de la presente le requerimos el pago del valor pendiente de $ 250.50 por concepto "
                         "de Factura 001 con vencimiento el 8 de julio de 2026.",
                         "A la fecha no hemos registrado su pago, por lo que le solicitamos regularizarlo de manera "
                         "inmediata.",
                         "De no recibir el pago en los próximos días, nos veremos en la necesidad de iniciar las "
                         "gestiones de cobro que correspondan."}));
  json otro = firme;
  otro["tono"] = "amable";  // anything but "firme" is cordial
  EXPECT_EQ(llamar("tituloCobro", json::array({otro})), "RECORDATORIO DE PAGO");
  EXPECT_EQ(llamar("tonosCobro", json::array()),
            json::parse(R"([{"valor":"cordial","etiqueta":"Cordial"},{"valor":"firme","etiqueta":"Firme"}])"));
}

TEST(PdfCobro, TextosEnSuLugar) {
  const std::string cobro = rendopak::llamarPdf(
      "pdfCobro", json::array({{{"acreedor", "Ferretería"}, {"deudor", "Juan"}, {"monto", 10}, {"ciudad", "Quito"},
                                {"fecha", "2026-07-08"}}}));
  const auto ps = palabras(cobro);
  comprobar(ps, {{"2026", 1, 196, 24, 10, true}, {"RECORDATORIO", 1, -1, 40, 13}, {"Estimado(a)", 1, 14, 56, 11},
                 {"Esperamos", 1, 14, 66, 11}});
}

// A paragraph of one line and one of six are followed by the same gap (11 mm
// from the last line drawn).
TEST(PdfCobro, ParrafosIgualDeSeparados) {
  const double paso = 11 * 1.15 / kPt;
  const auto ps = palabras(rendopak::llamarPdf(
      "pdfCobro", json::array({{{"acreedor", "Ana"}, {"deudor", "Juan"}, {"monto", 10}, {"concepto", repetido("arriendo", 50)},
                                {"fecha", "2026-07-08"}}})));
  const Palabra* atentamente = buscar(ps, "Atentamente,");
  ASSERT_TRUE(atentamente);
  const Parrafos p = agrupar(renglones(ps, 1, 11, 66, baseLinea(*atentamente) - 1), paso);
  EXPECT_EQ(p.lineas, (std::vector<int>{6, 1, 1}));
  for (double s : p.separaciones) EXPECT_NEAR(s, 11, 0.15);
  EXPECT_EQ(p.separaciones.size(), 2u);
}

// Long names and concepts wrap inside the page; what does not fit continues on a
// second page, with the signature block whole on one page.
TEST(PdfCobro, TextosLargosSiguenEnOtraPaginaConLaFirmaEntera) {
  const std::string largo = repetido("Distribuidora", 60);
  const std::string muyLargo = repetido("Distribuidora", 400);
  const json datos = {{"acreedor", largo}, {"deudor", largo}, {"monto", 12}, {"concepto", muyLargo}, {"ciudad", largo},
                     {"fecha", "2026-12-15"}, {"tono", "firme"}, {"firma", firmaPng()}};
  sigueEnOtraPaginaConLaFirmaEntera(rendopak::llamarPdf("pdfCobro", json::array({datos})));
}

}  // namespace
