/*
 * Rounds an amount once before writing it in figures and words, and builds the place-and-date
 * line, where a blank date leaves just the place and its comma.
 */
#include "documents/monto.hpp"

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"

namespace rendopak {

MontoDocumento montoDocumento(double monto) {
  MontoDocumento m;
  m.valor = redondear2(monto);
  m.cifras = dinero(m.valor);
  m.letras = montoEnLetras(m.valor);
  return m;
}

std::string lugarYFecha(std::string_view ciudad, std::string_view fecha) {
  std::string r = oVacio(ciudad) + ",";
  if (!recortar(fecha).empty()) r += " " + fechaLarga(fecha);
  return r;
}

}  // namespace rendopak
