// The signed payment documents: receipt, collection letter and promissory note.
// Each states an amount in figures and words, taken from one rounded value.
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

struct DatosPagare {
  std::string numero;
  std::string deudor;
  std::string cedulaDeudor;
  std::string acreedor;
  double monto = 0;
  std::string fechaEmision;
  std::string fechaVencimiento;
  std::string ciudad;
  std::string lugarPago;
  double interes = 0;  // yearly percent, only stated
  std::string firma;
};

template <class R>
  requires Es<R, DatosPagare>
void campos(R& r, auto&& f) {
  f("numero", r.numero);
  f("deudor", r.deudor);
  f("cedulaDeudor", r.cedulaDeudor);
  f("acreedor", r.acreedor);
  f("monto", r.monto);
  f("fechaEmision", r.fechaEmision);
  f("fechaVencimiento", r.fechaVencimiento);
  f("ciudad", r.ciudad);
  f("lugarPago", r.lugarPago);
  f("interes", r.interes);
  f("firma", r.firma);
}

std::string fraseRecibo(const DatosRecibo& r);
std::string conceptoRecibo(const DatosRecibo& r);
pdf::Documento pdfRecibo(const DatosRecibo& r);

std::string tituloCobro(const DatosCobro& c);
std::vector<std::string> parrafosCobro(const DatosCobro& c);
std::vector<Opcion> tonosCobro();
pdf::Documento pdfCobro(const DatosCobro& c);

// `letras`: the amount in words ("" prints the empty mark).
std::vector<std::string> parrafosPagare(const DatosPagare& p, const std::string& letras);
pdf::Documento pdfPagare(const DatosPagare& p);

}  // namespace rendopak
