/*
 * Puts the severance, settlement-record, payroll and overtime functions into the given Registro
 * under the names callers use: calculations and texts go through funcion, document builders
 * through pdf.
 */
#include "labour/finiquito.hpp"
#include "labour/horas_extra.hpp"
#include "labour/liquidacion.hpp"
#include "labour/nomina.hpp"
#include "labour/pdf_liquidacion.hpp"
#include "registro.hpp"

namespace rendopak {

void registrarLabour(Registro& r) {
  r.funcion("calcularLiquidacion", calcularLiquidacion);
  // One label per date, in parameter order; swapping them would put the wrong date's name on an
  // argument.
  r.funcion("diasEntre", diasEntre, {"La fecha inicial", "La fecha final"});
  r.funcion("medirTiempoServicio", medirTiempoServicio, {"La fecha de ingreso", "La fecha de salida"});
  r.funcion("inicioDecimoTercero", inicioDecimoTercero, {"La fecha de salida"});
  // Only the date has a label. The list may be shorter than the parameters: region, the second
  // argument, gets no entry.
  r.funcion("inicioDecimoCuarto", inicioDecimoCuarto, {"La fecha de salida"});
  r.funcion("etiquetaMotivo", etiquetaMotivo);
  r.funcion("motivoEnTexto", motivoEnTexto);
  r.funcion("opcionesLiquidacion", opcionesLiquidacion);
  r.pdf("pdfLiquidacion", pdfLiquidacion);
  r.funcion("liquidacionDeFiniquito", liquidacionDeFiniquito);
  r.funcion("textoActa", textoActa);
  r.pdf("pdfActaFiniquito", pdfActaFiniquito);
  r.funcion("fechaDelPeriodo", fechaDelPeriodo);
  r.funcion("calcularNomina", calcularNomina);
  r.pdf("pdfNomina", pdfNomina);
  r.funcion("calcularHorasExtra", calcularHorasExtra);
  r.pdf("pdfHorasExtra", pdfHorasExtra);
}

}  // namespace rendopak
