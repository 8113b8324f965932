// Obligations calendar: due days and their moves to working days, Easter, the
// holidays of a year by the law checked against the official rest days, grouping
// of the service's items (bad dates skipped, one group per name and month),
// icons and month grids.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"
#include "utilities/calendario.hpp"

using rendopak::ErrorMotor;
using rendopak::json;
using rendopak::llamar;

// The array index is the digit. Digits 1 to 9 fall due on day 8 + 2 × digit, so 1 gives 10 and 9
// gives 26, while 0 comes after 9 and gives 28.
TEST(Calendario, VencimientoPorNovenoDigito) {
  const int dias[] = {28, 10, 12, 14, 16, 18, 20, 22, 24, 26};
  for (int d = 0; d <= 9; ++d) {
    EXPECT_EQ(llamar("vencimientoSri", json::array({d})), dias[d]) << d;
    // The same digit as text must give the same day as the number.
    EXPECT_EQ(llamar("vencimientoSri", json::array({std::to_string(d)})), dias[d]) << d;
  }
  // Numbers outside 0 to 9, text of two characters or none, a fraction and null all have to throw
  // instead of being rounded or cut down to a digit.
  for (const json& malo : {json(10), json(-1), json("12"), json(""), json(2.5), json(nullptr)})
    EXPECT_THROW(llamar("vencimientoSri", json::array({malo})), ErrorMotor) << malo;
}

TEST(Calendario, ObligacionesDelAnio) {
  const json o = llamar("obligacionesAnuales", json::array());
  // Fatal on purpose: the checks below index up to o[4], and reading past the end of a const array
  // is undefined.
  ASSERT_EQ(o.size(), 5u);
  EXPECT_EQ(o[0]["titulo"], "Aportes al IESS");
  EXPECT_EQ(o[1]["cuando"], "Sierra y Oriente: hasta el 15 de agosto. Costa y Galápagos: hasta el 15 de marzo.");
  EXPECT_EQ(o[3]["titulo"], "Utilidades a trabajadores (15%)");
  EXPECT_EQ(o[4]["cuando"], "Personas naturales: marzo. Sociedades: abril (según el noveno dígito del RUC).");
}

TEST(Calendario, DomingoDePascua) {
  // Published dates, including the earliest (22 March) and latest (25 April) possible.
  const std::pair<int, const char*> casos[] = {
      {1818, "1818-03-22"}, {2000, "2000-04-23"}, {2019, "2019-04-21"}, {2024, "2024-03-31"},
      {2025, "2025-04-20"}, {2026, "2026-04-05"}, {2027, "2027-03-28"}, {2038, "2038-04-25"},
  };
  // The date is turned into text first, so a failure prints two readable dates along with the
  // year.
  for (auto [anio, fecha] : casos) EXPECT_EQ(rendopak::textoFecha(rendopak::domingoPascua(anio)), fecha) << anio;
}

/** Rest days of a year as "YYYY-MM-DD nombre". */
std::vector<std::string> descansos(int anio) {
  std::vector<std::string> r;
  for (const json& it : llamar("feriadosDeLey", json::array({anio}))) {
    // An empty "descanso" means that the holiday is rested on its own date, so the next line falls
    // back to "date". For 2026 Pichincha yields 2026-05-25, not the 24th.
    const std::string d = it["descanso"];
    r.push_back((d.empty() ? it["date"].get<std::string>() : d) + " " + it["nombre"].get<std::string>());
  }
  return r;
}

