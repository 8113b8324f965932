/*
 * Prepares the parts that business documents take from their issuer: contact lines, a title band
 * with a scaled logo, and the next document number. The band measures the logo first, because its
 * width decides how much room the title gets.
 */
#include "documents/emisor.hpp"

#include <cstdio>

#include "core/texto.hpp"
#include "pdf/imagenes.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

std::optional<std::pair<double, double>> medidaLogo(double anchoPx, double altoPx) {
  // Written as negations so that NaN is rejected as well.
  if (!(anchoPx > 0) || !(altoPx > 0)) return std::nullopt;
  // 600 by 200 pixels gives 30 by 10. 200 by 400 would give 30 by 60, so the height is held at 16
  // and the width becomes 8.
  double ancho = 30, alto = 30 * altoPx / anchoPx;
  if (alto > 16) {
    alto = 16;
    ancho = 16 * anchoPx / altoPx;
  }
  return std::pair{ancho, alto};
}

void bandaConLogo(pdf::Documento& d, std::string_view titulo, std::string_view logo) {
  std::optional<std::pair<double, double>> mm;
  // Only a logo that decodes takes the brand name's place.
  if (!logo.empty() && pdf::leerImagen(logo, true))
    if (const auto px = pdf::medidasImagen(logo)) mm = medidaLogo(px->first, px->second);
  pdf::bandaTitulo(d, titulo, mm ? mm->first : 0);
  if (mm) d.imagen(logo, 196 - mm->first, 3, mm->first, mm->second);
}

std::string proponerNumero(std::string_view prefijo, const std::vector<std::string>& usados) {
  // Up to 15 digits: a longer run is not a number this proposal can follow.
  long long mayor = 0;
  for (const std::string& u : usados) {
    const std::string_view t = recortar(u);
    // A text that is only the prefix has no digits and is skipped too.
    if (t.size() <= prefijo.size() || t.substr(0, prefijo.size()) != prefijo) continue;
    const std::string_view cifras = t.substr(prefijo.size());
    if (cifras.size() > 15) continue;
    long long n = 0;
    bool valido = true;
    for (char c : cifras) {
      if (c < '0' || c > '9') {
        valido = false;
        break;
      }
      n = n * 10 + (c - '0');
    }
    if (valido && n > mayor) mayor = n;
  }
  char b[32];
  // With "P-0007" and "P-12" the highest is 12, giving "P-0013"; the padding never cuts longer
  // numbers.
  std::snprintf(b, sizeof b, "%04lld", mayor + 1);
  return std::string(prefijo) + b;
}

std::vector<std::string> lineasEmisor(const EmisorDocumento& e) {
  std::vector<std::string> lineas;
  if (!recortar(e.ruc).empty()) lineas.push_back("RUC/CI: " + e.ruc);
  if (!recortar(e.direccion).empty()) lineas.push_back(e.direccion);
  if (!recortar(e.telefono).empty()) lineas.push_back("Tel: " + e.telefono);
  return lineas;
}

std::vector<std::string> contactoEmisor(const EmisorDocumento& e) {
  std::vector<std::string> contacto;
  for (const std::string* s : {&e.telefono, &e.email, &e.direccion})
    if (!recortar(*s).empty()) contacto.push_back(*s);
  return contacto;
}

}  // namespace rendopak
