/*
 * Works out tax and labour due dates, legal rest days and month grids from a ninth digit, a region
 * and a year. feriadosDeLey is the base: it derives the year's holidays from Easter and fixed
 * dates, and esDescanso reads that list to tell rest days from working ones. SRI dates pass
 * through habilDesde, so a change to the holiday tables also shifts tax deadlines.
 * obligacionesDelAnio merges both kinds into one sorted list, which icsObligaciones writes as a
 * calendar file and obligacionesProximas narrows to the coming week. agruparFeriados and celdasMes
 * shape data for a month view and work without the digit.
 */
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

// Digit 1 gives 10, digit 9 gives 26 and digit 0 gives 28, the latest. No entry passes 28, so the
// day exists even in February and callers build a Fecha from it without checking the month's
// length.
constexpr std::array<int, 10> kVencimiento{28, 10, 12, 14, 16, 18, 20, 22, 24, 26};  // by digit 0–9

// Takes the digit in whichever JSON form it comes: 7, 7.0 and "7" all give 7, while 7.5, 12, "07",
// null or a boolean give nothing.
std::optional<int> digitoDe(const nlohmann::json& v) {
  if (v.is_number_integer() || v.is_number_unsigned()) {
    const auto n = v.get<long long>();
    if (n >= 0 && n <= 9) return static_cast<int>(n);
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // The range test must come before the cast, since converting a double that does not fit an int
    // is undefined. NaN fails it too.
    if (d >= 0 && d <= 9 && d == static_cast<int>(d)) return static_cast<int>(d);
  } else if (v.is_string()) {
    const std::string_view t = recortar(v.get_ref<const std::string&>());
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return t[0] - '0';
  }
  return std::nullopt;
}

// A part of the date: decimal digits only (at most 4), else nothing.
std::optional<int> parteFecha(std::string_view p) {
  // Four digits cap the value at 9999, so the accumulation below cannot overflow.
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

// Everything after the second dash is the day, so "2026-05-24T00:00" is refused rather than cut
// short. A bad month or day rejects the text; a bad year only changes which length February is
// checked against.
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
  // Weekends are settled first, which spares building the whole year's holiday list for them.
  if (s == 0 || s == 6) return true;
  const std::string t = textoFecha(f);
  // Only the rest day counts, not the holiday's own date: 10 August 2027 is a Tuesday whose rest
  // moves to Monday 9, so the 10th is a working day. Looking at the date's own year is enough
  // because the holidays next to the year's ends are never moved.
  for (const ItemFeriado& it : feriadosDeLey(f.anio))
    if ((it.descanso.empty() ? it.date : it.descanso) == t) return true;
  return false;
}

// The day itself, or the next one that is neither a weekend nor a rest day.
Fecha habilDesde(Fecha f) {
  while (esDescanso(f) && f != Fecha{9999, 12, 31}) f = sumarDias(f, 1);
  return f;
}

// " (el 10 cae en sábado)" when the due date moved; "" when it did not.
std::string porQueMovido(const Fecha& previsto, const Fecha& f) {
  // The result opens with a space so callers can append it straight to a phrase. A holiday that
  // falls on a weekend is explained as a weekend.
  if (f == previsto) return "";
  const int s = diaSemana(previsto);
  return " (el " + std::to_string(previsto.dia) +
         (s == 0 || s == 6 ? std::string(" cae en ") + kDiasSemana[static_cast<std::size_t>(s)]
                           : std::string(" es feriado")) +
         ")";
}

std::string dosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A TEXT value escaped (backslash, semicolon, comma, line breaks).
std::string escaparIcs(std::string_view t) {
  std::string r;
  for (char c : t) {
    // The comma operator keeps both appends inside the single statement of this if: first the
    // backslash, then the character itself.
    if (c == '\\' || c == ';' || c == ',') r += '\\', r += c;
    else if (c == '\n') r += "\\n";
    else if (c != '\r') r += c;
  }
  return r;
}