TEST(Calendario, FeriadosDeLey2026SonLosDescansosOficiales) {
  // The whole vector is compared, so order, missing entries and extra entries count too. 1 January
  // 2026 is a Thursday and the Friday after it has its own entry; the 2027 list, where 1 January
  // is itself a Friday, has none.
  EXPECT_EQ(descansos(2026), (std::vector<std::string>{
                                 "2026-01-01 Año Nuevo",
                                 "2026-01-02 Descanso por Año Nuevo",
                                 "2026-02-16 Carnaval",
                                 "2026-02-17 Carnaval",
                                 "2026-04-03 Viernes Santo",
                                 "2026-05-01 Día del Trabajo",
                                 "2026-05-25 Batalla de Pichincha",
                                 "2026-08-10 Primer Grito de Independencia",
                                 "2026-10-09 Independencia de Guayaquil",
                                 "2026-11-02 Día de los Difuntos",
                                 "2026-11-03 Independencia de Cuenca",
                                 "2026-12-25 Navidad",
                             }));
  // The raw items are needed here because descansos() drops the original date of a moved holiday.
  const json items = llamar("feriadosDeLey", json::array({2026}));
  // Only Pichincha moves in 2026: its own date stays, with the rest day beside it.
  int movidos = 0;
  // Each comparison adds 0 or 1, so this counts the items that carry a note.
  for (const json& it : items) movidos += it["nota"] != "";
  EXPECT_EQ(movidos, 1);
  // Index 6 is the seventh entry in date order, after two for New Year, two for Carnival, Good
  // Friday and 1 May. A new holiday earlier in the year would shift it.
  EXPECT_EQ(items[6], (json{{"date", "2026-05-24"},
                            {"nombre", "Batalla de Pichincha"},
                            {"descanso", "2026-05-25"},
                            {"nota", "descanso el lunes 25"}}));
}

TEST(Calendario, FeriadosDeLey2027) {
  // By hand: Easter 28 March; 1 May and 9 October fall on Saturday, 10 August
  // on Tuesday, 2 November on Tuesday; 1 January and 25 December never move.
  const json items = llamar("feriadosDeLey", json::array({2027}));
  // Each line holds the item's own date and name; a moved one adds an arrow, the rest day and the
  // note, so one comparison covers all four fields.
  std::vector<std::string> r;
  for (const json& it : items)
    r.push_back(it["date"].get<std::string>() + " " + it["nombre"].get<std::string>() +
                (it["nota"] == "" ? "" : " → " + it["descanso"].get<std::string>() + " " + it["nota"].get<std::string>()));
  // Carnival is 48 and 47 days before Easter: 28 March gives 8 and 9 February. The note names the
  // month when the rest day falls in another one ("viernes 30 de abril") and leaves it out
  // otherwise ("viernes 8"). 2 November is both the own date of Difuntos and the rest day of
  // Cuenca, because Difuntos has already moved to Monday 1.
  EXPECT_EQ(r, (std::vector<std::string>{
                   "2027-01-01 Año Nuevo",
                   "2027-02-08 Carnaval",
                   "2027-02-09 Carnaval",
                   "2027-03-26 Viernes Santo",
                   "2027-05-01 Día del Trabajo → 2027-04-30 descanso el viernes 30 de abril",
                   "2027-05-24 Batalla de Pichincha",
                   "2027-08-10 Primer Grito de Independencia → 2027-08-09 descanso el lunes 9",
                   "2027-10-09 Independencia de Guayaquil → 2027-10-08 descanso el viernes 8",
                   "2027-11-02 Día de los Difuntos → 2027-11-01 descanso el lunes 1",
                   "2027-11-03 Independencia de Cuenca → 2027-11-02 descanso el martes 2",
                   "2027-12-25 Navidad",
               }));
  // This year gives an empty list, not an error; icsObligaciones, by contrast, throws for the year
  // 1200 in a later test.
  EXPECT_EQ(llamar("feriadosDeLey", json::array({1500})), json::array());
}

