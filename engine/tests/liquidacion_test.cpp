// Severance settlement: the documented cases, read through the registry as the
// site calls it (JSON in, JSON out).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "registro.hpp"

namespace {

using rendopak::json;
using rendopak::llamar;

// Full text of each note under a one-letter key. The cases compare notes for exact equality, so a
// change of wording in the engine has to be repeated here.
const std::map<char, std::string> kNotas = {
    {'P', "Período de prueba (primeros 90 días, Art. 15): el despido no genera indemnización (Art. 188) ni "
          "bonificación (Art. 185); solo se pagan los rubros proporcionales."},
    {'E', "Maternidad/lactancia: el despido es ineficaz (Art. 195.1). Si la trabajadora no se reintegra, recibe una "
          "indemnización adicional de 1 año de remuneración (Art. 195.3), sumada a la general por despido."},
    {'S', "Dirigente sindical (Art. 187): el despido es ineficaz (Art. 195.1). Si no se reintegra, indemnización "
          "adicional de 1 año de remuneración (Art. 195.3), sumada a la general."},
    {'L', "Persona con discapacidad o a cargo de una: indemnización adicional de 18 meses de la mejor remuneración "
          "(Art. 51, Ley Orgánica de Discapacidades), adicional a la del Código del Trabajo. Aquí se calcula sobre "
          "el sueldo ingresado."},
    {'R', "Renuncia voluntaria: solo se pagan los rubros proporcionales (décimos, vacaciones y fondos de reserva). "
          "No hay indemnización (Art. 188) ni bonificación por desahucio (Art. 185)."},
    {'X', "La protección reforzada (despido ineficaz Art. 195.3 / discapacidad LOD Art. 51) solo se añade cuando "
          "hay un despido intempestivo fuera del período de prueba. Con la situación actual no se incluye esa "
          "indemnización especial."},
    {'T', "Plazo: el empleador tiene 15 días desde la terminación para pagar la liquidación y registrar el acta de "
          "finiquito en el SUT (Acuerdo Ministerial MDT-2025-053). Si no ubica al trabajador, 15 días más para "
          "consignarla."},
};

// The argument is the whole phrase about the number of salaries, for instance "3 remuneraciones
// (hasta 3 años de servicio)", not just a figure.
std::string notaD(const std::string& meses) {
  return "Despido intempestivo (Art. 188): " + meses +
         ", más la bonificación del Art. 185 (25% de la remuneración por cada año completo).";
}
std::string notaB(const std::string& causa) {
  return causa +
         ": solo bonificación del Art. 185 (25% de la remuneración por cada año completo). No genera "
         "indemnización por despido (Art. 188).";
}

// Twelfths of the salary since the last 1 December, with odd days as thirtieths of a month: 600
// leaving on 14 March has 3 months and 13 days, 600 / 12 × 3.4333 = 171.67. Leaving on 1 December
// itself keeps the line, at 0.
const std::string D13 = "Décimo tercero proporcional";
// Runs on the basic wage of 482 and not on the salary: a salary of 600 on the coast, from 1 March
// to 31 July, has 4 months and 30 days, and 482 × 5 / 12 = 200.83.
const std::string D14 = "Décimo cuarto proporcional";
// In the amounts checked here, no days taken gives 15 days' pay, half the salary: 482 / 2 = 241.
// Five days taken leave 10 × 482 / 30 = 160.67, and taking more than there are stops at 0.
const std::string VAC = "Vacaciones no gozadas";
// 8.33% of the salary for each month after the first twelve: five years leave 48 months, 482 ×
// 0.0833 × 48 = 1927.23. One day past the year is a thirtieth of a month, 1.34; at exactly one
// year there is no line at all.
const std::string FON = "Fondos de reserva";
// A started year counts whole, with a floor of 3 salaries and a cap of 25: 3 years and 1 month pay
// 4 × 482 = 1928, 364 days at 600 pay 1800, and 35 years at 1000 stop at 25000.
const std::string IND = "Indemnización por despido (Art. 188)";
// Counts completed years only and has no cap: 3 years and 1 month give 3 × 120.50 = 361.50, and 35
// years at 1000 give 8750. A dismissal before the first year is complete still lists the line, at
// 0.00.
const std::string BON = "Bonificación por desahucio (Art. 185)";
// Shared by maternity and union leaders, whose results differ only in the note: 12 × 482 = 5784.
// It comes on top of the ordinary dismissal lines and does not replace them.
const std::string EMB = "Despido ineficaz — 1 año (Art. 195.3)";
const std::string DIS = "Discapacidad — 18 meses (LOD Art. 51)";

struct Linea {
  std::string concepto;
  std::optional<double> valor;  // nothing: only the place in the list is checked
};

// The lists of lines and notes are complete and in order, so an extra or misplaced item fails the
// case. Total and time are compared only where a case gives them.
struct Caso {
  const char* nombre;
  json datos;  // over the base: salary 482, despido, sierra, nothing monthly
  std::vector<Linea> lineas;
  std::vector<std::string> notas;
  std::optional<double> total = std::nullopt;
  std::optional<std::vector<long long>> tiempo = std::nullopt;  // anios, meses, dias, totalDias
};

// Builds the full record for a case from a valid five-year dismissal, so each case names only what
// differs.
json base(const json& cambios) {
  json d = {{"sueldo", 482},          {"fechaIngreso", "2020-01-01"},   {"fechaSalida", "2025-01-01"},
            {"motivo", "despido_intempestivo"}, {"region", "sierra_oriente"}, {"proteccion", "ninguna"},
            {"periodoPrueba", false}, {"decimosMensualizados", false}, {"fondosMensualizados", false},
            {"diasVacacionesGozados", 0}};
  // An empty {} arrives here as a JSON null, and merging a null would replace the whole record
  // with it, hence the test for an object. Inside a patch, a null value would remove its key
  // rather than store null.
  if (cambios.is_object()) d.merge_patch(cambios);
  return d;
}

// The map is const, so it is read with at(), which throws on a letter without a note instead of
// adding an empty one.
std::string n(char c) { return kNotas.at(c); }

// The first case is the base that most others vary: 1 month since December gives 40.17, 5 months
// since August 200.83, vacation 241.00, the fund 1927.23, 5 salaries 2410.00 and 5 quarters of a
// salary 602.50, together 5421.73. Its 1827 days are 5 × 365 plus the leap days of 2020 and 2024.
TEST(Liquidacion, CasosDocumentados) {
  // The reason for leaving decides which lines exist: resignation or an unknown reason drops
  // indemnity and bonus, notice and mutual agreement keep the bonus, and the trial period drops
  // both even for a dismissal. A protection adds its line only to a dismissal outside the trial
  // period; otherwise it adds just the note under 'X'. The note under 'T' closes each list.
  const std::vector<Caso> casos = {
      {"482 despido 2020-2025",
       {},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('T')},
       5421.73,
       std::vector<long long>{5, 0, 0, 1827}},
      // Exactly one year (365 days): the reserve fund is not yet due; the thirteenth
      // covers 11 months 29 days from 1 December, less than one salary.
      {"1000 renuncia de exactamente un año",
       {{"sueldo", 1000}, {"fechaIngreso", "2024-11-30"}, {"fechaSalida", "2025-11-30"}, {"motivo", "renuncia"}},
       {{D13, 997.22}, {D14, 159.33}, {VAC, 500.00}},
       {n('R'), n('T')},
       1656.55,
       std::vector<long long>{1, 0, 0, 365}},
      {"600 despido de 364 días",
       {{"sueldo", 600}, {"fechaIngreso", "2024-03-15"}, {"fechaSalida", "2025-03-14"}},
       {{D13, 171.67}, {D14, 298.57}, {VAC, 300.00}, {IND, 1800.00}, {BON, 0.00}},
       {notaD("3 remuneraciones (hasta 3 años de servicio)"), n('T')},
       2570.24,
       std::vector<long long>{0, 11, 29, 364}},
      {"un año y un día: el fondo de un día",
       {{"fechaIngreso", "2024-01-01"}, {"fechaSalida", "2025-01-02"}, {"motivo", "renuncia"}},
       {{D13, 41.51}, {D14, 202.17}, {VAC, 241.00}, {FON, 1.34}},
       {n('R'), n('T')},
       486.02,
       std::vector<long long>{1, 0, 1, 367}},
      {"salida el 1 de diciembre",
       {{"fechaIngreso", "2024-01-01"}, {"fechaSalida", "2024-12-01"}, {"motivo", "renuncia"}},
       {{D13, 0.00}, {D14, std::nullopt}, {VAC, std::nullopt}},
       {n('R'), n('T')}},
      // A whole period from 1 August pays the basic wage itself, never more.
      {"sierra: décimo cuarto entero desde agosto",
       {{"sueldo", 600}, {"fechaIngreso", "2024-01-01"}, {"fechaSalida", "2025-07-31"}, {"motivo", "renuncia"}},
       {{D13, 400.00}, {D14, 482.00}, {VAC, 300.00}, {FON, 349.86}},
       {n('R'), n('T')},
       1531.86,
       std::vector<long long>{1, 6, 30, 577}},
      {"costa: décimo cuarto desde marzo",
       {{"sueldo", 600},
        {"fechaIngreso", "2024-01-01"},
        {"fechaSalida", "2025-07-31"},
        {"motivo", "renuncia"},
        {"region", "costa_galapagos"}},
       {{D13, 400.00}, {D14, 200.83}, {VAC, 300.00}, {FON, 349.86}},
       {n('R'), n('T')}},
      // 19 days of the period that began on 1 March, not eleven months from April.
      {"costa: salida en marzo",
       {{"fechaSalida", "2025-03-20"}, {"motivo", "renuncia"}, {"region", "costa_galapagos"}},
       {{D13, 145.94}, {D14, 25.44}, {VAC, 241.00}, {FON, 2032.96}},
       {n('R'), n('T')},
       2445.34,
       std::vector<long long>{5, 2, 19, 1905}},
      // The new period starts that same day, as the thirteenth's does on 1 December.
      {"costa: salida el 1 de marzo",
       {{"fechaIngreso", "2024-01-01"}, {"fechaSalida", "2025-03-01"}, {"motivo", "renuncia"}, {"region", "costa_galapagos"}},
       {{D13, std::nullopt}, {D14, 0.00}, {VAC, std::nullopt}, {FON, std::nullopt}},
       {n('R'), n('T')}},
      {"décimos mensualizados",
       {{"decimosMensualizados", true}},
       {{VAC, 241.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('T')}},
      {"fondos mensualizados",
       {{"fondosMensualizados", true}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {IND, 2410.00}, {BON, 602.50}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('T')}},
      {"período de prueba con despido",
       {{"periodoPrueba", true}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}},
       {n('P'), n('T')}},
      {"período de prueba con desahucio y protección",
       {{"periodoPrueba", true}, {"motivo", "desahucio"}, {"proteccion", "dirigente_sindical"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}},
       {n('P'), n('X'), n('T')}},
      {"desahucio",
       {{"motivo", "desahucio"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {BON, 602.50}},
       {notaB("Desahucio"), n('T')}},
      {"mutuo acuerdo",
       {{"motivo", "mutuo_acuerdo"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {BON, 602.50}},
       {notaB("Mutuo acuerdo"), n('T')}},
      {"causa desconocida cuenta como renuncia",
       {{"motivo", "otra"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}},
       {n('R'), n('T')}},
      {"tope de 25 sueldos",
       {{"sueldo", 1000}, {"fechaIngreso", "1990-01-01"}, {"fechaSalida", "2025-06-15"}},
       {{D13, std::nullopt}, {D14, std::nullopt}, {VAC, std::nullopt}, {FON, std::nullopt}, {IND, 25000.00},
        {BON, 8750.00}},
       {notaD("25 remuneraciones (1 por año, tope 25)"), n('T')}},
      {"cuatro años iniciados: 4 sueldos",
       {{"fechaIngreso", "2021-06-01"}, {"fechaSalida", "2024-07-01"}},
       {{D13, std::nullopt}, {D14, std::nullopt}, {VAC, std::nullopt}, {FON, std::nullopt}, {IND, 1928.00},
        {BON, 361.50}},
       {notaD("4 remuneraciones (1 por año, tope 25)"), n('T')}},
      {"renuncia con protección: sin línea especial",
       {{"motivo", "renuncia"}, {"proteccion", "embarazo_lactancia"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}},
       {n('R'), n('X'), n('T')}},
      {"despido con embarazo",
       {{"proteccion", "embarazo_lactancia"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}, {EMB, 5784.00}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('E'), n('T')}},
      {"despido de dirigente sindical",
       {{"proteccion", "dirigente_sindical"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}, {EMB, 5784.00}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('S'), n('T')}},
      {"despido con discapacidad",
       {{"proteccion", "discapacidad"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}, {DIS, 8676.00}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('L'), n('T')},
       14097.73},
      {"vacaciones tomadas de más dan 0",
       {{"diasVacacionesGozados", 40}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 0.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('T')}},
      {"vacaciones tomadas como texto",
       {{"diasVacacionesGozados", "5"}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 160.67}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('T')}},
      {"días tomados negativos cuentan como ninguno",
       {{"diasVacacionesGozados", -100}},
       {{D13, 40.17}, {D14, 200.83}, {VAC, 241.00}, {FON, 1927.23}, {IND, 2410.00}, {BON, 602.50}},
       {notaD("5 remuneraciones (1 por año, tope 25)"), n('T')}},
  };

  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const json r = llamar("calcularLiquidacion", json::array({base(c.datos)}));
    // Must stop the test on a mismatch, because the loop below indexes the result by the length of
    // the expected list.
    ASSERT_EQ(r["rubros"].size(), c.lineas.size()) << r["rubros"].dump();
    double suma = 0;
    for (std::size_t i = 0; i < c.lineas.size(); ++i) {
      EXPECT_EQ(r["rubros"][i]["concepto"], c.lineas[i].concepto) << i;
      const double v = r["rubros"][i]["valor"].get<double>();
      if (c.lineas[i].valor) EXPECT_DOUBLE_EQ(v, *c.lineas[i].valor) << c.lineas[i].concepto;
      // Lines without an expected amount are added as well, so the total is checked against its
      // parts even in cases that give no total of their own.
      suma += v;
    }
    // Half a cent absorbs the error of adding doubles, yet a total one cent away from the sum of
    // its lines still fails.
    EXPECT_NEAR(r["total"].get<double>(), suma, 0.005);
    if (c.total) EXPECT_DOUBLE_EQ(r["total"].get<double>(), *c.total);
    EXPECT_EQ(r["notas"].get<std::vector<std::string>>(), c.notas);
    if (c.tiempo) {
      const auto& t = r["tiempo"];
      // The extra parentheses are needed: the preprocessor would otherwise split the braced list
      // at its commas into several macro arguments.
      EXPECT_EQ((std::vector<long long>{t["anios"], t["meses"], t["dias"], t["totalDias"]}), *c.tiempo);
    }
  }
}

