// Payroll statement: the worked figures, optional lines, a negative net, the
// rates in the labels, and where the PDF puts things whatever is typed.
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

// "concepto=valor" per line, in order, so a table row reads as the statement does.
std::vector<std::string> filasNomina(const json& lineas) {
  // Labels are compared along with amounts, so a changed rate in a label fails even when the
  // figure is right. Amounts come out without trailing zeros: 44.6, not 44.60.
  std::vector<std::string> v;
  for (const auto& l : lineas) v.push_back(l["concepto"].get<std::string>() + "=" + rendopak::numeroCorto(l["valor"]));
  return v;
}

// Each case gives the three lists in full, so a line that should have been left out shows up as a
// mismatch.
TEST(Nomina, CasosDelRol) {
  struct Caso {
    const char* nombre;
    json datos;
    std::vector<std::string> ingresos, deducciones, provisiones;
    double neto;
  };
  // Extra income enters the base of the percentages: 482 - 10 = 472, and 9.45% of that is 44.6.
  // Décimo cuarto stays at 482 / 12 = 40.17 even for an empty form, since it does not follow the
  // pay. Provisions stay out of the net: with reserve funds it is still 482 - 45.55 = 436.45. The
  // last case is 512.13 - 48.4 - 600 - 12.5 = -148.77, not clamped to zero.
  const std::vector<Caso> casos = {
      {"formulario vacío", json::object(), {"Sueldo=0"}, {"Aporte IESS (9.45%)=0"},
       {"Décimo tercero=0", "Décimo cuarto=40.17", "Aporte patronal IESS (11.15%)=0", "Vacaciones=0"}, 0},
      {"482 con fondos", {{"sueldo", 482}, {"fondosReserva", true}}, {"Sueldo=482"}, {"Aporte IESS (9.45%)=45.55"},
       {"Décimo tercero=40.17", "Décimo cuarto=40.17", "Fondos de reserva (8.33%)=40.15",
        "Aporte patronal IESS (11.15%)=53.74", "Vacaciones=20.08"},
       436.45},
      // 0, empty and text leave their line out; a negative amount is listed with its sign.
      {"opcionales", {{"sueldo", "482"}, {"horasExtra", 0}, {"otrosIngresos", "-10"}, {"anticipos", ""},
                      {"otrosDescuentos", "abc"}},
       {"Sueldo=482", "Otros ingresos=-10"}, {"Aporte IESS (9.45%)=44.6"},
       {"Décimo tercero=39.33", "Décimo cuarto=40.17", "Aporte patronal IESS (11.15%)=52.63", "Vacaciones=19.67"},
       427.4},
      {"neto negativo", {{"sueldo", 482}, {"horasExtra", 30.13}, {"anticipos", 600}, {"otrosDescuentos", 12.5}},
       {"Sueldo=482", "Horas extra=30.13"}, {"Aporte IESS (9.45%)=48.4", "Anticipos=600", "Otros descuentos=12.5"},
       {"Décimo tercero=42.68", "Décimo cuarto=40.17", "Aporte patronal IESS (11.15%)=57.1", "Vacaciones=21.34"},
       -148.77},
  };
  // EXPECT_DOUBLE_EQ tolerates just a few units in the last place, so the net has to arrive
  // already rounded to cents.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const json r = llamar("calcularNomina", json::array({c.datos}));
    EXPECT_EQ(filasNomina(r["ingresos"]), c.ingresos);
    EXPECT_EQ(filasNomina(r["deducciones"]), c.deducciones);
    EXPECT_EQ(filasNomina(r["provisiones"]), c.provisiones);
    EXPECT_DOUBLE_EQ(r["neto"].get<double>(), c.neto);
  }
}