TEST(Calendario, TrasladosPorDiaDeLaSemana) {
  // Each ordinary holiday by the weekday it falls on (24 May of each year).
  const std::pair<int, const char*> pichincha[] = {
      {2026, "2026-05-25"},  // Sunday → Monday after
      {2027, ""},            // Monday
      {2022, "2022-05-23"},  // Tuesday → Monday before
      {2028, "2028-05-26"},  // Wednesday → Friday
      {2029, "2029-05-25"},  // Thursday → Friday
      {2030, ""},            // Friday
      {2025, "2025-05-23"},  // Saturday → Friday before
  };
  for (auto [anio, descanso] : pichincha) {
    const json items = llamar("feriadosDeLey", json::array({anio}));
    // Records that the holiday was found at all. Without it, a year whose list lacks Pichincha
    // would pass, since the comparison inside the loop would not run.
    bool visto = false;
    for (const json& it : items)
      if (it["nombre"] == "Batalla de Pichincha") {
        // An empty expected text stands for a holiday that stays on its own day.
        EXPECT_EQ(it["descanso"], descanso) << anio;
        visto = true;
      }
    EXPECT_TRUE(visto) << anio;
  }
  // The 2–3 November pair: two consecutive working days, whatever the weekday.
  const std::tuple<int, const char*, const char*> noviembre[] = {
      {2022, "2022-11-03", "2022-11-04"},  // Wednesday
      {2023, "2023-11-02", "2023-11-03"},  // Thursday
      {2029, "2029-11-01", "2029-11-02"},  // Friday
      {2024, "2024-11-01", "2024-11-04"},  // Saturday
      {2025, "2025-11-03", "2025-11-04"},  // Sunday
      {2026, "2026-11-02", "2026-11-03"},  // Monday
      {2027, "2027-11-01", "2027-11-02"},  // Tuesday
  };
  // The weekday beside each row above is that of 2 November. In 2024 it is a Saturday, so the pair
  // rests on Friday 1 and Monday 4, with the weekend between them.
  for (auto [anio, difuntos, cuenca] : noviembre) {
    std::vector<std::string> r;
    // descansos() starts each text with a ten-character date, so substr(0, 10) is the rest day.
    // The list order is kept, which puts Difuntos before Cuenca.
    for (const std::string& d : descansos(anio))
      if (d.find("Difuntos") != std::string::npos || d.find("Cuenca") != std::string::npos) r.push_back(d.substr(0, 10));
    EXPECT_EQ(r, (std::vector<std::string>{difuntos, cuenca})) << anio;
  }
  // Never moved: New Year, Christmas, Carnival and Good Friday, on any weekday.
  for (int anio = 2025; anio <= 2031; ++anio)
    for (const json& it : llamar("feriadosDeLey", json::array({anio})))
      for (const char* fijo : {"Año Nuevo", "Navidad", "Carnaval", "Viernes Santo"})
        if (it["nombre"] == fijo) EXPECT_EQ(it["descanso"], "") << anio << " " << fijo;
}

