// Obligations calendar, QR codes and chat message templates.
#include "registro.hpp"

namespace rendopak {

void registrarComunicacion(Registro&) {}

}  // namespace rendopak
