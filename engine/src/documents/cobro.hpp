// The collection letter: a cordial reminder or a firm notice of an unpaid amount.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "core/opcion.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

// Carries the data of a collection letter, with campos tying each field to its JSON key. The tone
// selects the wording that tituloCobro and parrafosCobro return, and pdfCobro joins both in the
// letter; tonosCobro lists the tones to choose from. A record without a tone stays cordial.
struct DatosCobro {
  std::string acreedor;
  std::string deudor;
  double monto = 0;
  std::string concepto;
  std::string fechaVencimiento;
  std::string ciudad;
  std::string fecha;
  std::string tono{"cordial"};
  std::string firma;
};

template <class R>
  requires Es<R, DatosCobro>
void campos(R& r, auto&& f) {
  f("acreedor", r.acreedor);
  f("deudor", r.deudor);
  f("monto", r.monto);
  f("concepto", r.concepto);
  f("fechaVencimiento", r.fechaVencimiento);
  f("ciudad", r.ciudad);
  f("fecha", r.fecha);
  f("tono", r.tono);
  f("firma", r.firma);
}

std::string tituloCobro(const DatosCobro& c);
std::vector<std::string> parrafosCobro(const DatosCobro& c);
std::vector<Opcion> tonosCobro();
pdf::Documento pdfCobro(const DatosCobro& c);

}  // namespace rendopak