TEST(Calendario, ProximosVencimientosEnDiasHabiles) {
  struct Caso {
    int digito;
    const char* hoy;
    // The expected texts of the next due dates, soonest first; each row has three.
    std::vector<std::string> textos;
  };
  // A due day that falls on a weekend or a rest day goes forward to the next working day,
  // repeatedly if need be: 24 May 2026 is a Sunday and Monday 25 is a rest day, so the date
  // becomes Tuesday 26. The reason in brackets is the one that applies to the original day.
  const Caso casos[] = {
      // 10 October 2026 is a Saturday.
      {1, "2026-09-15",
       {"lunes 12 de octubre (el 10 cae en sábado)", "martes 10 de noviembre", "jueves 10 de diciembre"}},
      // 10 August 2026 is a rest day; 10 January 2027 a Sunday.
      {1, "2026-08-01", {"martes 11 de agosto (el 10 es feriado)", "jueves 10 de septiembre", "lunes 12 de octubre (el 10 cae en sábado)"}},
      {1, "2026-12-20", {"lunes 11 de enero (el 10 cae en domingo)", "miércoles 10 de febrero", "miércoles 10 de marzo"}},
      // 24 May 2026 is a Sunday and its Monday the rest day of Pichincha.
      {8, "2026-05-20", {"martes 26 de mayo (el 24 cae en domingo)", "miércoles 24 de junio", "viernes 24 de julio"}},
      // The moved day itself still counts; the day after, the month is gone.
      {1, "2026-10-12", {"lunes 12 de octubre (el 10 cae en sábado)", "martes 10 de noviembre", "jueves 10 de diciembre"}},
      {1, "2026-10-13", {"martes 10 de noviembre", "jueves 10 de diciembre", "lunes 11 de enero (el 10 cae en domingo)"}},
  };
  for (const Caso& c : casos) {
    const json v = llamar("proximosVencimientosSri", json::array({std::to_string(c.digito), c.hoy}));
    std::vector<std::string> textos;
    for (const json& x : v) {
      textos.push_back(x["texto"]);
      // The flag and the text must agree: a bracketed reason appears exactly when the date was
      // moved.
      EXPECT_EQ(x["movido"], x["texto"].get<std::string>().find('(') != std::string::npos) << x;
    }
    // Comparing whole vectors also fixes how many dates come back.
    EXPECT_EQ(textos, c.textos) << c.digito << " " << c.hoy;
  }
  // "fecha" carries the date after the move, 12 October, not the nominal 10th.
  EXPECT_EQ(llamar("proximosVencimientosSri", json::array({"1", "2026-09-15"}))[0]["fecha"], "2026-10-12");
  EXPECT_THROW(llamar("proximosVencimientosSri", json::array({"x", "2026-09-15"})), ErrorMotor);
  // September has 30 days, so a well-formed date that does not exist is rejected as well.
  EXPECT_THROW(llamar("proximosVencimientosSri", json::array({"1", "2026-09-31"})), ErrorMotor);
}

/** The year's entry with that uid, or null. */
json entrada(const json& lista, const std::string& uid) {
  // The first match wins, so a repeated uid would go unnoticed here; the calendar file test checks
  // that they are unique.
  for (const json& o : lista)
    if (o["uid"] == uid) return o;
  // Null lets a caller assert that an entry is absent, as the Costa row does for the Sierra
  // region.
  return nullptr;
}

