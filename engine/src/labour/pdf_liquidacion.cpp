#include "labour/pdf_liquidacion.hpp"

#include <string>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/json_util.hpp"
#include "labour/liquidacion.hpp"
#include "pdf/kit.hpp"
#include "registro.hpp"

namespace rendopak {

namespace {

std::string entero(const json& obj, std::string_view nombre) { return numeroCorto(numero(obj, nombre)); }

}  // namespace

pdf::Documento pdfLiquidacion(const json& resultadoDado, const json& datos) {
  // The history page may pass only the record: compute it then.
  const json resultado = resultadoDado.is_object()
                             ? resultadoDado
                             : aJson(calcularLiquidacion(leerDatosLiquidacion(datos)));

  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Liquidación referencial");

  double y = 32;
  d.tamano(10);
  d.colorTexto(110);
  d.texto("Motivo: " + etiquetaMotivo(texto(datos, "motivo")) + ".    Sueldo: " + dinero(numero(datos, "sueldo")),
          14, y);
  y += 5;
  const json& t = campo(resultado, "tiempo");
  d.texto("Periodo: " + texto(datos, "fechaIngreso") + " a " + texto(datos, "fechaSalida") + "  (" +
              entero(t, "anios") + "a " + entero(t, "meses") + "m " + entero(t, "dias") + "d)",
          14, y);

  y += 11;
  d.tamano(11);
  int i = 0;
  for (const json& r : lista(resultado, "rubros")) {
    // Only a hand-made result can hold this many lines; keep them on paper.
    if (y > 285) {
      d.nuevaPagina();
      y = 20;
    }
    pdf::filaCebra(d, texto(r, "concepto"), dinero(numero(r, "valor")), y, i++);
    y += 7;
  }

  y += 5;
  if (y > 268) {
    d.nuevaPagina();
    y = 20;
  }
  y = pdf::cajaTotal(d, "Total referencial", dinero(numero(resultado, "total")), y);

  const json& notas = lista(resultado, "notas");
  if (!notas.empty()) {
    y += 6;
    d.tamano(8);
    d.colorTexto(90);
    d.texto("Por qué este cálculo", 14, y);
    y += 4;
    for (const json& nota : notas) {
      for (const std::string& linea : d.dividirTexto("• " + (nota.is_string() ? nota.get<std::string>() : ""), 182)) {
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
