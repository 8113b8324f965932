// The résumé's .tex compiles with pdflatex from a name alone to a whole résumé,
// and however hostile the typed text: every special character, texts starting
// with "[" or "*", a link with braces and a backslash, emoji and CJK. Skipped
// only where pdflatex is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;

namespace {

// Owns a fresh temporary directory for one compilation. The destructor removes it with everything
// pdflatex leaves there. Don't copy an instance: both copies would hold the same path, and the
// first one destroyed would delete it for the other.
struct Carpeta {
  std::string ruta;
  Carpeta() {
    // mkdtemp writes the final name over the six X, so this has to be a writable array and not a
    // pointer to a literal.
    char plantilla[] = "/tmp/rendopak-latex-XXXXXX";
    ruta = mkdtemp(plantilla);
  }
  ~Carpeta() { std::filesystem::remove_all(ruta); }
};

// The compiled PDF; empty, with a failure that shows pdflatex's log and the source, when it stops.
std::string compilar(const json& cv) {
  // The function takes its arguments as a JSON array, here with the résumé as the single one.
  const std::string tex = rendopak::llamar("latexHojaDeVida", json::array({cv})).get<std::string>();
  Carpeta c;
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before pdflatex reads it. Binary mode keeps the bytes as generated.
  std::ofstream(c.ruta + "/hoja-de-vida.tex", std::ios::binary) << tex;
  // nonstopmode keeps pdflatex from waiting for input at a prompt, and halt-on-error ends it at
  // the first error with a nonzero status. The cd makes the .aux, .log and .pdf land in the
  // temporary directory.
  const auto r =
      ejecutar("cd " + c.ruta + " && pdflatex -interaction=nonstopmode -halt-on-error hoja-de-vida.tex 2>&1");
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value. The early return below does that work.
  EXPECT_EQ(r.estado, 0) << r.texto << "\n---\n" << tex;
  if (r.estado != 0) return {};
  // The bytes are read into the returned string before the destructor of c deletes the directory.
  return leerArchivo(c.ruta + "/hoja-de-vida.pdf");
}

bool hayPdflatex() { return ejecutar("command -v pdflatex >/dev/null 2>&1").estado == 0; }

}  // namespace

// A name alone, or a whole résumé, with nothing on a line that would end no line.
TEST(LatexHojaDeVida, PdflatexCompilaDesdeSoloNombreHastaCompleta) {
  if (!hayPdflatex()) GTEST_SKIP() << "pdflatex no está instalado";
  // One résumé with the label shown on failure and the texts that must be found in the compiled
  // PDF.
  struct Caso {
    const char* nombre;
    json cv;
    std::vector<std::string> textos;
  };
  const std::vector<Caso> casos = {
      {"solo el nombre", {{"nombre", "Ana Pérez"}}, {"Ana Pérez"}},
      {"formulario nuevo con nombre",
       {{"nombre", "Ana Pérez"},
        {"experiencia", json::array({json::object()})},
        {"educacion", json::array({json::object()})},
        {"habilidades", json::array({json::object()})}},
       {"Ana Pérez", "Experiencia", "Educación"}},
      // Texts of nothing pdflatex can typeset are left out, lines and all.
      {"profesión y habilidades sin nada que componer",
       {{"nombre", "Ana Pérez"}, {"profesion", "😀"}, {"habilidades", {{{"items", "😀"}}, {{"items", "Go"}}}}},
       {"Ana Pérez", "Habilidades", "Go"}},
      {"completa",
       {{"nombre", "Ana Pérez"},
        {"profesion", "Contadora"},
        {"telefono", "0991234567"},
        {"email", "ana@correo.ec"},
        {"ciudad", "Cuenca"},
        {"web", "ana.dev"},
        {"perfil", "Ordenada y puntual."},
        {"experiencia",
         {{{"cargo", "Asistente contable"},
           {"empresa", "Ferretería Sol"},
           {"periodo", "2021 - 2025"},
           {"descripcion", "Conciliaciones y declaraciones mensuales."}}}},
        {"educacion", {{{"titulo", "Contabilidad"}, {"institucion", "Universidad de Cuenca"}, {"periodo", "2016"}}}},
        {"habilidades", {{{"categoria", "Caja"}, {"items", "Excel, Word"}}}},
        {"idiomas", {"Español nativo"}},
        {"proyectos", {{{"nombre", "Inventario"}, {"enlace", "https://x.ec"}, {"descripcion", "Hoja de cálculo"}}}},
        {"certificaciones", {{{"nombre", "NIIF"}, {"entidad", "CCE"}, {"anio", "2023"}}}},
        {"publicaciones", {"Impuestos para todos"}}},
       {"Ana Pérez", "Contadora", "0991234567 | ana@correo.ec | Cuenca", "Asistente contable", "Ferretería Sol",
        "Universidad de Cuenca", "Caja: Excel | Word", "Inventario", "Hoja de cálculo", "NIIF", "CCE (2023)",
        "Impuestos para todos", "Español nativo"}},
  };
  // One case stopping pdflatex doesn't hide the rest: compilar has already recorded the failure,
  // so an empty result just moves on to the next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string pdf = compilar(c.cv);
    if (pdf.empty()) continue;
    const std::string texto = ejecutar("pdftotext -enc UTF-8 " + guardar(pdf) + " -").texto;
    // Each text is looked up on its own, so this proves presence and not order. "Caja: Excel |
    // Word" also shows that the typed comma becomes a bar.
    for (const auto& t : c.textos) EXPECT_NE(texto.find(t), std::string::npos) << t << "\n---\n" << texto;
  }
}

