// The résumé as LaTeX source for an online editor: one layout, navy headings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/texto.hpp"
#include "utilities/cv.hpp"

namespace rendopak {

namespace {

// One UTF-8 character at s[i]: its code point and length; length 1 and
// code point -1 for a byte that does not start a valid sequence.
std::pair<std::int32_t, std::size_t> leerCaracter(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return {c, 1};
  std::size_t n = 0;
  std::int32_t cp = 0;
  if (c >= 0xc2 && c <= 0xdf) n = 2, cp = c & 0x1f;
  else if (c >= 0xe0 && c <= 0xef) n = 3, cp = c & 0x0f;
  else if (c >= 0xf0 && c <= 0xf4) n = 4, cp = c & 0x07;
  else return {-1, 1};
  if (i + n > s.size()) return {-1, 1};
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xc0) != 0x80) return {-1, 1};
    cp = (cp << 6) | (b(k) & 0x3f);
  }
  const std::int32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < menor[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return {-1, 1};
  return {cp, n};
}

// What pdflatex typesets with inputenc utf8 and T1 fonts (TeX Live 2022):
// Latin-1, Latin Extended-A but for a few letters, and the usual punctuation.
// Anything else (emoji, CJK, Greek, zero-width marks) stops the compile.
bool componible(std::int32_t cp) {
  if (cp == '\n' || cp == '\t') return true;
  if (cp >= 0x20 && cp <= 0x7e) return true;
  if (cp >= 0xa0 && cp <= 0xff) return true;
  if (cp >= 0x100 && cp <= 0x17f) {
    switch (cp) {
      case 0x126: case 0x127: case 0x138: case 0x13f: case 0x140:
      case 0x149: case 0x166: case 0x167: case 0x17f:
        return false;
      default:
        return true;
    }
  }
  switch (cp) {
    case 0x2013: case 0x2014: case 0x2018: case 0x2019: case 0x201a: case 0x201c:
    case 0x201d: case 0x201e: case 0x2020: case 0x2021: case 0x2022: case 0x2026:
    case 0x2030: case 0x2039: case 0x203a: case 0x20ac: case 0x2122:
      return true;
    default:
      return false;
  }
}

// A text that goes on one line of the source (titles, periods, contacts):
// line ends as spaces, so a blank line never ends a group's paragraph.
std::string enLinea(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c == '\n' || c == '\r') c = ' ';
  return r;
}

// After `\\` or `\item`, a text starting with "[" or "*" would be read as
// their option or star: an empty group in front ends that look-ahead.
std::string protegerInicio(std::string s) {
  for (const char c : s) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (c == '[' || c == '*') return "{}" + s;
    break;
  }
  return s;
}

// A link for \href: "{", "}" and "\" would end the argument or start a command,
// and control and non-ASCII bytes are not URL characters: all percent-encoded.
// "%", "#", "_" stay as typed (hyperref reads them in a URL).
std::string enlaceHref(std::string_view url) {
  static const char* const hex = "0123456789ABCDEF";
  std::string r;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '{' || c == '}' || c == '\\' || c <= 0x20 || c >= 0x7f) {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    } else {
      r += ch;
    }
  }
  return r;
}

bool blanco(std::string_view s) { return recortar(s).empty(); }

std::string unir(const std::vector<std::string>& partes, std::string_view sep) {
  std::string r;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    if (i) r += sep;
    r += partes[i];
  }
  return r;
}

std::string lista(const std::vector<std::string>& items) {
  const std::string texto = unir(items, "\n");
  if (blanco(texto)) return {};
  return "\\begin{itemize}[leftmargin=12pt, itemsep=2pt]\n" + texto + "\n\\end{itemize}";
}

std::string seccion(std::string_view titulo, const std::string& contenido) {
  if (blanco(contenido)) return {};
  return "\\section{" + std::string(titulo) + "}\n" + contenido + "\n";
}

std::string esc(std::string_view s) { return escaparLatex(s); }
std::string escLinea(std::string_view s) { return escaparLatex(enLinea(s)); }

}  // namespace

std::string escaparLatex(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const auto [cp, n] = leerCaracter(texto, i);
    const char c = texto[i];
    i += n;
    switch (cp) {
      case '\\': r += "\\textbackslash{}"; continue;
      case '&': case '%': case '$': case '#': case '_': case '{': case '}':
        r += '\\';
        r += c;
        continue;
      case '~': r += "\\textasciitilde{}"; continue;
      case '^': r += "\\textasciicircum{}"; continue;
      default: break;
    }
    if (cp >= 0 && componible(cp)) r.append(texto.substr(i - n, n));
  }
  return r;
}

