/*
 * Words a promissory note and sets it on a page with a title band, a framed amount, the promise
 * and the debtor's signature. pdfPagare takes the figures in the box and the words in the text
 * from one MontoDocumento, and passes the words to parrafosPagare, which works out the bracketed
 * figures itself from the same record.
 */
#include "documents/pagare.hpp"

#include <algorithm>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "documents/piezas_carta.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

namespace {

// Two decimals without "$", from the already rounded value.
std::string usd(double valor) { return dinero(valor).substr(2); }

}  // namespace

// The caller must pass the words of this same p.monto, as nothing here compares them with the
// figures.
std::vector<std::string> parrafosPagare(const DatosPagare& p, const std::string& letras) {
  const MontoDocumento m = montoDocumento(p.monto);
  const std::string vencimiento = recortar(p.fechaVencimiento).empty() ? std::string(VACIO) : fechaLarga(p.fechaVencimiento);
  // Without a place of payment the city of issue stands in, and without that the empty mark.
  const std::string lugar = !recortar(p.lugarPago).empty() ? p.lugarPago : oVacio(p.ciudad);
  std::vector<std::string> r = {
      "DEBO Y PAGARÉ incondicionalmente a la orden de " + oVacio(p.acreedor) + " la cantidad de " + oVacio(letras) +
          " (USD " + usd(m.valor) + "), valor que declaro haber recibido a mi entera satisfacción.",
      "Me obligo a pagar esta suma el " + vencimiento + ", en " + lugar + "."};
  // A rate of zero or less adds no interest paragraph; the one on late payment is always there.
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
    // The box starts at 140 and is 56 wide, so its centre is 168; 52 leaves 2 free on each side.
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
    // One line of place and date ends at 42 + 4, and 10 more gives 56; longer ones push the text
    // down.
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
  // Without an identity number the legend is left empty as a whole.
  const std::string leyenda = p.cedulaDeudor.empty() ? "" : "C.I. " + p.cedulaDeudor + " — Deudor";
  firmaDeCarta(f, {.imagen = p.firma, .nombre = p.deudor.empty() ? "—" : p.deudor, .x2 = 90, .leyenda = leyenda});
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
