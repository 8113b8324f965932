#include "labour/pdf_liquidacion.hpp"

#include <string>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

pdf::Documento pdfLiquidacion(const std::optional<ResultadoLiquidacion>& dado, const DatosLiquidacion& datos) {
  const ResultadoLiquidacion resultado = dado ? *dado : calcularLiquidacion(datos);

  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Liquidación referencial");

  double y = 32;
  d.tamano(10);
  d.colorTexto(110);
  d.texto("Motivo: " + etiquetaMotivo(datos.motivo) + ".    Sueldo: " + dinero(datos.sueldo),
          14, y);
  y += 5;
  const TiempoServicio& t = resultado.tiempo;
  d.texto("Periodo: " + datos.fechaIngreso + " a " + datos.fechaSalida + "  (" + std::to_string(t.anios) + "a " +
              std::to_string(t.meses) + "m " + std::to_string(t.dias) + "d)",
          14, y);

  y += 11;
  d.tamano(11);
  int i = 0;
  for (const Rubro& r : resultado.rubros) {
    // Only a hand-made result can hold this many lines; keep them on paper.
    if (y > 285) {
      d.nuevaPagina();
      y = 20;
    }
    pdf::filaCebra(d, r.concepto, dinero(r.valor), y, i++);
    y += 7;
  }

  y += 5;
  if (y > 268) {
    d.nuevaPagina();
    y = 20;
  }
  y = pdf::cajaTotal(d, "Total referencial", dinero(resultado.total), y);

  const auto& notas = resultado.notas;
  if (!notas.empty()) {
    y += 6;
    d.tamano(8);
    d.colorTexto(90);
    d.texto("Por qué este cálculo", 14, y);
    y += 4;
    for (const std::string& nota : notas) {
      for (const std::string& linea : d.dividirTexto("• " + nota, 182)) {
        if (y > 285) {
          d.nuevaPagina();
          y = 20;
        }
        d.texto(linea, 14, y);
        y += 4;
      }
    }
    y += 2;
  }

  if (y > 272) {
    d.nuevaPagina();
    y = 20;
  }
  d.tamano(8);
  d.colorTexto(120);
  d.texto("Base: Art. 188, 185, 111, 113, 71, 196 y 195.3 del Código del Trabajo y Art. 51 LOD. Referencial;", 14,
          y + 4);
  d.texto("no sustituye el Acta de Finiquito del SUT del Ministerio de Trabajo.", 14, y + 8);
  d.colorTexto(180, 83, 9);
  d.textoConEnlace("Leer el Código del Trabajo", 14, y + 13, pdf::enlaceCodigoTrabajo);

  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
