/*
 * Builds a receipt as a PDF, either on an A4 page or on a till roll, from the same record. The
 * format key picks the layout: A4 reuses the letter paragraphs and the shared title band, total
 * box and footer, while the roll stacks short lines in one narrow column. Both take figures and
 * words from montoDocumento and end with the signature block. Content is placed from top to
 * bottom, because each block starts where the flow's cursor was left.
 */
#include "documents/recibo.hpp"

#include <string_view>

#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "documents/piezas_carta.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

// Figures and words come from one montoDocumento result, so they state the same amount; an empty
// payer or empty words go through oVacio, which keeps the sentence whole.
std::string fraseRecibo(const DatosRecibo& r) {
  const MontoDocumento m = montoDocumento(r.monto);
  return "Recibí de " + oVacio(r.recibiDe) + " la cantidad de " + m.cifras + " (" + oVacio(m.letras) + ")";
}

std::string conceptoRecibo(const DatosRecibo& r) { return "Por concepto de: " + oVacio(r.concepto); }

std::string conceptoPagoProforma(const std::string& numeroProforma) {
  // Trimmed first, so a number of blanks only gives the phrase without a trailing space.
  const std::string numero(recortar(numeroProforma));
  return numero.empty() ? "Pago de la proforma" : "Pago de la proforma " + numero;
}

namespace {

// Shared by the list of formats and the choice of layout, so the keys offered and the keys
// recognised stay the same.
constexpr std::string_view kRollo80 = "rollo80", kRollo58 = "rollo58";

pdf::Documento reciboA4(const DatosRecibo& r) {
  const MontoDocumento m = montoDocumento(r.monto);
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Recibo");
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(120);
    const std::string izquierda = "Documento no tributario";
    d.texto(izquierda, 14, 32);
    // Both texts stand on baseline 32, so the date is fitted to what the left one leaves of the
    // 182 mm, less a 4 mm gap.
    d.texto(pdf::ajustarLinea(d, "Fecha: " + r.fecha, 182 - d.anchoTexto(izquierda) - 4), 196, 32,
            pdf::Alineacion::Derecha);
  }
  pdf::Flujo f(d, 44);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(12);
    d.colorTexto(0);
    // Each paragraph 11 below the last line of the one before; the box 13 below the concept.
    parrafoDeCarta(f, fraseRecibo(r), 11);
    parrafoDeCarta(f, conceptoRecibo(r), 13);
  }
  // The box is drawn on the document, not through the flow, so its space is reserved first and the
  // flow then resumes at the position cajaTotal returns.
  f.continuarEn(pdf::cajaTotal(d, "Total", m.cifras, f.reservar(17)));
  pdf::bloqueFirma(f, {.columnas = {{.imagen = r.firma,
                                     .x1 = 120,
                                     .x2 = 196,
                                     .nombre = r.emisor.empty() ? "—" : r.emisor,
                                     .leyenda = "Firma"}},
                       .alineacion = pdf::Alineacion::Centro,
                       .reglaBajoCursor = 24,
                       .colorRegla = {120, 120, 120},
                       .estiloNombre = {10, pdf::Estilo::Normal, {80, 80, 80}},
                       .nombreBajoRegla = 5,
                       .estiloLeyenda = {10, pdf::Estilo::Normal, {80, 80, 80}},
                       .leyendaBajoNombre = 5});
  pdf::piePagina(d);
  return d;
}

// A till roll: one column of the printable width, one page as tall as what it
// holds. Each typed text has a line budget (ending in "…"), so however much is
// typed the strip stays the length of a receipt and the amount always prints.
struct Rollo {
  // The column is ancho less two margins. The other sizes derive from cuerpo: with 9, the issuer
  // prints at 10, the date at 8 and the total at 11.
  double ancho, margen, cuerpo, titulo;
};

// Also the size of the labels. The 58 mm roll reaches it with cuerpo - 1 = 7, so a smaller cuerpo
// would go below it.
constexpr double kTamanoMinimo = 7;