TEST(Nomina, TasasDadasEnEtiquetasYMontos) {
  // The name fondosReserva is a percentage here but a yes/no switch in the payroll record below.
  const json tasas = {{"sbu", 500}, {"iessPersonal", 10}, {"iessPatronal", 12.5}, {"fondosReserva", 8.33}};
  const json r = llamar("calcularNomina", json::array({{{"sueldo", 1000}, {"fondosReserva", true}}, tasas}));
  EXPECT_EQ(filasNomina(r["deducciones"]), std::vector<std::string>{"Aporte IESS (10%)=100"});
  // Décimo cuarto and Vacaciones agree by coincidence: 500 / 12 and 1000 / 24 are both 41.67. The
  // extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(filasNomina(r["provisiones"]),
            (std::vector<std::string>{"Décimo tercero=83.33", "Décimo cuarto=41.67", "Fondos de reserva (8.33%)=83.3",
                                      "Aporte patronal IESS (12.5%)=125", "Vacaciones=41.67"}));
}

// The positions and totals in TextosEnSuLugar depend on this record: removing the advance takes
// out a deduction row and moves what follows up by 6.5, and dropping fondosReserva removes a
// provision row above Vacaciones.
json datosPdf() {
  return {{"empresa", "Ferretería El Tornillo"}, {"empleado", "María Pérez"}, {"cargo", "Cajera"},
          {"periodo", "Diciembre 2026"},         {"sueldo", 482},            {"anticipos", 50},
          {"fondosReserva", true}};
}

// Calculates with the default rates, then hands the PDF both the record and its result, so the
// names and the amounts belong to the same input.
std::string pdfDeNomina(const json& datos) {
  const json r = llamar("calcularNomina", json::array({datos}));
  return rendopak::llamarPdf("pdfNomina", json::array({datos, r}));
}

TEST(PdfNomina, TextosEnSuLugar) {
  const std::string pdf = pdfDeNomina(datosPdf());
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  // Header at 32 and 37; INGRESOS band at 47 (title at 52), rows from 54 (text 4.5 below),
  // its total at 60.5 + 5; DEDUCCIONES band at 71.5, two rows, total; net box at 102.5.
  comprobar(ps, {{"2026", 1, 196, 32, 10, true},
                 {"Ferretería", 1, 14, 32, 10},
                 {"Empleado:", 1, 14, 37, 10},
                 {"INGRESOS", 1, 16, 52, 9.5},
                 {"Sueldo", 1, 16, 58.5, 10},
                 {"DEDUCCIONES", 1, 16, 76.5, 9.5},
                 {"Anticipos", 1, 16, 89.5, 10},
                 {"NETO", 1, 120, 110.5, 12},
                 {"Provisiones", 1, 14, 121.5, 8.5},
                 {"Vacaciones", 1, 16, 144.5, 9}});
  const std::string texto = textoExtraido(pdf);
  // The label and its amount must be neighbours in the extracted text. Deductions add up as 45.55
  // + 50 = 95.55, and 482 - 95.55 leaves 386.45.
  for (const char* t : {"Periodo: Diciembre 2026", "Empleado: María Pérez (Cajera)", "Aporte IESS (9.45%) $ 45.55",
                        "Anticipos $ 50.00", "Total $ 95.55", "NETO A RECIBIR $ 386.45",
                        "Fondos de reserva (8.33%) $ 40.15"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
}

// Long names used to print the period over the company; now every word keeps its own place.
TEST(PdfNomina, TextosLargosNoSeMontanNiSalen) {
  std::string largo;
  // Thirty repeats make 510 characters with spaces between words, so the text can wrap.
  for (int i = 0; i < 30; ++i) largo += "Comercializadora ";
  // The first record stretches all the texts and amounts at once; the second pairs a short name
  // with a long period and has no company or position. Each element is spelled json{...} because a
  // range-for cannot deduce a type from bare nested braces.
  for (const json& datos : {json{{"empresa", largo}, {"empleado", largo}, {"cargo", largo}, {"periodo", largo},
                                 {"sueldo", 1e15}, {"anticipos", -1e15}},
                            json{{"empleado", "Ana"}, {"periodo", "Del 1 de diciembre al 31 de diciembre de 2026, quincena"},
                                 {"sueldo", 482}}}) {
    const std::string pdf = pdfDeNomina(datos);
    ASSERT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    EXPECT_EQ(fallosDeMaquetacion(ps), "");
    for (const auto& p : ps) EXPECT_EQ(p.texto.find("e+"), std::string::npos) << p.texto;
  }
}

}  // namespace
