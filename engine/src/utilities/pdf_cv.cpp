// The résumé PDF: its own page from top to bottom in one of four layouts, no
// kit band or footer. Everything is written on the flow: one-line texts that do
// not fit wrap, and the side band of "moderna" stands on every page, its texts
// carrying on to the next one.
#include <algorithm>
#include <string>
#include <vector>

#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "utilities/cv.hpp"

namespace rendopak {

using pdf::Alineacion;
using pdf::Color;
using pdf::Documento;
using pdf::Estilo;
using pdf::Flujo;
using pdf::GuardaEstilo;
using pdf::Parrafo;

namespace {

constexpr Color kNavy{12, 35, 64};
constexpr Color kAmbar{180, 83, 9};
constexpr Color gris(int g) { return {g, g, g}; }

// The page-break test: a block needing n mm below y goes to a new page at 20
// when y + n passes 282.
constexpr double kLimite = 282, kArriba = 20;

enum class Diseno { Clasica, Moderna, Minimal, Tecnica };

Diseno diseno(const std::string& id) {
  if (id == "moderna") return Diseno::Moderna;
  if (id == "minimal") return Diseno::Minimal;
  if (id == "tecnica") return Diseno::Tecnica;
  return Diseno::Clasica;
}

void estilo(Documento& d, double tamano, Estilo e, Color c) {
  d.tamano(tamano);
  d.fuente(e);
  d.colorTexto(c);
}

bool conTexto(std::string_view s) { return !recortar(s).empty(); }

std::string unir(const std::vector<std::string>& v, std::string_view sep) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) r += sep;
    r += v[i];
  }
  return r;
}

// The column the section writer fills and how its headings look.
struct Columna {
  Diseno diseno;
  double x, ancho;
};

void encabezadoSeccion(Flujo& f, const Columna& c, std::string_view titulo) {
  Documento& d = f.documento();
  GuardaEstilo g(d);
  switch (c.diseno) {
    case Diseno::Moderna: {
      const double y = f.reservar(14);
      estilo(d, 11, Estilo::Negrita, kAmbar);
      d.texto(mayusculas(titulo), c.x, y);
      d.colorTrazo(kAmbar);
      d.linea(c.x, y + 2, c.x + c.ancho, y + 2);
      f.avanzar(2 + 6);
      break;
    }
    case Diseno::Minimal: {
      const double y = f.reservar(12);
      estilo(d, 11, Estilo::Negrita, gris(20));
      d.texto(titulo, c.x, y);
      f.avanzar(6);
      break;
    }
    default: {
      const bool tecnica = c.diseno == Diseno::Tecnica;
      const double y = f.reservar(12);
      estilo(d, 10, Estilo::Negrita, tecnica ? kNavy : gris(90));
      d.texto(mayusculas(titulo), c.x, y);
      d.colorTrazo(tecnica ? kNavy : gris(225));
      d.linea(c.x, y + 2, c.x + c.ancho, y + 2);
      f.avanzar(2 + 5);
    }
  }
}

// Normal grey 50, wrapped to the column, the page-break test before each line.
void parrafo(Flujo& f, const Columna& c, std::string_view texto, double tamano = 9.5) {
  Documento& d = f.documento();
  GuardaEstilo g(d);
  estilo(d, tamano, Estilo::Normal, gris(50));
  f.parrafo(texto, {.x = c.x, .ancho = c.ancho, .interlineado = 4.8, .reservaLinea = 8});
}

// A wrapped line of its own (company, institution, project name).
void linea(Flujo& f, const Columna& c, std::string_view texto, double tamano, Estilo e, Color color, double paso) {
  Documento& d = f.documento();
  GuardaEstilo g(d);
  estilo(d, tamano, e, color);
  f.parrafo(texto, {.x = c.x, .ancho = c.ancho, .interlineado = paso, .reservaLinea = 8});
}

// A title with its period at the right: side by side when both fit, else the
// period on a line of its own above; a long title wraps, and so does a period
// wider than the column, rather than lose its end.
void tituloConPeriodo(Flujo& f, const Columna& c, std::string_view titulo, std::string_view periodo) {
  const pdf::EstiloTexto estiloTitulo{10, Estilo::Negrita, gris(20)}, estiloPeriodo{8.5, Estilo::Normal, gris(120)};
  const Parrafo p{.x = c.x, .ancho = c.ancho, .interlineado = 4.5, .reservaLinea = 8};
  Documento& d = f.documento();
  bool ancho = false;
  {
    GuardaEstilo g(d);
    estilo(d, estiloPeriodo.tamano, estiloPeriodo.estilo, estiloPeriodo.color);
    ancho = d.anchoTexto(periodo) > c.ancho;
    if (ancho) {
      Parrafo derecha = p;
      derecha.alineacion = Alineacion::Derecha;
      f.parrafo(periodo, derecha);
    }
  }
  pdf::parrafoConDerecha(f, oGuion(titulo), estiloTitulo, ancho ? std::string_view() : periodo, estiloPeriodo, p);
}