pdf::Documento reciboEnRollo(const DatosRecibo& r, const Rollo& rollo) {
  const MontoDocumento m = montoDocumento(r.monto);
  pdf::Documento d = pdf::crearPdf();
  const double x = rollo.margen, columna = rollo.ancho - 2 * rollo.margen;
  // No page break: the page grows to the content.
  pdf::Flujo f(d, rollo.margen + 3, 1e6, 0);
  const auto centrado = pdf::Parrafo{.x = x, .ancho = columna, .alineacion = pdf::Alineacion::Centro};
  const auto izquierda = pdf::Parrafo{.x = x, .ancho = columna};
  // Wraps with the font in force, so estilo must be called before it; otherwise the lines are
  // measured for another size.
  const auto acotado = [&](std::string_view texto, std::size_t lineas, const pdf::Parrafo& p) {
    for (const auto& l : pdf::lineasAcotadas(d, texto, columna, lineas)) f.renglon(l, p);
  };
  const auto estilo = [&](double tamano, pdf::Estilo e, int gris) {
    d.tamano(tamano);
    d.fuente(e);
    d.colorTexto(gris);
  };
  // Text is placed by its baseline, so the cursor drops a full body line plus 1 mm after the rule;
  // with less, the next letters would touch it.
  const auto separador = [&] {
    f.avanzar(1);
    d.colorTrazo(150);
    d.linea(x, f.reservar(), x + columna, f.y());
    f.avanzar(1 + rollo.cuerpo * pdf::kInterlineado / pdf::kPt);
  };
  // Leaves the small grey style in force, so each caller sets the style of the value again before
  // printing it.
  const auto rotulo = [&](std::string_view texto) {
    estilo(kTamanoMinimo, pdf::Estilo::Normal, 90);
    f.renglon(texto, izquierda);
  };

  // A blank issuer leaves out the heading and its gap; the signature block below still has a name
  // line.
  if (!recortar(r.emisor).empty()) {
    estilo(rollo.cuerpo + 1, pdf::Estilo::Negrita, 0);
    acotado(r.emisor, 3, centrado);
    f.avanzar(1.5);
  }
  estilo(rollo.titulo, pdf::Estilo::Negrita, 0);
  f.renglon("RECIBO", centrado);
  estilo(kTamanoMinimo, pdf::Estilo::Normal, 90);
  f.renglon("Documento no tributario", centrado);
  estilo(rollo.cuerpo - 1, pdf::Estilo::Normal, 0);
  f.renglon("Fecha: " + oVacio(r.fecha), centrado);
  separador();

  rotulo("Recibí de");
  estilo(rollo.cuerpo, pdf::Estilo::Negrita, 0);
  acotado(oVacio(r.recibiDe), 4, izquierda);
  f.avanzar(1);
  rotulo("La cantidad de");
  estilo(rollo.cuerpo, pdf::Estilo::Normal, 0);
  acotado(oVacio(m.letras), 6, izquierda);
  f.avanzar(1);
  rotulo("Por concepto de");
  estilo(rollo.cuerpo, pdf::Estilo::Normal, 0);
  acotado(oVacio(r.concepto), 30, izquierda);
  separador();

  {
    // "TOTAL" and the figures on one line; figures too wide get smaller, not cut.
    estilo(rollo.cuerpo + 2, pdf::Estilo::Negrita, 0);
    // The label and the figures are drawn straight on the document at this y and do not move the
    // flow, hence the explicit advance afterwards.
    const double y = f.reservar();
    d.texto("TOTAL", x, y);
    const double sitio = columna - d.anchoTexto("TOTAL") - 3;
    pdf::textoQueCabe(d, m.cifras, x + columna, y, sitio, pdf::Alineacion::Derecha, kTamanoMinimo);
    f.avanzar(3);
  }

  estilo(rollo.cuerpo - 1, pdf::Estilo::Normal, 60);
  // Measured in the size and weight that estiloNombre uses below, and in the width between x1 and
  // x2: 72 - 8 = 64 mm on the wide roll, 48 - 8 = 40 on the narrow one.
  const auto nombre = pdf::lineasAcotadas(d, r.emisor.empty() ? std::string("—") : r.emisor, columna - 8, 2);
  std::string firmante;
  // The block takes the name as a single string, so the lines kept are joined again with spaces.
  for (const auto& l : nombre) firmante += (firmante.empty() ? "" : " ") + l;
  pdf::bloqueFirma(f, {.columnas = {{.imagen = r.firma,
                                     .x1 = x + 4,
                                     .x2 = x + columna - 4,
                                     .nombre = firmante,
                                     .leyenda = "Firma"}},
                       .alineacion = pdf::Alineacion::Centro,
                       .reglaBajoCursor = pdf::kAltoFirma + pdf::kFirmaSobreRegla + 4,
                       .colorRegla = {120, 120, 120},
                       .estiloNombre = {rollo.cuerpo - 1, pdf::Estilo::Normal, {60, 60, 60}},
                       .nombreBajoRegla = 4,
                       .estiloLeyenda = {kTamanoMinimo, pdf::Estilo::Normal, {90, 90, 90}},
                       .leyendaBajoNombre = 4});
  f.avanzar(7);
  // This line stands in for the A4 footer. The page height is set after it, since only then is the
  // final cursor position known.
  estilo(kTamanoMinimo, pdf::Estilo::Normal, 120);
  f.renglon("Generado con RendoPak.", centrado);
  // A few mm of paper after the last line, for the tear.
  d.tamanoPagina(rollo.ancho, f.y() + 1);
  return d;
}

}  // namespace

std::vector<Opcion> formatosRecibo() {
  return {{"a4", "A4"}, {std::string(kRollo80), "Rollo 80 mm"}, {std::string(kRollo58), "Rollo 58 mm"}};
}

pdf::Documento pdfRecibo(const DatosRecibo& r, const std::string& formato) {
  // Printable widths of the common till printers: 72 mm on 80 mm paper, 48 on 58.
  if (formato == kRollo80) return reciboEnRollo(r, {.ancho = 80, .margen = 4, .cuerpo = 9, .titulo = 12});
  if (formato == kRollo58) return reciboEnRollo(r, {.ancho = 58, .margen = 5, .cuerpo = 8, .titulo = 11});
  // The "a4" key has no test of its own: it arrives here like any key that is not a roll.
  return reciboA4(r);
}

}  // namespace rendopak
