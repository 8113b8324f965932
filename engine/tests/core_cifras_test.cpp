// Legal figures by the date they take effect: built-in and entered years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.hpp"
#include "core/tasas.hpp"
#include "labour/liquidacion.hpp"
#include "labour/nomina.hpp"
#include "registro.hpp"

namespace rendopak {
namespace {

using json = nlohmann::json;

// The SBU of 500 against the built-in 482 is what lets the tests tell which year was chosen.
TasasLegales anio2027() {
  TasasLegales t;
  t.vigencia = "2027";
  t.desde = "";  // entered years start on 1 January whatever they say
  t.sbu = 500;
  t.iva = 15;
  t.iessPersonal = 9.45;
  t.iessPatronal = 11.15;
  t.fondosReserva = 8.33;
  return t;
}

TEST(TasasEnFecha, CambiaElUnoDeEneroConUnAnioIngresado) {
  const std::vector<TasasLegales> propias{anio2027()};
  // Outside the known years the nearest one is used and faltan is set: 2028 falls back to 2027,
  // and 2025, before the first year, moves forward to 2026. The last and first days of a year
  // check that the change happens exactly on 1 January.
  const struct {
    std::string fecha;
    double sbu;
    std::string vigencia;
    bool faltan;
  } casos[] = {
      {"2026-12-31", 482, "2026", false}, {"2027-01-01", 500, "2027", false}, {"2027-12-31", 500, "2027", false},
      {"2028-03-01", 500, "2027", true},  {"2025-01-01", 482, "2026", true},  {"2026-01-01", 482, "2026", false},
  };
  for (const auto& c : casos) {
    // The second argument is today's date. It must have no effect here, since each document date
    // is valid; the 2027 rows would give 482 if today's 2026 were used.
    const CifrasEnFecha r = tasasEnFecha(c.fecha, "2026-06-01", propias);
    EXPECT_EQ(r.tasas.sbu, c.sbu) << c.fecha;
    EXPECT_EQ(r.tasas.vigencia, c.vigencia) << c.fecha;
    EXPECT_EQ(r.faltan, c.faltan) << c.fecha;
    // The notice and the flag go together: there is text exactly when figures are missing.
    EXPECT_EQ(r.aviso.empty(), !c.faltan) << c.fecha;
  }
  EXPECT_EQ(tasasEnFecha("2028-03-01", "", propias).aviso, "Aún no tienes las cifras legales de 2028: se usan las de 2027.");
}

TEST(TasasEnFecha, SinAnioIngresadoSigueConElUltimoYLoDice) {
  const CifrasEnFecha r = tasasEnFecha("2027-01-02", "2026-01-01", {});
  EXPECT_EQ(r.tasas.sbu, 482);
  // anio is the year asked for, not the year of the figures used, which is 2026 here.
  EXPECT_EQ(r.anio, 2027);
  EXPECT_TRUE(r.faltan);
  EXPECT_EQ(r.aviso, "Aún no tienes las cifras legales de 2027: se usan las de 2026.");
}

TEST(TasasEnFecha, SinFechaDelDocumentoUsaHoy) {
  const std::vector<TasasLegales> propias{anio2027()};
  // An empty text, a day that doesn't exist and a word are all treated as no date, so today's
  // 2027-01-05 decides and gives 500.
  for (const char* fecha : {"", "2027-02-30", "mañana"})
    EXPECT_EQ(tasasEnFecha(fecha, "2027-01-05", propias).tasas.sbu, 500) << fecha;
  // With neither date usable there is no year to choose, and the call throws instead of picking
  // one.
  EXPECT_THROW(tasasEnFecha("", "", propias), ErrorMotor);
}

// Sets the order of precedence: a built-in year beats an entered one (482, not 999), the first of
// two entered years beats the second (500, not 777), and an entry whose vigencia is not a year
// never takes part.
TEST(TasasEnFecha, UnAnioIncluidoGanaAlIngresadoYLosRarosSeIgnoran) {
  TasasLegales repetido = anio2027();
  repetido.vigencia = "2026";
  repetido.sbu = 999;
  TasasLegales raro = anio2027();
  raro.vigencia = "dos mil";
  TasasLegales segundo = anio2027();
  segundo.sbu = 777;  // a repeated entered year keeps the first
  const std::vector<TasasLegales> propias{repetido, raro, anio2027(), segundo};
  EXPECT_EQ(tasasEnFecha("2026-07-01", "", propias).tasas.sbu, 482);
  EXPECT_EQ(tasasEnFecha("2027-07-01", "", propias).tasas.sbu, 500);

  const auto lista = cifrasLegales(propias);
  // Four entered years and one built-in leave three: the unreadable year and the second 2027 are
  // dropped. The list runs from the newest year down. ASSERT stops the test here, because the
  // lines below index into the list.
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].tasas.vigencia, "2027");
  // desde is worked out from vigencia; anio2027 leaves it empty.
  EXPECT_EQ(lista[0].tasas.desde, "2027-01-01");
  EXPECT_FALSE(lista[0].incorporada);
  EXPECT_EQ(lista[1].tasas.vigencia, "2026");
  EXPECT_TRUE(lista[1].incorporada);
  EXPECT_FALSE(lista[2].incorporada);
  // An entered year that loses to a built-in one stays in the list, marked as replaced, so it can
  // still be shown.
  EXPECT_TRUE(lista[2].sustituida);
}

