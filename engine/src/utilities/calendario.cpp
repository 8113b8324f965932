#include "utilities/calendario.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/error.hpp"
#include "core/fechas.hpp"
#include "core/formato.hpp"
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

const std::array<const char*, 7> kDiasSemana{"domingo", "lunes", "martes", "miércoles",
                                             "jueves",  "viernes", "sábado"};

// Days a holiday's rest moves by its weekday (Sunday first): Tuesday to the
// Monday before, Wednesday and Thursday to that Friday, Saturday to the Friday
// before, Sunday to the Monday after.
constexpr std::array<int, 7> kTraslado{1, 0, -1, 2, 1, 0, -1};

// 2 and 3 November by the weekday of the 2nd: the pair stays two consecutive
// working days beside a weekend, shifting at most one day each: Mon–Tue and
// Thu–Fri stay; Tue → Mon 1–Tue 2; Wed → Thu 3–Fri 4; Fri → Thu 1–Fri 2;
// Sat–Sun → the Friday before and the Monday after; Sun → Mon 3–Tue 4.
constexpr std::array<std::pair<int, int>, 7> kTrasladoNoviembre{
    {{1, 1}, {0, 0}, {-1, -1}, {1, 1}, {0, 0}, {-1, -1}, {-1, 1}}};

// Extra rest days set by decree, one year at a time.
const std::array<std::pair<Fecha, const char*>, 1> kDecretados{{
    {Fecha{2026, 1, 2}, "Descanso por Año Nuevo"},
}};

// "lunes 25", or "lunes 30 de abril" with the month.
std::string diaConNombre(const Fecha& f, bool conMes) {
  std::string t = std::string(kDiasSemana[static_cast<std::size_t>(diaSemana(f))]) + " " + std::to_string(f.dia);
  if (conMes) t += " de " + nombresMes()[static_cast<std::size_t>(f.mes - 1)];
  return t;
}

bool esDescanso(const Fecha& f) {
  const int s = diaSemana(f);
  if (s == 0 || s == 6) return true;
  const std::string t = textoFecha(f);
  for (const ItemFeriado& it : feriadosDeLey(f.anio))
    if ((it.descanso.empty() ? it.date : it.descanso) == t) return true;
  return false;
}

}  // namespace

int vencimientoSri(const nlohmann::json& digito) {
  const auto d = digitoDe(digito);
  if (!d) throw ErrorMotor("El noveno dígito del RUC debe ser un número del 0 al 9.");
  return kVencimiento[static_cast<std::size_t>(*d)];
}

std::vector<VencimientoSri> proximosVencimientosSri(const nlohmann::json& digito, Fecha hoy) {
  const int dia = vencimientoSri(digito);
  std::vector<VencimientoSri> r;
  int anio = hoy.anio, mes = hoy.mes;
  while (r.size() < 3 && anio <= 9999) {
    const Fecha previsto{anio, mes, dia};
    Fecha f = previsto;
    while (esDescanso(f) && f != Fecha{9999, 12, 31}) f = sumarDias(f, 1);
    if (f >= hoy) {
      std::string texto = diaConNombre(f, true);
      if (f != previsto) {
        const int s = diaSemana(previsto);
        texto += " (el " + std::to_string(dia) +
                 (s == 0 || s == 6 ? std::string(" cae en ") + kDiasSemana[static_cast<std::size_t>(s)]
                                   : std::string(" es feriado")) +
                 ")";
      }
      r.push_back({textoFecha(f), std::move(texto), f != previsto});
    }
    if (++mes > 12) mes = 1, ++anio;
  }
  return r;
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

Fecha domingoPascua(int anio) {
  const int a = anio % 19, b = anio / 100, c = anio % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  return Fecha{anio, n / 31, n % 31 + 1};
}

std::vector<ItemFeriado> feriadosDeLey(int anio) {
  if (anio < 1583 || anio > 9999) return {};
  struct Dia {
    Fecha fecha;
    Fecha descanso;
    const char* nombre;
  };
  std::vector<Dia> dias;
  const auto fijo = [&](int mes, int dia, const char* nombre) {
    const Fecha f{anio, mes, dia};
    dias.push_back({f, sumarDias(f, kTraslado[static_cast<std::size_t>(diaSemana(f))]), nombre});
  };
  const auto quieto = [&](Fecha f, const char* nombre) { dias.push_back({f, f, nombre}); };

  const Fecha pascua = domingoPascua(anio);
  quieto(Fecha{anio, 1, 1}, "Año Nuevo");
  quieto(sumarDias(pascua, -48), "Carnaval");
  quieto(sumarDias(pascua, -47), "Carnaval");
  quieto(sumarDias(pascua, -2), "Viernes Santo");
  fijo(5, 1, "Día del Trabajo");
  fijo(5, 24, "Batalla de Pichincha");
  fijo(8, 10, "Primer Grito de Independencia");
  fijo(10, 9, "Independencia de Guayaquil");
  {
    // 2 and 3 November rest as one pair of consecutive working days.
    const Fecha difuntos{anio, 11, 2}, cuenca{anio, 11, 3};
    const auto [a, b] = kTrasladoNoviembre[static_cast<std::size_t>(diaSemana(difuntos))];
    dias.push_back({difuntos, sumarDias(difuntos, a), "Día de los Difuntos"});
    dias.push_back({cuenca, sumarDias(cuenca, b), "Independencia de Cuenca"});
  }
  quieto(Fecha{anio, 12, 25}, "Navidad");
  for (const auto& [f, nombre] : kDecretados)
    if (f.anio == anio) quieto(f, nombre);

  std::stable_sort(dias.begin(), dias.end(), [](const Dia& x, const Dia& y) { return x.fecha < y.fecha; });
  std::vector<ItemFeriado> items;
  for (const Dia& d : dias) {
    ItemFeriado it{textoFecha(d.fecha), d.nombre, "", ""};
    if (d.descanso != d.fecha) {
      it.descanso = textoFecha(d.descanso);
      it.nota = "descanso el " + diaConNombre(d.descanso, d.descanso.mes != d.fecha.mes);
    }
    items.push_back(std::move(it));
  }
  return items;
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
    if (!g) g = &grupos.emplace_back(GrupoFeriado{mes, {}, it.nombre, iconoFeriado(it.nombre), {}, ""});
    g->dias.push_back(dm->dia);
    const DiaMes descanso = it.descanso.empty() ? *dm : leerDiaMes(it.descanso).value_or(*dm);
    g->descansos.push_back({descanso.mes - 1, descanso.dia});
    if (!it.nota.empty()) g->nota += (g->nota.empty() ? "" : "; ") + it.nota;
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
