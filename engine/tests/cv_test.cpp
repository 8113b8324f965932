// Résumé: the shown-content rules, the link rule, the four PDF layouts read
// back (long résumés over several pages included) and the LaTeX text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;

namespace {

// The registry takes a list of arguments. The explicit json::array keeps an argument that is
// itself a list nested as one argument instead of spreading it.
json llamar1(const std::string& nombre, const json& argumento) {
  return rendopak::llamar(nombre, json::array({argumento}));
}

// The same ids, in the same order, that plantillasCv is expected to return below.
const std::vector<std::string> kPlantillas = {"clasica", "moderna", "minimal", "tecnica"};

// Mimics a form just opened: each list holds one blank object, not zero entries. That difference
// matters, since blank experience and education are still shown while the other blank entries are
// dropped.
json soloNombre(const std::string& plantilla) {
  return {{"plantilla", plantilla},
          {"nombre", "Ana Pérez"},
          {"experiencia", json::array({json::object()})},
          {"educacion", json::array({json::object()})},
          {"proyectos", json::array({json::object()})},
          {"habilidades", json::array({json::object()})},
          {"certificaciones", json::array({json::object()})}};
}

json completa(const std::string& plantilla) {
  // update replaces whole top-level keys, so the blank lists from soloNombre do not mix with the
  // filled ones. Some entries are there to be hidden: a skill group with nothing but commas, a
  // project with only a link and a certification without a name.
  json cv = soloNombre(plantilla);
  cv.update(json{
      {"profesion", "Contadora"},
      {"telefono", "0991234567"},
      {"email", "ana@correo.ec"},
      {"ciudad", "Cuenca"},
      {"perfil", "Ordenada y puntual."},
      {"experiencia",
       {{{"cargo", "Asistente contable"},
         {"empresa", "Ferretería Sol"},
         {"periodo", "2021 - 2025"},
         {"descripcion", "Conciliaciones y declaraciones mensuales."}}}},
      {"educacion",
       {{{"titulo", "Contabilidad"}, {"institucion", "Universidad de Cuenca"}, {"periodo", "2016 - 2020"}}}},
      {"habilidades", {{{"categoria", "Backend"}, {"items", "Go , SQL"}}, {{"categoria", "Vacía"}, {"items", " , "}}}},
      {"idiomas", llamar1("separarComas", "Español nativo, , Inglés B1 ,")},
      {"proyectos", {{{"nombre", "Inventario"}, {"descripcion", "Hoja de cálculo"}}, {{"enlace", "https://solo.ec"}}}},
      {"certificaciones", {{{"nombre", "NIIF"}, {"entidad", "CCE"}, {"anio", "2023"}}, {{"entidad", "Sin nombre"}}}},
      {"publicaciones", {"Impuestos para todos"}}});
  return cv;
}

std::string pdfDeCv(const json& cv) { return rendopak::llamarPdf("pdfHojaDeVida", json::array({cv})); }
std::string latexDe(const json& cv) {
  return rendopak::llamar("latexHojaDeVida", json::array({cv})).get<std::string>();
}

bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// A word of the footer line at y 292: "Generado con RendoPak" on the last page,
// "Página n de m" on every page of a longer résumé.
bool dePie(const Palabra& p, int ultima) {
  // Vertical positions grow down the page, so the footer at 292 lies beyond 291 while body text
  // ends near 282. Written as a negated comparison, a NaN baseline counts as not footer too.
  if (!(baseLinea(p) > 291)) return false;
  const std::string& t = p.texto;
  // The credit is excused on the last page only; on an earlier page it stays in the list and is
  // checked like any other word.
  if (t == "Generado" || t == "con" || t == "RendoPak") return p.pagina == ultima;
  return t == "Página" || t == "de" || (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos);
}

// The footer stands at y 292 by design, on the strip the layout check keeps
// clear: it is checked on its own and left out of that check.
std::vector<Palabra> sinPie(const std::vector<Palabra>& ps, int ultima) {
  std::vector<Palabra> r;
  for (const auto& p : ps)
    if (!dePie(p, ultima)) r.push_back(p);
  return r;
}

int paginas(const std::vector<Palabra>& ps) {
  // The highest page number that carries a word. The page number printed in the footer of a longer
  // résumé makes even its final page count; with no words the result is 0.
  int n = 0;
  for (const auto& p : ps) n = std::max(n, p.pagina);
  return n;
}

}  // namespace

