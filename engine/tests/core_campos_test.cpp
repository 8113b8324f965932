// Records read themselves leniently from one field list and write themselves back.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "core/tasas.hpp"
#include "labour/liquidacion.hpp"

namespace rendopak {

// A record with one member of every kind the readers know (outside any
// anonymous namespace, so the hooks are found by ADL as for real records).
struct PruebaHijo {
  std::string nombre = "hijo";
  double cantidad = 2;
};

// The callback f gets each key with a reference to its member, so reading and writing share these
// names. A misspelt key would change both directions together and still survive a round trip; the
// literal keys in the test tables are what catch it.
template <class R>
  requires Es<R, PruebaHijo>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("cantidad", r.cantidad);
}

// The defaults are deliberately neither zero nor empty where that helps: a kept default (dias 3)
// can then be told apart from a value read as 0, and activo starts true so that a wrong type read
// as false would show.
struct PruebaPadre {
  double monto = 7;
  int dias = 3;
  long long total = 4;
  std::string texto = "x";
  bool activo = true;
  PruebaHijo hijo;
  std::vector<PruebaHijo> hijos;
  std::vector<std::string> notas;
  // An absent record is written as null, not left out, which is why porDefecto holds the key
  // extra.
  std::optional<PruebaHijo> extra;
};

// A new member needs a line here and an entry in porDefecto; without the line it is neither read
// nor written, and no case below would notice.
template <class R>
  requires Es<R, PruebaPadre>
void campos(R& r, auto&& f) {
  f("monto", r.monto);
  f("dias", r.dias);
  f("total", r.total);
  f("texto", r.texto);
  f("activo", r.activo);
  f("hijo", r.hijo);
  f("hijos", r.hijos);
  f("notas", r.notas);
  f("extra", r.extra);
}

