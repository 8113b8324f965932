// The quotation (proforma): a numbered, non-tax document with item rows and VAT.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "core/tasas.hpp"
#include "documents/emisor.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct ClienteProforma {
  std::string nombre;
  std::string identificacion;
  std::string direccion;
};

template <class R>
  requires Es<R, ClienteProforma>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("identificacion", r.identificacion);
  f("direccion", r.direccion);
}

struct ItemProforma {
  std::string descripcion;
  // As typed: the PDF prints the quantity as entered ("" once cleared, "0" when missing).
  nlohmann::json cantidad = 1;
  nlohmann::json precio = 0;
};

template <class R>
  requires Es<R, ItemProforma>
void campos(R& r, auto&& f) {
  f("descripcion", r.descripcion);
  f("cantidad", r.cantidad);
  f("precio", r.precio);
}

struct DatosProforma {
  std::string fecha;
  std::string numero;
  std::string notas;
  EmisorDocumento emisor;
  ClienteProforma cliente;
  std::vector<ItemProforma> items;
  bool conIva = true;
  std::string firma;
  // The figures a saved quotation was computed with (its VAT); older records have none.
  std::optional<TasasLegales> tasas;
};

template <class R>
  requires Es<R, DatosProforma>
void campos(R& r, auto&& f) {
  f("fecha", r.fecha);
  f("numero", r.numero);
  f("notas", r.notas);
  f("emisor", r.emisor);
  f("cliente", r.cliente);
  f("items", r.items);
  f("conIva", r.conIva);
  f("firma", r.firma);
  f("tasas", r.tasas);
}

struct TotalesProforma {
  std::vector<double> importes;  // one per row, each rounded once
  double subtotal = 0;
  double iva = 0;
  double total = 0;
  double tasaIva = 0;  // percent, as given
};

template <class R>
  requires Es<R, TotalesProforma>
void campos(R& r, auto&& f) {
  f("importes", r.importes);
  f("subtotal", r.subtotal);
  f("iva", r.iva);
  f("total", r.total);
  f("tasaIva", r.tasaIva);
}

// Each line amount rounded to cents, the subtotal their sum (so the rows printed
// add up to it), VAT on the subtotal.
TotalesProforma totalesProforma(const std::vector<ItemProforma>& items, bool conIva, double tasaIva);

pdf::Documento pdfProforma(const DatosProforma& p, double tasaIva);

}  // namespace rendopak