TEST(Calendario, ObligacionesDelAnioPorDigitoYRegion) {
  struct Caso {
    const char* digito;
    const char* region;
    const char* uid;
    // An empty date means that the list must not contain this uid at all.
    const char* fecha;
    const char* titulo;
    // Whether the detail must mention the move to the next working day. It stays false for the
    // Pichincha row although that holiday moves, because holidays word their rest day differently.
    bool movido;
  };
  // The month in a monthly uid is the one in which payment is due, while the title names the month
  // before: "2026-01-iva" is the VAT of December. Income tax likewise has 2026 in its uid and 2025
  // in its title. With a region there is one décimo cuarto entry under a plain uid; with an empty
  // region there are two, with suffixes -costa and -sierra.
  const Caso casos[] = {
      // 10 January 2026 is a Saturday: digit 1 moves to Monday 12; digit 2 is due that day anyway.
      {"1", "sierra", "2026-01-iva@rendopak", "2026-01-12", "IVA de diciembre", true},
      {"2", "sierra", "2026-01-iva@rendopak", "2026-01-12", "IVA de diciembre", false},
      {"1", "sierra", "2026-08-iva@rendopak", "2026-08-11", "IVA de julio", true},  // 10 August rests
      {"2", "sierra", "2026-08-iva@rendopak", "2026-08-12", "IVA de julio", false},
      {"1", "sierra", "2026-renta-sociedades@rendopak", "2026-04-10", "Impuesto a la Renta 2025 (sociedades)", false},
      {"2", "sierra", "2026-renta-naturales@rendopak", "2026-03-12", "Impuesto a la Renta 2025 (personas naturales)", false},
      // IESS is due by the 15th, a Sunday in February 2026 included.
      {"1", "sierra", "2026-02-iess@rendopak", "2026-02-15", "Aportes al IESS de enero", false},
      {"1", "sierra", "2026-decimo-cuarto@rendopak", "2026-08-15", "Décimo cuarto sueldo", false},
      {"1", "costa", "2026-decimo-cuarto@rendopak", "2026-03-15", "Décimo cuarto sueldo", false},
      {"1", "", "2026-decimo-cuarto-costa@rendopak", "2026-03-15", "Décimo cuarto sueldo (Costa y Galápagos)", false},
      {"1", "", "2026-decimo-cuarto-sierra@rendopak", "2026-08-15", "Décimo cuarto sueldo (Sierra y Oriente)", false},
      {"1", "sierra", "2026-decimo-cuarto-costa@rendopak", "", "", false},
      {"1", "sierra", "2026-decimo-tercero@rendopak", "2026-12-24", "Décimo tercer sueldo", false},
      {"1", "sierra", "2026-utilidades@rendopak", "2026-04-15", "Utilidades a trabajadores", false},
      {"1", "sierra", "feriado-2026-05-24@rendopak", "2026-05-25", "Feriado: Batalla de Pichincha", false},
  };
  for (const Caso& c : casos) {
    const json lista = llamar("obligacionesDelAnio", json::array({c.digito, c.region, 2026}));
    const json o = entrada(lista, c.uid);
    // Tests the first character, which is the terminator when the expected date is empty.
    if (*c.fecha == 0) {
      EXPECT_TRUE(o.is_null()) << c.uid;
      continue;
    }
    // Has to be fatal, because the lines below look up keys in the entry and a null has none.
    ASSERT_FALSE(o.is_null()) << c.uid;
    EXPECT_EQ(o["fecha"], c.fecha) << c.uid;
    EXPECT_EQ(o["titulo"], c.titulo) << c.uid;
    // find() gives npos when the sentence is absent, so the left side is true exactly when the
    // detail explains a move.
    EXPECT_EQ(o["detalle"].get<std::string>().find("Se pasa al siguiente día hábil") != std::string::npos, c.movido)
        << o["detalle"];
  }
  const json uno = llamar("obligacionesDelAnio", json::array({"1", "sierra", 2026}));
  // The detail quotes the nominal day 10 and the reason for moving, while the entry's date is
  // already the 12th. It also spells out the year of the period, which here is the previous one.
  EXPECT_EQ(entrada(uno, "2026-01-iva@rendopak")["detalle"],
            "Declaración mensual de IVA y retenciones de diciembre de 2025 al SRI, hasta el día 10 (noveno dígito del "
            "RUC: 1). Se pasa al siguiente día hábil (el 10 cae en sábado).");
  EXPECT_EQ(entrada(uno, "feriado-2026-05-24@rendopak")["detalle"],
            "Feriado del domingo 24 de mayo, con descanso el lunes 25.");
  // Dates written YYYY-MM-DD sort as text in the same order as in time. Entries that share a date
  // may come in either order.
  EXPECT_TRUE(std::is_sorted(uno.begin(), uno.end(), [](const json& a, const json& b) { return a["fecha"] < b["fecha"]; }));
  int avisos = 0;
  for (const json& o : uno) avisos += o["aviso"].get<bool>();
  // The three are profit sharing, décimo tercero and one décimo cuarto, since a region is given.
  // The sum is 29, which leaves no reminder for the holidays in the same list.
  EXPECT_EQ(avisos, 12 + 12 + 2 + 3);  // SRI and IESS monthly, income tax by kind, profit sharing and both thirteenth/fourteenth
  EXPECT_THROW(llamar("obligacionesDelAnio", json::array({"x", "sierra", 2026})), ErrorMotor);
}

