/*
 * Writes one rounded amount in figures and words, and glues currency signs to their figures in
 * running text.
 */
#include "documents/monto_documento.hpp"

#include "core/aritmetica.hpp"
#include "core/formato.hpp"

namespace rendopak {

MontoDocumento montoDocumento(double monto) {
  MontoDocumento m;
  m.valor = redondear2(monto);
  m.cifras = dinero(m.valor);
  m.letras = montoEnLetras(m.valor);
  return m;
}

std::string montosUnidos(std::string_view texto) {
  std::string r(texto);
  for (const std::string_view marca : {std::string_view("$ "), std::string_view("USD ")}) {
    for (std::size_t p = 0; (p = r.find(marca, p)) != std::string::npos;) {
      const std::size_t espacio = p + marca.size() - 1;
      if (espacio + 1 < r.size() && ((r[espacio + 1] >= '0' && r[espacio + 1] <= '9') || r[espacio + 1] == '-'))
        r.replace(espacio, 1, "\u00a0");
      // Resumes after the space; a replacement is two bytes long, and its second byte cannot begin
      // either mark.
      p = espacio + 1;
    }
  }
  return r;
}

}  // namespace rendopak
