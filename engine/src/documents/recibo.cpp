#include "documents/recibo.hpp"

#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "documents/piezas_carta.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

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

}  // namespace rendopak
