/*
 * Lays out letter text on a page flow: the place-and-date string, paragraphs with a set gap after
 * them, and the signer's closing. The functions share no state but the flow, whose cursor is left
 * where the next block starts, so callers invoke them in reading order.
 */
#include "documents/piezas_carta.hpp"

#include <algorithm>

#include "core/formato.hpp"
#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

std::string lugarYFecha(std::string_view ciudad, std::string_view fecha) {
  std::string r = oVacio(ciudad) + ",";
  if (!recortar(fecha).empty()) r += " " + fechaLarga(fecha);
  return r;
}

void parrafoDeCarta(pdf::Flujo& f, std::string_view texto, double siguiente) {
  pdf::Documento& d = f.documento();
  const double paso = d.tamanoActual() * pdf::kInterlineado / pdf::kPt;
  // The flow ends one line below the last; the gap is counted from that line.
  f.parrafo(montosUnidos(texto), {.x = 14, .ancho = 182, .interlineado = paso});
  f.avanzar(siguiente - paso);
}

void firmaDeCarta(pdf::Flujo& f, const FirmaDeCarta& c) {
  pdf::Documento& d = f.documento();
  const pdf::EstiloTexto estiloNombre{11, c.estiloNombre, {0, 0, 0}};
  // Height down to the baseline of a one-line name, 24 + 5 = 29 with the defaults, or of the
  // leyenda, 34.
  double alto = c.reglaBajoCursor + 5 + (c.leyenda.empty() ? 0 : 5);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(estiloNombre.tamano);
    d.fuente(estiloNombre.estilo);
    const auto lineas = d.dividirTexto(c.nombre, c.x2 - 14);
    // Adds one step per name line after the first; max keeps the unsigned subtraction from
    // wrapping when there are no lines.
    alto += static_cast<double>(std::max<std::size_t>(1, lineas.size()) - 1) * 11 * pdf::kInterlineado / pdf::kPt;
  }
  if (!c.antes.empty()) {
    // Reserves the line and the block together, 8 + 29 = 37 by default, so a page change cannot
    // separate them.
    const double y = f.reservar(c.antesBajoCursor + alto) + c.antesBajoCursor;
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    d.colorTexto(0);
    d.texto(c.antes, 14, y);
    f.continuarEn(y);
  }
  pdf::bloqueFirma(f, {.columnas = {{.imagen = c.imagen, .x1 = 14, .x2 = c.x2, .nombre = c.nombre, .leyenda = c.leyenda}},
                       .alineacion = pdf::Alineacion::Izquierda,
                       .reglaBajoCursor = c.reglaBajoCursor,
                       .colorRegla = {120, 120, 120},
                       .estiloNombre = estiloNombre,
                       .nombreBajoRegla = 5,
                       .estiloLeyenda = {9, pdf::Estilo::Normal, {90, 90, 90}},
                       .leyendaBajoNombre = 5});
}

}  // namespace rendopak
