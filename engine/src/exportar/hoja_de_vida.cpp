// Résumé: PDF layouts and LaTeX source.
#include "registro.hpp"

namespace rendopak {

void registrarHojaDeVida(Registro&) {}

}  // namespace rendopak