// Both splitters trim each piece and drop the blank ones, so stray commas, empty lines and "\r\n"
// endings leave no empty entries. Blank input gives an empty list, not a list with one empty text.
TEST(HojaDeVida, SepararComasYLineas) {
  const std::vector<std::pair<std::string, json>> comas = {
      {"Español nativo, , Inglés B1 ,", {"Español nativo", "Inglés B1"}},
      {"", json::array()},
      {" , ,", json::array()},
      {"Go", {"Go"}},
      {"a,b", {"a", "b"}}};
  for (const auto& [texto, esperado] : comas) EXPECT_EQ(llamar1("separarComas", texto), esperado) << texto;
  EXPECT_EQ(llamar1("separarLineas", "  Uno. \n\n Dos.\r\n  \n"), json({"Uno.", "Dos."}));
}

TEST(HojaDeVida, ContenidoMostrado) {
  // Every output reads from this one filtered view, so what is dropped here should be missing from
  // the PDF and the LaTeX as well.
  const json c = llamar1("contenidoHojaDeVida", completa("clasica"));
  EXPECT_EQ(c["contactos"], json({"0991234567", "ana@correo.ec", "Cuenca"}));
  EXPECT_EQ(c["idiomas"], json({"Español nativo", "Inglés B1"}));
  // The blank skill group, the link-only project and the nameless certification are shown nowhere.
  ASSERT_EQ(c["habilidades"].size(), 1u);
  // The group's items were typed as "Go , SQL"; the line is rebuilt from the separated items,
  // which tidies the spacing. Without a category the label and its colon go too, as the next case
  // shows.
  EXPECT_EQ(llamar1("lineaHabilidades", c["habilidades"][0]), "Backend: Go, SQL");
  EXPECT_EQ(llamar1("lineaHabilidades", {{"habilidades", {"Go", "SQL"}}}), "Go, SQL");
  ASSERT_EQ(c["proyectos"].size(), 1u);
  EXPECT_EQ(c["proyectos"][0]["nombre"], "Inventario");
  ASSERT_EQ(c["certificaciones"].size(), 1u);
  // The issuer and the year are optional, and each brings its own punctuation: without the issuer
  // there is no comma left before the year.
  EXPECT_EQ(llamar1("lineaCertificacion", c["certificaciones"][0]), "NIIF, CCE (2023)");
  EXPECT_EQ(llamar1("lineaCertificacion", {{"nombre", "NIIF"}, {"anio", "2023"}}), "NIIF (2023)");

  // A fresh form: experience and education with their one blank entry, nothing else.
  const json f = llamar1("contenidoHojaDeVida", soloNombre("clasica"));
  // These two sections are always present in the layouts, so their blank entry survives the
  // filter; in the PDF it is drawn as a "—" line.
  EXPECT_EQ(f["experiencia"].size(), 1u);
  EXPECT_EQ(f["educacion"].size(), 1u);
  for (const char* k : {"contactos", "proyectos", "publicaciones", "habilidades", "certificaciones", "idiomas"})
    EXPECT_TRUE(f[k].empty()) << k;
  EXPECT_EQ(f["perfil"], "");

  // The order of the list counts in this comparison, the order of keys inside each object does
  // not.
  EXPECT_EQ(rendopak::llamar("plantillasCv", json::array()),
            json::parse(R"([{"etiqueta":"Clásica","id":"clasica"},{"etiqueta":"Moderna","id":"moderna"},)"
                        R"({"etiqueta":"Minimal","id":"minimal"},{"etiqueta":"Técnica","id":"tecnica"}])"));
}

