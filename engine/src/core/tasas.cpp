#include "core/tasas.hpp"

namespace rendopak {

const TasasLegales& tasasVigentes() {
  static const TasasLegales t{};
  return t;
}

}  // namespace rendopak