TEST(TasasEnFecha, CalculosAUnoYOtroLadoDelCambioDeAnio) {
  const std::vector<TasasLegales> propias{anio2027()};
  // A pay statement takes the figures of its period.
  for (const auto& [periodo, provision] : {std::pair{"Diciembre 2026", 40.17}, std::pair{"Enero 2027", 41.67}}) {
    const std::string fecha = fechaDelPeriodo(periodo);
    DatosNomina d;
    d.sueldo = 600;
    const ResultadoNomina r = calcularNomina(d, tasasEnFecha(fecha, "", propias).tasas);
    // Pins the concept because the value is looked up by position; a reordered list then fails
    // here with a clear reason.
    EXPECT_EQ(r.provisiones[1].concepto, "Décimo cuarto");
    EXPECT_EQ(r.provisiones[1].valor, provision) << periodo;
  }
  // A severance takes the figures of its exit date: the fourteenth is a share of that year's SBU.
  DatosLiquidacion d;
  d.sueldo = 600;
  d.fechaIngreso = "2020-01-01";
  d.motivo = "renuncia";
  // A default TasasLegales carries the 2026 figures, so each exit date is paired with the figures
  // it should select. d is reused and only its exit date changes.
  for (const auto& [salida, tasas] : {std::pair{"2026-12-31", TasasLegales{}}, std::pair{"2027-01-01", anio2027()}}) {
    d.fechaSalida = salida;
    const ResultadoLiquidacion r = calcularLiquidacion(d, tasasEnFecha(salida, "", propias).tasas);
    EXPECT_EQ(json(r), json(calcularLiquidacion(d, tasas))) << salida;
    EXPECT_EQ(r.rubros[1].concepto, "Décimo cuarto proporcional");
  }
  // With the date fixed and only the figures changed, the fourteenth must differ. Without this
  // check the loop above would also pass if the calculation ignored the figures it was given.
  d.fechaSalida = "2027-01-01";
  EXPECT_NE(calcularLiquidacion(d, anio2027()).rubros[1].valor, calcularLiquidacion(d, TasasLegales{}).rubros[1].valor);
}