// Text amounts, absent fields and the defaults of region and protection: the
// record as a page or an edited backup may hold it.
TEST(Liquidacion, LecturaIndulgente) {
  // The salary is text with spaces around it, and region, protection, switches and days taken are
  // all absent. The whole result, notes included, must equal that of the complete record.
  const json escaso = {{"sueldo", " 482 "}, {"fechaIngreso", "2020-01-01"}, {"fechaSalida", "2025-01-01"},
                       {"motivo", "despido_intempestivo"}};
  EXPECT_EQ(llamar("calcularLiquidacion", json::array({escaso})), llamar("calcularLiquidacion", json::array({base({})})));

  // Each field has a wrong type or an unknown value, and none of it is an error: only salary and
  // dates are strict, as the absurd inputs further down show.
  const json raro = {{"sueldo", 482},          {"fechaIngreso", "2020-01-01"}, {"fechaSalida", "2025-01-01"},
                     {"motivo", 7},            {"region", "luna"},             {"proteccion", nullptr},
                     {"periodoPrueba", "true"}, {"decimosMensualizados", 1},   {"diasVacacionesGozados", "x"}};
  // Index 1 is the fourteenth only while the thirteenth precedes it, so the check that follows
  // also shows that a 1 in decimosMensualizados did not switch those lines off.
  const json r = llamar("calcularLiquidacion", json::array({raro}));
  // Unknown region counts as sierra; switches that are not true booleans are off.
  EXPECT_EQ(r["rubros"][1]["valor"], 200.83);
  // The number 7 as reason ends as a resignation, and the null protection counts as none, since
  // the note under 'X' is absent.
  EXPECT_EQ(r["notas"].get<std::vector<std::string>>(), (std::vector<std::string>{n('R'), n('T')}));
}