// The file read back by the icalendar library: every event of the year with its
// uid, dates, texts and a reminder three days before each obligation.
TEST(Calendario, IcsSeLeeConUnLectorReal) {
  for (const char* digito : {"1", "2"}) {
    const std::string ics = llamar("icsObligaciones", json::array({digito, "sierra", 2026, "2026-12-16"}));
    // CRLF only, and no line over 75 octets.
    std::size_t inicio = 0;
    // Walks the text one line at a time; every line, the last included, has to end in CRLF.
    while (inicio < ics.size()) {
      const auto fin = ics.find("\r\n", inicio);
      // Must stop the test: npos + 2 wraps around to 1, and the loop would start over near the
      // beginning without end.
      ASSERT_NE(fin, std::string::npos);
      // The length leaves out the CRLF itself. Positions in a std::string count bytes, so an
      // accented letter in UTF-8 takes two of the 75.
      EXPECT_LE(fin - inicio, 75u) << ics.substr(inicio, fin - inicio);
      EXPECT_EQ(ics.substr(inicio, fin - inicio).find('\n'), std::string::npos);
      inicio = fin + 2;
    }
    // The C++ literal stands for one backslash and a comma. Long lines are folded, so the phrase
    // may be split in some events; one unbroken occurrence is enough.
    EXPECT_NE(ics.find("\\, hasta el día"), std::string::npos);  // commas escaped
    // Adjacent literals are joined before the + is applied, so RENDOPAK_TEST_DATA has to expand to
    // a string literal. The calendar is saved with the extension .ics and its path ends the
    // command.
    const auto leido =
        prueba_pdf::ejecutar("/usr/bin/python3 " RENDOPAK_TEST_DATA "/leer_ics.py " + prueba_pdf::guardar(ics, ".ics"));
    // Checked before parsing, so that a failed script shows its own output and not a JSON error.
    ASSERT_EQ(leido.estado, 0) << leido.texto;
    const json cal = json::parse(leido.texto);
    EXPECT_EQ(cal["nombre"], "Obligaciones 2026 (RendoPak)");
    const json lista = llamar("obligacionesDelAnio", json::array({digito, "sierra", 2026}));
    // Fatal because the loop below reads both lists with the same index.
    ASSERT_EQ(cal["eventos"].size(), lista.size());
    std::set<std::string> uids;
    // Pairing by position also requires the events to keep the order of obligacionesDelAnio.
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const json& e = cal["eventos"][i];
      const json& o = lista[i];
      EXPECT_EQ(e["uid"], o["uid"]);
      EXPECT_EQ(e["resumen"], o["titulo"]);
      EXPECT_EQ(e["detalle"], o["detalle"]);
      EXPECT_EQ(e["inicio"], o["fecha"]);
      // -P3D is the iCalendar duration for three days before the start. Entries without "aviso"
      // must have no alarm at all.
      EXPECT_EQ(e["alarmas"], o["aviso"].get<bool>() ? json::array({"-P3D"}) : json::array()) << o["uid"];
      uids.insert(e["uid"].get<std::string>());
    }
    // The set drops repeats, so equal sizes prove that no uid occurs twice within the year.
    EXPECT_EQ(uids.size(), lista.size());
    // The end date of an all-day event is exclusive in iCalendar, so New Year's Day ends on 2
    // January.
    EXPECT_EQ(cal["eventos"][0]["fin"], "2026-01-02");
  }
  EXPECT_THROW(llamar("icsObligaciones", json::array({"1", "sierra", 1200, "2026-12-16"})), ErrorMotor);
}

