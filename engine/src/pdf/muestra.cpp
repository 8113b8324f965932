/*
 * Draws a sample document from top to bottom on one flow cursor: title band, striped rows, total
 * box with a link, signature, paragraph and footer. Sections without data are skipped. Style
 * changes sit in guards, so a size or colour set for one section does not reach the next.
 */
#include "pdf/muestra.hpp"

#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak::pdf {

Documento pdfMuestra(const DatosMuestra& m) {
  Documento d = crearPdf();
  bandaTitulo(d, m.titulo.empty() ? "Muestra" : m.titulo);
  Flujo f(d, 32, 280);
  {
    GuardaEstilo g(d);
    d.tamano(11);
    int i = 0;
    for (const auto& fila : m.filas) {
      filaCebra(d, fila.concepto, fila.valor, f.reservar(), i++);
      f.avanzar(7);
    }
  }
  if (m.total) {
    GuardaEstilo g(d);
    f.avanzar(2);
    // The 17 reserved is the distance cajaTotal moves down, so box and gap stay on one page.
    f.continuarEn(cajaTotal(d, m.total->etiqueta, m.total->monto, f.reservar(17)));
    d.colorTexto(180, 83, 9);
    d.tamano(9);
    const double y = f.reservar();
    d.textoConEnlace("Leer el Código del Trabajo", 14, y, enlaceCodigoTrabajo);
    f.avanzar(8);
  }
  if (!m.firma.empty() || !m.nombre.empty()) {
    bloqueFirma(f, {.columnas = {{.imagen = m.firma, .x1 = 14, .x2 = 80, .nombre = m.nombre, .leyenda = "Firma"}},
                    .alineacion = Alineacion::Izquierda,
                    .reglaBajoCursor = 22});
    f.avanzar(10);
  }
  if (!m.texto.empty()) {
    GuardaEstilo g(d);
    d.tamano(11);
    f.parrafo(m.texto);
  }
  piePagina(d);
  return d;
}

}  // namespace rendopak::pdf