// One content line, folded so no line passes 75 octets and no UTF-8 character is split.
void lineaIcs(std::string& out, std::string_view linea) {
  std::size_t tope = 75;
  while (linea.size() > tope) {
    // linea[corte] would open the next piece. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut steps back, so the whole character goes to the next line. For plain ASCII, 160 octets
    // split into 75, 74 and 11.
    std::size_t corte = tope;
    while (corte > 0 && (static_cast<unsigned char>(linea[corte]) & 0xC0) == 0x80) --corte;
    out.append(linea.substr(0, corte));
    out += "\r\n ";
    linea.remove_prefix(corte);
    tope = 74;  // the leading space counts
  }
  out.append(linea);
  out += "\r\n";
}

// Drops the dashes by position, so it relies on textoFecha giving YYYY-MM-DD: 2026-10-12 becomes
// 20261012.
std::string fechaIcs(const Fecha& f) {
  const std::string t = textoFecha(f);
  return t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2);
}

}  // namespace

int vencimientoSri(const nlohmann::json& digito) {
  const auto d = digitoDe(digito);
  if (!d) throw ErrorMotor("El noveno dígito del RUC debe ser un número del 0 al 9.");
  return kVencimiento[static_cast<std::size_t>(*d)];
}

// Walks month by month from the month of `hoy`, moving each planned day to a working day before
// comparing it. The list can be shorter than three only when the years run out after 9999.
std::vector<VencimientoSri> proximosVencimientosSri(const nlohmann::json& digito, Fecha hoy) {
  const int dia = vencimientoSri(digito);
  std::vector<VencimientoSri> r;
  int anio = hoy.anio, mes = hoy.mes;
  while (r.size() < 3 && anio <= 9999) {
    const Fecha previsto{anio, mes, dia};
    const Fecha f = habilDesde(previsto);
    // The moved date decides, not the planned one: with digit 1, 10 October 2026 is a Saturday, so
    // on the 11th the entry for Monday 12 still appears.
    if (f >= hoy) r.push_back({textoFecha(f), diaConNombre(f, true) + porQueMovido(previsto, f), f != previsto});
    if (++mes > 12) mes = 1, ++anio;
  }
  return r;
}

// Fixed wording, independent of digit and year. The same deadlines are coded as dates in
// obligacionesDelAnio, so a change in one has to be made in the other.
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

// These ids are the values obligacionesDelAnio compares `region` with; renaming one here alone
// would make it count as unknown there.
std::vector<Opcion> regionesDecimoCuarto() {
  return {{"sierra", "Sierra y Oriente"}, {"costa", "Costa y Galápagos"}};
}

