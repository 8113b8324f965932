/*
 * Draws the severance calculation as a PDF: a summary of the inputs, one striped row per item, the
 * total, the optional notes and the legal basis. All blocks share one Flujo, which supplies the
 * vertical position; whatever is drawn directly on the document must then move the flow on, or the
 * next block would overlap it. The text that may be long is cut to the width left by the fixed
 * parts.
 */
#include "labour/pdf_liquidacion.hpp"

#include <string>

#include "core/formato.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

pdf::Documento pdfLiquidacion(const std::optional<ResultadoLiquidacion>& dado, const DatosLiquidacion& datos) {
  // A given result is used as it stands, even if `datos` would now yield other figures.
  const ResultadoLiquidacion resultado = dado ? *dado : calcularLiquidacion(datos);

  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Liquidación referencial");
  pdf::Flujo f(d, 32);

  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(110);
    // What may be typed (an unknown cause, dates of an edited backup) gives way
    // to the fixed words and the amounts.
    std::string sueldo = ".    Sueldo: " + dinero(datos.sueldo);
    if (!resultado.vigencia.empty()) sueldo += ".    Cifras legales " + pdf::ajustarLinea(d, resultado.vigencia, 20);
    // The width left from 182 mm is measured with the size set above, so the size must be set
    // first.
    const std::string motivo = pdf::ajustarLinea(d, etiquetaMotivo(datos.motivo),
                                                 182 - d.anchoTexto("Motivo: " + sueldo));
    f.renglon("Motivo: " + motivo + sueldo, {.interlineado = 5});
    const TiempoServicio& t = resultado.tiempo;
    const std::string tiempo = "  (" + std::to_string(t.anios) + "a " + std::to_string(t.meses) + "m " +
                               std::to_string(t.dias) + "d)";
    // The two dates share what the fixed words leave: if those take 62 mm, each date gets up to
    // 60.
    const double fecha = (182 - d.anchoTexto("Periodo:  a " + tiempo)) / 2;
    f.renglon("Periodo: " + pdf::ajustarLinea(d, datos.fechaIngreso, fecha) + " a " +
                  pdf::ajustarLinea(d, datos.fechaSalida, fecha) + tiempo,
              {.interlineado = 11});
  }

  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    int i = 0;
    for (const Rubro& r : resultado.rubros) {
      pdf::filaCebra(d, r.concepto, dinero(r.valor), f.reservar(), i++);
      f.avanzar(7);
    }
  }

  f.avanzar(5);
  {
    pdf::GuardaEstilo g(d);
    f.continuarEn(pdf::cajaTotal(d, "Total referencial", dinero(resultado.total), f.reservar(17)));
  }

  if (!resultado.notas.empty()) {
    pdf::GuardaEstilo g(d);
    f.avanzar(6);
    d.tamano(8);
    d.colorTexto(90);
    // The heading stays with the first line of the notes.
    d.texto("Por qué este cálculo", 14, f.reservar(4));
    f.avanzar(4);
    for (const std::string& nota : resultado.notas) f.parrafo("• " + nota, {.x = 14, .ancho = 182, .interlineado = 4});
    f.avanzar(2);
  }

  {
    pdf::GuardaEstilo g(d);
    // Reserves the whole block at once, so its three lines and the link stay together.
    const double y = f.reservar(13);
    d.tamano(8);
    d.colorTexto(120);
    d.texto("Base: Art. 188, 185, 111, 113, 71, 196 y 195.3 del Código del Trabajo y Art. 51 LOD. Referencial;", 14,
            y + 4);
    d.texto("no sustituye el Acta de Finiquito del SUT del Ministerio de Trabajo.", 14, y + 8);
    d.colorTexto(180, 83, 9);
    d.textoConEnlace("Leer el Código del Trabajo", 14, y + 13, pdf::enlaceCodigoTrabajo);
    f.continuarEn(y + 13);
  }

  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
