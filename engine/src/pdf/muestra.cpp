#include "pdf/muestra.hpp"

#include "pdf/kit.hpp"

namespace rendopak::pdf {

Documento pdfMuestra(const DatosMuestra& m) {
  Documento doc = crearPdf();
  bandaTitulo(doc, m.titulo.empty() ? "Muestra" : m.titulo);
  double y = 32;
  doc.tamano(11);
  int i = 0;
  for (const auto& f : m.filas) {
    filaCebra(doc, f.concepto, f.valor, y, i++);
    y += 7;
  }
  if (m.total) {
    y = cajaTotal(doc, m.total->etiqueta, m.total->monto, y + 2);
    doc.colorTexto(180, 83, 9);
    doc.tamano(9);
    doc.textoConEnlace("Leer el Código del Trabajo", 14, y, enlaceCodigoTrabajo);
    doc.colorTexto(0);
    y += 8;
  }
  if (!m.firma.empty() && doc.imagen(m.firma, 14, y, 80, 30)) y += 36;
  if (!m.texto.empty()) {
    doc.tamano(11);
    const double paso = 11 * 1.15 * 25.4 / 72;
    for (const auto& l : doc.dividirTexto(m.texto, 182)) {
      if (y > 280) {
        doc.nuevaPagina();
        y = 20;
      }
      doc.texto(l, 14, y);
      y += paso;
    }
  }
  piePagina(doc);
  return doc;
}

}  // namespace rendopak::pdf
