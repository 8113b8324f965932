#include "core/aritmetica.hpp"
#include "core/tasas.hpp"
#include "registro.hpp"

namespace rendopak {

void registrarCore(Registro& r) {
  r.agregar("tasasLegales", [](const json&) { return aJson(tasasVigentes()); });
}

}  // namespace rendopak