TEST(HojaDeVida, SoloHttpHttpsYMailtoSonEnlaces) {
  const std::vector<std::pair<std::string, std::string>> casos = {{"https://ana.dev/cv", "https://ana.dev/cv"},
                                                                  {"HTTP://ana.dev", "HTTP://ana.dev"},
                                                                  {"mailto:ana@correo.ec", "mailto:ana@correo.ec"},
                                                                  {"github.com/ana", "https://github.com/ana"},
                                                                  {"  ana.dev:8080/x ", "https://ana.dev:8080/x"},
                                                                  {"javascript:alert(1)", ""},
                                                                  {"JavaScript:alert(1)", ""},
                                                                  {"data:text/html,<b>x</b>", ""},
                                                                  {"file:///etc/passwd", ""},
                                                                  {"tel:0991234567", ""},
                                                                  {"https:", ""},
                                                                  {"https:///x", ""},
                                                                  {"mi proyecto", ""},
                                                                  {"/etc/passwd", ""},
                                                                  {"", ""}};
  for (const auto& [enlace, direccion] : casos) EXPECT_EQ(llamar1("direccionEnlace", enlace), direccion) << enlace;
  const json c =
      llamar1("contenidoHojaDeVida",
              {{"proyectos", {{{"nombre", "A"}, {"enlace", "javascript:x"}}, {{"nombre", "B"}, {"enlace", "b.ec"}}}}});
  // A refused link empties direccion and leaves enlace as typed, so code that makes something
  // clickable has to use direccion.
  EXPECT_EQ(c["proyectos"][0]["direccion"], "");
  EXPECT_EQ(c["proyectos"][0]["enlace"], "javascript:x");
  EXPECT_EQ(c["proyectos"][1]["direccion"], "https://b.ec");
}

TEST(PdfHojaDeVida, SoloNombreEnCadaPlantilla) {
  // Where the name, the experience heading and its "—" line stand in each layout.
  struct Caso {
    std::string plantilla, educacion;
    Lugar nombre, titulo, raya;
  };
  // The last case is an id outside the four known ones and expects exactly the places of
  // "clasica", which is therefore the fallback.
  const std::vector<Caso> casos = {
      {"clasica", "EDUCACIÓN", {"Ana", 1, -1, 22, 18}, {"EXPERIENCIA", 1, 15, 35, 10}, {"—", 1, 15, 42, 10}},
      {"moderna", "EDUCACIÓN", {"Ana", 1, 8, 22, 15}, {"EXPERIENCIA", 1, 76, 22, 11}, {"—", 1, 76, 30, 10}},
      {"minimal", "Educación", {"Ana", 1, 15, 22, 22}, {"Experiencia", 1, 15, 35, 11}, {"—", 1, 15, 41, 10}},
      {"tecnica", "EDUCACIÓN", {"Ana", 1, -1, 22, 18}, {"EXPERIENCIA", 1, 15, 35, 10}, {"—", 1, 15, 42, 10}},
      {"otra", "EDUCACIÓN", {"Ana", 1, -1, 22, 18}, {"EXPERIENCIA", 1, 15, 35, 10}, {"—", 1, 15, 42, 10}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.plantilla);
    const std::string pdf = pdfDeCv(soloNombre(c.plantilla));
    ASSERT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    // The footer is checked here by position because sinPie removes it before the layout check
    // further down.
    comprobar(ps, {c.nombre, c.titulo, c.raya, {"Generado", 1, -1, 292, 7}});
    const std::string texto = textoExtraido(pdf);
    EXPECT_TRUE(contiene(texto, c.educacion)) << texto;
    // Exactly two dashes, one for experience and one for education. A third would mean that
    // another blank section had been drawn.
    int rayas = 0;
    for (const auto& p : ps) rayas += p.texto == "—";
    EXPECT_EQ(rayas, 2);
    // Headings are listed in both spellings since "minimal" does not use capitals. "Tu nombre"
    // stands in for a missing name, so it must not show up beside a real one; the check after the
    // loop covers the case without a name.
    for (const char* t :
         {"Perfil", "PERFIL", "Proyectos", "PROYECTOS", "HABILIDADES", "Habilidades", "IDIOMAS", "Idiomas", "CONTACTO",
          "Certificaciones", "CERTIFICACIONES", "Publicaciones", "PUBLICACIONES", "Tu nombre"})
      EXPECT_FALSE(contiene(texto, t)) << t;
    EXPECT_TRUE(contiene(texto, "Generado con RendoPak")) << texto;
    EXPECT_FALSE(contiene(texto, "RendoPak."));
    // One page is expected here, so page 1 is also the last page for the footer rule.
    EXPECT_EQ(fallosDeMaquetacion(sinPie(ps, 1)), "");
  }
  EXPECT_TRUE(contiene(textoExtraido(pdfDeCv(json{{"plantilla", "minimal"}})), "Tu nombre"));
}

