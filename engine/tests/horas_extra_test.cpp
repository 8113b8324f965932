// Overtime: the worked figures on 482, fractional and left-out hours, absurd
// inputs, and the PDF's places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aritmetica.hpp"
#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

namespace {

// Flattens each overtime line to a string such as 10h+50%=30.13, so one vector comparison checks
// the order, the amounts and which lines were left out. An extra line fails just as a wrong amount
// does.
std::vector<std::string> filasHoras(const json& r) {
  std::vector<std::string> v;
  for (const auto& l : r["lineas"])
    v.push_back(rendopak::numeroCorto(l["horas"]) + "h+" + rendopak::numeroCorto(l["recargo"]) + "%=" +
                rendopak::numeroCorto(l["valor"]));
  return v;
}

TEST(HorasExtra, Casos) {
  struct Caso {
    json datos;
    std::vector<std::string> lineas;
    double total, valorHora;
  };
  // Lines are worked from the unrounded hourly rate: 482 / 240 = 2.00833, and 10 h at 1.5 times
  // that is 30.125, listed as 30.13. Starting from the displayed 2.01 would give 30.15. Negative,
  // empty and overflowing hours drop their line, while 5 hours on a zero salary keep theirs with
  // value 0.
  const std::vector<Caso> casos = {
      {{{"sueldo", 482}, {"suplementariasDiurnas", 10}, {"suplementariasNocturnas", 4}, {"extraordinarias", 8}},
       {"10h+50%=30.13", "4h+100%=16.07", "8h+100%=32.13"}, 78.33, 2.01},
      {{{"sueldo", 482}, {"suplementariasDiurnas", 1}}, {"1h+50%=3.01"}, 3.01, 2.01},
      {{{"sueldo", "482"}, {"suplementariasDiurnas", "2.5"}, {"suplementariasNocturnas", -3}, {"extraordinarias", ""}},
       {"2.5h+50%=7.53"}, 7.53, 2.01},
      {{{"sueldo", 0}, {"extraordinarias", 5}}, {"5h+100%=0"}, 0, 0},
      {{{"sueldo", 482}}, {}, 0, 2.01},
      {{{"sueldo", "abc"}, {"suplementariasDiurnas", "1e400"}}, {}, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.datos.dump());
    const json r = llamar("calcularHorasExtra", json::array({c.datos}));
    EXPECT_EQ(filasHoras(r), c.lineas);
    EXPECT_DOUBLE_EQ(r["total"].get<double>(), c.total);
    EXPECT_DOUBLE_EQ(r["valorHora"].get<double>(), c.valorHora);
  }
  // This record has no salary, yet its line must still be listed for the label to be read at index
  // 0.
  const json r = llamar("calcularHorasExtra", json::array({{{"suplementariasDiurnas", 1}}}));
  EXPECT_EQ(r["lineas"][0]["concepto"], "Suplementarias diurnas (06:00–24:00)");
}

TEST(PdfHorasExtra, TextosEnSuLugarYSinExponentes) {
  // With the night hours left out there are two rows, so Extraordinarias sits at 43 + 7 = 50. A
  // third row would move it and all the places below it.
  const json r = llamar("calcularHorasExtra",
                        json::array({{{"sueldo", 482}, {"suplementariasDiurnas", 2.5}, {"extraordinarias", 8}}}));
  const std::string pdf = rendopak::llamarPdf("pdfHorasExtra", json::array({r, 482}));
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  // Rows from 43, 7 apart; total box at 62 (text at 70); base line at 83, link at 88.
  comprobar(ps, {{"Sueldo:", 1, 14, 32, 10},
                 {"Suplementarias", 1, 16, 43, 11},
                 {"Extraordinarias", 1, 16, 50, 11},
                 {"Total", 1, 120, 70, 12},
                 {"Base:", 1, 14, 83, 8},
                 {"Leer", 1, 14, 88, 8}});
  const std::string texto = textoExtraido(pdf);
  for (const char* t : {"Sueldo: $ 482.00. Valor hora: $ 2.01", "Suplementarias diurnas (06:00–24:00) (2.5h, +50%) $ 7.53",
                        "Extraordinarias (fines de semana/feriados) (8h, +100%) $ 32.13", "Total a pagar $ 39.66"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;

  // Both factors are huge but finite, so the amounts must print as plain digits that still fit the
  // page.
  const json absurdo = llamar("calcularHorasExtra", json::array({{{"sueldo", 1e21}, {"suplementariasDiurnas", 1e21}}}));
  const auto ps2 = palabras(rendopak::llamarPdf("pdfHorasExtra", json::array({absurdo, 1e21})));
  EXPECT_EQ(fallosDeMaquetacion(ps2), "");
  // These are substring searches: a new label containing "nan" or "inf" inside a word would fail
  // here too.
  for (const auto& p : ps2)
    for (const char* malo : {"e+", "nan", "inf"}) EXPECT_EQ(p.texto.find(malo), std::string::npos) << p.texto;
}

}  // namespace