TEST(Calendario, ObligacionesDeLosProximosSieteDias) {
  struct Caso {
    const char* digito;
    const char* hoy;
    std::vector<std::string> frases;
  };
  // The window includes both ends: a due date of today is listed, and so is one exactly seven days
  // away, as from 4 to 11 January 2027. Holidays are left out: from 27 December 2026 New Year is
  // five days off, yet the list is empty. The day count follows the moved date, so digit 9 is due
  // on Monday 28 December, five days from the 23rd.
  const Caso casos[] = {
      {"1", "2026-01-09", {"IVA de diciembre: vence el lunes 12 de enero, en 3 días",
                           "Aportes al IESS de diciembre: vence el jueves 15 de enero, en 6 días"}},
      {"1", "2026-01-12", {"IVA de diciembre: vence hoy, lunes 12 de enero",
                           "Aportes al IESS de diciembre: vence el jueves 15 de enero, en 3 días"}},
      // 26 December 2026 is a Saturday; the week runs into the next year.
      {"9", "2026-12-23", {"Décimo tercer sueldo: vence mañana, jueves 24 de diciembre",
                           "IVA de noviembre: vence el lunes 28 de diciembre, en 5 días"}},
      {"1", "2026-12-27", {}},
      {"1", "2027-01-04", {"IVA de diciembre: vence el lunes 11 de enero, en 7 días"}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> frases;
    for (const json& o : llamar("obligacionesProximas", json::array({c.digito, "sierra", c.hoy})))
      frases.push_back(o["frase"]);
    EXPECT_EQ(frases, c.frases) << c.hoy;
  }
}

TEST(Calendario, AgruparFeriados) {
  // Of these fifteen items five are dropped: a date without a day, months 13 and 0, 31 April, and
  // 29 February in a common year. An unreadable year alone does not drop an item, as "x-05-01"
  // shows.
  const json items = {
      {{"date", "2027-02-08"}, {"nombre", "Carnaval"}},
      {{"date", "2027-02-09"}, {"nombre", "Carnaval"}},
      {{"date", "2027-12-25"}, {"nombre", "CHRISTMAS Day"}},
      {{"date", "2027-04"}, {"nombre", "Sin día"}},
      {{"date", "2027-13-01"}, {"nombre", "Mes 13"}},
      {{"date", "2027-00-10"}, {"nombre", "Mes 0"}},
      {{"date", "2027-04-31"}, {"nombre", "31 de abril"}},
      {{"date", "2027-02-29"}, {"nombre", "29 de febrero"}},
      {{"date", "2028-02-29"}, {"nombre", "Bisiesto"}},
      {{"date", "x-05-01"}, {"nombre", "Sin año"}},
      // One name over two months: a group for each month, never a day in the wrong one.
      {{"date", "2027-12-31"}, {"nombre", "Fin de año"}},
      {{"date", "2028-01-01"}, {"nombre", "Fin de año"}},
      {{"date", "2027-08-10"}, {"nombre", "<b>Grito</b>"}},
      // A rest day elsewhere and its note go with the item; an unreadable one is its own day.
      {{"date", "2027-05-01"}, {"nombre", "Trabajo"}, {"descanso", "2027-04-30"}, {"nota", "descanso el viernes 30 de abril"}},
      {{"date", "2027-10-09"}, {"nombre", "Guayaquil"}, {"descanso", "2027-10-32"}},
  };
  // The extra array() wraps the list as a single argument; without it each item would be passed as
  // an argument of its own.
  const json g = llamar("agruparFeriados", json::array({items}));
  // Months are counted from 0 in the result, so February is 1 and December 11, although the dates
  // in the items use 1 to 12.
  const auto grupo = [](int mes, json dias, const char* nombre, const char* icono, json descansos,
                        const char* nota = "") {
    return json{{"mes", mes},   {"dias", dias},           {"nombre", nombre},
                {"icono", icono}, {"descansos", descansos}, {"nota", nota}};
  };
  // A rest day carries its own month because it can differ from the group's: 1 May is in group
  // month 4 and rests on day 30 of month 3.
  const auto dia = [](int mes, int d) { return json{{"mes", mes}, {"dia", d}}; };
  // Ten items survive and the two Carnival days merge, which leaves nine groups in order of first
  // appearance. The tags around "Grito" come back unchanged and do not hinder the icon match.
  const json esperado = {
      grupo(1, {8, 9}, "Carnaval", "drama", json::array({dia(1, 8), dia(1, 9)})),
      grupo(11, {25}, "CHRISTMAS Day", "gift", json::array({dia(11, 25)})),
      grupo(1, {29}, "Bisiesto", "calendar-check", json::array({dia(1, 29)})),
      grupo(4, {1}, "Sin año", "calendar-check", json::array({dia(4, 1)})),
      grupo(11, {31}, "Fin de año", "calendar-check", json::array({dia(11, 31)})),
      grupo(0, {1}, "Fin de año", "calendar-check", json::array({dia(0, 1)})),
      grupo(7, {10}, "<b>Grito</b>", "flag", json::array({dia(7, 10)})),
      grupo(4, {1}, "Trabajo", "hard-hat", json::array({dia(3, 30)}), "descanso el viernes 30 de abril"),
      grupo(9, {9}, "Guayaquil", "flag", json::array({dia(9, 9)})),
  };
  EXPECT_EQ(g, esperado);
  // An argument that is not a list gives an empty result, not an error.
  EXPECT_EQ(llamar("agruparFeriados", json::array({"no es lista"})), json::array());
}

TEST(Calendario, IconoPorNombre) {
  // Names match in Spanish and English whatever their case, the accented Ñ included. A name that
  // matches nothing, even an empty one, gets calendar-check.
  const std::pair<const char*, const char*> casos[] = {
      {"Año Nuevo", "party-popper"},   {"New Year's Day", "party-popper"}, {"AÑO NUEVO", "party-popper"},
      {"Carnaval", "drama"},           {"Viernes Santo", "cross"},         {"Good Friday", "cross"},
      {"Día del Trabajo", "hard-hat"}, {"Labour Day", "hard-hat"},         {"All Souls' Day", "flower"},
      {"Navidad", "gift"},             {"christmas", "gift"},              {"Independencia de Cuenca", "flag"},
      {"Batalla de Pichincha", "flag"}, {"Día de la Madre", "calendar-check"}, {"", "calendar-check"},
  };
  for (auto [nombre, icono] : casos) EXPECT_EQ(llamar("iconoFeriado", json::array({nombre})), icono) << nombre;
}

TEST(Calendario, CeldasDelMes) {
  // Counts the zeros at the front, which stand for the blank cells before day 1. The size is
  // tested before the element is read, so a grid of nothing but zeros would still end the loop.
  const auto vacias = [](const json& c) {
    int n = 0;
    while (n < static_cast<int>(c.size()) && c[n] == 0) ++n;
    return n;
  };
  struct Caso {
    // "mes" counts from 0, "vacias" is the number of blank cells and "ultimo" the last day of the
    // month. Weeks start on Monday: a month that begins on a Thursday has 3 blanks, on a Sunday 6
    // and on a Monday none.
    int anio, mes, vacias, ultimo;
  };
  // 1 January 2026 is a Thursday; 1 February 2026 a Sunday; 1 June 2026 a Monday.
  for (const Caso& c : {Caso{2026, 0, 3, 31}, Caso{2026, 1, 6, 28}, Caso{2026, 5, 0, 30}, Caso{2028, 1, 1, 29}}) {
    const json celdas = llamar("celdasMes", json::array({c.anio, c.mes}));
    EXPECT_EQ(vacias(celdas), c.vacias) << c.anio << "-" << c.mes;
    // The grid ends with the last day and has no blanks after it: January 2026 has 3 + 31 = 34
    // cells. Being fatal, it also guards the two reads below.
    ASSERT_EQ(static_cast<int>(celdas.size()), c.vacias + c.ultimo);
    EXPECT_EQ(celdas.back(), c.ultimo);
    EXPECT_EQ(celdas[c.vacias], 1);
  }
  // With months from 0 to 11, 12 is out of range and gives an empty grid; it does not roll over
  // into January.
  EXPECT_EQ(llamar("celdasMes", json::array({2026, 12})), json::array());
}