namespace {

using json = nlohmann::json;

TEST(Campos, CadaTipoSeLeeConIndulgencia) {
  struct Caso {
    const char* nombre;
    json entrada;
    json esperado;  // the record as it writes itself back
  };
  // Mirrors the member initialisers of PruebaPadre and PruebaHijo, so a default changed there must
  // be changed here too. Comparison is by numeric value: 7.0 equals 7.
  const json porDefecto = {{"monto", 7.0}, {"dias", 3},    {"total", 4},           {"texto", "x"},
                           {"activo", true}, {"hijo", {{"nombre", "hijo"}, {"cantidad", 2.0}}},
                           {"hijos", json::array()}, {"notas", json::array()}, {"extra", nullptr}};
  // merge_patch merges nested objects but replaces arrays whole. Patching hijo with only cantidad
  // 9 therefore still expects nombre "hijo", while a list must be spelled out in full. A null in a
  // patch would delete the key, so it can't be used to expect a null.
  const auto con = [&](json cambios) {
    json r = porDefecto;
    r.merge_patch(cambios);
    return r;
  };
  // Null and unreadable text differ: a null dias keeps 3, but "1,5" gives 0 because the comma is
  // not a decimal point. Integers are cut and then held in range, so -2.9 gives -2 and 1e300 gives
  // LLONG_MAX. Lists keep their length: four elements with only one usable record still give four
  // records, the others filled from the defaults, and a non-text note becomes "".
  const std::vector<Caso> casos = {
      {"no es un objeto", "hola", porDefecto},
      {"vacío", json::object(), porDefecto},
      {"nulos conservan el valor por defecto",
       {{"monto", nullptr}, {"dias", nullptr}, {"texto", nullptr}, {"activo", nullptr}, {"hijo", nullptr}},
       porDefecto},
      {"números por aNumero", {{"monto", " 12.5 "}, {"dias", "4"}, {"total", true}}, con({{"monto", 12.5}, {"dias", 4}, {"total", 1}})},
      {"texto vacío y texto raro leen 0", {{"monto", ""}, {"dias", "1,5"}}, con({{"monto", 0.0}, {"dias", 0}})},
      {"enteros cortados hacia 0 y dentro del rango",
       {{"dias", -2.9}, {"total", 1e300}},
       con({{"dias", -2}, {"total", LLONG_MAX}})},
      {"enteros grandes negativos", {{"dias", -1e300}}, con({{"dias", INT_MIN}})},
      {"textos solo desde textos", {{"texto", 5}}, porDefecto},
      {"interruptor de tipo equivocado", {{"activo", "false"}}, porDefecto},
      {"interruptor false", {{"activo", false}}, con({{"activo", false}})},
      {"registro anidado de tipo equivocado", {{"hijo", "no"}}, porDefecto},
      {"registro anidado parcial", {{"hijo", {{"cantidad", "9"}}}}, con({{"hijo", {{"cantidad", 9.0}}}})},
      {"lista de registros elemento por elemento",
       {{"hijos", json::array({{{"nombre", "a"}}, "x", 3, {{"cantidad", nullptr}}})}},
       con({{"hijos", json::array({{{"nombre", "a"}, {"cantidad", 2.0}},
                                   {{"nombre", "hijo"}, {"cantidad", 2.0}},
                                   {{"nombre", "hijo"}, {"cantidad", 2.0}},
                                   {{"nombre", "hijo"}, {"cantidad", 2.0}}})}})},
      {"lista que no es lista", {{"hijos", {{"nombre", "a"}}}, {"notas", "n"}}, porDefecto},
      {"textos de una lista", {{"notas", json::array({1, "b", nullptr})}}, con({{"notas", json::array({"", "b", ""})}})},
      {"opcional que no es objeto", {{"extra", 5}}, porDefecto},
      {"opcional presente", {{"extra", json::object()}}, con({{"extra", {{"nombre", "hijo"}, {"cantidad", 2.0}}}})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    PruebaPadre p;
    p.texto = "sucio";  // reading starts from the defaults, not from what was there
    leerValor(c.entrada, p);
    // Uses = and not braces, because json{p} may be taken as a list and give a one-element array.
    // The whole record is compared, so a case also fails when a field it doesn't mention has
    // changed.
    const json salida = p;
    EXPECT_EQ(salida, c.esperado) << salida.dump();
  }
}

// Object equality checks the keys on both sides, so a field that is lost and a field that is
// written but absent from these literals both fail. A field added to either record's list has to
// be added here as well.
TEST(Campos, IdaYVueltaSinPerdidas) {
  const json j = {{"sueldo", 612.4},        {"fechaIngreso", "2021-03-04"}, {"fechaSalida", "2024-05-06"},
                  {"motivo", "renuncia"},    {"region", "costa_galapagos"}, {"proteccion", "discapacidad"},
                  {"periodoPrueba", true},   {"decimosMensualizados", true}, {"fondosMensualizados", false},
                  {"diasVacacionesGozados", 3},
                  {"tasas",
                   {{"vigencia", "2025"}, {"desde", "2025-01-01"}, {"sbu", 470}, {"iva", 15}, {"iessPersonal", 9.45},
                    {"iessPatronal", 11.15}, {"fondosReserva", 8.33}}}};
  EXPECT_EQ(json(j.get<DatosLiquidacion>()), j);
  const json r = {{"rubros", json::array({{{"concepto", "A"}, {"valor", 1.25}}})},
                  {"total", 1.25},
                  {"tiempo", {{"anios", 1}, {"meses", 2}, {"dias", 3}, {"totalDias", 428}}},
                  {"notas", json::array({"n"})},
                  {"vigencia", "2026"}};
  EXPECT_EQ(json(r.get<ResultadoLiquidacion>()), r);
}

// A null figure and a missing one both keep the figure of the current year, while an emptied one
// counts as 0. Starting from zeros instead would turn an incomplete entry into a calculation
// without, say, the personal contribution.
TEST(Campos, TasasIncompletasConservanLasDelAnio) {
  const TasasLegales t = json{{"sbu", nullptr}, {"iva", ""}, {"fondosReserva", "10"}}.get<TasasLegales>();
  EXPECT_EQ(t.sbu, tasasVigentes().sbu);
  EXPECT_EQ(t.iva, 0);  // "" is a number the user emptied
  EXPECT_EQ(t.fondosReserva, 10);
  EXPECT_EQ(t.iessPersonal, tasasVigentes().iessPersonal);
  EXPECT_EQ(t.vigencia, tasasVigentes().vigencia);
}

// A number or a null where a code is expected leaves the default code in place, so the calculation
// gets a code it knows rather than "".
TEST(Campos, CodigosQueFaltanTomanSuValor) {
  const DatosLiquidacion d = json{{"region", 3}, {"proteccion", nullptr}}.get<DatosLiquidacion>();
  EXPECT_EQ(d.region, "sierra_oriente");
  EXPECT_EQ(d.proteccion, "ninguna");
}

}  // namespace
}  // namespace rendopak
