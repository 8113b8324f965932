#include "registro.hpp"

namespace rendopak {

void registrarPdf(Registro&) {}

}  // namespace rendopak