TEST(Liquidacion, TasasDeOtroAnio) {
  // The optional second argument carries the rates. fondosReserva is a percentage, 10 and not
  // 0.10, and sbu moves the fourteenth while the fund still runs on the salary of 482.
  const json r = llamar("calcularLiquidacion", json::array({base({}), {{"sbu", 460}, {"fondosReserva", 10}}}));
  EXPECT_DOUBLE_EQ(r["rubros"][1]["valor"].get<double>(), 191.67);  // 460 × 5 / 12
  EXPECT_DOUBLE_EQ(r["rubros"][3]["valor"].get<double>(), 2313.6);   // 482 × 10% × 48
}

// Untrusted input gives a result with finite amounts or a clean error in Spanish.
TEST(Liquidacion, EntradasAbsurdas) {
  // The message is only a fragment to be found in the error text, so the rest of the sentence may
  // change freely.
  struct Malo {
    json cambios;
    const char* mensaje;
  };
  // Each entry changes the valid base record, so only the named field can cause the error. 1e308
  // is a finite number and is refused as too high, while the text "1e400" does not fit a double
  // and is treated like no salary. A well-formed date that is not in the calendar, 30 February, is
  // refused, and leaving on the very day of entry is not "posterior".
  const std::vector<Malo> malos = {
      {{{"sueldo", 0}}, "mayor que 0"},
      {{{"sueldo", -482}}, "mayor que 0"},
      {{{"sueldo", "abc"}}, "mayor que 0"},
      {{{"sueldo", ""}}, "mayor que 0"},
      {{{"sueldo", 1e308}}, "demasiado alto"},
      {{{"sueldo", "1e400"}}, "mayor que 0"},
      {{{"fechaIngreso", "2024-02-30"}}, "fecha de ingreso no es una fecha válida"},
      {{{"fechaSalida", ""}}, "fecha de salida no es una fecha válida"},
      {{{"fechaSalida", 20250101}}, "fecha de salida no es una fecha válida"},
      {{{"fechaSalida", "2020-01-01"}}, "posterior"},
      {{{"fechaSalida", "2019-12-31"}}, "posterior"},
  };
  for (const auto& m : malos) {
    SCOPED_TRACE(m.cambios.dump());
    // Caught by hand because the wording is checked as well as the type; an exception of another
    // type is not caught here and fails the test.
    try {
      llamar("calcularLiquidacion", json::array({base(m.cambios)}));
      // Reached only when the call returned normally. It records the failure and lets the
      // remaining inputs run.
      ADD_FAILURE() << "sin error";
    } catch (const rendopak::ErrorMotor& e) {
      EXPECT_NE(std::string(e.what()).find(m.mensaje), std::string::npos) << e.what();
    }
  }
  // The rates are checked like the record: a valid salary does not save a basic wage of 1e308.
  EXPECT_THROW(llamar("calcularLiquidacion", json::array({base({}), {{"sbu", 1e308}}})), rendopak::ErrorMotor);
  EXPECT_THROW(llamar("calcularLiquidacion", json::array({"hola"})), rendopak::ErrorMotor);

  // The largest salary accepted and the earliest year still give finite cents.
  for (const json& c : {json{{"sueldo", 1e9}}, json{{"fechaIngreso", "0001-01-01"}, {"fechaSalida", "9999-12-31"}}}) {
    // The two extremes are tried apart: a salary of 1e9 over the base dates, then 482 over almost
    // ten thousand years.
    const json r = llamar("calcularLiquidacion", json::array({base(c)}));
    for (const auto& x : r["rubros"]) EXPECT_TRUE(std::isfinite(x["valor"].get<double>())) << c.dump();
    EXPECT_TRUE(std::isfinite(r["total"].get<double>()));
    EXPECT_GT(r["total"].get<double>(), 0);
  }
}

