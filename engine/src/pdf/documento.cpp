// Documento's drawing state and operations. Pages are A4 in millimetres from the
// top-left corner; the file uses user space in points from the bottom-left, so
// every coordinate is flipped here.
#include "pdf/documento.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "pdf/escritor.hpp"
#include "pdf/fuente.hpp"
#include "pdf/imagenes.hpp"
#include "pdf/unidades.hpp"

namespace rendopak::pdf {

namespace {

// Equal components use the shorter grey operator. The operators for strokes are upper case and
// those for fills lower case, and the 0 to 255 range maps to 0 to 1.
std::string operadorColor(int r, int g, int b, bool trazo) {
  const auto c = [](int v) { return num(std::clamp(v, 0, 255) / 255.0, 3); };
  if (r == g && g == b) return c(r) + (trazo ? " G" : " g");
  return c(r) + ' ' + c(g) + ' ' + c(b) + (trazo ? " RG" : " rg");
}

}  // namespace

// Holds the style the caller asked for, while each Pagina remembers what its own stream last
// declared. Setters write nothing; a drawing call compares the two and emits just the operators
// that differ. The record is kept per page because each page's stream starts from PDF defaults,
// and because paginaActual can return to an earlier page.
struct Documento::Estado {
  std::vector<Pagina> paginas{1};
  std::size_t actual = 0;
  // Ready-made operators. Text and shapes have separate colours here although PDF paints both with
  // its one fill colour.
  std::string relleno = "0 g", texto = "0 g", trazo = "0 G";
  Color colorRelleno, colorTexto, colorTrazo;  // what the operators above say
  Estilo estilo = Estilo::Normal;
  double tamano = 16;
  double grosor = 0.200025;
  bool imprimir = false;
  Hoja hoja;
  bool fuentesUsadas[3] = {false, false, false};
  std::vector<Imagen> imagenes;
  // Maps the full data URL to an index in imagenes; std::less<> allows a lookup by string_view
  // without building a string.
  std::map<std::string, std::size_t, std::less<>> indiceImagen;

  // The reference becomes invalid when nuevaPagina grows the vector, so do not keep it across that
  // call.
  Pagina& pagina() { return paginas[actual]; }
  int estiloIndice() const { return static_cast<int>(estilo); }

  // Called with either the shape or the text colour. As both share one record, alternating between
  // them writes the operator again each time.
  void pintarRelleno(const std::string& op) {
    Pagina& p = pagina();
    if (p.rellenoEscrito != op) {
      p.contenido += op;
      p.contenido += '\n';
      p.rellenoEscrito = op;
    }
  }
  // Colour and width are compared separately, so changing one does not repeat the other.
  void prepararTrazo() {
    Pagina& p = pagina();
    if (p.trazoEscrito != trazo) {
      p.contenido += trazo;
      p.contenido += '\n';
      p.trazoEscrito = trazo;
    }
    if (p.grosorEscrito != grosor) {
      numero(p.contenido, grosor * kPt, 3);
      p.contenido += " w\n";
      p.grosorEscrito = grosor;
    }
  }
  // Converts to points and flips the vertical axis: y = 0 lands on the top edge of the page.
  void punto(double x, double y) {
    std::string& s = pagina().contenido;
    numero(s, x * kPt);
    s += ' ';
    numero(s, (kAltoMm - y) * kPt);
  }
  double anchoMm(const std::vector<Caracter>& cs) const { return pdf::anchoMm(cs, estiloIndice(), tamano); }
};

// The special members are defined here, where Estado is complete, as unique_ptr needs for
// deletion. A moved-from Documento has no state left and may just be assigned to or destroyed.
Documento::Documento() : e_(std::make_unique<Estado>()) {}
Documento::~Documento() = default;
Documento::Documento(Documento&&) noexcept = default;
Documento& Documento::operator=(Documento&&) noexcept = default;

namespace {
// Clamped like the operator, so the getters report the colour actually drawn.
Color acotado(int r, int g, int b) { return {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)}; }
}  // namespace

