// Contracts: texts word for word, articles that agree with the role, a whole
// kind for an unknown id, and headings kept with their body across pages.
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

// Wraps the record in a one-element array because llamar takes its arguments by position. The
// tests below index the result: titulo, comparecientes, cierre, and clausulas, an array whose
// entries hold a heading in t and a body in d.
json textoDe(const json& contrato) { return llamar("textoContrato", json::array({contrato})); }

TEST(Contrato, TextosPorTipo) {
  // Only the kind and the date are given, so the fields left out must print as "—" (the city in
  // the fifth clause and in the closing), while the fixed date keeps the closing sentence
  // predictable.
  const json vacio = textoDe({{"tipo", "trabajo"}, {"fecha", "2026-07-08"}});
  EXPECT_EQ(vacio["titulo"], "CONTRATO INDIVIDUAL DE TRABAJO");
  EXPECT_EQ(vacio["clausulas"][4]["t"], "QUINTA. LUGAR");
  EXPECT_EQ(vacio["clausulas"][4]["d"], "El trabajo se prestará en la ciudad de —.");
  EXPECT_EQ(vacio["cierre"], "Para constancia de lo acordado, las partes suscriben el presente documento en —, el 8 de julio de 2026.");

  // extra goes into the record as it is, clausula counts from 0 (2 is the third clause), and
  // contiene is a fragment, so the rest of that clause can change without failing here.
  struct Caso {
    json extra;
    int clausula;
    std::string contiene;
  };
  // Zero counts as an amount and prints "USD 0", whereas empty text prints "—" with no currency.
  // 482.125 is exact in binary, so it is a true tie: it must go up to 482.13, where rounding half
  // to even would give 482.12.
  for (const auto& c : std::vector<Caso>{
           {{{"sueldo", 500}}, 2, "una remuneración mensual de USD 500, más los beneficios de ley"},
           {{{"sueldo", 0}}, 2, "una remuneración mensual de USD 0, más"},
           {{{"sueldo", ""}}, 2, "una remuneración mensual de —, más"},
           // An amount with cents has both decimals, to the cent; typed text stays as typed.
           {{{"sueldo", 520.5}}, 2, "una remuneración mensual de USD 520.50, más"},
           {{{"sueldo", " 520.5 "}}, 2, "una remuneración mensual de USD 520.50, más"},
           {{{"sueldo", 482.125}}, 2, "una remuneración mensual de USD 482.13, más"},
           {{{"sueldo", "500.00"}}, 2, "una remuneración mensual de USD 500.00, más"},
           {{{"sueldo", "quinientos"}}, 2, "una remuneración mensual de USD quinientos, más"},
           {{{"inicio", "2026-08-01"}, {"plazo", " indefinido "}}, 3,
            "El presente contrato es a indefinido y rige a partir del 1 de agosto de 2026."},
       }) {
    const json t = textoDe({{"tipo", "trabajo"}, {"extra", c.extra}});
    EXPECT_NE(t["clausulas"][c.clausula]["d"].get<std::string>().find(c.contiene), std::string::npos)
        << t["clausulas"][c.clausula]["d"];
  }
  // With no inicio in extra, the term runs from the contract's own fecha. The months stay a bare
  // 12, while the rent of 450.5 gets two decimals.
  const json arriendo = textoDe({{"tipo", "arriendo"}, {"fecha", "2026-07-08"}, {"extra", {{"meses", 12}, {"canon", 450.5}}}});
  EXPECT_EQ(arriendo["clausulas"][2]["d"], "El plazo del arrendamiento es de 12 meses, contados a partir del 8 de julio de 2026.");
  EXPECT_NE(arriendo["clausulas"][1]["d"].get<std::string>().find("USD 450.50 mensuales"), std::string::npos);
  const json servicios = textoDe({{"tipo", "servicios"}, {"extra", {{"honorarios", 1200.1}}}});
  EXPECT_NE(servicios["clausulas"][1]["d"].get<std::string>().find("la suma de USD 1200.10, contra"), std::string::npos);
  // A whole amount keeps no decimals in this clause either: 900, not 900.00.
  const json garantia = textoDe({{"tipo", "arriendo"}, {"extra", {{"garantia", 900}}}});
  EXPECT_NE(garantia["clausulas"][3]["d"].get<std::string>().find("la suma de USD 900 en calidad"), std::string::npos);
}

