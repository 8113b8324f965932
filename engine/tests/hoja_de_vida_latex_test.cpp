// The résumé's .tex compiles with pdflatex however hostile the typed text: every
// special character, texts starting with "[" or "*", a link with braces and a
// backslash, emoji and CJK. Skipped only where pdflatex is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;

namespace {

// Owns a fresh directory for the life of the object. pdflatex leaves its log, auxiliary files and
// PDF beside the source, and the destructor takes them all away, even when an ASSERT leaves the
// test early.
struct Carpeta {
  std::string ruta;
  Carpeta() {
    // mkdtemp writes the chosen name over the six X in place, so this has to be a writable array
    // and not a pointer to a literal.
    char plantilla[] = "/tmp/rendopak-latex-XXXXXX";
    ruta = mkdtemp(plantilla);
  }
  ~Carpeta() { std::filesystem::remove_all(ruta); }
};

}  // namespace

TEST(LatexHojaDeVida, PdflatexCompilaUnaHojaHostil) {
  if (ejecutar("command -v pdflatex >/dev/null 2>&1").estado != 0) GTEST_SKIP() << "pdflatex no está instalado";

  // Backslashes here are C++ escapes: the name holds one, the profession two in a row. The profile
  // has a blank line between paragraphs and ends in an unbalanced "}{", and the second job is an
  // empty object, so missing fields are tried too.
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
  const std::string tex = rendopak::llamar("latexHojaDeVida", json::array({cv})).get<std::string>();

  Carpeta c;
  // The temporary stream closes at the end of this statement, so the source is fully on disk
  // before pdflatex opens it.
  std::ofstream(c.ruta + "/hoja-de-vida.tex", std::ios::binary) << tex;
  // nonstopmode keeps pdflatex from waiting for an answer at a prompt, and halt-on-error turns the
  // first error into a non-zero exit status. The cd makes its output land in the temporary
  // directory.
  const auto r =
      ejecutar("cd " + c.ruta + " && pdflatex -interaction=nonstopmode -halt-on-error hoja-de-vida.tex 2>&1");
  ASSERT_EQ(r.estado, 0) << r.texto << "\n---\n" << tex;
  const std::string pdf = leerArchivo(c.ruta + "/hoja-de-vida.pdf");
  const std::string texto = ejecutar("pdftotext -enc UTF-8 " + guardar(pdf) + " -").texto;

  // Emoji and CJK are not looked for in the extracted text: the name is searched only up to "^"
  // and the languages only up to "B1". Comma lists come out joined with bars, so "Go , SQL" under
  // "Backend}" is expected as "Backend}: Go | SQL".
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
  // Only "{", "}" and "\" change, to %7B, %7D and %5C; the %20 already typed must stay as it is
  // and not become %2520.
  EXPECT_NE(plano.find("/URI (https://x.ec/a_b%20c#s?q=%7B%7D&r=%5Cx^~$y)"), std::string::npos);
  EXPECT_EQ(plano.find("javascript"), std::string::npos);
}