void Documento::colorRelleno(int gris) { colorRelleno(gris, gris, gris); }
void Documento::colorRelleno(int r, int g, int b) {
  e_->relleno = operadorColor(r, g, b, false);
  e_->colorRelleno = acotado(r, g, b);
}
void Documento::colorRelleno(Color c) { colorRelleno(c.r, c.g, c.b); }
void Documento::colorTexto(int gris) { colorTexto(gris, gris, gris); }
void Documento::colorTexto(int r, int g, int b) {
  e_->texto = operadorColor(r, g, b, false);
  e_->colorTexto = acotado(r, g, b);
}
void Documento::colorTexto(Color c) { colorTexto(c.r, c.g, c.b); }
void Documento::colorTrazo(int gris) { colorTrazo(gris, gris, gris); }
void Documento::colorTrazo(int r, int g, int b) {
  e_->trazo = operadorColor(r, g, b, true);
  e_->colorTrazo = acotado(r, g, b);
}
void Documento::colorTrazo(Color c) { colorTrazo(c.r, c.g, c.b); }
Color Documento::colorRellenoActual() const { return e_->colorRelleno; }
Color Documento::colorTextoActual() const { return e_->colorTexto; }
Color Documento::colorTrazoActual() const { return e_->colorTrazo; }

void Documento::fuente(Estilo e) { e_->estilo = e; }
Estilo Documento::fuenteActual() const { return e_->estilo; }
// A zero, negative or non-finite size is ignored and the previous one stays.
void Documento::tamano(double puntos) {
  if (std::isfinite(puntos) && puntos > 0) e_->tamano = puntos;
}
double Documento::tamanoActual() const { return e_->tamano; }
// Zero is accepted here, unlike for the text size: PDF draws it as the thinnest line the device
// can show.
void Documento::grosorLinea(double mm) {
  if (std::isfinite(mm) && mm >= 0) e_->grosor = mm;
}
double Documento::grosorLineaActual() const { return e_->grosor; }

// Depends on the current style and size, so set them before measuring.
double Documento::anchoTexto(std::string_view utf8) const { return e_->anchoMm(decodificar(utf8)); }

// Splits at line feeds and drops a carriage return before them. Empty lines are kept so that they
// still take up their height.
void Documento::texto(std::string_view utf8, double x, double y, Alineacion a) {
  if (utf8.find('\n') != std::string_view::npos) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (true) {
      const auto fin = utf8.find('\n', inicio);
      std::string_view l = utf8.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      lineas.emplace_back(l);
      if (fin == std::string_view::npos) break;
      inicio = fin + 1;
    }
    texto(lineas, x, y, a);
    return;
  }
  texto(std::vector<std::string>{std::string(utf8)}, x, y, a);
}

// Writes the lines as one text object, opened at the first line that has characters. Blank lines
// emit nothing, yet the next line's position still counts them through i. Alignment is worked out
// line by line, with x as the left edge, centre or right edge.
void Documento::texto(const std::vector<std::string>& lineas, double x, double y, Alineacion a) {
  Estado& e = *e_;
  const double paso = e.tamano * kInterlineado / kPt;
  bool abierto = false;
  // Zero because BT resets the text position, which makes the first Td an absolute move.
  double px = 0, py = 0;  // start of the previous line, points
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const auto cs = decodificar(lineas[i]);
    if (cs.empty()) continue;
    double xi = x;
    if (a == Alineacion::Derecha) xi -= e.anchoMm(cs);
    if (a == Alineacion::Centro) xi -= e.anchoMm(cs) / 2;
    const double yi = y + paso * static_cast<double>(i);
    if (!abierto) {
      e.pintarRelleno(e.texto);
      Pagina& p = e.pagina();
      p.contenido += "BT\n";
      const int f = e.estiloIndice();
      // The font is declared again when either style or size differs from what this page last
      // wrote.
      if (p.fuenteEscrita != f || p.tamanoEscrito != e.tamano) {
        p.contenido += "/F" + std::to_string(f + 1) + ' ';
        numero(p.contenido, e.tamano);
        p.contenido += " Tf\n";
        p.fuenteEscrita = f;
        p.tamanoEscrito = e.tamano;
      }
      // Handed to escribirArchivo by bytes(), together with the pages.
      e.fuentesUsadas[f] = true;
      abierto = true;
    }
    std::string& s = e.pagina().contenido;
    const double nx = xi * kPt, ny = (kAltoMm - yi) * kPt;
    numero(s, nx - px);
    s += ' ';
    numero(s, ny - py);
    s += " Td ";
    // Td moves are relative: keep the rounded position so errors do not add up.
    px += std::round((nx - px) * 100) / 100;
    // Targets 10.004 and 20.008 give moves of 10.00 and 10.01, ending at 20.01; adding up
    // unrounded positions would move 10.00 twice and end at 20.00.
    py += std::round((ny - py) * 100) / 100;
    std::string bytes;
    bytes.reserve(cs.size());
    for (const auto& c : cs) bytes += static_cast<char>(c.codigo);
    cadena(s, bytes);
    s += " Tj\n";
  }
  if (abierto) e.pagina().contenido += "ET\n";
}

