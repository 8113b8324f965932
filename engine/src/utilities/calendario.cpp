#include "utilities/calendario.hpp"

#include <array>
#include <optional>

#include "core/error.hpp"
#include "core/fechas.hpp"
#include "core/texto.hpp"

namespace rendopak {

namespace {

constexpr std::array<int, 10> kVencimiento{28, 10, 12, 14, 16, 18, 20, 22, 24, 26};  // by digit 0–9

std::optional<int> digitoDe(const nlohmann::json& v) {
  if (v.is_number_integer() || v.is_number_unsigned()) {
    const auto n = v.get<long long>();
    if (n >= 0 && n <= 9) return static_cast<int>(n);
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    if (d >= 0 && d <= 9 && d == static_cast<int>(d)) return static_cast<int>(d);
  } else if (v.is_string()) {
    const std::string_view t = recortar(v.get_ref<const std::string&>());
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return t[0] - '0';
  }
  return std::nullopt;
}

// A part of the date: decimal digits only (at most 4), else nothing.
std::optional<int> parteFecha(std::string_view p) {
  if (p.empty() || p.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : p) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

struct DiaMes {
  int mes;  // 1–12
  int dia;
};

std::optional<DiaMes> leerDiaMes(std::string_view fecha) {
  const auto g1 = fecha.find('-');
  if (g1 == std::string_view::npos) return std::nullopt;
  const auto g2 = fecha.find('-', g1 + 1);
  if (g2 == std::string_view::npos) return std::nullopt;
  const auto anio = parteFecha(fecha.substr(0, g1));
  const auto mes = parteFecha(fecha.substr(g1 + 1, g2 - g1 - 1));
  const auto dia = parteFecha(fecha.substr(g2 + 1));
  if (!mes || !dia || *mes < 1 || *mes > 12 || *dia < 1) return std::nullopt;
  // Without a readable year, 29 February is let through.
  const int ultimo = anio && *anio >= 1 ? diasDelMes(*anio, *mes) : diasDelMes(2000, *mes);
  if (*dia > ultimo) return std::nullopt;
  return DiaMes{*mes, *dia};
}

}  // namespace

int vencimientoSri(const nlohmann::json& digito) {
  const auto d = digitoDe(digito);
  if (!d) throw ErrorMotor("El noveno dígito del RUC debe ser un número del 0 al 9.");
  return kVencimiento[static_cast<std::size_t>(*d)];
}

std::vector<Obligacion> obligacionesAnuales() {
  return {
      {"Aportes al IESS", "Hasta el día 15 de cada mes (planilla del mes anterior).", "shield-check"},
      {"Décimo cuarto sueldo",
       "Sierra y Oriente: hasta el 15 de agosto. Costa y Galápagos: hasta el 15 de marzo.", "graduation-cap"},
      {"Décimo tercer sueldo", "Hasta el 24 de diciembre.", "gift"},
      {"Utilidades a trabajadores (15%)", "Hasta el 15 de abril (sobre la utilidad del año anterior).",
       "hand-coins"},
      {"Impuesto a la Renta",
       "Personas naturales: marzo. Sociedades: abril (según el noveno dígito del RUC).", "landmark"},
  };
}

std::vector<GrupoFeriado> feriados2026() {
  return {
      {0, {1}, "Año Nuevo", "party-popper"},
      {1, {16, 17}, "Carnaval", "drama"},
      {3, {3}, "Viernes Santo", "cross"},
      {4, {1}, "Día del Trabajo", "hard-hat"},
      {4, {24}, "Batalla de Pichincha", "flag"},
      {7, {10}, "Primer Grito de Independencia", "flag"},
      {9, {9}, "Independencia de Guayaquil", "flag"},
      {10, {2}, "Día de los Difuntos", "flower"},
      {10, {3}, "Independencia de Cuenca", "flag"},
      {11, {25}, "Navidad", "gift"},
  };
}

std::vector<GrupoFeriado> agruparFeriados(const std::vector<ItemFeriado>& items) {
  std::vector<GrupoFeriado> grupos;
  for (const ItemFeriado& it : items) {
    const auto dm = leerDiaMes(it.date);
    if (!dm) continue;
    const int mes = dm->mes - 1;
    GrupoFeriado* g = nullptr;
    for (GrupoFeriado& x : grupos)
      if (x.nombre == it.nombre && x.mes == mes) g = &x;
    if (!g) g = &grupos.emplace_back(GrupoFeriado{mes, {}, it.nombre, iconoFeriado(it.nombre)});
    g->dias.push_back(dm->dia);
  }
  return grupos;
}

std::string iconoFeriado(std::string_view nombre) {
  struct Regla {
    std::vector<std::string_view> claves;
    const char* icono;
  };
  static const std::array<Regla, 7> reglas{{
      {{"año nuevo", "new year"}, "party-popper"},
      {{"carnaval"}, "drama"},
      {{"santo", "good friday", "semana santa"}, "cross"},
      {{"trabajo", "labour", "labor"}, "hard-hat"},
      {{"difuntos", "souls"}, "flower"},
      {{"navidad", "christmas"}, "gift"},
      {{"independencia", "pichincha", "grito", "guayaquil", "cuenca"}, "flag"},
  }};
  const std::string n = minusculas(nombre);
  for (const Regla& r : reglas)
    for (std::string_view c : r.claves)
      if (n.find(c) != std::string::npos) return r.icono;
  return "calendar-check";
}

std::vector<int> celdasMes(int anio, int mes) {
  if (anio < 1 || anio > 9999 || mes < 0 || mes > 11) return {};
  const int primero = diaSemana(Fecha{anio, mes + 1, 1});
  std::vector<int> celdas(static_cast<std::size_t>((primero + 6) % 7), 0);
  const int ultimo = diasDelMes(anio, mes + 1);
  for (int d = 1; d <= ultimo; ++d) celdas.push_back(d);
  return celdas;
}

}  // namespace rendopak
