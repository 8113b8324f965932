// Receipt, collection letter and promissory note: amounts stated once in figures
// and words, the texts word for word, and PDFs where long input flows onto a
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

TEST(Pagos, CifrasYLetrasDicenLoMismo) {
  struct Caso {
    json monto;
    const char* cifras;
    const char* letras;
  };
  for (const auto& c : std::vector<Caso>{{120, "$ 120.00", "ciento veinte con 00/100 dólares"},
                                         {1.115, "$ 1.12", "un con 12/100 dólares"},
                                         {0.015, "$ 0.02", "cero con 02/100 dólares"},
                                         {2.675, "$ 2.68", "dos con 68/100 dólares"},
                                         {1000000.005, "$ 1000000.01", "un millón con 01/100 dólares"},
                                         {"abc", "$ 0.00", "cero con 00/100 dólares"},
                                         {1e12, "$ 1000000000000.00", ""}}) {
    const json m = llamar("montoDocumento", json::array({c.monto}));
    EXPECT_EQ(m["cifras"], c.cifras) << c.monto;
    EXPECT_EQ(m["letras"], c.letras) << c.monto;
  }
}

TEST(Pagos, TextosDelRecibo) {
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

TEST(Pagos, TextosDeLaCartaDeCobro) {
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

TEST(Pagos, ParrafosDelPagare) {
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

std::string repetido(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s + " ";
  return r;
}

TEST(PdfPagos, TextosEnSuLugar) {
  const std::string recibo = rendopak::llamarPdf(
      "pdfRecibo", json::array({{{"emisor", "Ferretería"}, {"recibiDe", "Juan"}, {"monto", 1.115}, {"concepto", "Abono"},
                                 {"fecha", "2026-12-15"}, {"firma", firmaPng()}}}));
  auto ps = palabras(recibo);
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

  const std::string cobro = rendopak::llamarPdf(
      "pdfCobro", json::array({{{"acreedor", "Ferretería"}, {"deudor", "Juan"}, {"monto", 10}, {"ciudad", "Quito"},
                                {"fecha", "2026-07-08"}}}));
  ps = palabras(cobro);
  comprobar(ps, {{"2026", 1, 196, 24, 10, true}, {"RECORDATORIO", 1, -1, 40, 13}, {"Estimado(a)", 1, 14, 56, 11},
                 {"Esperamos", 1, 14, 66, 11}});

  const std::string pagare = rendopak::llamarPdf(
      "pdfPagare", json::array({{{"numero", "PG-0003"}, {"deudor", "Juan"}, {"cedulaDeudor", "1712345678"},
                                 {"acreedor", "Ana"}, {"monto", 2.675}, {"ciudad", "Quito"}, {"fechaEmision", "2026-12-15"}}}));
  ps = palabras(pagare);
  comprobar(ps, {{"No.", 1, 14, 36, 9}, {"Quito,", 1, 14, 42, 9}, {"Yo,", 1, 14, 56, 11}, {"DEBO", 1, 14, 65, 11},
                 {"$", 1, -1, 40, 13}});
  std::string t = textoExtraido(pagare);
  std::replace(t.begin(), t.end(), '\n', ' ');
  for (const char* s : {"dos con 68/100 dólares (USD 2.68)", "$ 2.68", "C.I. 1712345678 — Deudor"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

// The collection letter and the promissory note: a paragraph of one line and one
// of six are followed by the same gap (11 and 10 mm from the last line drawn).
TEST(PdfPagos, ParrafosIgualDeSeparados) {
  const double paso = 11 * 1.15 / kPt;
  {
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
  {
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
}

// Long names and concepts wrap inside the page; what does not fit continues on a
// second page, with the signature block whole on one page.
TEST(PdfPagos, TextosLargosSiguenEnOtraPaginaConLaFirmaEntera) {
  const std::string largo = repetido("Distribuidora", 60);
  const std::string muyLargo = repetido("Distribuidora", 400);
  const std::vector<std::pair<const char*, json>> casos = {
      {"pdfRecibo", {{"emisor", largo}, {"recibiDe", largo}, {"monto", 12}, {"concepto", muyLargo}, {"fecha", largo}, {"firma", firmaPng()}}},
      {"pdfCobro", {{"acreedor", largo}, {"deudor", largo}, {"monto", 12}, {"concepto", muyLargo}, {"ciudad", largo},
                    {"fecha", "2026-12-15"}, {"tono", "firme"}, {"firma", firmaPng()}}},
      {"pdfPagare", {{"numero", largo}, {"deudor", largo}, {"cedulaDeudor", largo}, {"acreedor", muyLargo}, {"monto", 12},
                     {"ciudad", largo}, {"lugarPago", largo}, {"interes", 3}, {"firma", firmaPng()}}},
  };
  for (const auto& [nombre, datos] : casos) {
    SCOPED_TRACE(nombre);
    const std::string pdf = rendopak::llamarPdf(nombre, json::array({datos}));
    ASSERT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    EXPECT_EQ(fallosDeMaquetacion(ps), "");
    int paginas = 0;
    for (const auto& p : ps) paginas = std::max(paginas, p.pagina);
    EXPECT_GE(paginas, 2);
    // The rule and the signer's name below it are on the same (last) page.
    const auto cs = contenidos(pdf);
    const auto ls = lineas(cs.back().empty() ? cs.at(cs.size() - 2) : cs.back());
    EXPECT_FALSE(ls.empty());
  }
}

}  // namespace
