// The price list (catálogo): products with prices under the business's name and logo.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "documents/emisor.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

// Holds the data of a price list and maps it to JSON keys: each campos overload hands the callback
// f a key together with a reference to its field, so one list serves whatever visitor is passed. A
// catalogue nests its issuer and its products, and pdfCatalogo takes the whole.
struct ProductoCatalogo {
  std::string nombre;
  std::string descripcion;
  nlohmann::json precio = 0;  // as typed
};

template <class R>
  requires Es<R, ProductoCatalogo>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("descripcion", r.descripcion);
  f("precio", r.precio);
}

struct DatosCatalogo {
  std::string titulo{"Lista de precios"};
  EmisorDocumento emisor;
  std::vector<ProductoCatalogo> items;
  std::string notas;
  std::string fecha;
};

// The keys are the external names of the fields, so renaming one changes the JSON shape.
template <class R>
  requires Es<R, DatosCatalogo>
void campos(R& r, auto&& f) {
  f("titulo", r.titulo);
  f("emisor", r.emisor);
  f("items", r.items);
  f("notas", r.notas);
  f("fecha", r.fecha);
}

pdf::Documento pdfCatalogo(const DatosCatalogo& c);

}  // namespace rendopak
