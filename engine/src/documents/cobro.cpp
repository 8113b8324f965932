/*
 * Words a payment reminder and lays it out as a one-signature letter. The tone picks both the
 * title and the paragraphs; pdfCobro then runs them through a single Flujo, whose cursor carries
 * the position from the place and date to the title, the greeting, the body and the signature. The
 * page footer is drawn last.
 */
#include "documents/cobro.hpp"

#include <algorithm>

#include "core/formato.hpp"
#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "documents/piezas_carta.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

namespace {

constexpr std::string_view kFirme = "firme";

}  // namespace

// Any tone other than the exact text "firme" gets the cordial title, the same test parrafosCobro
// makes, so title and body agree.
std::string tituloCobro(const DatosCobro& c) {
  return c.tono == kFirme ? "NOTIFICACIÓN DE COBRO" : "RECORDATORIO DE PAGO";
}

std::vector<std::string> parrafosCobro(const DatosCobro& c) {
  const std::string monto = montoDocumento(c.monto).cifras;
  const std::string concepto = oVacio(c.concepto);
  // The due date brings its own leading words, so a blank one drops the whole phrase and the
  // sentence still reads well.
  const std::string vencimiento =
      recortar(c.fechaVencimiento).empty() ? "" : " con vencimiento el " + fechaLarga(c.fechaVencimiento);
  if (c.tono == kFirme)
    return {"Por medio de la presente le requerimos el pago del valor pendiente de " + monto + " por concepto de " +
                concepto + vencimiento + ".",
            "A la fecha no hemos registrado su pago, por lo que le solicitamos regularizarlo de manera inmediata.",
            "De no recibir el pago en los próximos días, nos veremos en la necesidad de iniciar las gestiones de "
            "cobro que correspondan."};
  return {"Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de " + monto +
              " por concepto de " + concepto + vencimiento + ".",
          "Le agradeceremos realizar el pago a la brevedad o comunicarse con nosotros para coordinarlo.",
          "Si ya efectuó el pago, por favor haga caso omiso de este mensaje y reciba nuestro agradecimiento."};
}

// The firm option takes its id from kFirme, the constant the texts are chosen by.
std::vector<Opcion> tonosCobro() { return {{"cordial", "Cordial"}, {std::string(kFirme), "Firme"}}; }

pdf::Documento pdfCobro(const DatosCobro& c) {
  pdf::Documento d = pdf::crearPdf();
  pdf::Flujo f(d, 24);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(0);
    f.parrafo(lugarYFecha(c.ciudad, c.fecha), {.x = 14, .ancho = 182, .interlineado = 5, .alineacion = pdf::Alineacion::Derecha});
    // The title at 40 unless a long place pushed it down.
    f.continuarEn(std::max(40.0, f.y() + 11));
    d.tamano(13);
    d.fuente(pdf::Estilo::Negrita);
    d.colorTexto(12, 35, 64);
    f.parrafo(tituloCobro(c), {.x = 14, .ancho = 182, .interlineado = 6, .alineacion = pdf::Alineacion::Centro});
    // The title has already moved the cursor by its line step of 6, so only the rest of the 16 is
    // added.
    f.avanzar(16 - 6);
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    d.colorTexto(0);
    // The line step that belongs to type of size 11, taken off again below so the body starts 10
    // under the greeting.
    const double paso = 11 * pdf::kInterlineado / pdf::kPt;
    f.parrafo("Estimado(a) " + oVacio(c.deudor) + ":", {.x = 14, .ancho = 182, .interlineado = paso});
    f.avanzar(10 - paso);
    for (const std::string& p : parrafosCobro(c)) parrafoDeCarta(f, p, 11);
  }
  firmaDeCarta(f, {.antes = "Atentamente,", .imagen = c.firma, .nombre = c.acreedor.empty() ? "—" : c.acreedor});
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
