/*
 * Turns the résumé form's record into what its views show. contenidoHojaDeVida does the filtering:
 * it drops blank entries, splits typed skills with separarComas and passes project links through
 * direccionEnlace. The line helpers then join a skill group or a certification into one text,
 * expecting entries already filtered this way.
 */
#include "utilities/cv.hpp"

#include "core/texto.hpp"

namespace rendopak {

namespace {

bool conTexto(std::string_view s) { return !recortar(s).empty(); }

// ASCII only and independent of the locale, which is enough for URL schemes.
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::vector<PlantillaCv> plantillasCv() {
  return {{"clasica", "Clásica"}, {"moderna", "Moderna"}, {"minimal", "Minimal"}, {"tecnica", "Técnica"}};
}

std::vector<std::string> separarComas(std::string_view texto) {
  std::vector<std::string> piezas;
  std::size_t inicio = 0;
  // The <= lets an empty last piece be visited; the loop still ends because a missing comma sets
  // `inicio` to size + 1. "Go, ,SQL," gives "Go" and "SQL".
  while (inicio <= texto.size()) {
    std::size_t coma = texto.find(',', inicio);
    if (coma == std::string_view::npos) coma = texto.size();
    const std::string_view pieza = recortar(texto.substr(inicio, coma - inicio));
    if (!pieza.empty()) piezas.emplace_back(pieza);
    inicio = coma + 1;
  }
  return piezas;
}

std::vector<std::string> separarLineas(std::string_view texto) {
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    const std::string_view linea = recortar(texto.substr(inicio, fin - inicio));
    if (!linea.empty()) lineas.emplace_back(linea);
    inicio = fin + 1;
  }
  return lineas;
}

std::string direccionEnlace(std::string_view enlace) {
  const std::string_view e = recortar(enlace);
  if (e.empty()) return {};
  // A scheme is letters, digits, "+", "-", "." before the first ":", starting
  // with a letter; with a dot in it ("ana.dev:8080") it is a host and a port.
  std::size_t i = 0;
  bool punto = false;
  if (letra(e[0])) {
    for (i = 1; i < e.size(); ++i) {
      const char c = e[i];
      if (c == '.') punto = true;
      else if (!letra(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-') break;
    }
  }
  // "github.com/ana" stops at "/" and so has no scheme; "mailto:ana" stops at ":" without a dot
  // and has one.
  const bool conEsquema = i > 0 && i < e.size() && e[i] == ':' && !punto;
  if (!conEsquema) {
    // No scheme: a bare address. Blanks or a leading "/" make it text, not a page.
    for (const char c : e)
      if (static_cast<unsigned char>(c) <= ' ') return {};
    if (e[0] == '/' || e[0] == '\\') return {};
    return "https://" + std::string(e);
  }
  std::string esquema;
  for (std::size_t k = 0; k < i; ++k) esquema += minuscula(e[k]);
  const std::string_view resto = e.substr(i + 1);
  for (const char c : e)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) return {};
  if (esquema == "http" || esquema == "https") {
    // A page needs its host: "https:" alone or "http:foo" leads nowhere.
    if (resto.size() < 3 || resto.substr(0, 2) != "//" || resto[2] == '/') return {};
    return std::string(e);
  }
  if (esquema == "mailto") return resto.empty() ? std::string() : std::string(e);
  // Other schemes, such as "javascript" or "ftp", give no address; the project still shows its
  // link text.
  return {};
}

ContenidoHojaDeVida contenidoHojaDeVida(const HojaDeVida& cv) {
  ContenidoHojaDeVida c;
  // The list fixes the order in which contacts appear. Blank ones are skipped, the rest copied
  // untrimmed.
  for (const std::string* s : {&cv.telefono, &cv.email, &cv.ciudad, &cv.web})
    if (conTexto(*s)) c.contactos.push_back(*s);
  c.perfil = cv.perfil;
  c.experiencia = cv.experiencia;
  c.educacion = cv.educacion;
  for (const ProyectoCv& p : cv.proyectos)
    if (conTexto(p.nombre) || conTexto(p.descripcion))
      c.proyectos.push_back({p.nombre, p.descripcion, p.enlace, direccionEnlace(p.enlace)});
  for (const std::string& s : cv.publicaciones)
    if (conTexto(s)) c.publicaciones.emplace_back(recortar(s));
  // A category whose items hold nothing but commas and blanks disappears, name included. Skills
  // without a category stay, with "" as their heading.
  for (const HabilidadesCv& h : cv.habilidades) {
    std::vector<std::string> lista = separarComas(h.items);
    if (!lista.empty()) c.habilidades.push_back({std::string(recortar(h.categoria)), std::move(lista)});
  }
  for (const CertificacionCv& k : cv.certificaciones)
    if (conTexto(k.nombre)) c.certificaciones.push_back(k);
  for (const std::string& s : cv.idiomas)
    if (conTexto(s)) c.idiomas.emplace_back(recortar(s));
  return c;
}

std::string lineaHabilidades(const GrupoHabilidadesCv& g) {
  std::string s;
  if (!g.categoria.empty()) s = g.categoria + ": ";
  // The separator goes before each skill but the first, so none trails at the end.
  for (std::size_t i = 0; i < g.habilidades.size(); ++i) {
    if (i) s += ", ";
    s += g.habilidades[i];
  }
  return s;
}

std::string lineaCertificacion(const CertificacionCv& c) {
  std::string s = c.nombre;
  if (conTexto(c.entidad)) s += ", " + c.entidad;
  if (conTexto(c.anio)) s += " (" + c.anio + ")";
  return s;
}

}  // namespace rendopak
