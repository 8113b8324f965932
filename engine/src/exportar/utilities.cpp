// Cash book, quick calculators, price and the ID validator. Numbers are read
// with aNumero, so half-typed input gives a result, not an error.
#include "registro.hpp"
#include "utilities/caja.hpp"
#include "utilities/calculadoras.hpp"
#include "utilities/validador.hpp"

namespace rendopak {

void registrarUtilidades(Registro& r) {
  r.funcion("resumirCaja", resumirCaja);
  r.funcion("movimientosDelMes", movimientosDelMes);
  r.funcion("etiquetaMes", etiquetaMes);
  r.funcion("csvCaja", csvCaja);
  r.pdf("pdfCaja", pdfCaja);
  r.funcion("decimoTercero", decimoTercero);
  r.funcion("decimoCuarto", decimoCuarto);
  r.funcion("calcularIva", calcularIva);
  r.funcion("repartoUtilidades", repartoUtilidades);
  r.funcion("cuotaPrestamo", cuotaPrestamo);
  r.funcion("precioVenta", precioVenta);
  r.funcion("provinciasEcuador", provinciasEcuador);
  r.funcion("provinciaDe", provinciaDe);
  r.funcion("tipoContribuyente", tipoContribuyente);
  r.funcion("validarCedula", validarCedula);
  r.funcion("digitoModulo11", digitoModulo11);
  r.funcion("validarRuc", validarRuc);
  r.funcion("pasosValidacion", pasosValidacion);
}

}  // namespace rendopak