TEST(Contrato, PartesYArticulos) {
  const json t = textoDe({{"tipo", "nda"},
                        {"parteA", {{"nombre", "Ana"}, {"id", "1712345678"}}},
                        {"parteB", {{"nombre", "Luis"}, {"id", ""}}},
                        {"extra", {{"objeto", "recetas"}}}});
  // Luis has an empty id, so the whole "con C.I./RUC" phrase drops out and his name runs straight
  // into ", a quien", with no "—" in its place.
  EXPECT_EQ(t["comparecientes"],
            "Comparecen, por una parte, Ana, con C.I./RUC 1712345678, a quien en adelante se le denominará \"LA PARTE "
            "DIVULGANTE\"; y, por otra parte, Luis, a quien en adelante se le denominará \"LA PARTE RECEPTORA\". Las "
            "partes, libre y voluntariamente, acuerdan celebrar el presente acuerdo de confidencialidad, contenido en "
            "las siguientes cláusulas:");
  EXPECT_EQ(t["clausulas"][0]["d"], "Las partes intercambiarán información confidencial relacionada con: recetas.");
  // rfind with position 0 can match only at the start of the text, so this checks that the clause
  // opens with the role name.
  EXPECT_EQ(t["clausulas"][1]["d"].get<std::string>().rfind("LA PARTE RECEPTORA se obliga", 0), 0u);
  const json nda = llamar("tipoContrato", json::array({"nda"}));
  EXPECT_EQ(nda["etiquetaA"], "Parte divulgante");
  EXPECT_EQ(nda["denominacionB"], "LA PARTE RECEPTORA");
  const json tipos = llamar("tiposContrato", json::array());
  ASSERT_EQ(tipos.size(), 4u);
  // The whole object is compared, so an added or renamed property fails. The key "canon" is the
  // same one the rental record in TextosPorTipo fills in under extra.
  EXPECT_EQ(tipos[1]["campos"][2], json::parse(R"j({"key":"canon","label":"Canon mensual (USD)","tipo":"number"})j"));
}

// Names and C.I. are typed with stray spaces; the text and the signatures use them trimmed.
TEST(Contrato, PartesSinEspaciosAlrededor) {
  struct Caso {
    json parteA, parteB;
    std::string desde;  // the opening paragraph from "por una parte, "
  };
  // An id of blanks is dropped like an empty one, while a name of blanks becomes "—" and still
  // keeps its id.
  for (const auto& c : std::vector<Caso>{
           {{{"nombre", " Ana Pérez "}, {"id", " 1712345678 "}}, {{"nombre", "\tLuis\n"}, {"id", "  "}},
            "Ana Pérez, con C.I./RUC 1712345678, a quien en adelante se le denominará \"EL EMPLEADOR\"; y, por otra "
            "parte, Luis, a quien"},
           {{{"nombre", "   "}, {"id", "1712345678"}}, {{"nombre", ""}, {"id", " 0991234567001"}},
            "—, con C.I./RUC 1712345678, a quien en adelante se le denominará \"EL EMPLEADOR\"; y, por otra parte, —, "
            "con C.I./RUC 0991234567001, a quien"},
       }) {
    const json t = textoDe({{"tipo", "trabajo"}, {"parteA", c.parteA}, {"parteB", c.parteB}});
    const std::string comparecen = t["comparecientes"];
    // The fixed opening is 27 bytes long, all ASCII, so the party's text starts at byte 27. The
    // next check measures desde in bytes too, which keeps accented letters aligned.
    EXPECT_EQ(comparecen.substr(0, 27), "Comparecen, por una parte, ");
    EXPECT_EQ(comparecen.substr(27, c.desde.size()), c.desde);
  }
  const json d = {{"tipo", "trabajo"},
                  {"parteA", {{"nombre", " Ana Pérez "}}},
                  {"parteB", {{"nombre", "  "}}},
                  {"fecha", "2026-07-08"}};
  const std::string pdf = rendopak::llamarPdf("pdfContrato", json::array({d}));
  const auto ps = palabras(pdf);
  // The signature names sit centred under their rules: trimmed, or "—" for a name of blanks.
  const auto ultima = [&](const std::string& palabra) {
    const Palabra* r = nullptr;
    for (const auto& p : ps)
      if (p.texto == palabra) r = &p;
    return r;
  };
  const Palabra *ana = ultima("Ana"), *perez = ultima("Pérez"), *guion = ultima("—");
  ASSERT_TRUE(ana && perez && guion);
  // The name is two words, so its centre lies midway between the left edge of the first and the
  // right edge of the second. The rules span 14 to 74 and 136 to 196, giving centres of 44 and
  // 166.
  EXPECT_NEAR((ana->x1 + perez->x2) / 2, (14 + 74) / 2.0, 0.3);
  EXPECT_NEAR((guion->x1 + guion->x2) / 2, (136 + 196) / 2.0, 0.3);
}