// Reads the finished PDF back through text extraction and word positions, so it checks what a
// reader sees and not the drawing calls.
TEST(PdfHojaDeVida, CadaPlantillaLeidaDeVuelta) {
  for (const auto& pl : kPlantillas) {
    SCOPED_TRACE(pl);
    json cv = completa(pl);
    cv["id"] = "guardada-1";  // a stored résumé reads the same
    const std::string pdf = pdfDeCv(cv);
    ASSERT_TRUE(qpdfValido(pdf));
    const std::string texto = textoExtraido(pdf);
    const bool moderna = pl == "moderna", minimal = pl == "minimal";
    // Sections in the layout's order; skills and languages of "moderna" stand in its band.
    std::vector<std::string> orden =
        minimal ? std::vector<std::string>{"Perfil",        "Experiencia", "Educación",       "Proyectos",
                                           "Publicaciones", "Habilidades", "Certificaciones", "Idiomas"}
                : std::vector<std::string>{"PERFIL",        "EXPERIENCIA", "EDUCACIÓN",       "PROYECTOS",
                                           "PUBLICACIONES", "HABILIDADES", "CERTIFICACIONES", "IDIOMAS"};
    // The band's sections are left out of the order check, as their place in the extracted text
    // does not follow the main column. Their position is checked further down.
    if (moderna) orden = {"PERFIL", "EXPERIENCIA", "EDUCACIÓN", "PROYECTOS", "PUBLICACIONES", "CERTIFICACIONES"};
    std::size_t desde = 0;
    for (const auto& t : orden) {
      // The line break after the heading demands that it end its line, and searching from the
      // previous match demands the order: a heading drawn too early is not found and the test
      // stops there.
      const std::size_t p = texto.find(t + "\n", desde);
      ASSERT_NE(p, std::string::npos) << t << "\n" << texto;
      desde = p;
    }
    for (const char* t :
         {"Ana Pérez", "Contadora", "Ordenada y puntual.", "Asistente contable", "2021 - 2025", "Ferretería Sol",
          "Conciliaciones y declaraciones mensuales.", "Universidad de Cuenca", "Inventario", "Hoja de cálculo",
          "- Impuestos para todos", "Backend: Go, SQL", "- NIIF, CCE (2023)"})
      EXPECT_TRUE(contiene(texto, t)) << t << "\n" << texto;
    // One word from each entry that the content filter drops.
    for (const char* t : {"Vacía", "Sin nombre", "solo.ec"}) EXPECT_FALSE(contiene(texto, t)) << t;
    const auto ps = palabras(pdf);
    EXPECT_EQ(fallosDeMaquetacion(sinPie(ps, 1)), "");
    // Three layouts join the languages on one line, so the comma sticks to the word; in "moderna"
    // each language has its own line and no comma.
    const Palabra* nativo = buscar(ps, moderna ? "nativo" : "nativo,");
    const Palabra* ingles = buscar(ps, "Inglés");
    ASSERT_TRUE(nativo && ingles);
    if (moderna) {
      // One language per band line; the skills and languages only in the band.
      EXPECT_LT(nativo->x2, 68);
      EXPECT_GT(baseLinea(*ingles), baseLinea(*nativo));
      for (const char* t : {"HABILIDADES", "IDIOMAS", "CONTACTO", "Backend:"}) {
        const Palabra* p = buscar(ps, t);
        ASSERT_TRUE(p) << t;
        EXPECT_LT(p->x2, 68) << t;
      }
    } else {
      // "Español nativo,   Inglés B1": a comma and three spaces on one line.
      EXPECT_NEAR(baseLinea(*ingles), baseLinea(*nativo), 0.01);
      // The gap is measured between the end of one word and the start of the next, since
      // extraction does not keep the number of spaces.
      EXPECT_GT(ingles->x1 - nativo->x2, 2.5);
      const Palabra* contacto = buscar(ps, "ana@correo.ec");
      ASSERT_TRUE(contacto);
      // The contact line is set at 9 points in these three layouts.
      EXPECT_NEAR(puntos(*contacto), 9, 0.1);
    }
  }
}