TEST(FechaDelPeriodo, LeeElMesYElAnio) {
  // The result is the first day of the month, whatever the case, outer blanks or a "de" in
  // between. Both month and year are needed: "Diciembre", "2026" and month 13 give "".
  // tasasEnFecha takes that "" as no date and falls back to today.
  const struct {
    const char* periodo;
    const char* fecha;
  } casos[] = {
      {"Diciembre 2026", "2026-12-01"}, {"  enero de 2027 ", "2027-01-01"}, {"2027-03", "2027-03-01"},
      {"SEPTIEMBRE 2026", "2026-09-01"}, {"Diciembre", ""},                 {"2026", ""},
      {"", ""},                         {"Mes 13 2026", ""},               {"2026-13", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(fechaDelPeriodo(c.periodo), c.fecha) << c.periodo;
}

TEST(ValidarCifras, RangosYMensajes) {
  // The valid base for the cases below. It mixes numbers and numeric text, since both are
  // accepted.
  const json bueno = {{"vigencia", "2027"}, {"sbu", 500},          {"iva", "15"},
                      {"iessPersonal", 9.45}, {"iessPatronal", 11.15}, {"fondosReserva", 8.33}};
  EXPECT_TRUE(validarCifras(bueno).empty());
  // A number out of range and a value that is blank, null or not a number get different messages
  // (sbu 50 against sbu ""). The year has one message for both, plus its own for a year that is
  // built in.
  const struct {
    const char* campo;
    json valor;
    std::string mensaje;
  } casos[] = {
      {"sbu", 50, "El salario básico unificado debe estar entre 100 y 5000 dólares."},
      {"sbu", "", "El salario básico unificado: escribe un valor entre 100 y 5000 dólares."},
      {"iva", 31, "El IVA debe estar entre 0 y 30 %."},
      {"iva", "abc", "El IVA: escribe un valor entre 0 y 30 %."},
      {"iessPersonal", -1, "El aporte personal al IESS debe estar entre 0 y 50 %."},
      {"iessPatronal", 51, "El aporte patronal al IESS debe estar entre 0 y 50 %."},
      {"fondosReserva", nullptr, "El porcentaje de fondos de reserva: escribe un valor entre 0 y 50 %."},
      {"vigencia", "1999", "Escribe un año entre 2000 y 2100."},
      {"vigencia", "2027.5", "Escribe un año entre 2000 y 2100."},
      {"vigencia", "2026", "Las cifras de 2026 ya vienen incluidas en RendoPak y no se pueden cambiar."},
  };
  for (const auto& c : casos) {
    // Each case spoils one field of a fresh copy, so exactly one error is expected and it must
    // name that field.
    json j = bueno;
    j[c.campo] = c.valor;
    const auto e = validarCifras(j);
    ASSERT_EQ(e.size(), 1u) << c.campo << " " << c.valor;
    EXPECT_EQ(e[0].campo, c.campo);
    EXPECT_EQ(e[0].mensaje, c.mensaje);
  }
  // Errors are gathered, not stopped at the first: an empty object reports all six fields.
  EXPECT_EQ(validarCifras(json::object()).size(), 6u);
  // The limits themselves are allowed: sbu 100, 0 % and 50 % pass. A numeric year is as good as a
  // text one.
  EXPECT_TRUE(validarCifras(json{{"vigencia", 2027}, {"sbu", 100}, {"iva", 0}, {"iessPersonal", "0"},
                                 {"iessPatronal", 50}, {"fondosReserva", 0}})
                  .empty());
}

TEST(RegistroCifras, SeLlamanPorNombre) {
  const json propias = json::array({{{"vigencia", "2027"}, {"sbu", 500}}});
  EXPECT_EQ(llamar("tasasEnFecha", json::array({"2027-01-01", "2026-12-01", propias}))["tasas"]["sbu"], 500);
  // The outer array is the argument list, so propias has to be wrapped once more to arrive as a
  // single argument. One entered year plus the built-in 2026 makes two.
  EXPECT_EQ(llamar("cifrasLegales", json::array({propias})).size(), 2u);
  EXPECT_EQ(llamar("fechaDelPeriodo", json::array({"Enero 2027"})), "2027-01-01");
}

}  // namespace
}  // namespace rendopak
