/*
 * Merges the built-in legal figures with the years a user entered and picks the record in force on
 * a date. cifrasLegales drops unusable or repeated years, marks entered ones that a built-in year
 * replaces and sorts newest first; tasasEnFecha relies on that order for its search. validarCifras
 * works apart from them: it checks figures as typed and returns messages. The only shared state is
 * the constant built-in table, created on first use.
 */
#include "core/tasas.hpp"

#include <algorithm>
#include <cstdio>

#include "core/aritmetica.hpp"
#include "core/error.hpp"
#include "core/fechas.hpp"
#include "core/formato.hpp"

namespace rendopak {

const std::vector<TasasLegales>& cifrasIncorporadas() {
  // Oldest first. A year's record takes effect on its `desde`.
  static const std::vector<TasasLegales> tabla{
      TasasLegales{},  // 2026
  };
  return tabla;
}

// Relies on the table being oldest first and never empty, so a newer record must go at the end.
const TasasLegales& tasasVigentes() { return cifrasIncorporadas().back(); }

namespace {

constexpr int kPrimerAnio = 2000;
constexpr int kUltimoAnio = 2100;

// The year of an entered record, or 0 when it is not one the table takes.
int anioPropio(const TasasLegales& t) {
  // The four-digit test comes before std::stoi, which would throw on "abc" and read "2027x" as
  // 2027. "1999" passes it but falls outside the range, so it gives 0.
  const std::string& v = t.vigencia;
  if (v.size() != 4 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  const int anio = std::stoi(v);
  return anio >= kPrimerAnio && anio <= kUltimoAnio ? anio : 0;
}

bool esIncorporado(const std::string& vigencia) {
  const auto& t = cifrasIncorporadas();
  return std::any_of(t.begin(), t.end(), [&](const TasasLegales& x) { return x.vigencia == vigencia; });
}

// Entered years start on 1 January whatever their record says.
TasasLegales normalizada(TasasLegales t) {
  // The fixed year-month-day form lets dates be ordered by comparing their text.
  t.desde = t.vigencia + "-01-01";
  return t;
}

}  // namespace

std::vector<CifrasAnio> cifrasLegales(const std::vector<TasasLegales>& propias) {
  std::vector<CifrasAnio> v;
  for (const TasasLegales& t : cifrasIncorporadas()) v.push_back({t, true, false});
  for (const TasasLegales& t : propias) {
    if (anioPropio(t) == 0) continue;
    // A repeated entered year keeps its first record, as the lookup does.
    if (std::any_of(v.begin(), v.end(), [&](const CifrasAnio& c) { return !c.incorporada && c.tasas.vigencia == t.vigencia; }))
      continue;
    // With 2026 built in, an entered 2026 is still listed but marked as replaced; an entered 2027
    // is not marked.
    v.push_back({normalizada(t), false, esIncorporado(t.vigencia)});
  }
  // On equal dates the built-in record precedes the entered one it replaces.
  std::stable_sort(v.begin(), v.end(), [](const CifrasAnio& a, const CifrasAnio& b) {
    if (a.tasas.desde != b.tasas.desde) return a.tasas.desde > b.tasas.desde;
    return a.incorporada && !b.incorporada;
  });
  return v;
}

CifrasEnFecha tasasEnFecha(const std::string& fecha, const std::string& hoy, const std::vector<TasasLegales>& propias) {
  std::optional<Fecha> f = leerFecha(fecha);
  if (!f) f = fechaObligatoria(hoy, "La fecha de hoy");
  const std::string dia = textoFecha(*f);

  // Built-in records are never marked as replaced, so this list has at least one entry and back()
  // below is valid.
  std::vector<TasasLegales> tabla;
  for (const CifrasAnio& c : cifrasLegales(propias))
    if (!c.sustituida) tabla.push_back(c.tasas);
  // Newest first: the first record already in force is the one, else the oldest.
  auto it = std::find_if(tabla.begin(), tabla.end(), [&](const TasasLegales& t) { return t.desde <= dia; });
  CifrasEnFecha r;
  // With only 2026 in the table, 2028-03-01 finds 2026 directly and 2025-12-31 falls back to it as
  // the oldest; in both cases `faltan` becomes true.
  r.tasas = it != tabla.end() ? *it : tabla.back();
  r.anio = f->anio;
  const std::string anio = dia.substr(0, 4);
  r.faltan = std::none_of(tabla.begin(), tabla.end(), [&](const TasasLegales& t) { return t.vigencia == anio; });
  if (r.faltan)
    r.aviso = "Aún no tienes las cifras legales de " + std::to_string(r.anio) + ": se usan las de " + r.tasas.vigencia + ".";
  return r;
}

namespace {

// Typed: a number, or a text that reads as one (aNumero reads "" and "abc" as 0 too).
bool escrito(const nlohmann::json& v) {
  if (v.is_number()) return true;
  if (!v.is_string()) return false;
  const std::string& t = v.get_ref<const std::string&>();
  const auto a = t.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return false;
  const std::string s = t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
  // A result of 0 counts as typed only when the text holds nothing but signs, zeros and points:
  // "0.00" does, "abc" does not.
  return aNumero(v) != 0 || s.find_first_not_of("+-0.") == std::string::npos;
}

std::string rango(double min, double max, const char* unidad) {
  return "entre " + numeroCorto(min) + " y " + numeroCorto(max) + unidad;
}

}  // namespace

std::vector<ErrorCifra> validarCifras(const nlohmann::json& cifras) {
  static const nlohmann::json nulo;
  const auto valor = [&](const char* c) -> const nlohmann::json& {
    // contains must come first: operator[] on a const object requires the key to exist. A missing
    // field, or input that is no object, reads as null and so gets an error.
    return cifras.is_object() && cifras.contains(c) ? cifras[c] : nulo;
  };
  std::vector<ErrorCifra> errores;

  const nlohmann::json& anio = valor("vigencia");
  const double a = aNumero(anio);
  if (!escrito(anio) || a != static_cast<int>(a) || a < kPrimerAnio || a > kUltimoAnio)
    errores.push_back({"vigencia", "Escribe un año entre " + std::to_string(kPrimerAnio) + " y " +
                                       std::to_string(kUltimoAnio) + "."});
  else if (esIncorporado(std::to_string(static_cast<int>(a))))
    errores.push_back({"vigencia", "Las cifras de " + std::to_string(static_cast<int>(a)) +
                                       " ya vienen incluidas en RendoPak y no se pueden cambiar."});

  struct Regla {
    const char* campo;
    const char* nombre;
    double min, max;
    const char* unidad;
  };
  static const Regla reglas[] = {
      {"sbu", "El salario básico unificado", 100, 5000, " dólares"},
      {"iva", "El IVA", 0, 30, " %"},
      {"iessPersonal", "El aporte personal al IESS", 0, 50, " %"},
      {"iessPatronal", "El aporte patronal al IESS", 0, 50, " %"},
      {"fondosReserva", "El porcentaje de fondos de reserva", 0, 50, " %"},
  };
  for (const Regla& r : reglas) {
    const nlohmann::json& v = valor(r.campo);
    const double x = aNumero(v);
    // An untyped value is tested first because aNumero reads it as 0, which would pass as a valid
    // rate.
    if (!escrito(v))
      errores.push_back({r.campo, std::string(r.nombre) + ": escribe un valor " + rango(r.min, r.max, r.unidad) + "."});
    else if (x < r.min || x > r.max)
      errores.push_back({r.campo, std::string(r.nombre) + " debe estar " + rango(r.min, r.max, r.unidad) + "."});
  }
  return errores;
}

}  // namespace rendopak