// The section writer: the sections in their order, each only when it has
// something to show. "moderna" keeps skills and languages in its band.
void cuerpoHojaDeVida(Flujo& f, const Columna& c, const ContenidoHojaDeVida& k) {
  const bool banda = c.diseno == Diseno::Moderna;
  if (!k.perfil.empty()) {
    encabezadoSeccion(f, c, "Perfil");
    parrafo(f, c, k.perfil, 10);
    f.avanzar(3);
  }
  if (!k.experiencia.empty()) {
    encabezadoSeccion(f, c, "Experiencia");
    for (const ExperienciaCv& e : k.experiencia) {
      f.reservar(12);
      tituloConPeriodo(f, c, e.cargo, e.periodo);
      if (conTexto(e.empresa)) linea(f, c, e.empresa, 9, Estilo::Cursiva, gris(90), 4.5);
      if (conTexto(e.descripcion)) parrafo(f, c, e.descripcion);
      f.avanzar(3);
    }
  }
  if (!k.educacion.empty()) {
    encabezadoSeccion(f, c, "Educación");
    for (const EducacionCv& e : k.educacion) {
      f.reservar(10);
      tituloConPeriodo(f, c, e.titulo, e.periodo);
      if (conTexto(e.institucion)) linea(f, c, e.institucion, 9, Estilo::Normal, gris(90), 5);
      f.avanzar(1);
    }
  }
  if (!k.proyectos.empty()) {
    encabezadoSeccion(f, c, "Proyectos");
    for (const ProyectoMostrado& p : k.proyectos) {
      f.reservar(8);
      linea(f, c, oGuion(p.nombre), 9.5, Estilo::Negrita, gris(20), 4.5);
      if (conTexto(p.descripcion)) parrafo(f, c, p.descripcion);
      f.avanzar(1.5);
    }
  }
  if (!k.publicaciones.empty()) {
    encabezadoSeccion(f, c, "Publicaciones");
    for (const std::string& p : k.publicaciones) {
      parrafo(f, c, "- " + p);
      f.avanzar(1);
    }
    f.avanzar(1);
  }
  if (!banda && !k.habilidades.empty()) {
    encabezadoSeccion(f, c, "Habilidades");
    for (const GrupoHabilidadesCv& h : k.habilidades) parrafo(f, c, lineaHabilidades(h));
    f.avanzar(2);
  }
  if (!k.certificaciones.empty()) {
    encabezadoSeccion(f, c, "Certificaciones");
    for (const CertificacionCv& x : k.certificaciones) parrafo(f, c, "- " + lineaCertificacion(x));
    f.avanzar(2);
  }
  if (!banda && !k.idiomas.empty()) {
    encabezadoSeccion(f, c, "Idiomas");
    parrafo(f, c, unir(k.idiomas, ",   "), 10);
  }
}

// The contacts four spaces apart, as many to a line as fit; a contact wider
// than the column wraps on its own.
std::vector<std::string> lineasContacto(const Documento& d, const std::vector<std::string>& contactos, double ancho) {
  std::vector<std::string> lineas;
  std::string actual;
  for (const std::string& c : contactos) {
    if (!actual.empty() && d.anchoTexto(actual + "    " + c) <= ancho) {
      actual += "    " + c;
      continue;
    }
    if (!actual.empty()) lineas.push_back(actual);
    actual.clear();
    auto partes = d.dividirTexto(c, ancho);
    if (partes.empty()) continue;
    actual = partes.back();
    partes.pop_back();
    lineas.insert(lineas.end(), partes.begin(), partes.end());
  }
  if (!actual.empty()) lineas.push_back(actual);
  return lineas;
}