// Wraps for the style and size in force now, so the same settings must hold when the lines are
// drawn.
std::vector<std::string> Documento::dividirTexto(std::string_view utf8, double anchoMm) const {
  return dividirEnLineas(utf8, anchoMm, e_->estiloIndice(), e_->tamano);
}

void Documento::textoConEnlace(std::string_view utf8, double x, double y, std::string_view url) {
  textoConEnlace(utf8, x, y, url, Alineacion::Izquierda);
}

void Documento::textoConEnlace(std::string_view utf8, double x, double y, std::string_view url, Alineacion a) {
  texto(utf8, x, y, a);
  // Repeats the alignment shift that texto applied, so that the box lies over the drawn words.
  const double ancho = anchoTexto(utf8);
  double x1 = x;
  if (a == Alineacion::Derecha) x1 -= ancho;
  if (a == Alineacion::Centro) x1 -= ancho / 2;
  // The link box covers the line as jsPDF's textWithLink does: from 0.8 line above
  // the baseline to 0.2 line below.
  const double alto = e_->tamano * kInterlineado / kPt;
  std::string destino;
  // Escapes spaces, control characters and non-ASCII bytes: a space becomes %20 and a UTF-8 é
  // becomes %C3%A9. An existing % is left alone, so a URL that is already encoded is not encoded
  // twice.
  for (unsigned char c : url) {
    static const char* hex = "0123456789ABCDEF";
    if (c <= 0x20 || c >= 0x7F) {
      destino += '%';
      destino += hex[c >> 4];
      destino += hex[c & 15];
    } else {
      destino += static_cast<char>(c);
    }
  }
  e_->pagina().enlaces.push_back(
      {x1 * kPt, (kAltoMm - y - 0.2 * alto) * kPt, (x1 + ancho) * kPt, (kAltoMm - y + 0.8 * alto) * kPt, destino});
}

void Documento::linea(double x1, double y1, double x2, double y2) {
  Estado& e = *e_;
  // Colour and width must be written before the path begins, since PDF does not allow those
  // operators between building a path and painting it.
  e.prepararTrazo();
  e.punto(x1, y1);
  e.pagina().contenido += " m ";
  e.punto(x2, y2);
  e.pagina().contenido += " l S\n";
}

namespace {
const char* operadorPintura(Pintura p) {
  switch (p) {
    case Pintura::Borde:
      return "S";
    case Pintura::RellenoYBorde:
      return "B";
    default:
      return "f";
  }
}
}  // namespace

void Documento::rect(double x, double y, double w, double h, Pintura p) {
  Estado& e = *e_;
  // Declares just the colours that the chosen painting operator will use.
  if (p != Pintura::Borde) e.pintarRelleno(e.relleno);
  if (p != Pintura::Relleno) e.prepararTrazo();
  std::string& s = e.pagina().contenido;
  numero(s, x * kPt);
  s += ' ';
  // The PDF rectangle starts at its lower-left corner, hence the flip at y + h rather than y.
  numero(s, (kAltoMm - y - h) * kPt);
  s += ' ';
  numero(s, w * kPt);
  s += ' ';
  numero(s, h * kPt);
  s += " re ";
  s += operadorPintura(p);
  s += '\n';
}

