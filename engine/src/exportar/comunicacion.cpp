// Obligations calendar, QR codes and chat message templates.
#include "registro.hpp"
#include "utilities/calendario.hpp"
#include "utilities/whatsapp.hpp"
#include "utilities/qr.hpp"

namespace rendopak {

// These same names are bound to the same functions in registrarUtilidades, so a rename or a change
// of argument labels has to be made in both lists.
void registrarComunicacion(Registro& r) {
  r.funcion("vencimientoSri", vencimientoSri);
  r.funcion("obligacionesAnuales", obligacionesAnuales);
  r.funcion("feriadosDeLey", feriadosDeLey);
  // Labels go by argument position. The empty first string leaves that argument unnamed, so the
  // text lands on the second one, today's date.
  r.funcion("proximosVencimientosSri", proximosVencimientosSri, {"", "La fecha de hoy"});
  r.funcion("agruparFeriados", agruparFeriados);
  r.funcion("iconoFeriado", iconoFeriado);
  r.funcion("celdasMes", celdasMes);
  r.funcion("numeroWhatsApp", numeroWhatsApp);
  r.funcion("enlaceWhatsApp", enlaceWhatsApp);
  r.funcion("contenidoQr", contenidoQr);
  r.funcion("tituloCartelQr", tituloCartelQr);
  r.funcion("subtituloCartelQr", subtituloCartelQr);
  r.pdf("pdfCartelQr", pdfCartelQr);
  r.funcion("plantillasMensaje", plantillasMensaje);
  r.funcion("textoMensaje", textoMensaje);
}

}  // namespace rendopak