// Name, profession and contacts of the one-column layouts; returns where the
// sections start.
double cabeceraUnaColumna(Documento& d, Diseno di, const HojaDeVida& cv, const ContenidoHojaDeVida& k) {
  const bool minimal = di == Diseno::Minimal;
  const Parrafo lugar{.x = 15, .ancho = 180, .alineacion = minimal ? Alineacion::Izquierda : Alineacion::Centro};
  Flujo f(d, 22, kLimite, kArriba);
  const auto escribir = [&](std::string_view texto, double paso) {
    Parrafo p = lugar;
    p.interlineado = paso;
    f.parrafo(texto, p);
  };
  {
    GuardaEstilo g(d);
    const double tamano = minimal ? 22 : 18;
    estilo(d, tamano, Estilo::Negrita, di == Diseno::Tecnica ? kNavy : gris(20));
    const std::string nombre = conTexto(cv.nombre) ? cv.nombre : std::string("Tu nombre");
    // A long name wraps, each further line about one line of its size below.
    const double paso = tamano * 0.4;
    escribir(nombre, paso);
    f.avanzar(-paso + (minimal ? 9 : 7));
  }
  if (conTexto(cv.profesion)) {
    GuardaEstilo g(d);
    estilo(d, 11, Estilo::Normal, minimal ? gris(120) : di == Diseno::Tecnica ? gris(80) : kAmbar);
    escribir(cv.profesion, 5);
    f.avanzar(-5 + 6);
  }
  if (!k.contactos.empty()) {
    GuardaEstilo g(d);
    estilo(d, 9, Estilo::Normal, gris(120));
    for (const std::string& l : lineasContacto(d, k.contactos, 180)) escribir(l, 4.5);
    f.avanzar(-4.5 + 6);
  }
  if (minimal) {
    f.avanzar(4);
  } else {
    GuardaEstilo g(d);
    d.colorTrazo(di == Diseno::Tecnica ? kNavy : gris(210));
    d.linea(15, f.y(), 195, f.y());
    f.avanzar(6);
  }
  return f.y();
}

// The navy band of "moderna": name, profession and the blocks Contacto,
// Habilidades and Idiomas. What does not fit a page goes on in the band of the
// next one, adding a page after the main column's last when needed. The band's
// background is on every page already (fondo, drawn as each page opens).
class Banda {
 public:
  explicit Banda(Documento& d) : d_(d) {}

  void escribir(const HojaDeVida& cv, const ContenidoHojaDeVida& k) {
    d_.paginaActual(1);
    {
      GuardaEstilo g(d_);
      estilo(d_, 15, Estilo::Negrita, {255, 255, 255});
      lineas(conTexto(cv.nombre) ? cv.nombre : std::string("Tu nombre"), 7);
      if (conTexto(cv.profesion)) {
        estilo(d_, 9, Estilo::Normal, {200, 212, 228});
        lineas(cv.profesion, 5);
      }
      y_ += 4;
    }
    std::vector<std::string> habilidades;
    for (const GrupoHabilidadesCv& h : k.habilidades) habilidades.push_back(lineaHabilidades(h));
    bloque("Contacto", k.contactos);
    bloque("Habilidades", habilidades);
    bloque("Idiomas", k.idiomas);
  }

  static void fondo(Documento& d) {
    GuardaEstilo g(d);
    d.colorRelleno(kNavy);
    d.rect(0, 0, 68, 297);
  }

 private:
  // The baseline for the next line, moving to the next page's band past the limit.
  double siguiente() {
    if (y_ > kLimite) {
      const int pagina = d_.paginaActual() + 1;
      if (pagina > d_.paginas()) {
        d_.nuevaPagina();
        fondo(d_);
      } else {
        d_.paginaActual(pagina);
      }
      y_ = kArriba + 2;
    }
    return y_;
  }

  void lineas(std::string_view texto, double paso) {
    for (const std::string& l : d_.dividirTexto(texto, 56)) {
      d_.texto(l, 8, siguiente());
      y_ += paso;
    }
  }

  void bloque(std::string_view titulo, const std::vector<std::string>& items) {
    if (items.empty()) return;
    GuardaEstilo g(d_);
    // The title stays with its first item.
    if (y_ + 5 > kLimite) y_ = kLimite + 1;
    estilo(d_, 8, Estilo::Negrita, {150, 170, 200});
    d_.texto(mayusculas(titulo), 8, siguiente());
    y_ += 5;
    estilo(d_, 9, Estilo::Normal, {235, 238, 244});
    for (const std::string& i : items) {
      lineas(i, 4.5);
      y_ += 1;
    }
    y_ += 3;
  }

  Documento& d_;
  double y_ = 22;
};

}  // namespace

pdf::Documento pdfHojaDeVida(const HojaDeVida& cv) {
  Documento d = pdf::crearPdf();
  const Diseno di = diseno(cv.plantilla);
  const ContenidoHojaDeVida k = contenidoHojaDeVida(cv);
  if (di == Diseno::Moderna) {
    Banda::fondo(d);
    Flujo f(d, 22, kLimite, kArriba);
    f.alAbrirPagina([&d] { Banda::fondo(d); });
    cuerpoHojaDeVida(f, {di, 76, 119}, k);
    Banda(d).escribir(cv, k);
  } else {
    Flujo f(d, cabeceraUnaColumna(d, di, cv, k), kLimite, kArriba);
    cuerpoHojaDeVida(f, {di, 15, 180}, k);
  }
  d.paginaActual(d.paginas());
  estilo(d, 7, Estilo::Normal, gris(170));
  d.texto("Generado con RendoPak", 105, 292, Alineacion::Centro);
  pdf::numerarPaginas(d, 195, 292, Alineacion::Derecha);
  return d;
}

}  // namespace rendopak
