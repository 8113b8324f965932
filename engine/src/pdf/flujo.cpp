/*
 * Places text and signature blocks down a page, opening new pages as room runs out. The flow keeps
 * a cursor: code reserves a height, draws at the y it gets back, then advances. Reserving may
 * change the page, so it has to come before drawing. Text is measured with the document's current
 * font and size, so a style must be applied before its text is fitted; the composite blocks do
 * this under a guard that restores the caller's style.
 */
#include "pdf/flujo.hpp"

#include <algorithm>
#include <exception>

#include "pdf/fuente.hpp"
#include "pdf/unidades.hpp"

namespace rendopak::pdf {

// Reads the style at construction and writes it back in the destructor, so an early return or an
// exception restores it too. The document must outlive the guard.
GuardaEstilo::GuardaEstilo(Documento& d)
    : d_(d),
      relleno_(d.colorRellenoActual()),
      texto_(d.colorTextoActual()),
      trazo_(d.colorTrazoActual()),
      fuente_(d.fuenteActual()),
      tamano_(d.tamanoActual()),
      grosor_(d.grosorLineaActual()) {}

GuardaEstilo::~GuardaEstilo() {
  d_.colorRelleno(relleno_);
  d_.colorTexto(texto_);
  d_.colorTrazo(trazo_);
  d_.fuente(fuente_);
  d_.tamano(tamano_);
  d_.grosorLinea(grosor_);
}

// Returns the text unchanged when it fits, and otherwise the longest prefix that fits with "…"
// added. The result is empty when not even "…" fits.
std::string ajustarLinea(const Documento& d, std::string_view texto, double ancho) {
  if (d.anchoTexto(texto) <= ancho) return std::string(texto);
  static constexpr std::string_view kPuntos = "…";
  // Written as a negation so that a NaN width also returns empty.
  if (!(d.anchoTexto(kPuntos) <= ancho)) return {};
  const auto cs = decodificar(texto);
  // Takes the first n characters; n counts decoded characters and hasta gives the byte where one
  // ends, so a UTF-8 sequence is not split.
  const auto prefijo = [&](std::size_t n) {
    std::string s(texto.substr(0, n == 0 ? 0 : cs[n - 1].hasta));
    // "palabra…" rather than "palabra …"
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  // The widest prefix that fits: widths only grow with the prefix.
  std::size_t bajo = 0, alto = cs.size();  // prefix `bajo` fits, `alto` does not
  // Prefix 0 is known to fit, since "…" alone does, and the whole text is known not to. With 10
  // characters the first try is 5; if no prefix fits, bajo stays 0 and the result is just "…".
  while (alto - bajo > 1) {
    const std::size_t medio = bajo + (alto - bajo) / 2;
    if (d.anchoTexto(prefijo(medio) + std::string(kPuntos)) <= ancho) bajo = medio;
    else alto = medio;
  }
  return prefijo(bajo) + std::string(kPuntos);
}

// A maximo of 0 means no limit. With a limit of 2 and five lines, the first is kept and the second
// is joined to the third, then cut to the width.
std::vector<std::string> lineasAcotadas(const Documento& d, std::string_view texto, double ancho, std::size_t maximo) {
  auto lineas = d.dividirTexto(texto, ancho);
  if (maximo > 0 && lineas.size() > maximo) {
    // The kept line and the next together overflow the width, so the fit ends in "…".
    const std::string ultima = ajustarLinea(d, lineas[maximo - 1] + " " + lineas[maximo], ancho);
    // This drops the line after the last kept one, so the join above has to be made first.
    lineas.resize(maximo);
    lineas.back() = ultima;
  }
  return lineas;
}

// Shrinks the type before cutting the text: 100 mm wide at 12 pt in a width of 80 gives 9.6 pt. If
// minimo stops the shrinking short, ajustarLinea trims the rest. The caller's size is put back at
// the end.
void textoQueCabe(Documento& d, std::string_view texto, double x, double y, double ancho, Alineacion a, double minimo) {
  const double tamano = d.tamanoActual();
  const double natural = d.anchoTexto(texto);
  if (natural > ancho && natural > 0) d.tamano(std::max(minimo, tamano * ancho / natural));
  d.texto(ajustarLinea(d, texto, ancho), x, y, a);
  d.tamano(tamano);
}

Flujo::Flujo(Documento& d, double y, double limite, double arriba)
    : d_(d), y_(y), limite_(limite), arriba_(arriba), inicioPagina_(arriba) {}

// Breaks the page only if something already stands on it. A block taller than a page is thus drawn
// from the top and runs past the limit, rather than leaving an empty page behind.
double Flujo::reservar(double alto) {
  if (y_ + alto > limite_ && y_ > inicioPagina_) nuevaPagina();
  return y_;
}

// The callback runs with the cursor at the top and may draw a heading and move it. The page's
// start is recorded afterwards, so a heading alone does not count as content in reservar.
void Flujo::nuevaPagina() {
  d_.nuevaPagina();
  y_ = arriba_;
  if (alAbrir_) alAbrir_();
  inicioPagina_ = y_;
}

// Swaps the callback in and hands back the previous one, so a caller can restore it later. It does
// not run for the page already open.
std::function<void()> Flujo::alAbrirPagina(std::function<void()> inicio) {
  std::swap(alAbrir_, inicio);
  return inicio;
}

double Flujo::paso(const Parrafo& p) const {
  return p.interlineado > 0 ? p.interlineado : d_.tamanoActual() * kInterlineado / kPt;
}

// Turns the paragraph's box into an anchor: with x 20 and width 100, centred text is placed at 70,
// right-aligned at 120 and the rest at 20.
void Flujo::escribir(const std::string& linea, double y, const Parrafo& p) {
  switch (p.alineacion) {
    case Alineacion::Centro: d_.texto(linea, p.x + p.ancho / 2, y, Alineacion::Centro); break;
    case Alineacion::Derecha: d_.texto(linea, p.x + p.ancho, y, Alineacion::Derecha); break;
    default: d_.texto(linea, p.x, y);
  }
}

// Reserves line by line, so a paragraph can continue on the next page. The space after it is added
// without a reservation and may carry the cursor past the limit.
int Flujo::parrafo(std::string_view texto, const Parrafo& p) {
  const auto lineas = d_.dividirTexto(texto, p.ancho);
  const double salto = paso(p);
  for (const auto& l : lineas) {
    escribir(l, reservar(p.reservaLinea), p);
    avanzar(salto);
  }
  avanzar(p.despues);
  return static_cast<int>(lineas.size());
}

void Flujo::renglon(std::string_view texto, const Parrafo& p) {
  escribir(ajustarLinea(d_, texto, p.ancho), reservar(p.reservaLinea), p);
  avanzar(paso(p) + p.despues);
}

namespace {

void aplicar(Documento& d, const EstiloTexto& e) {
  d.tamano(e.tamano);
  d.fuente(e.estilo);
  d.colorTexto(e.color);
}

double pasoDe(const EstiloTexto& e) { return e.tamano * kInterlineado / kPt; }

double paso(const Parrafo& p, const EstiloTexto& e) { return p.interlineado > 0 ? p.interlineado : pasoDe(e); }

}  // namespace

// Sets the right-hand text on the first line of the left-hand one when both fit with 4 mm between
// them, and otherwise on a line of its own above. In a width of 100, 70 and 20 share a line (94),
// while 80 and 20 do not (104).
void parrafoConDerecha(Flujo& f, std::string_view izquierda, const EstiloTexto& estiloIzquierda,
                       std::string_view derecha, const EstiloTexto& estiloDerecha, const Parrafo& p) {
  Documento& d = f.documento();
  GuardaEstilo guarda(d);
  aplicar(d, estiloDerecha);
  const std::string der = ajustarLinea(d, derecha, p.ancho);
  const double anchoDer = d.anchoTexto(der);
  aplicar(d, estiloIzquierda);
  const bool juntos = der.empty() || d.anchoTexto(izquierda) + 4 + anchoDer <= p.ancho;
  if (!der.empty()) {
    aplicar(d, estiloDerecha);
    // When the line is shared the cursor stays put, so the paragraph's first reservation, of the
    // same height, returns this same baseline.
    d.texto(der, p.x + p.ancho, f.reservar(p.reservaLinea), Alineacion::Derecha);
    if (!juntos) f.avanzar(paso(p, estiloDerecha));
  }
  aplicar(d, estiloIzquierda);
  f.parrafo(izquierda, p);
}

// Draws signature images, rules, names and captions as one block that is not split between pages.
// Its total depth is worked out before anything is drawn, and the vertical positions then follow
// from the rule's y.
void bloqueFirma(Flujo& f, const BloqueFirma& b) {
  Documento& d = f.documento();
  GuardaEstilo guarda(d);

  // Measure first: the block is reserved whole.
  aplicar(d, b.estiloNombre);
  bool conLeyenda = false;
  for (const auto& c : b.columnas) conLeyenda = conLeyenda || !c.leyenda.empty();
  // A name longer than a page holds keeps the lines that fit, the last ending in "…".
  const double sitio = f.limite() - f.arriba() - b.reglaBajoCursor - b.nombreBajoRegla - (conLeyenda ? b.leyendaBajoNombre : 0);
  // The first name line needs no step, hence the 1: 20 mm of room at 6 mm a line allows 4 lines.
  // The floor of 0 keeps a negative value out of the unsigned conversion.
  const std::size_t tope = 1 + static_cast<std::size_t>(std::max(0.0, sitio / pasoDe(b.estiloNombre)));
  std::vector<std::vector<std::string>> nombres;
  std::size_t masLineas = 1;
  for (const auto& c : b.columnas) {
    nombres.push_back(lineasAcotadas(d, c.nombre, std::max(0.0, c.x2 - c.x1), tope));
    masLineas = std::max(masLineas, nombres.back().size());
  }
  // The column with the most name lines sets the depth, so captions align across columns.
  // masLineas starts at 1, so the subtraction cannot wrap.
  const double ultimoNombre = b.nombreBajoRegla + pasoDe(b.estiloNombre) * static_cast<double>(masLineas - 1);
  const double fondo = b.reglaBajoCursor + ultimoNombre + (conLeyenda ? b.leyendaBajoNombre : 0);
  const double regla = f.reservar(fondo) + b.reglaBajoCursor;

  const auto xTexto = [&](const ColumnaFirma& c) {
    return b.alineacion == Alineacion::Centro ? (c.x1 + c.x2) / 2 : c.x1;
  };
  const Alineacion alinear = b.alineacion == Alineacion::Centro ? Alineacion::Centro : Alineacion::Izquierda;

  for (const auto& c : b.columnas) {
    if (c.imagen.empty()) continue;
    const double x = b.alineacion == Alineacion::Centro ? (c.x1 + c.x2) / 2 - kAnchoFirma / 2 : c.x1;
    // A signature the writer rejects is left out; the rest of the block still prints.
    try {
      // The y passed is the image's top edge, which puts its bottom kFirmaSobreRegla above the
      // rule. A false result is ignored, just like an exception.
      d.imagen(c.imagen, x, regla - kFirmaSobreRegla - kAltoFirma, kAnchoFirma, kAltoFirma);
    } catch (const std::exception&) {
    }
  }
  d.colorTrazo(b.colorRegla);
  for (const auto& c : b.columnas) d.linea(c.x1, regla, c.x2, regla);

  aplicar(d, b.estiloNombre);
  for (std::size_t i = 0; i < b.columnas.size(); ++i) {
    double y = regla + b.nombreBajoRegla;
    for (const auto& l : nombres[i]) {
      d.texto(l, xTexto(b.columnas[i]), y, alinear);
      y += pasoDe(b.estiloNombre);
    }
  }
  if (conLeyenda) {
    aplicar(d, b.estiloLeyenda);
    for (const auto& c : b.columnas)
      d.texto(ajustarLinea(d, c.leyenda, std::max(0.0, c.x2 - c.x1)), xTexto(c), regla + ultimoNombre + b.leyendaBajoNombre,
              alinear);
  }
  // Leaves the cursor on the block's last baseline, with no space added below it.
  f.continuarEn(regla + ultimoNombre + (conLeyenda ? b.leyendaBajoNombre : 0));
}

}  // namespace rendopak::pdf
