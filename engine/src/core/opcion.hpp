// One option of a form's select: the code the record keeps and the label shown.
#pragma once

#include <string>

#include "core/json_util.hpp"

namespace rendopak {

struct Opcion {
  std::string valor;
  std::string etiqueta;
};

template <class R>
  requires Es<R, Opcion>
void campos(R& r, auto&& f) {
  f("valor", r.valor);
  f("etiqueta", r.etiqueta);
}

}  // namespace rendopak
