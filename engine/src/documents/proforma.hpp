// The quotation (proforma): a numbered, non-tax document with item rows and VAT.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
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
}

struct TotalesProforma {
  double subtotal = 0;
  double iva = 0;
  double total = 0;
  double tasaIva = 0;  // percent, as given
};

template <class R>
  requires Es<R, TotalesProforma>
void campos(R& r, auto&& f) {
  f("subtotal", r.subtotal);
  f("iva", r.iva);
  f("total", r.total);
  f("tasaIva", r.tasaIva);
}

// Line amounts unrounded; the subtotal rounded once, VAT on the rounded subtotal.
TotalesProforma totalesProforma(const std::vector<ItemProforma>& items, bool conIva, double tasaIva);

pdf::Documento pdfProforma(const DatosProforma& p, double tasaIva);

}  // namespace rendopak