std::vector<FechaObligacion> obligacionesDelAnio(const nlohmann::json& digito, std::string_view region, int anio) {
  // Runs before the year check, so a bad digit throws even when the year would give an empty list.
  const int dia = vencimientoSri(digito);
  if (anio < 1583 || anio > 9999) return {};
  const std::string a = std::to_string(anio), anterior = std::to_string(anio - 1);
  // digitoDe surely holds a value here, because vencimientoSri has already thrown for anything it
  // cannot read.
  const std::string d = "noveno dígito del RUC: " + std::to_string(*digitoDe(digito));
  std::vector<FechaObligacion> r;
  // Adds one SRI entry, moved to a working day, with the reason in its detail: " Se pasa al
  // siguiente día hábil (el 10 cae en sábado)." The other obligations skip this step and keep
  // their nominal day.
  const auto sri = [&](const Fecha& previsto, std::string titulo, std::string detalle, std::string uid) {
    const Fecha f = habilDesde(previsto);
    std::string movido = porQueMovido(previsto, f);
    if (!movido.empty()) movido = " Se pasa al siguiente día hábil" + movido + ".";
    r.push_back({textoFecha(f), std::move(titulo), detalle + " (" + d + ")." + movido, std::move(uid), true});
  };
  for (int mes = 1; mes <= 12; ++mes) {
    // A return covers the month before the one it falls due in, so January 2026 declares
    // "diciembre de 2025".
    const int mesAnterior = mes == 1 ? 12 : mes - 1;
    const std::string nombre = nombresMes()[static_cast<std::size_t>(mesAnterior - 1)];
    const std::string deMes = nombre + " de " + (mes == 1 ? anterior : a);
    // The key uses the month of the deadline, not the month declared: December 2025's return has
    // the UID "2026-01-iva@rendopak". It ignores the moved day, so it stays the same for every
    // digit.
    const std::string clave = a + "-" + dosDigitos(mes);
    sri(Fecha{anio, mes, dia}, "IVA de " + nombre,
        "Declaración mensual de IVA y retenciones de " + deMes + " al SRI, hasta el día " + std::to_string(dia),
        clave + "-iva@rendopak");
    r.push_back({textoFecha(Fecha{anio, mes, 15}), "Aportes al IESS de " + nombre,
                 "Pago de la planilla de aportes al IESS de " + deMes + ", hasta el 15.", clave + "-iess@rendopak", true});
  }
  sri(Fecha{anio, 3, dia}, "Impuesto a la Renta " + anterior + " (personas naturales)",
      "Declaración del Impuesto a la Renta de " + anterior + " de las personas naturales, hasta el día " +
          std::to_string(dia) + " de marzo",
      a + "-renta-naturales@rendopak");
  sri(Fecha{anio, 4, dia}, "Impuesto a la Renta " + anterior + " (sociedades)",
      "Declaración del Impuesto a la Renta de " + anterior + " de las sociedades, hasta el día " + std::to_string(dia) +
          " de abril",
      a + "-renta-sociedades@rendopak");
  r.push_back({textoFecha(Fecha{anio, 4, 15}), "Utilidades a trabajadores",
               "Pago del 15% de utilidades de " + anterior + " a los trabajadores, hasta el 15 de abril.",
               a + "-utilidades@rendopak", true});
  // Each flag is cleared only by the other region's id, so "" or an unknown region leaves both set
  // and lists both dates.
  const bool costa = region != "sierra", sierra = region != "costa";
  // With both dates listed, title and UID carry the region so the two entries can be told apart;
  // with one region the suffix is dropped.
  if (costa)
    r.push_back({textoFecha(Fecha{anio, 3, 15}),
                 sierra ? "Décimo cuarto sueldo (Costa y Galápagos)" : "Décimo cuarto sueldo",
                 "Pago del décimo cuarto sueldo en la Costa y Galápagos, hasta el 15 de marzo.",
                 a + "-decimo-cuarto" + (sierra ? "-costa" : "") + "@rendopak", true});
  if (sierra)
    r.push_back({textoFecha(Fecha{anio, 8, 15}),
                 costa ? "Décimo cuarto sueldo (Sierra y Oriente)" : "Décimo cuarto sueldo",
                 "Pago del décimo cuarto sueldo en la Sierra y el Oriente, hasta el 15 de agosto.",
                 a + "-decimo-cuarto" + (costa ? "-sierra" : "") + "@rendopak", true});
  r.push_back({textoFecha(Fecha{anio, 12, 24}), "Décimo tercer sueldo",
               "Pago del décimo tercer sueldo, hasta el 24 de diciembre.", a + "-decimo-tercero@rendopak", true});
  for (const ItemFeriado& it : feriadosDeLey(anio)) {
    const Fecha propio = *leerFecha(it.date);
    // The entry is dated on the rest day, so a moved holiday names its own day here: "Feriado del
    // domingo 24 de mayo, con descanso el lunes 25."
    const std::string detalle =
        it.nota.empty() ? "Día de descanso obligatorio."
                        : "Feriado del " + diaConNombre(propio, true) + ", con " + it.nota + ".";
    r.push_back({it.descanso.empty() ? it.date : it.descanso, "Feriado: " + it.nombre, detalle,
                 "feriado-" + it.date + "@rendopak", false});
  }
  // Zero-padded YYYY-MM-DD texts sort as dates when compared as strings. Stability keeps insertion
  // order within a day, so obligations come before a holiday on the same date.
  std::stable_sort(r.begin(), r.end(), [](const FechaObligacion& x, const FechaObligacion& y) { return x.fecha < y.fecha; });
  return r;
}