TEST(PdfHojaDeVida, LargaEnTresPaginasOMasSinPerderNada) {
  // Every word carries its entry's number, so any word lost shows up.
  std::string nombreLargo = "María José Andrade Villacís de la Torre Espinosa Montalvo Ycaza Benítez Larrea Carrión";
  json cv = {
      {"nombre", nombreLargo},
      {"profesion",
       "Ingeniera de software especializada en pagos, conciliación, observabilidad y calidad de sistemas críticos"},
      {"telefono", "0991234567"},
      {"email", "maria.andrade.villacis.de.la.torre@correo-institucional.edu.ec"},
      {"ciudad", "San Francisco de Quito, Distrito Metropolitano"},
      {"web", "https://www.linkedin.com/in/maria-jose-andrade-villacis-de-la-torre-espinosa"},
      {"perfil", "Perfilpalabra uno dos tres cuatro cinco seis siete ocho nueve diez."}};
  json exp = json::array(), edu = json::array(), hab = json::array(), proy = json::array(), cert = json::array(),
       pub = json::array(), idi = json::array();
  // The number is joined to the first word of the text, giving one unique word per field and
  // entry: "Cargo7" can come from the seventh job only.
  for (int i = 1; i <= 12; ++i) {
    const std::string n = std::to_string(i);
    exp.push_back(
        {{"cargo", "Cargo" + n + " desarrolladora principal de plataformas de pagos y conciliación bancaria"},
         {"empresa", "Empresa" + n + " Compañía Nacional de Servicios Financieros y Tecnológicos del Ecuador"},
         {"periodo", "Enero" + n + " de 2015 - diciembre de 2025 (once años)"},
         {"descripcion", "Logro" + n +
                             " diseñé servicios de pagos en Go y PostgreSQL y reduje la conciliación diaria de cuatro "
                             "horas a veinte minutos para todo el equipo."}});
    edu.push_back({{"titulo", "Titulo" + n + " Ingeniería en Sistemas Informáticos y de Computación"},
                   {"institucion", "Institucion" + n + " Escuela Politécnica Nacional"},
                   {"periodo", "Periodo" + n}});
    hab.push_back({{"categoria", "Categoria" + n},
                   {"items", "Habilidad" + n + "a, Habilidad" + n + "b, Habilidad" + n +
                                 "c, Kubernetes, Terraform, PostgreSQL"}});
    proy.push_back({{"nombre", "Proyecto" + n},
                    {"enlace", "github.com/x"},
                    {"descripcion", "Descripcion" + n + " herramienta de conciliación."}});
    cert.push_back({{"nombre", "Certificado" + n}, {"entidad", "Entidad" + n}, {"anio", "20" + n}});
    pub.push_back("Publicacion" + n + " Andrade, M. Pagos en tiempo real.");
    idi.push_back("Idioma" + n);
  }
  // A period wider than the column wraps rather than lose its end.
  exp[0]["periodo"] =
      "Desde enero de dos mil quince hasta diciembre de dos mil veinticinco, en jornada completa y luego parcial "
      "Finperiodo";
  cv.update(json{{"experiencia", exp},
                 {"educacion", edu},
                 {"habilidades", hab},
                 {"proyectos", proy},
                 {"certificaciones", cert},
                 {"publicaciones", pub},
                 {"idiomas", idi}});

  // Built apart from the résumé, so the check does not depend on how the layouts split the text.
  // Words are compared whole: finding "Cargo12" does not hide a lost "Cargo1".
  std::set<std::string> esperadas;
  for (const std::string base : {"Cargo", "Empresa", "Logro", "Titulo", "Institucion", "Periodo", "Categoria",
                                 "Proyecto", "Descripcion", "Certificado", "Entidad", "Publicacion", "Idioma"})
    for (int i = 1; i <= 12; ++i) esperadas.insert(base + std::to_string(i));
  // Starts at 2 because the first job's period was replaced above by the long one, whose last word
  // is "Finperiodo".
  for (int i = 2; i <= 12; ++i) esperadas.insert("Enero" + std::to_string(i));
  // Last words of the long name, profession and city, plus the first and last of the profile: text
  // cut at the end of a line or block would lose these first.
  for (const char* w : {"Finperiodo", "Carrión", "críticos", "Metropolitano", "Perfilpalabra", "diez."})
    esperadas.insert(w);

  for (const auto& pl : kPlantillas) {
    SCOPED_TRACE(pl);
    // The same résumé goes through all four layouts; nothing else in it changes between turns.
    cv["plantilla"] = pl;
    const std::string pdf = pdfDeCv(cv);
    ASSERT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    // The page count is needed first, because the footer credit is recognised by being on the last
    // page.
    const int n = paginas(ps);
    EXPECT_GE(n, 3);
    EXPECT_EQ(fallosDeMaquetacion(sinPie(ps, n)), "");
    std::set<std::string> vistas;
    for (const auto& p : ps) {
      // Layouts attach punctuation to a word, as in "Categoria3:" or "Certificado3,", so trailing
      // commas and colons are cut before comparing. The full stop stays, which is why "diez." is
      // expected with it.
      std::string t = p.texto;
      while (!t.empty() && (t.back() == ',' || t.back() == ':')) t.pop_back();
      vistas.insert(t);
      vistas.insert(p.texto);
      // Long text has to wrap; an ellipsis would mean that it had been shortened.
      EXPECT_FALSE(contiene(p.texto, "…")) << p.texto;
      // Nothing below the page-break limit but the footer.
      if (!dePie(p, n)) EXPECT_LE(baseLinea(p), 282.2) << p.texto;
    }
    for (const auto& e : esperadas) EXPECT_TRUE(vistas.count(e)) << e;
    int pies = 0;
    for (const auto& p : ps)
      if (p.texto == "Generado") {
        // The credit appears once, at the end of the document, however many pages there are.
        EXPECT_EQ(p.pagina, n);
        ++pies;
      }
    EXPECT_EQ(pies, 1);
    // Every page numbered on the footer line, ending at the right margin.
    const std::string texto = textoExtraido(pdf);
    for (int pag = 1; pag <= n; ++pag) {
      const std::string numero = "Página " + std::to_string(pag) + " de " + std::to_string(n);
      EXPECT_TRUE(contiene(texto, numero)) << numero;
    }
    for (const auto& p : ps)
      if (p.texto == "Página") {
        EXPECT_NEAR(baseLinea(p), 292, 0.15);
        // The line ends at the right margin, so its start shifts with the number of digits; a
        // range is checked instead of one position.
        EXPECT_LT(p.x1, 195);
        EXPECT_GT(p.x1, 170);
      }
    if (pl == "moderna") {
      // The band's skills and languages go on past page one, on that page's band.
      const Palabra* ultimo = buscar(ps, "Idioma12");
      ASSERT_TRUE(ultimo);
      // "Idioma12" is the last item of the band, so finding it past page one shows that the band's
      // text continued there instead of running off the first page.
      EXPECT_GT(ultimo->pagina, 1);
      EXPECT_LT(ultimo->x2, 68);
      // The band stands on every page, those without band text too.
      const auto cs = contenidos(pdf);
      // One content stream per page; the index below is the page number minus one.
      ASSERT_EQ(cs.size(), static_cast<std::size_t>(n));
      for (int pag = 1; pag <= n; ++pag) {
        // Text extraction says nothing about backgrounds, so the band is looked for among the
        // drawn rectangles: at the left edge, 68 by 297, in its exact fill colour. A page added by
        // a break without redrawing the band fails here.
        bool banda = false;
        for (const auto& r : rectangulos(cs.at(static_cast<std::size_t>(pag - 1))))
          banda = banda || (r.x == 0 && r.y < 0.01 && std::abs(r.w - 68) < 0.01 && std::abs(r.h - 297) < 0.01 &&
                            r.color == "0.047 0.137 0.251 rg");
        EXPECT_TRUE(banda) << "página " << pag;
      }
      // Main-column text never enters the band, and the band's never the column.
      for (const auto& p : ps) EXPECT_TRUE(p.x2 < 68 || p.x1 > 70) << p.texto;
    }
  }
}

