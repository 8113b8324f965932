// Cash book, quick calculators, price and the ID validator.
#include "registro.hpp"

namespace rendopak {

void registrarUtilidades(Registro&) {}

}  // namespace rendopak
