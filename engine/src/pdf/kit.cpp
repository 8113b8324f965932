/*
 * Draws the pieces the documents share (title band, striped rows, total box, footer) at fixed
 * positions in mm, and holds the file names and links. Typed texts are fitted with ajustarLinea,
 * which measures at the current font and size, so these are set before measuring. Most pieces
 * leave their last size and colours set, and the caller must choose its own afterwards. The footer
 * belongs at the end, since the page total is read when it is drawn.
 */
#include "pdf/kit.hpp"

#include <string>

#include "core/error.hpp"
#include "pdf/flujo.hpp"

namespace rendopak::pdf {

const char* const webFabricante = "https://velmora.ec";
// Defensoría Pública's library copy of the Código del Trabajo.
const char* const enlaceCodigoTrabajo = "https://www.defensoria.gob.ec/wp-content/uploads/2018/11/Codigo-de-Trabajo-PDF.pdf";
// CONADIS publication of the Ley Orgánica de Discapacidades.
const char* const enlaceLeyDiscapacidades =
    "https://www.consejodiscapacidades.gob.ec/wp-content/uploads/downloads/2014/02/ley_organica_discapacidades.pdf";
const char* const enlaceIess = "https://www.iess.gob.ec";

namespace {

const std::pair<const char*, const char*> kNombresArchivo[] = {
    {"liquidacion", "liquidacion-rendopak.pdf"},   {"actaFiniquito", "acta-finiquito-rendopak.pdf"},
    {"rolDePagos", "rol-de-pagos-rendopak.pdf"},   {"horasExtra", "horas-extra-rendopak.pdf"},
    {"proforma", "proforma-rendopak.pdf"},         {"recibo", "recibo-rendopak.pdf"},
    {"contrato", "contrato-rendopak.pdf"},         {"carta", "carta-rendopak.pdf"},
    {"cartaCobro", "carta-cobro-rendopak.pdf"},    {"pagare", "pagare-rendopak.pdf"},
    {"catalogo", "catalogo-rendopak.pdf"},         {"caja", "caja-rendopak.pdf"},
    {"qr", "qr-rendopak.pdf"},                     {"hojaDeVida", "hoja-de-vida-rendopak.pdf"},
};

}  // namespace

// Read from the same table as nombreArchivoPdf, so the two agree.
std::map<std::string, std::string> nombresArchivoPdf() {
  std::map<std::string, std::string> m;
  for (const auto& [clave, nombre] : kNombresArchivo) m.emplace(clave, nombre);
  return m;
}

// The key must match exactly; an unknown one throws instead of giving a default name.
std::string nombreArchivoPdf(std::string_view clave) {
  for (const auto& [c, nombre] : kNombresArchivo)
    if (clave == c) return nombre;
  throw rendopak::ErrorMotor("documento sin nombre de archivo: " + std::string(clave));
}

Documento crearPdf() { return Documento(); }

void bandaTitulo(Documento& d, std::string_view titulo, double reservaDerecha) {
  d.colorRelleno(12, 35, 64);
  d.rect(0, 0, 210, 22, Pintura::Relleno);
  // Size 9 is set first because the brand name is measured here at the size it is drawn in below.
  // A positive reservaDerecha takes its place: with 40, the title gets 136 mm and ends by x 150, 6
  // mm before the reserved space at 156.
  d.tamano(9);
  const double marca = reservaDerecha > 0 ? reservaDerecha : d.anchoTexto("RendoPak");
  d.colorTexto(255);
  d.tamano(15);
  // A typed title stops short of the brand name.
  d.texto(ajustarLinea(d, titulo, 196 - marca - 6 - 14), 14, 14);
  d.colorTexto(200, 212, 228);
  d.tamano(9);
  if (reservaDerecha <= 0) d.texto("RendoPak", 196, 14, Alineacion::Derecha);
  d.colorTexto(0);
}

// y is the text's baseline, so the stripe of odd rows runs from y - 4.6 to y + 2.4.
void filaCebra(Documento& d, std::string_view etiqueta, std::string_view monto, double y, int indice) {
  if (indice % 2 != 0) {
    d.colorRelleno(245, 244, 241);
    d.rect(14, y - 4.6, 182, 7, Pintura::Relleno);
  }
  d.colorTexto(0);
  // The label stops 4 mm short of the amount, whatever was typed.
  const std::string m = ajustarLinea(d, monto, 178);
  // An amount 30 mm wide starts at 164 and leaves the label 144 mm, up to 160. When the amount
  // takes the whole row the width is negative and the label comes out empty.
  d.texto(ajustarLinea(d, etiqueta, 194 - d.anchoTexto(m) - 4 - 16), 16, y);
  d.texto(m, 194, y, Alineacion::Derecha);
}

// Returns the y to go on from, 5 mm below the 12 mm box. The font is left Normal, whatever it was
// before.
double cajaTotal(Documento& d, std::string_view etiqueta, std::string_view monto, double y) {
  d.colorRelleno(180, 83, 9);
  d.rectRedondeado(116, y, 80, 12, 2, 2, Pintura::Relleno);
  d.colorTexto(255);
  d.fuente(Estilo::Negrita);
  d.tamano(12);
  const std::string m = ajustarLinea(d, monto, 72);
  d.texto(ajustarLinea(d, etiqueta, 192 - d.anchoTexto(m) - 3 - 120), 120, y + 8);
  d.texto(m, 192, y + 8, Alineacion::Derecha);
  d.fuente(Estilo::Normal);
  d.colorTexto(0);
  return y + 17;
}

// The page numbers go on every page, but the two texts just on the current one.
void piePagina(Documento& d) {
  numerarPaginas(d, 105, 287);
  d.tamano(7);
  d.colorTexto(150);
  d.texto("Generado con RendoPak.", 14, 287);
  d.texto(webFabricante, 196, 287, Alineacion::Derecha);
}

// A single page gets no number. The current page is put back before the guard restores the style,
// so the caller goes on where it was.
void numerarPaginas(Documento& d, double x, double y, Alineacion a) {
  const int total = d.paginas();
  if (total < 2) return;
  const int actual = d.paginaActual();
  GuardaEstilo g(d);
  d.fuente(Estilo::Normal);
  d.tamano(7);
  d.colorTexto(150);
  for (int n = 1; n <= total; ++n) {
    d.paginaActual(n);
    d.texto("Página " + std::to_string(n) + " de " + std::to_string(total), x, y, a);
  }
  d.paginaActual(actual);
}

}  // namespace rendopak::pdf
