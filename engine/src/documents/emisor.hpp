// What the business documents share: the issuer as printed, its logo at the
// right end of the title band, and the proposal of the next document number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct EmisorDocumento {
  std::string nombre;
  std::string ruc;
  std::string direccion;
  std::string telefono;
  std::string email;
  std::string logo;  // image data URL; stored records never hold it
};

template <class R>
  requires Es<R, EmisorDocumento>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("ruc", r.ruc);
  f("direccion", r.direccion);
  f("telefono", r.telefono);
  f("email", r.email);
  f("logo", r.logo);
}

// The quotation's lines under the issuer's name: "RUC/CI: …", the address and
// "Tel: …", each only when it holds more than spaces.
std::vector<std::string> lineasEmisor(const EmisorDocumento& e);

// The price list's contact: phone, e-mail and address, the ones that hold more than spaces.
std::vector<std::string> contactoEmisor(const EmisorDocumento& e);

// Millimetres of a logo of this many pixels: 30 wide, or 16 high when 30 wide
// would be taller than that. Nothing for a side that is not positive.
std::optional<std::pair<double, double>> medidaLogo(double anchoPx, double altoPx);

// The title band with the logo at its right end, top-left corner at
// (196 − width, 3), in place of the brand name; the title stops short of it.
// An image that cannot be measured or decoded is left out (the brand name
// stays); the document goes on.
void bandaConLogo(pdf::Documento& d, std::string_view titulo, std::string_view logo);

// The prefix and one more than the highest number used with it, at least four
// digits ("P-0001", "PG-0102"). Other texts are ignored.
std::string proponerNumero(std::string_view prefijo, const std::vector<std::string>& usados);

}  // namespace rendopak