// Puts all the awkward texts in one document, so they must also compile next to each other, and
// then reads back both the visible text and the link addresses.
TEST(LatexHojaDeVida, PdflatexCompilaUnaHojaHostil) {
  if (!hayPdflatex()) GTEST_SKIP() << "pdflatex no está instalado";
  const json cv = {
      {"plantilla", "moderna"},
      {"nombre", "Ana & Luis_2 \\ 50% $ # { } ~ ^ 😀"},
      {"profesion", "[Dev] *full* \\\\ stack"},
      {"telefono", "*099"},
      {"email", "a_b@x.ec"},
      {"ciudad", "Quito 中文"},
      {"web", "[web]"},
      {"perfil", "Párrafo uno\n\nPárrafo dos con \\section{X} y \\input{/etc/passwd} }{"},
      {"experiencia",
       {{{"cargo", "[Jefe]"}, {"empresa", "[E]"}, {"periodo", "*2020"}, {"descripcion", "[nota] inicio\n\n*y* más"}},
        json::object()}},
      {"educacion",
       {{{"titulo", "Título"}, {"institucion", "[Inst]"}}, {{"institucion", "*Uni"}, {"periodo", "2019"}}}},
      {"habilidades", {{{"items", "[C++], *Go"}}, {{"categoria", "Backend}"}, {"items", "Go , SQL"}}}},
      {"idiomas", {"Español nativo", "Inglés B1 🇪🇨"}},
      {"proyectos",
       {{{"nombre", "Pro_1"}, {"enlace", "https://x.ec/a_b%20c#s?q={}&r=\\x^~$y"}, {"descripcion", "[d]"}},
        {{"nombre", "Raro"}, {"enlace", "javascript:alert(1)"}}}},
      {"certificaciones", {{{"nombre", "[AWS]"}, {"entidad", "Amazon"}, {"anio", "2024"}}}},
      {"publicaciones", {"[1] Autor. Título.", "*Otro*"}}};
  const std::string pdf = compilar(cv);
  // Fatal here: without a PDF the text and link checks below would only repeat the same failure.
  ASSERT_FALSE(pdf.empty());
  const std::string texto = ejecutar("pdftotext -enc UTF-8 " + guardar(pdf) + " -").texto;

  // Expected as a reader sees them: the name ends at "^" because the emoji is dropped, "[C++],
  // *Go" reads "[C++] | *Go", and "\section{X}" is printed as text instead of opening a section.
  for (const char* t : {"Ana & Luis_2 \\ 50% $ # { } ~ ^",
                        "[Dev] *full* \\\\ stack",
                        "Perfil",
                        "Experiencia",
                        "Educación",
                        "Proyectos",
                        "Publicaciones",
                        "Habilidades",
                        "Certificaciones",
                        "Idiomas",
                        "[nota] inicio",
                        "*y* más",
                        "[Inst]",
                        "*Uni",
                        "[C++] | *Go",
                        "Backend}: Go | SQL",
                        "[1] Autor. Título.",
                        "*Otro*",
                        "[AWS]",
                        "\\section{X}",
                        "Español nativo | Inglés B1"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n---\n" << texto;

  // The link keeps its address with the braces and the backslash encoded; the
  // javascript: one is no link at all.
  const std::string plano = ejecutar("qpdf --qdf --object-streams=disable " + guardar(pdf) + " -").texto;
  // qpdf has written the file uncompressed, so the address can be matched as plain bytes. "{}"
  // becomes %7B%7D and the backslash %5C, while the typed %20, "#", "~", "^" and "$" stay as they
  // are.
  EXPECT_NE(plano.find("/URI (https://x.ec/a_b%20c#s?q=%7B%7D&r=%5Cx^~$y)"), std::string::npos);
  EXPECT_EQ(plano.find("javascript"), std::string::npos);
}
