#include "registro.hpp"

namespace rendopak {

void registrarLabour(Registro&) {}

}  // namespace rendopak
