// The tools of utilities/, one group per tool: cash book, quick calculators,
// sale price, ID validator, the agenda, obligations calendar, QR codes, WhatsApp message
// templates and the résumé (cv). Numbers are read with aNumero, so half-typed
// input gives a result, not an error.
#include "registro.hpp"
#include "utilities/agenda.hpp"
#include "utilities/caja.hpp"
#include "utilities/calculadoras.hpp"
#include "utilities/calendario.hpp"
#include "utilities/cv.hpp"
#include "utilities/precio.hpp"
#include "utilities/qr.hpp"
#include "utilities/validador.hpp"
#include "utilities/whatsapp.hpp"

namespace rendopak {

// Binds the tools of utilities/ in one pass. The calendar, QR, message and résumé groups overlap
// with registrarComunicacion and registrarHojaDeVida, which bind the same names to the same
// functions, so edits to those groups go in two places.
void registrarUtilidades(Registro& r) {
  r.funcion("resumirCaja", resumirCaja);
  r.funcion("movimientosDelMes", movimientosDelMes);
  r.funcion("etiquetaMes", etiquetaMes);
  // The label sits in the second slot because today's date is the second argument; the empty
  // string holds the first one's place.
  r.funcion("periodoCaja", periodoCaja, {"", "La fecha de hoy"});
  r.funcion("movimientosDelPeriodo", movimientosDelPeriodo);
  r.funcion("resumenMensual", resumenMensual);
  r.funcion("graficoCaja", graficoCaja);
  r.funcion("csvCaja", csvCaja);
  // The one entry in this function whose registered name differs from the C++ name: callers ask
  // for xlsxCaja and get xlsxCajaDataUrl.
  r.funcion("xlsxCaja", xlsxCajaDataUrl);
  r.funcion("leerCsvCaja", leerCsvCaja);
  r.pdf("pdfCaja", pdfCaja);
  r.pdf("pdfCajaPeriodo", pdfCajaPeriodo);

  r.funcion("decimoTercero", decimoTercero);
  r.funcion("decimoCuarto", decimoCuarto);
  r.funcion("calcularIva", calcularIva);
  r.funcion("repartoUtilidades", repartoUtilidades);
  r.funcion("cuotaPrestamo", cuotaPrestamo);

  r.funcion("precioVenta", precioVenta);

  r.funcion("provinciasEcuador", provinciasEcuador);
  r.funcion("provinciaDe", provinciaDe);
  r.funcion("tipoContribuyente", tipoContribuyente);
  r.funcion("validarCedula", validarCedula);
  r.funcion("digitoModulo11", digitoModulo11);
  r.funcion("validarRuc", validarRuc);
  r.funcion("pasosValidacion", pasosValidacion);

  r.funcion("seccionesAgenda", seccionesAgenda);
  r.funcion("avisoIdentificacion", avisoIdentificacion);

  r.funcion("vencimientoSri", vencimientoSri);
  r.funcion("obligacionesAnuales", obligacionesAnuales);
  r.funcion("feriadosDeLey", feriadosDeLey);
  r.funcion("proximosVencimientosSri", proximosVencimientosSri, {"", "La fecha de hoy"});
  // This entry and the next three are not in registrarComunicacion, so its calendar group is a
  // subset of this one.
  r.funcion("regionesDecimoCuarto", regionesDecimoCuarto);
  r.funcion("obligacionesDelAnio", obligacionesDelAnio);
  // Three empty strings keep the label on the fourth argument. A parameter added before the date
  // needs one more empty string here, or the label would name the wrong argument.
  r.funcion("icsObligaciones", icsObligaciones, {"", "", "", "La fecha de hoy"});
  // Today's date is the third argument here but the fourth in icsObligaciones, so the two label
  // lists can't be swapped.
  r.funcion("obligacionesProximas", obligacionesProximas, {"", "", "La fecha de hoy"});
  r.funcion("agruparFeriados", agruparFeriados);
  r.funcion("iconoFeriado", iconoFeriado);
  r.funcion("celdasMes", celdasMes);

  // The chat link is the QR tool's; the message templates open it too.
  r.funcion("numeroWhatsApp", numeroWhatsApp);
  r.funcion("enlaceWhatsApp", enlaceWhatsApp);
  r.funcion("contenidoQr", contenidoQr);
  r.funcion("tituloCartelQr", tituloCartelQr);
  r.funcion("subtituloCartelQr", subtituloCartelQr);
  r.pdf("pdfCartelQr", pdfCartelQr);

  r.funcion("plantillasMensaje", plantillasMensaje);
  r.funcion("textoMensaje", textoMensaje);

  r.funcion("plantillasCv", plantillasCv);
  r.funcion("separarComas", separarComas);
  r.funcion("separarLineas", separarLineas);
  r.funcion("direccionEnlace", direccionEnlace);
  r.funcion("contenidoHojaDeVida", contenidoHojaDeVida);
  r.funcion("lineaHabilidades", lineaHabilidades);
  r.funcion("lineaCertificacion", lineaCertificacion);
  r.pdf("pdfHojaDeVida", pdfHojaDeVida);
  r.funcion("escaparLatex", escaparLatex);
  r.funcion("latexHojaDeVida", latexHojaDeVida);
}

}  // namespace rendopak
