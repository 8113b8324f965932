// The receipt: who paid, how much in figures and words, and for what.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "core/opcion.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct DatosRecibo {
  std::string emisor;
  std::string recibiDe;
  double monto = 0;
  std::string concepto;
  std::string fecha;
  std::string firma;
};

template <class R>
  requires Es<R, DatosRecibo>
void campos(R& r, auto&& f) {
  f("emisor", r.emisor);
  f("recibiDe", r.recibiDe);
  f("monto", r.monto);
  f("concepto", r.concepto);
  f("fecha", r.fecha);
  f("firma", r.firma);
}

std::string fraseRecibo(const DatosRecibo& r);
std::string conceptoRecibo(const DatosRecibo& r);
// The concept of a receipt made from a quotation: "Pago de la proforma P-0102".
std::string conceptoPagoProforma(const std::string& numeroProforma);

// The paper a receipt prints on: A4, or a till roll 80 or 58 mm wide.
std::vector<Opcion> formatosRecibo();
// On a roll the page is the roll's width and as tall as the receipt; an unknown
// format is A4.
pdf::Documento pdfRecibo(const DatosRecibo& r, const std::string& formato);

}  // namespace rendopak