// Each character is replaced once, in a single pass. The case of a backslash followed by braces
// proves it: the braces that belong to \textbackslash{} must stay as they are while the typed ones
// are escaped. Brackets and asterisks are not touched here; the document builder guards them.
TEST(EscaparLatex, Tabla) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Ana & Luis_2", R"(Ana \& Luis\_2)"},
      {"50%", R"(50\%)"},
      {"\\", R"(\textbackslash{})"},
      {"~", R"(\textasciitilde{})"},
      {"^", R"(\textasciicircum{})"},
      {"$#{}", R"(\$\#\{\})"},
      {"\\{}", R"(\textbackslash{}\{\})"},
      {"Educación ñandú € – “sí”", "Educación ñandú € – “sí”"},
      {"línea\nsiguiente", "línea\nsiguiente"},
      {"[x] *y*", "[x] *y*"},
      // What T1 fonts cannot typeset is left out: emoji, CJK, Greek, invalid bytes.
      {"Hola 😀 中文 Ω\xff!", "Hola   !"},
      {"", ""}};
  // In the dropped-character case the three blanks around the emoji, the Chinese text and the
  // Greek letter remain, which is why "Hola" is followed by three spaces.
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(llamar1("escaparLatex", texto), esperado) << texto;
  // Called with no argument at all, it still returns empty text.
  EXPECT_EQ(rendopak::llamar("escaparLatex", json::array()), "");
}

