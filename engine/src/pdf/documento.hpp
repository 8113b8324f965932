// A small PDF writer: A4 portrait (or a size of the document's own) in millimetres from the top-left corner,
// Helvetica (normal, bold, oblique) in WinAnsi encoding, deterministic output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rendopak::pdf {

enum class Estilo { Normal, Negrita, Cursiva };
enum class Alineacion { Izquierda, Derecha, Centro };
enum class Pintura { Relleno, Borde, RellenoYBorde };

// Red, green, blue, each 0–255.
struct Color {
  int r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

class Documento {
 public:
  // Defaults: A4 portrait, Helvetica normal 16 pt, black text/fill/draw, line width 0.200025 mm.
  Documento();
  ~Documento();
  Documento(Documento&&) noexcept;
  Documento& operator=(Documento&&) noexcept;

  // Colours: grey level or red, green, blue, each 0–255.
  void colorRelleno(int gris);
  void colorRelleno(int r, int g, int b);
  void colorRelleno(Color c);
  void colorTexto(int gris);
  void colorTexto(int r, int g, int b);
  void colorTexto(Color c);
  void colorTrazo(int gris);
  void colorTrazo(int r, int g, int b);
  void colorTrazo(Color c);
  // The colours in force, each channel held to 0–255.
  Color colorRellenoActual() const;
  Color colorTextoActual() const;
  Color colorTrazoActual() const;

  void fuente(Estilo e);
  Estilo fuenteActual() const;
  void tamano(double puntos);
  double tamanoActual() const;
  void grosorLinea(double mm);
  double grosorLineaActual() const;

  // Text is UTF-8; characters outside Windows-1252 print as "?". A text with line
  // ends is written as a list of lines.
  // y is the baseline; x the left end, right end or centre by alignment.
  void texto(std::string_view utf8, double x, double y, Alineacion a = Alineacion::Izquierda);
  // Lines 1.15 × the font size apart.
  void texto(const std::vector<std::string>& lineas, double x, double y, Alineacion a = Alineacion::Izquierda);
  // Width in mm at the current font and size.
  double anchoTexto(std::string_view utf8) const;
  // Splits into lines that fit the width: explicit line ends kept, words packed
  // greedily, a word longer than the width broken.
  std::vector<std::string> dividirTexto(std::string_view utf8, double anchoMm) const;
  // Text that carries a link to a web address.
  void textoConEnlace(std::string_view utf8, double x, double y, std::string_view url);
  void textoConEnlace(std::string_view utf8, double x, double y, std::string_view url, Alineacion a);

  void linea(double x1, double y1, double x2, double y2);
  void rect(double x, double y, double w, double h, Pintura p = Pintura::Relleno);
  void rectRedondeado(double x, double y, double w, double h, double rx, double ry, Pintura p = Pintura::Relleno);

  // PNG or JPEG from a data URL, placed in the box. Returns false, drawing
  // nothing, when the image cannot be decoded.
  bool imagen(std::string_view dataUrl, double x, double y, double w, double h);

  void nuevaPagina();
  int paginas() const;
  int paginaActual() const;
  // Goes back to an earlier page (1-based) to draw on it; out of range is ignored.
  void paginaActual(int n);

  // Asks the viewer to open the print dialog when it opens the file.
  void imprimirAlAbrir();

  // Every page's size in mm (A4 until set). Coordinates stay from the top-left, so
  // a page as tall as its content can be sized after it is drawn.
  void tamanoPagina(double anchoMm, double altoMm);

  // The finished file. Same input, same bytes.
  std::string bytes() const;

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
};

// Natural size in pixels of a PNG or JPEG data URL, or nothing when it cannot be decoded.
std::optional<std::pair<int, int>> medidasImagen(std::string_view dataUrl);

}  // namespace rendopak::pdf
