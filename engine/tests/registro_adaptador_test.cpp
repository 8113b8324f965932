// Exports registered in one line: arguments read by parameter type, results
// written as JSON, required dates refused with the argument's name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/tasas.hpp"
#include "registro.hpp"

namespace rendopak {
namespace {

// Writes every argument it received into one string, so a single comparison shows how each
// parameter type was read. The optional rates can tell "not given" apart; the plain reference has
// to arrive filled with defaults.
std::string describir(std::string_view texto, double n, bool b, const std::optional<TasasLegales>& t,
                      const TasasLegales& porDefecto) {
  return std::string(texto) + "|" + std::to_string(n) + "|" + (b ? "s" : "n") + "|" +
         (t ? "tasas " + std::to_string(t->sbu) : "sin tasas") + "|" + std::to_string(porDefecto.sbu);
}

// Positive when b is the later date; 2024-02-28 to 2024-03-01 gives 2 because of the leap day.
long long dias(const Fecha& a, const Fecha& b) { return diaCivil(b) - diaCivil(a); }
Fecha siguiente(const Fecha& f) { return sumarDias(f, 1); }

Registro prueba() {
  Registro r;
  r.funcion("describir", describir);
  // The names follow the order of the parameters and open the error message for a bad date.
  r.funcion("dias", dias, {"La fecha inicial", "La fecha final"});
  r.funcion("siguiente", siguiente);
  return r;
}

// The registry is built once, on the first call. The name must be one registered in prueba(),
// since the result of buscar is dereferenced directly.
json llamarPrueba(const std::string& nombre, const json& args) {
  static const Registro r = prueba();
  return r.buscar(nombre)->json(args);
}

TEST(Adaptador, ArgumentosPorTipoDeParametro) {
  struct Caso {
    json args;
    const char* esperado;
  };
  // A missing or wrongly typed argument becomes its type's empty value and raises no error.
  // Numeric text is read as a number ("2.5", "460"), but 7 is not text, and neither "true" nor 1
  // is a true boolean. A null sbu keeps the default of 482.
  for (const auto& c : std::vector<Caso>{
           {json::array(), "|0.000000|n|sin tasas|482.000000"},
           {{"hola", "2.5", true, {{"sbu", 500}}, {{"sbu", nullptr}}}, "hola|2.500000|s|tasas 500.000000|482.000000"},
           {{7, "", "true", "no", {{"sbu", "460"}}}, "|0.000000|n|sin tasas|460.000000"},
           {{nullptr, nullptr, 1, json::array(), "x"}, "|0.000000|n|sin tasas|482.000000"},
       }) {
    EXPECT_EQ(llamarPrueba("describir", c.args), c.esperado) << c.args.dump();
  }
}

TEST(Adaptador, FechasObligatoriasConNombre) {
  EXPECT_EQ(llamarPrueba("dias", {"2024-02-28", "2024-03-01"}), 2);
  EXPECT_EQ(llamarPrueba("siguiente", {"2024-12-31"}), "2025-01-01");
  struct Malo {
    json args;
    const char* mensaje;
  };
  // In the first case both dates are bad and the first one is named; a missing date and a number
  // are refused like a malformed one.
  for (const auto& m : std::vector<Malo>{
           {{"2024-02-30", "x"}, "La fecha inicial no es una fecha válida (AAAA-MM-DD)."},
           {{"2024-02-28"}, "La fecha final no es una fecha válida (AAAA-MM-DD)."},
           {{20240228, "2024-02-28"}, "La fecha inicial no es una fecha válida (AAAA-MM-DD)."},
       }) {
    try {
      llamarPrueba("dias", m.args);
      // Reached only when the call did not throw; without it a date wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << m.args.dump();
    } catch (const ErrorMotor& e) {
      EXPECT_STREQ(e.what(), m.mensaje);
    }
  }
  EXPECT_THROW(llamarPrueba("siguiente", json::array()), ErrorMotor);
}

TEST(Adaptador, ExportacionesDeFechasDelMotor) {
  try {
    llamar("medirTiempoServicio", {"2024-01-01", "2024-13-01"});
    ADD_FAILURE();
  } catch (const ErrorMotor& e) {
    EXPECT_STREQ(e.what(), "La fecha de salida no es una fecha válida (AAAA-MM-DD).");
  }
  // Both dates are valid here, so the refusal concerns their order, not their format.
  try {
    llamar("medirTiempoServicio", {"2025-01-02", "2025-01-01"});
    ADD_FAILURE();
  } catch (const ErrorMotor& e) {
    EXPECT_STREQ(e.what(), "La fecha de salida no puede ser anterior a la de ingreso.");
  }
}

TEST(Adaptador, NombresDeArchivoDeUnaSolaTabla) {
  const json todos = llamar("nombresArchivoPdf", json::array());
  // Adding or removing a PDF name changes this count; the loop then checks that both exports agree
  // on each key.
  ASSERT_EQ(todos.size(), 14u);
  for (const auto& [clave, nombre] : todos.items()) EXPECT_EQ(llamar("nombreArchivoPdf", json::array({clave})), nombre);
  EXPECT_EQ(llamar("nombreArchivoPdf", {"liquidacion"}), "liquidacion-rendopak.pdf");
  for (const json& malo : {json("otro"), json(nullptr), json(5)})
    EXPECT_THROW(llamar("nombreArchivoPdf", json::array({malo})), ErrorMotor) << malo.dump();
}

}  // namespace
}  // namespace rendopak