TEST(LatexHojaDeVida, SoloNombreEsElDocumentoEntero) {
  // Compared as one whole text, so blank lines count: sections with nothing to show leave theirs
  // behind. Experience and education still print one empty entry each, as in the PDF.
  const std::string esperado =
      "\\documentclass[letterpaper,11pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage[margin=0.6in]{geometry}\n"
      "\\usepackage{titlesec}\n"
      "\\usepackage{xcolor}\n"
      "\\usepackage{enumitem}\n"
      "\\usepackage{hyperref}\n"
      "\n"
      "\\definecolor{heading}{RGB}{12,35,64}\n"
      "\\definecolor{subtle}{RGB}{90,90,90}\n"
      "\\hypersetup{colorlinks=true, linkcolor=heading, urlcolor=heading}\n"
      "\\pagestyle{empty}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\n"
      "\\titleformat{\\section}{\\color{heading}\\scshape\\large\\bfseries}{}{0em}{}[\\color{heading}\\titlerule]\n"
      "\\titlespacing*{\\section}{0pt}{10pt}{6pt}\n"
      "\n"
      "\\begin{document}\n"
      "\n"
      "\\begin{center}\n"
      "  {\\LARGE\\bfseries\\color{heading} Ana \\& Luis\\_2}\\\\[4pt]\n"
      "  {\\small }\n"
      "\\end{center}\n"
      "\\vspace{6pt}\n"
      "\n"
      "\n"
      "\\section{Experiencia}\n"
      "\\textbf{} \\hfill {\\small\\color{subtle}}\\\\\n"
      "{\\itshape }\n"
      "\\vspace{5pt}\n"
      "\n"
      "\n"
      "\\section{Educación}\n"
      "\\textbf{} \\hfill {\\small\\color{subtle}}\\\\\n"
      "\n"
      "\\vspace{5pt}\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\\end{document}\n";
  json cv = soloNombre("moderna");
  cv["nombre"] = "Ana & Luis_2";
  cv["perfil"] = "   ";  // only blanks: no "Perfil" section
  EXPECT_EQ(latexDe(cv), esperado);
  // The second name contains nothing that can be typeset. Once the emoji is dropped only blanks
  // are left, and that has to count as no name.
  for (const json& sinNombre : {json::object(), json{{"nombre", " 😀 "}}})
    EXPECT_TRUE(contiene(latexDe(sinNombre), "{\\LARGE\\bfseries\\color{heading} Tu nombre}")) << sinNombre;
}

