// The flow every generator draws with, so that no generator places a page break
// or a line width by hand and nothing a user types lands off the page or over
// other text:
//
//   Flujo f(d, 48);                        // cursor at y 48, limit 283, new pages at y 20
//   for (const Rubro& r : rubros) {
//     filaCebra(d, r.concepto, dinero(r.valor), f.reservar(), i++);
//     f.avanzar(7);
//   }
//   {
//     GuardaEstilo g(d);                   // the notes' grey and size end with the block
//     d.tamano(8);
//     f.parrafo(nota, {.x = 14, .ancho = 182, .interlineado = 4});
//   }
//
// The cursor's y is a baseline (or a block's top): reservar(alto) asks for a
// block reaching `alto` below it, and opens a new page when that would pass the
// limit. A single line at the cursor reserves 0: its baseline must be within
// the limit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/documento.hpp"

namespace rendopak::pdf {

// Saves the drawing state (fill, text and draw colours, font, size, line width)
// and puts it back when it goes out of scope.
class GuardaEstilo {
 public:
  explicit GuardaEstilo(Documento& d);
  ~GuardaEstilo();
  GuardaEstilo(const GuardaEstilo&) = delete;
  GuardaEstilo& operator=(const GuardaEstilo&) = delete;

 private:
  Documento& d_;
  Color relleno_, texto_, trazo_;
  Estilo fuente_;
  double tamano_, grosor_;
};

// The text cut at the widest prefix that fits `ancho` mm with "…" after it (the
// ellipsis counted), at the document's current font and size. A text that fits
// comes back unchanged; "" when not even the ellipsis fits. Never cuts inside a
// UTF-8 character. For texts that may wrap, Documento::dividirTexto.
std::string ajustarLinea(const Documento& d, std::string_view texto, double ancho);

// The text wrapped to `ancho` mm (Documento::dividirTexto) in at most `maximo`
// lines; when that cuts it, the last line ends in "…". For a block whose height
// must stay bounded whatever the user types (a header, a signer's name).
std::vector<std::string> lineasAcotadas(const Documento& d, std::string_view texto, double ancho, std::size_t maximo);

// The text at the current size, or smaller (down to `minimo` points) so that it
// fits `ancho` mm; past that, fitted with "…". For amounts, which are better
// smaller than cut. The size is left as it was.
void textoQueCabe(Documento& d, std::string_view texto, double x, double y, double ancho,
                  Alineacion a = Alineacion::Izquierda, double minimo = 5);

struct Parrafo {
  double x = 14;         // the column's left edge
  double ancho = 182;    // the column's width
  double interlineado = 0;  // mm from baseline to baseline; 0 is 1.15 × the font size
  double despues = 0;    // added after the last line
  // Left at x, centred in the column, or right at x + ancho.
  Alineacion alineacion = Alineacion::Izquierda;
  // What each line reserves below its baseline (a layout may keep room for what follows).
  double reservaLinea = 0;
};

// Where content stops on a page with the kit's footer (piePagina, y 287): its
// texts, the page number included, stay clear of the last line.
inline constexpr double kLimiteConPie = 283;

class Flujo {
 public:
  // The cursor starts at `y` on the current page; nothing is placed below
  // `limite`; a new page starts its content at `arriba`.
  explicit Flujo(Documento& d, double y, double limite = kLimiteConPie, double arriba = 20);

  Documento& documento() const { return d_; }
  double y() const { return y_; }
  double limite() const { return limite_; }
  double arriba() const { return arriba_; }

  // The y to draw a block at that reaches `alto` below it: the cursor, or the top
  // of a new page when the block would pass the limit. A block taller than a
  // whole page is drawn at the top of one rather than opening page after page.
  double reservar(double alto = 0);
  void avanzar(double mm) { y_ += mm; }
  // Continue at `y` on the current page (what a kit piece returns).
  void continuarEn(double y) { y_ = y; }
  // Opens a page; the cursor goes to `arriba`, then whatever every new page
  // starts with is drawn there (alAbrirPagina).
  void nuevaPagina();
  // What each page the flow opens starts with (a table's repeated header, a side
  // band), drawn with the cursor at the page's top; it may move the cursor.
  // Returns the one it replaces, for a block to put back when it ends.
  std::function<void()> alAbrirPagina(std::function<void()> inicio);

  // The text wrapped to the column at the current font and size, one reservation
  // per line; the cursor ends one line below the last (plus `despues`). Returns
  // the number of lines.
  int parrafo(std::string_view texto, const Parrafo& p = {});
  // One line fitted to the column with "…", reserved and written like a
  // paragraph's line.
  void renglon(std::string_view texto, const Parrafo& p = {});

 private:
  double paso(const Parrafo& p) const;
  void escribir(const std::string& linea, double y, const Parrafo& p);

  Documento& d_;
  double y_, limite_, arriba_;
  // Where the current page's own content starts (below what alAbrirPagina drew):
  // a block reserved there is never sent on to a further page.
  double inicioPagina_;
  std::function<void()> alAbrir_;
};

struct EstiloTexto {
  double tamano = 10;
  Estilo estilo = Estilo::Normal;
  Color color{};
};

// One signer: the image standing on the rule, the name under it, a caption.
struct ColumnaFirma {
  std::string_view imagen;  // PNG or JPEG data URL; "" for none
  double x1 = 14, x2 = 80;  // the rule
  std::string_view nombre;  // wrapped to the rule's width
  std::string_view leyenda;  // one line, fitted; "" for none
};

struct BloqueFirma {
  std::vector<ColumnaFirma> columnas;
  // Name and caption centred on the rule (the image centred above it too), or
  // from its left end (the image there too).
  Alineacion alineacion = Alineacion::Centro;
  double reglaBajoCursor = 24;  // the rule this far below the cursor
  Color colorRegla{120, 120, 120};
  EstiloTexto estiloNombre{10, Estilo::Normal, {80, 80, 80}};
  double nombreBajoRegla = 5;  // first baseline of the name
  EstiloTexto estiloLeyenda{10, Estilo::Normal, {80, 80, 80}};
  double leyendaBajoNombre = 5;  // from the name's last baseline
};

// A left-hand text whose first line shares its baseline with a right-aligned
// text (a place and date, a period) when both fit the column 4 mm apart;
// otherwise the right text takes a line of its own above it (fitted with "…").
// The left text wraps as a paragraph in `izquierda`'s style; `p.interlineado`
// is the step of both. The drawing state is left as it was.
void parrafoConDerecha(Flujo& f, std::string_view izquierda, const EstiloTexto& estiloIzquierda,
                       std::string_view derecha, const EstiloTexto& estiloDerecha, const Parrafo& p);

// Image size and its gap above the rule.
inline constexpr double kAnchoFirma = 48, kAltoFirma = 18, kFirmaSobreRegla = 2;

// Reserves the whole block at once, so it never splits across pages (a name
// longer than a page holds keeps the lines that fit, the last ending in "…"); the
// columns share the rule's y and their captions' baseline. An image the writer
// rejects is left out and the rest is printed. The drawing state is left as it
// was; the cursor ends on the block's last baseline.
void bloqueFirma(Flujo& f, const BloqueFirma& b);

}  // namespace rendopak::pdf