std::string icsObligaciones(const nlohmann::json& digito, std::string_view region, int anio, Fecha hoy) {
  // obligacionesDelAnio would answer such a year with an empty list, and the user would get a
  // calendar with no events; an error is raised instead.
  if (anio < 1583 || anio > 9999) throw ErrorMotor("El año debe estar entre 1583 y 9999.");
  const std::vector<FechaObligacion> items = obligacionesDelAnio(digito, region, anio);
  std::string out;
  // Writes name and value as they come, so free text must go through escaparIcs first. Parameters
  // such as ";VALUE=DATE" travel in the name, where escaping would break them.
  const auto linea = [&](std::string_view nombre, std::string_view valor) {
    std::string l(nombre);
    l += ':';
    l += valor;
    lineaIcs(out, l);
  };
  linea("BEGIN", "VCALENDAR");
  linea("VERSION", "2.0");
  linea("PRODID", "-//Velmora//RendoPak//ES");
  linea("CALSCALE", "GREGORIAN");
  linea("METHOD", "PUBLISH");
  linea("X-WR-CALNAME", escaparIcs("Obligaciones " + std::to_string(anio) + " (RendoPak)"));
  // Midnight UTC of `hoy` rather than the clock, so the same arguments give the same file.
  const std::string sello = fechaIcs(hoy) + "T000000Z";
  for (const FechaObligacion& o : items) {
    const Fecha f = *leerFecha(o.fecha);
    linea("BEGIN", "VEVENT");
    linea("UID", o.uid);
    linea("DTSTAMP", sello);
    linea("DTSTART;VALUE=DATE", fechaIcs(f));
    // DTEND is exclusive in iCalendar: a one-day event ends on the following date.
    linea("DTEND;VALUE=DATE", fechaIcs(sumarDias(f, 1)));
    linea("SUMMARY", escaparIcs(o.titulo));
    linea("DESCRIPTION", escaparIcs(o.detalle));
    linea("CATEGORIES", o.aviso ? "Obligaciones" : "Feriados");
    // Transparent events do not mark the day as busy.
    linea("TRANSP", "TRANSPARENT");
    if (o.aviso) {
      linea("BEGIN", "VALARM");
      linea("ACTION", "DISPLAY");
      linea("DESCRIPTION", escaparIcs(o.titulo + ": vence en 3 días"));
      linea("TRIGGER", "-P3D");
      linea("END", "VALARM");
    }
    linea("END", "VEVENT");
  }
  linea("END", "VCALENDAR");
  return out;
}

std::vector<ObligacionProxima> obligacionesProximas(const nlohmann::json& digito, std::string_view region, Fecha hoy) {
  std::vector<ObligacionProxima> r;
  // Each year's list is already sorted and the years run in order, so the result comes out soonest
  // first without another sort.
  for (int anio = hoy.anio; anio <= hoy.anio + 1; ++anio) {
    for (const FechaObligacion& o : obligacionesDelAnio(digito, region, anio)) {
      const Fecha f = *leerFecha(o.fecha);
      if (!o.aviso || f < hoy) continue;
      const auto dias = diasEntre(hoy, f);
      if (dias > 7) continue;
      // Zero and one have their own wording, which leaves the plural "días" right for the rest. On
      // 9 October 2026 with digit 1 the phrase ends "vence el lunes 12 de octubre, en 3 días".
      const std::string cuando = dias == 0   ? "vence hoy, " + diaConNombre(f, true)
                                 : dias == 1 ? "vence mañana, " + diaConNombre(f, true)
                                             : "vence el " + diaConNombre(f, true) + ", en " + std::to_string(dias) + " días";
      r.push_back({o.fecha, o.titulo + ": " + cuando, static_cast<int>(dias)});
    }
  }
  return r;
}

