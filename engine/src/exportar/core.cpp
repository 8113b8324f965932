// Numbers are read with aNumero, so half-typed input gives a result, not an error.
#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/tasas.hpp"
#include "registro.hpp"

namespace rendopak {

void registrarCore(Registro& r) {
  r.funcion("tasasLegales", tasasVigentes);
  r.funcion("cifrasLegales", cifrasLegales);
  r.funcion("tasasEnFecha", tasasEnFecha);
  r.funcion("validarCifras", validarCifras);
  r.funcion("redondear2", redondear2);
  r.funcion("aNumero", aNumero);
  r.funcion("numeroCorto", numeroCorto);
  r.funcion("montoEnLetras", montoEnLetras);
  r.funcion("fechaLarga", fechaLarga);
  r.funcion("dinero", dinero);
  r.funcion("dineroPantalla", dineroPantalla);
  r.funcion("tamanoDatos", tamanoDatos);
  r.funcion("periodoMes", periodoMes);
  r.funcion("nombresMes", nombresMes);
  r.funcion("nombresMesTitulo", nombresMesTitulo);
}

}  // namespace rendopak
