/*
 * Fills fixed Spanish messages with customer data that may be incomplete. plantillasMensaje
 * describes the templates for display and textoMensaje picks the wording by the same ids, so an id
 * added to one needs its counterpart in the other. Blank names, dates, concepts and amounts turn
 * into an ellipsis, which keeps the sentence whole.
 */
#include "utilities/whatsapp.hpp"

#include "core/aritmetica.hpp"
#include "core/error.hpp"
#include "core/texto.hpp"

namespace rendopak {

namespace {

constexpr std::string_view kPuntos = "…";

std::string oPuntos(std::string_view t) {
  const std::string_view r = recortar(t);
  return r.empty() ? std::string(kPuntos) : std::string(r);
}

// Text amounts go in as typed apart from outer blanks, so "12,50" gives "$12,50"; numbers pass
// through numeroCorto. Blank text, null or another kind of value gives "$…".
std::string montoTexto(const nlohmann::json& m) {
  std::string t;
  if (m.is_string()) t = std::string(recortar(m.get_ref<const std::string&>()));
  else if (m.is_number()) t = numeroCorto(m.get<double>());
  return "$" + (t.empty() ? std::string(kPuntos) : t);
}

}  // namespace

std::vector<PlantillaMensaje> plantillasMensaje() {
  return {
      {"cobro", "Cobro", "mail-exclamation-point", {"cliente", "negocio", "monto", "concepto"}},
      {"proforma", "Proforma enviada", "file-text", {"cliente", "negocio", "monto", "link"}},
      {"pedido", "Pedido confirmado", "package-check", {"cliente", "negocio", "monto"}},
      {"gracias", "Gracias por tu compra", "hand-heart", {"cliente", "negocio"}},
      {"cita", "Recordatorio de cita", "calendar-clock", {"cliente", "negocio", "fecha"}},
      {"pago", "Datos de pago", "banknote", {"cliente", "negocio", "concepto", "monto"}},
  };
}

std::string textoMensaje(std::string_view id, const DatosMensaje& d) {
  // Prepared before the id is looked at, so the branches below can join the pieces without testing
  // for blanks.
  const std::string cliente = oPuntos(d.cliente), negocio = oPuntos(d.negocio), concepto = oPuntos(d.concepto),
                    fecha = oPuntos(d.fecha), monto = montoTexto(d.monto);
  if (id == "cobro")
    return "Hola " + cliente + ", le escribo de " + negocio +
           ". Le recuerdo amablemente que tiene un saldo pendiente de " + monto + " por " + concepto +
           ". ¿Lo podemos coordinar? Muchas gracias.";
  if (id == "proforma") {
    std::string t = "Hola " + cliente + ", gracias por su interés. Le envío la proforma de " + negocio +
                    " por un total de " + monto + ". Cualquier duda quedo a sus órdenes.";
    // The link gets no ellipsis: when it is empty its line is left out.
    if (!d.link.empty()) t += "\n" + d.link;
    return t;
  }
  if (id == "pedido")
    return "Hola " + cliente + ", confirmamos su pedido en " + negocio + ". El total es " + monto +
           ". Le avisamos en cuanto esté listo. ¡Gracias por su compra!";
  if (id == "gracias")
    return "Hola " + cliente + ", gracias por su compra en " + negocio +
           ". Fue un gusto atenderle. Si quedó conforme, nos ayudaría mucho que nos recomiende. ¡Que esté muy bien!";
  if (id == "cita")
    return "Hola " + cliente + ", le recordamos su cita en " + negocio + " para el " + fecha +
           ". Si no puede asistir, por favor avísenos con tiempo. ¡Le esperamos!";
  // Here concepto says where to pay, as it follows "puede pagar a:", and not what is owed as in
  // "cobro".
  if (id == "pago")
    return "Hola " + cliente + ", para completar su compra en " + negocio + " (total " + monto +
           ") puede pagar a: " + concepto + ". Por favor envíe el comprobante por este medio. ¡Gracias!";
  throw ErrorMotor("No existe esa plantilla de mensaje.");
}

}  // namespace rendopak