Fecha domingoPascua(int anio) {
  const int a = anio % 19, b = anio / 100, c = anio % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  // h counts the days from 21 March to the Paschal full moon and l those from the day after it to
  // Sunday. For 2026, h = 12 and l = 2, so n = 12 + 2 + 114 = 128; 128 / 31 = 4 and 128 % 31 + 1 =
  // 5, which is 5 April.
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
  // Holidays whose date is fixed but whose rest follows the weekday through kTraslado; `quieto`
  // adds those that rest on their own day.
  const auto fijo = [&](int mes, int dia, const char* nombre) {
    const Fecha f{anio, mes, dia};
    dias.push_back({f, sumarDias(f, kTraslado[static_cast<std::size_t>(diaSemana(f))]), nombre});
  };
  const auto quieto = [&](Fecha f, const char* nombre) { dias.push_back({f, f, nombre}); };

  const Fecha pascua = domingoPascua(anio);
  quieto(Fecha{anio, 1, 1}, "Año Nuevo");
  // Counted back from a Sunday, -48 and -47 are always a Monday and a Tuesday: 16 and 17 February
  // in 2026.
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
    // In 2025 the 2nd is a Sunday, so both shifts are 1 and the rest falls on Monday 3 and Tuesday
    // 4.
    const auto [a, b] = kTrasladoNoviembre[static_cast<std::size_t>(diaSemana(difuntos))];
    dias.push_back({difuntos, sumarDias(difuntos, a), "Día de los Difuntos"});
    dias.push_back({cuenca, sumarDias(cuenca, b), "Independencia de Cuenca"});
  }
  quieto(Fecha{anio, 12, 25}, "Navidad");
  for (const auto& [f, nombre] : kDecretados)
    if (f.anio == anio) quieto(f, nombre);

  // Decreed days are appended last, so 2 January 2026 arrives after Christmas and needs this sort.
  // The order is by the holiday's own date, not its rest day.
  std::stable_sort(dias.begin(), dias.end(), [](const Dia& x, const Dia& y) { return x.fecha < y.fecha; });
  std::vector<ItemFeriado> items;
  for (const Dia& d : dias) {
    ItemFeriado it{textoFecha(d.fecha), d.nombre, "", ""};
    if (d.descanso != d.fecha) {
      it.descanso = textoFecha(d.descanso);
      // The month is named only when the rest leaves it: 1 May 2027 is a Saturday and gives
      // "descanso el viernes 30 de abril".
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
    // The pointer is looked up again for every item because emplace_back may reallocate the
    // vector. A name spanning two months makes two groups: Carnival 2022 falls on 28 February and
    // 1 March.
    GrupoFeriado* g = nullptr;
    for (GrupoFeriado& x : grupos)
      if (x.nombre == it.nombre && x.mes == mes) g = &x;
    if (!g) g = &grupos.emplace_back(GrupoFeriado{mes, {}, it.nombre, iconoFeriado(it.nombre), {}, ""});
    g->dias.push_back(dm->dia);
    // An unreadable rest day falls back to the holiday's own, so `descansos` keeps one entry for
    // each in `dias`, at the same index.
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
  // The first rule with a key found anywhere in the name wins, so order decides when a name
  // matches several. Keys must be lowercase, as the name is lowercased before the search.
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
  // Turns Sunday-first weekdays into blanks before a Monday start: Monday (1) gives 0, Sunday (0)
  // gives 6. March 2026 starts on a Sunday, so it has 6 zeros and then 1 to 31, 37 cells with no
  // padding at the end.
  std::vector<int> celdas(static_cast<std::size_t>((primero + 6) % 7), 0);
  const int ultimo = diasDelMes(anio, mes + 1);
  for (int d = 1; d <= ultimo; ++d) celdas.push_back(d);
  return celdas;
}

}  // namespace rendopak
