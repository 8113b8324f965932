#include "documents/recibo.hpp"

#include <algorithm>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

namespace {

constexpr std::string_view kFirme = "firme";

// Two decimals without "$", from the already rounded value.
std::string usd(double valor) { return dinero(valor).substr(2); }

}  // namespace

// ---- receipt ---------------------------------------------------------------

std::string fraseRecibo(const DatosRecibo& r) {
  const MontoDocumento m = montoDocumento(r.monto);
  return "Recibí de " + oVacio(r.recibiDe) + " la cantidad de " + m.cifras + " (" + oVacio(m.letras) + ")";
}

std::string conceptoRecibo(const DatosRecibo& r) { return "Por concepto de: " + oVacio(r.concepto); }

pdf::Documento pdfRecibo(const DatosRecibo& r) {
  const MontoDocumento m = montoDocumento(r.monto);
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Recibo");
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(120);
    const std::string izquierda = "Documento no tributario";
    d.texto(izquierda, 14, 32);
    d.texto(pdf::ajustarLinea(d, "Fecha: " + r.fecha, 182 - d.anchoTexto(izquierda) - 4), 196, 32,
            pdf::Alineacion::Derecha);
  }
  pdf::Flujo f(d, 44);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(12);
    d.colorTexto(0);
    // Each paragraph 11 below the last line of the one before; the box 13 below the concept.
    parrafoDeCarta(f, fraseRecibo(r), 11);
    parrafoDeCarta(f, conceptoRecibo(r), 13);
  }
  f.continuarEn(pdf::cajaTotal(d, "Total", m.cifras, f.reservar(17)));
  pdf::bloqueFirma(f, {.columnas = {{.imagen = r.firma,
                                     .x1 = 120,
                                     .x2 = 196,
                                     .nombre = r.emisor.empty() ? "—" : r.emisor,
                                     .leyenda = "Firma"}},
                       .alineacion = pdf::Alineacion::Centro,
                       .reglaBajoCursor = 24,
                       .colorRegla = {120, 120, 120},
                       .estiloNombre = {10, pdf::Estilo::Normal, {80, 80, 80}},
                       .nombreBajoRegla = 5,
                       .estiloLeyenda = {10, pdf::Estilo::Normal, {80, 80, 80}},
                       .leyendaBajoNombre = 5});
  pdf::piePagina(d);
  return d;
}

// ---- collection letter -------------------------------------------------------

std::string tituloCobro(const DatosCobro& c) {
  return c.tono == kFirme ? "NOTIFICACIÓN DE COBRO" : "RECORDATORIO DE PAGO";
}

std::vector<std::string> parrafosCobro(const DatosCobro& c) {
  const std::string monto = montoDocumento(c.monto).cifras;
  const std::string concepto = oVacio(c.concepto);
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
    f.avanzar(16 - 6);
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    d.colorTexto(0);
    const double paso = 11 * pdf::kInterlineado / pdf::kPt;
    f.parrafo("Estimado(a) " + oVacio(c.deudor) + ":", {.x = 14, .ancho = 182, .interlineado = paso});
    f.avanzar(10 - paso);
    for (const std::string& p : parrafosCobro(c)) parrafoDeCarta(f, p, 11);
  }
  firmaDeCarta(f, {.antes = "Atentamente,", .imagen = c.firma, .nombre = c.acreedor.empty() ? "—" : c.acreedor});
  pdf::piePagina(d);
  return d;
}

// ---- promissory note -------------------------------------------------------

std::vector<std::string> parrafosPagare(const DatosPagare& p, const std::string& letras) {
  const MontoDocumento m = montoDocumento(p.monto);
  const std::string vencimiento = recortar(p.fechaVencimiento).empty() ? std::string(VACIO) : fechaLarga(p.fechaVencimiento);
  const std::string lugar = !recortar(p.lugarPago).empty() ? p.lugarPago : oVacio(p.ciudad);
  std::vector<std::string> r = {
      "DEBO Y PAGARÉ incondicionalmente a la orden de " + oVacio(p.acreedor) + " la cantidad de " + oVacio(letras) +
          " (USD " + usd(m.valor) + "), valor que declaro haber recibido a mi entera satisfacción.",
      "Me obligo a pagar esta suma el " + vencimiento + ", en " + lugar + "."};
  if (p.interes > 0)
    r.push_back("Este pagaré devengará un interés del " + numeroCorto(p.interes) +
                "% anual desde su emisión hasta su total cancelación.");
  r.push_back(
      "En caso de mora, reconoceré además el máximo interés de mora permitido por la ley, así como los gastos "
      "judiciales y honorarios profesionales que ocasione su cobro.");
  return r;
}

pdf::Documento pdfPagare(const DatosPagare& p) {
  const MontoDocumento m = montoDocumento(p.monto);
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "PAGARÉ A LA ORDEN");
  {
    pdf::GuardaEstilo g(d);
    d.colorTrazo(180, 83, 9);
    d.grosorLinea(0.5);
    d.rectRedondeado(140, 30, 56, 16, 2, 2, pdf::Pintura::Borde);
    d.colorTexto(180, 83, 9);
    d.fuente(pdf::Estilo::Negrita);
    d.tamano(13);
    pdf::textoQueCabe(d, m.cifras, 168, 40, 52, pdf::Alineacion::Centro);
  }
  pdf::Flujo f(d, 36);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(9);
    d.colorTexto(120);
    // Left of the amount box.
    const double ancho = 140 - 14 - 4;
    if (!p.numero.empty()) d.texto(pdf::ajustarLinea(d, "No. " + p.numero, ancho), 14, 36);
    f.continuarEn(42);
    f.parrafo(lugarYFecha(p.ciudad, p.fechaEmision), {.x = 14, .ancho = ancho, .interlineado = 4});
    f.continuarEn(std::max(56.0, f.y() + 10));
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    d.colorTexto(0);
    const double paso = 11 * pdf::kInterlineado / pdf::kPt;
    std::string yo = "Yo, " + oVacio(p.deudor);
    if (!p.cedulaDeudor.empty()) yo += ", con C.I. " + p.cedulaDeudor;
    f.parrafo(yo + ":", {.x = 14, .ancho = 182, .interlineado = paso});
    f.avanzar(9 - paso);
    for (const std::string& t : parrafosPagare(p, m.letras)) parrafoDeCarta(f, t, 10);
  }
  const std::string leyenda = p.cedulaDeudor.empty() ? "" : "C.I. " + p.cedulaDeudor + " — Deudor";
  firmaDeCarta(f, {.imagen = p.firma, .nombre = p.deudor.empty() ? "—" : p.deudor, .x2 = 90, .leyenda = leyenda});
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
