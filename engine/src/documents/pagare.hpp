// The promissory note: the debtor's promise to pay an amount, stated in figures
// and words, on a date and at a place.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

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

// `letras`: the amount in words ("" prints the empty mark).
std::vector<std::string> parrafosPagare(const DatosPagare& p, const std::string& letras);
pdf::Documento pdfPagare(const DatosPagare& p);

}  // namespace rendopak
