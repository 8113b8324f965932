// The receipt: who paid, how much in figures and words, and for what.
#pragma once

#include <string>

#include "core/json_util.hpp"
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
pdf::Documento pdfRecibo(const DatosRecibo& r);

}  // namespace rendopak