void Documento::rectRedondeado(double x, double y, double w, double h, double rx, double ry, Pintura p) {
  Estado& e = *e_;
  // A radius above half the side would make opposite corners overlap, so it is cut to that half.
  rx = std::clamp(rx, 0.0, std::abs(w) / 2);
  ry = std::clamp(ry, 0.0, std::abs(h) / 2);
  if (p != Pintura::Borde) e.pintarRelleno(e.relleno);
  if (p != Pintura::Relleno) e.prepararTrazo();
  constexpr double kArco = 0.5522847498307936;  // 4/3 (√2 − 1): a quarter circle as a Bézier
  // Distance of the control points from the ends of each arc: a 4 mm radius gives about 2.21 mm.
  const double cx = rx * kArco, cy = ry * kArco;
  // punto appends to this same string, so coordinates and operators interleave in call order.
  std::string& s = e.pagina().contenido;
  const auto pt = [&](double px, double py) {
    e.punto(px, py);
    s += ' ';
  };
  // Runs clockwise from the end of the top-left corner, alternating a side and a corner curve, and
  // closes with h.
  pt(x + rx, y);
  s += "m ";
  pt(x + w - rx, y);
  s += "l ";
  pt(x + w - rx + cx, y), pt(x + w, y + ry - cy), pt(x + w, y + ry);
  s += "c ";
  pt(x + w, y + h - ry);
  s += "l ";
  pt(x + w, y + h - ry + cy), pt(x + w - rx + cx, y + h), pt(x + w - rx, y + h);
  s += "c ";
  pt(x + rx, y + h);
  s += "l ";
  pt(x + rx - cx, y + h), pt(x, y + h - ry + cy), pt(x, y + h - ry);
  s += "c ";
  pt(x, y + ry);
  s += "l ";
  pt(x, y + ry - cy), pt(x + rx - cx, y), pt(x + rx, y);
  s += "c h ";
  s += operadorPintura(p);
  s += '\n';
}

bool Documento::imagen(std::string_view dataUrl, double x, double y, double w, double h) {
  Estado& e = *e_;
  // A repeated image is stored once and drawn again by its index. If reading fails, nothing is
  // added or written and the caller gets false.
  auto it = e.indiceImagen.find(dataUrl);
  std::size_t indice;
  if (it != e.indiceImagen.end()) {
    indice = it->second;
  } else {
    auto im = leerImagen(dataUrl, true);
    if (!im) return false;
    indice = e.imagenes.size();
    e.imagenes.push_back(std::move(*im));
    e.indiceImagen.emplace(std::string(dataUrl), indice);
  }
  std::string& s = e.pagina().contenido;
  // PDF draws an image in a unit square; the matrix scales it to w by h and puts its lower-left
  // corner in place. q and Q confine that matrix to this image.
  s += "q ";
  numero(s, w * kPt);
  s += " 0 0 ";
  numero(s, h * kPt);
  s += ' ';
  numero(s, x * kPt);
  s += ' ';
  numero(s, (kAltoMm - y - h) * kPt);
  // The name comes from the position in imagenes, so entries must not be reordered or removed.
  s += " cm /Im" + std::to_string(indice + 1) + " Do Q\n";
  return true;
}

// The new page goes at the end and becomes current, even if an earlier one was selected. Colours,
// font and line width carry over and are written again when first used.
void Documento::nuevaPagina() {
  e_->paginas.emplace_back();
  e_->actual = e_->paginas.size() - 1;
}
int Documento::paginas() const { return static_cast<int>(e_->paginas.size()); }
int Documento::paginaActual() const { return static_cast<int>(e_->actual) + 1; }
// Pages count from 1; a number out of range leaves the current page unchanged.
void Documento::paginaActual(int n) {
  if (n >= 1 && n <= paginas()) e_->actual = static_cast<std::size_t>(n - 1);
}

void Documento::imprimirAlAbrir() { e_->imprimir = true; }

// Stored for escribirArchivo; drawing coordinates do not change, as they are flipped with the
// fixed kAltoMm.
void Documento::tamanoPagina(double anchoMm, double altoMm) {
  if (std::isfinite(anchoMm) && std::isfinite(altoMm) && anchoMm > 0 && altoMm > 0) e_->hoja = {anchoMm, altoMm};
}

// Changes nothing in the document, so drawing may go on and bytes() may be called again.
std::string Documento::bytes() const {
  return escribirArchivo(e_->paginas, e_->imagenes, e_->fuentesUsadas, e_->imprimir, e_->hoja);
}

}  // namespace rendopak::pdf