std::string latexHojaDeVida(const HojaDeVida& cv) {
  const ContenidoHojaDeVida c = contenidoHojaDeVida(cv);

  // A name of nothing LaTeX can typeset (only emoji) reads as no name.
  std::string nombre = escLinea(cv.nombre);
  if (blanco(nombre)) nombre = "Tu nombre";
  std::vector<std::string> contactos;
  for (const std::string& s : c.contactos) contactos.push_back(escLinea(s));

  std::vector<std::string> bloques;
  for (const ExperienciaCv& e : c.experiencia) {
    std::string b = "\\textbf{" + escLinea(e.cargo) + "} \\hfill {\\small\\color{subtle}" + escLinea(e.periodo) +
                    "}\\\\\n{\\itshape " + escLinea(e.empresa) + "}";
    if (!e.descripcion.empty()) b += "\\\\\n" + protegerInicio(esc(e.descripcion));
    bloques.push_back(b + "\n\\vspace{5pt}\n");
  }
  const std::string experiencia = unir(bloques, "\n");

  bloques.clear();
  for (const EducacionCv& e : c.educacion)
    bloques.push_back("\\textbf{" + escLinea(e.titulo) + "} \\hfill {\\small\\color{subtle}" + escLinea(e.periodo) +
                      "}\\\\\n" + protegerInicio(escLinea(e.institucion)) + "\n\\vspace{5pt}\n");
  const std::string educacion = unir(bloques, "\n");

  std::vector<std::string> items;
  for (const ProyectoMostrado& p : c.proyectos) {
    const std::string titulo = "\\textbf{" + escLinea(p.nombre) + "}";
    std::string l = "  \\item ";
    l += p.direccion.empty() ? titulo : "\\href{" + enlaceHref(p.direccion) + "}{" + titulo + "}";
    if (!blanco(p.descripcion)) l += " -- " + esc(p.descripcion);
    items.push_back(l);
  }
  const std::string proyectos = lista(items);

  items.clear();
  for (const std::string& p : c.publicaciones) items.push_back("  \\item " + protegerInicio(escLinea(p)));
  const std::string publicaciones = lista(items);

  items.clear();
  for (const CertificacionCv& k : c.certificaciones) {
    std::string l = "  \\item \\textbf{" + escLinea(k.nombre) + "}";
    if (!blanco(k.entidad)) l += " -- " + escLinea(k.entidad);
    if (!blanco(k.anio)) l += " {\\small\\color{subtle}(" + escLinea(k.anio) + ")}";
    items.push_back(l);
  }
  const std::string certificaciones = lista(items);

  std::vector<std::string> lineas;
  for (const GrupoHabilidadesCv& g : c.habilidades) {
    std::vector<std::string> partes;
    for (const std::string& h : g.habilidades) partes.push_back(escLinea(h));
    std::string l = unir(partes, " $|$ ");
    // Skills of nothing LaTeX can typeset leave no line: a lone \\ has no line to end.
    if (g.categoria.empty() && blanco(l)) continue;
    l = g.categoria.empty() ? protegerInicio(l) : "\\textbf{" + escLinea(g.categoria) + ":} " + l;
    lineas.push_back(l + "\\\\");
  }
  const std::string habilidades = unir(lineas, "\n");

  std::vector<std::string> idiomas;
  for (const std::string& s : c.idiomas) idiomas.push_back(escLinea(s));

  std::string t;
  t += "\\documentclass[letterpaper,11pt]{article}\n";
  t += "\\usepackage[utf8]{inputenc}\n";
  t += "\\usepackage[T1]{fontenc}\n";
  t += "\\usepackage[margin=0.6in]{geometry}\n";
  t += "\\usepackage{titlesec}\n";
  t += "\\usepackage{xcolor}\n";
  t += "\\usepackage{enumitem}\n";
  t += "\\usepackage{hyperref}\n";
  t += "\n";
  t += "\\definecolor{heading}{RGB}{12,35,64}\n";
  t += "\\definecolor{subtle}{RGB}{90,90,90}\n";
  t += "\\hypersetup{colorlinks=true, linkcolor=heading, urlcolor=heading}\n";
  t += "\\pagestyle{empty}\n";
  t += "\\setlength{\\parindent}{0pt}\n";
  t += "\n";
  t += "\\titleformat{\\section}{\\color{heading}\\scshape\\large\\bfseries}{}{0em}{}[\\color{heading}\\titlerule]\n";
  t += "\\titlespacing*{\\section}{0pt}{10pt}{6pt}\n";
  t += "\n";
  t += "\\begin{document}\n";
  t += "\n";
  t += "\\begin{center}\n";
  t += "  {\\LARGE\\bfseries\\color{heading} " + nombre + "}\\\\[4pt]\n";
  // An empty profession line would end no line.
  if (const std::string profesion = escLinea(cv.profesion); !blanco(profesion))
    t += "  {\\large " + profesion + "}\\\\[4pt]\n";
  t += "  {\\small " + unir(contactos, " $|$ ") + "}\n";
  t += "\\end{center}\n";
  t += "\\vspace{6pt}\n";
  t += "\n";
  t += seccion("Perfil", esc(c.perfil)) + "\n";
  t += seccion("Experiencia", experiencia) + "\n";
  t += seccion("Educación", educacion) + "\n";
  t += seccion("Proyectos", proyectos) + "\n";
  t += seccion("Publicaciones", publicaciones) + "\n";
  t += seccion("Habilidades", habilidades) + "\n";
  t += seccion("Certificaciones", certificaciones) + "\n";
  t += seccion("Idiomas", unir(idiomas, " $|$ ")) + "\n";
  t += "\\end{document}\n";
  return t;
}

}  // namespace rendopak