TEST(Liquidacion, FuncionesDeFechas) {
  struct Tiempo {
    const char *desde, *hasta;
    std::vector<long long> esperado;  // anios, meses, dias, totalDias
  };
  // The last day is not counted, so 1 to 31 January is 30 days and no month yet. 31 January has no
  // matching day in February: up to 1 March 2020 it is one month with 0 days over, 30 days in all.
  // Equal dates give zeros here, although the settlement itself refuses them.
  for (const auto& t : std::vector<Tiempo>{{"2020-01-01", "2020-01-31", {0, 0, 30, 30}},
                                           {"2020-01-31", "2020-03-01", {0, 1, 0, 30}},
                                           {"2024-01-01", "2025-07-31", {1, 6, 30, 577}},
                                           {"2024-05-05", "2024-05-05", {0, 0, 0, 0}}}) {
    const json r = llamar("medirTiempoServicio", json::array({t.desde, t.hasta}));
    EXPECT_EQ((std::vector<long long>{r["anios"], r["meses"], r["dias"], r["totalDias"]}), t.esperado) << t.desde;
  }
  // Reversed dates are an error for the length of service, whereas diasEntre below answers 0 for
  // them.
  EXPECT_THROW(llamar("medirTiempoServicio", json::array({"2025-01-02", "2025-01-01"})), rendopak::ErrorMotor);

  EXPECT_EQ(llamar("diasEntre", json::array({"2024-12-31", "2025-01-01"})), 1);
  EXPECT_EQ(llamar("diasEntre", json::array({"2025-01-01", "2024-12-31"})), 0);
  // 2024 is a leap year, so 29 February lies between the two dates and the answer is 2.
  EXPECT_EQ(llamar("diasEntre", json::array({"2024-02-28", "2024-03-01"})), 2);
  EXPECT_THROW(llamar("diasEntre", json::array({"2024-02-30", "2024-03-01"})), rendopak::ErrorMotor);

  struct Inicio {
    const char* funcion;
    json args;
    const char* esperado;
  };
  // Each function gives the latest start on or before the date: a date equal to the start opens
  // the new period, and the day before still belongs to the previous one. Without a region the
  // fourteenth starts in August. On the coast, 31 December 2024 stays with March 2024, in the same
  // calendar year.
  for (const auto& i : std::vector<Inicio>{
           {"inicioDecimoTercero", {"2025-12-01"}, "2025-12-01"},
           {"inicioDecimoTercero", {"2025-11-30"}, "2024-12-01"},
           {"inicioDecimoCuarto", {"2025-08-01", "sierra_oriente"}, "2025-08-01"},
           {"inicioDecimoCuarto", {"2025-07-31"}, "2024-08-01"},
           {"inicioDecimoCuarto", {"2025-03-01", "costa_galapagos"}, "2025-03-01"},
           {"inicioDecimoCuarto", {"2025-02-28", "costa_galapagos"}, "2024-03-01"},
           {"inicioDecimoCuarto", {"2024-12-31", "costa_galapagos"}, "2024-03-01"},
       }) {
    EXPECT_EQ(llamar(i.funcion, i.args), i.esperado) << i.funcion << i.args.dump();
  }
}

TEST(Liquidacion, EtiquetasDeMotivo) {
  struct Fila {
    const char *codigo, *etiqueta, *enTexto;
  };
  // An unknown code comes back unchanged from both functions, so a caller can show it without
  // handling an error.
  for (const auto& f : std::vector<Fila>{{"despido_intempestivo", "Despido intempestivo", "despido intempestivo"},
                                         {"desahucio", "Desahucio", "desahucio"},
                                         {"renuncia", "Renuncia voluntaria", "renuncia voluntaria"},
                                         {"mutuo_acuerdo", "Mutuo acuerdo", "mutuo acuerdo"},
                                         {"otro", "otro", "otro"}}) {
    EXPECT_EQ(llamar("etiquetaMotivo", json::array({f.codigo})), f.etiqueta);
    // The form for running text differs from the heading only in its lower-case first letter.
    EXPECT_EQ(llamar("motivoEnTexto", json::array({f.codigo})), f.enTexto);
  }
}

}  // namespace
