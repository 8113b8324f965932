// Resignation and notice letters: texts word for word, paragraphs evenly spaced,
// and a letter that continues on a second page with the signature whole.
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

TEST(Carta, Parrafos) {
  const json vacio = llamar("parrafosCarta", json::array({{{"fecha", "2026-07-08"}}}));
  EXPECT_EQ(vacio, json::array({"Yo, —, que me desempeño como — en —, por medio de la presente comunico mi decisión de "
                                "renunciar voluntariamente al cargo que vengo ocupando.",
                                "Quedo a disposición para coordinar la entrega de mis funciones y los trámites de salida "
                                "correspondientes.",
                                "Agradezco la oportunidad y la confianza brindadas durante este tiempo."}));
  const json d = {{"tipo", "desahucio"}, {"trabajador", "Ana"}, {"cedula", "171"}, {"cargo", "Cajera"},
                  {"empresa", "Tienda"}, {"ultimoDia", "2026-07-31"}, {"motivo", "motivos personales"},
                  {"agradecimiento", false}};
  const json p = llamar("parrafosCarta", json::array({d}));
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], "Yo, Ana, con cédula de identidad N.º 171, que me desempeño como Cajera en Tienda, por medio de la "
                  "presente notifico mi decisión de dar por terminada la relación laboral mediante desahucio, conforme "
                  "a lo establecido en el Código del Trabajo, siendo mi último día de labores el 31 de julio de 2026.");
  EXPECT_EQ(p[1], "El motivo de esta decisión es: motivos personales.");
  EXPECT_EQ(llamar("tituloCarta", json::array({d})), "AVISO DE DESAHUCIO");
  EXPECT_EQ(llamar("tituloCarta", json::array({json::object()})), "RENUNCIA VOLUNTARIA");
  // A record without the switch (or with something else in it) keeps the thanks.
  for (const json& a : {json(nullptr), json("no"), json(1)}) {
    json sin = {{"trabajador", "Ana"}};
    if (!a.is_null()) sin["agradecimiento"] = a;
    EXPECT_EQ(llamar("parrafosCarta", json::array({sin})).size(), 3u) << a;
  }
}

// Paragraphs of one line and of six stand the same distance apart: the next
// starts 11 mm below the last line drawn, whatever the length.
TEST(PdfCarta, ParrafosIgualDeSeparados) {
  for (int palabras6 : {0, 48}) {
    SCOPED_TRACE(palabras6);
    json c = {{"trabajador", "Ana"}, {"cargo", "Cajera"}, {"empresa", "Tienda"}, {"ciudad", "Quito"},
              {"fecha", "2026-07-08"}, {"agradecimiento", true}};
    if (palabras6) c["motivo"] = repetido("mudanza", palabras6);
    const auto ps = palabras(rendopak::llamarPdf("pdfCarta", json::array({c})));
    const Palabra* atentamente = buscar(ps, "Atentamente,");
    ASSERT_TRUE(atentamente);
    // From the first paragraph ("Yo,", at 74) to the last before the closing.
    const double paso = 11 * 1.15 / kPt;
    const Parrafos p = agrupar(renglones(ps, 1, 11, 74, baseLinea(*atentamente) - 1), paso);
    // The opening, the reason (when given), the handover and the thanks.
    const std::vector<int> lineas = palabras6 ? std::vector<int>{2, 6, 2, 1} : std::vector<int>{2, 2, 1};
    EXPECT_EQ(p.lineas, lineas);
    ASSERT_EQ(p.separaciones.size(), lineas.size() - 1);
    for (double s : p.separaciones) EXPECT_NEAR(s, 11, 0.15);
  }
}

TEST(PdfCarta, LugaresYTextoLargo) {
  const json c = {{"trabajador", "Ana"}, {"cedula", "171"}, {"cargo", "Cajera"}, {"empresa", "Tienda"},
                  {"ciudad", "Quito"}, {"fecha", "2026-07-08"}};
  const auto ps = palabras(rendopak::llamarPdf("pdfCarta", json::array({c})));
  // Without a representative the address starts with the company at 56.
  comprobar(ps, {{"2026", 1, 196, 24, 10, true}, {"RENUNCIA", 1, -1, 40, 13}, {"Tienda", 1, 14, 56, 11},
                 {"Presente.-", 1, 14, 62, 11}, {"Yo,", 1, 14, 74, 11}});
  EXPECT_EQ(fallosDeMaquetacion(ps), "");

  json largo = c;
  for (const char* k : {"trabajador", "empresa", "representante", "ciudad", "cargo"}) largo[k] = repetido("Distribuidora", 40);
  largo["motivo"] = repetido("Distribuidora", 300);
  largo["firma"] = firmaPng();
  const std::string pdf = rendopak::llamarPdf("pdfCarta", json::array({largo}));
  ASSERT_TRUE(qpdfValido(pdf));
  const auto w = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(w), "");
  int ultima = 0;
  for (const auto& x : w) ultima = std::max(ultima, x.pagina);
  EXPECT_GE(ultima, 2);
  const Palabra* atentamente = buscar(w, "Atentamente,");
  ASSERT_TRUE(atentamente);
  EXPECT_EQ(atentamente->pagina, ultima);  // with the signature block, on one page
}

}  // namespace