// A record of an unknown kind (an edited backup) is an employment contract as a whole.
TEST(Contrato, TipoDesconocidoEsTrabajoEntero) {
  // The fallback must cover title, role names, clauses and fields alike: cargo, a field of the
  // employment contract, is still read from this record's extra.
  const json t = textoDe({{"tipo", "compraventa"}, {"extra", {{"cargo", "Bodeguero"}}}});
  EXPECT_EQ(t["titulo"], "CONTRATO INDIVIDUAL DE TRABAJO");
  EXPECT_NE(t["comparecientes"].get<std::string>().find("\"EL EMPLEADOR\""), std::string::npos);
  // Stops the test on a wrong count before the clauses are indexed.
  ASSERT_EQ(t["clausulas"].size(), 6u);
  EXPECT_EQ(t["clausulas"][1]["t"], "SEGUNDA. JORNADA");
  EXPECT_NE(t["clausulas"][0]["d"].get<std::string>().find("en el cargo de Bodeguero"), std::string::npos);
  EXPECT_EQ(llamar("tipoContrato", json::array({"compraventa"}))["id"], "trabajo");
}

TEST(PdfContrato, LugaresYCortesDePagina) {
  const json c = {{"tipo", "arriendo"}, {"parteA", {{"nombre", "Ana"}}}, {"parteB", {{"nombre", "Luis"}}},
                  {"ciudad", "Quito"}, {"fecha", "2026-07-08"}, {"firmaA", firmaPng()}};
  const std::string pdf = rendopak::llamarPdf("pdfContrato", json::array({c}));
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  comprobar(ps, {{"CONTRATO", 1, -1, 22, 15}, {"Comparecen,", 1, 16, 32, 10.5}});
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // Matches only if both role names come out next to each other in the extracted text, as captions
  // of signatures standing side by side.
  EXPECT_NE(textoExtraido(pdf).find("EL ARRENDADOR EL ARRENDATARIO"), std::string::npos);

  // Long parties and fields: headings never end a page, the block is whole, the note only on the last page.
  json largo = c;
  // The copy starts as a rental, so the kind has to change for cargo, jornada and plazo to reach
  // the clauses.
  largo["tipo"] = "trabajo";
  for (const char* k : {"cargo", "jornada", "plazo"}) largo["extra"][k] = repetido("Distribuidora", 50);
  largo["parteA"]["nombre"] = repetido("Comercializadora", 30);
  largo["firmaB"] = firmaPng();
  // Ten documents, with jornada growing from 50 to 104 words in steps of 6. Each step pushes the
  // later clauses further down, so the page limit falls at different points of the text. The
  // jornada set above is replaced on each pass.
  for (int extra = 0; extra < 60; extra += 6) {
    largo["extra"]["jornada"] = repetido("Distribuidora", 50 + extra);
    const std::string p = rendopak::llamarPdf("pdfContrato", json::array({largo}));
    ASSERT_TRUE(qpdfValido(p));
    const auto w = palabras(p);
    EXPECT_EQ(fallosDeMaquetacion(w), "") << extra;
    int ultima = 0, notas = 0;
    // The last page must be known before the next loop compares the note's page with it, so the
    // two loops cannot be merged.
    for (const auto& x : w) ultima = std::max(ultima, x.pagina);
    for (const auto& x : w)
      if (x.texto == "asesoría") {
        ++notas;
        EXPECT_EQ(x.pagina, ultima);
      }
    EXPECT_EQ(notas, 1);
    // Running text crossing the limit continues at 22 on the next page.
    ASSERT_GE(ultima, 2);
    // Baselines grow down the page, so the smallest one on page 2 belongs to its top line. The
    // huge start value would fail the check below if that page had no words.
    double arriba = 1e9;
    for (const auto& x : w)
      if (x.pagina == 2) arriba = std::min(arriba, baseLinea(x));
    EXPECT_NEAR(arriba, 22, 0.15) << extra;
    // Each heading (bold navy ordinal) has body text below it on its page.
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
      if (w[i].texto == "SEGUNDA." || w[i].texto == "TERCERA." || w[i].texto == "CUARTA." || w[i].texto == "QUINTA." ||
          w[i].texto == "SEXTA.") {
        // The check is on height: a heading with its baseline at 266.5 mm or above still leaves
        // room for body text, and one that would fall lower has to move to the next page.
        EXPECT_LE(baseLinea(w[i]), 266.5 + 0.15) << w[i].texto << " " << extra;
      }
  }
}

}  // namespace