TEST(LatexHojaDeVida, SeccionesEnlacesYTextosQueEmpiezanConCorchete) {
  json cv = completa("clasica");
  // A group without a category, which must print its items with no bold label in front.
  cv["habilidades"].push_back({{"items", "Go, SQL"}});
  cv["proyectos"] = {
      {{"nombre", "Mi_app 50%"}, {"enlace", "https://x.ec/a_b%20c#s?q={1}\\x"}, {"descripcion", "[beta] en curso"}},
      {{"nombre", "Script"}, {"enlace", "javascript:alert(1)"}},
      {{"nombre", "Web"}, {"enlace", "ana.dev"}}};
  // After a line break command LaTeX takes "[" as an optional length and "*" as the starred form,
  // and after \item it takes "[" as a label. The empty group "{}" in the expected text keeps such
  // openings as plain words.
  cv["experiencia"][0]["descripcion"] = "[2023] *Premio*";
  // The leading blank is deliberate: LaTeX skips spaces while looking for the star, so the guard
  // is needed here as well.
  cv["educacion"][0]["institucion"] = " *Sede Sur";
  cv["publicaciones"] = {"[1] Andrade. Pagos.", "Otra"};
  const std::string t = latexDe(cv);
  // The fragments include their line breaks, so they also pin what follows each piece. "[beta]"
  // needs no guard because it comes after the dash and not right after a command.
  for (const char* linea :
       {"  {\\small 0991234567 $|$ ana@correo.ec $|$ Cuenca}\n", "\\section{Perfil}\nOrdenada y puntual.\n\n",
        "\\textbf{Asistente contable} \\hfill {\\small\\color{subtle}2021 - 2025}\\\\\n{\\itshape Ferretería "
        "Sol}\\\\\n{}[2023] *Premio*\n\\vspace{5pt}\n",
        "\\textbf{Contabilidad} \\hfill {\\small\\color{subtle}2016 - 2020}\\\\\n{} *Sede Sur\n\\vspace{5pt}\n",
        // Braces and backslashes of a link percent-encoded; "%", "_", "#" as typed; the name escaped.
        "  \\item \\href{https://x.ec/a_b%20c#s?q=%7B1%7D%5Cx}{\\textbf{Mi\\_app 50\\%}} -- [beta] en curso\n",
        "  \\item \\textbf{Script}\n", "  \\item \\href{https://ana.dev}{\\textbf{Web}}\n",
        "\\begin{itemize}[leftmargin=12pt, itemsep=2pt]\n  \\item {}[1] Andrade. Pagos.\n  \\item "
        "Otra\n\\end{itemize}\n",
        "\\section{Habilidades}\n\\textbf{Backend:} Go $|$ SQL\\\\\nGo $|$ SQL\\\\\n\n",
        "  \\item \\textbf{NIIF} -- CCE {\\small\\color{subtle}(2023)}\n",
        "\\section{Idiomas}\nEspañol nativo $|$ Inglés B1\n\n\\end{document}\n"})
    EXPECT_TRUE(contiene(t, linea)) << linea << "\n---\n" << t;
  // A refused link must not be printed as text either, so even its scheme name is absent.
  for (const char* fuera : {"Vacía", "Sin nombre", "solo.ec", "javascript"}) EXPECT_FALSE(contiene(t, fuera)) << fuera;
  EXPECT_FALSE(contiene(t, "\r"));

  // Without projects, publications and certifications there is no list at all.
  cv.erase("proyectos");
  cv.erase("publicaciones");
  cv.erase("certificaciones");
  // LaTeX reports an error for a list without any \item, so the whole environment has to disappear
  // with its entries. Erased keys behave like empty lists.
  EXPECT_FALSE(contiene(latexDe(cv), "itemize"));
}
