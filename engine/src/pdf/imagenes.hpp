// Images from data URLs, ready for the file: PNG (any kind stb reads; alpha as a
// soft mask) re-encoded with PNG predictors, JPEG passed through unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json_util.hpp"

namespace rendopak::pdf {

// Above this many pixels an image is refused before decoding: no signature or
// logo needs it, and it would only exhaust memory.
constexpr long long kPixelesMaximos = 40'000'000;

// One XObject and, for transparency, its soft mask.
struct Imagen {
  int ancho = 0, alto = 0;
  std::string espacio;      // /DeviceGray, /DeviceRGB, /DeviceCMYK
  std::string filtro;       // /DCTDecode or /FlateDecode
  std::string parametros;   // DecodeParms and Decode entries
  std::string datos;
  int componentes = 0;
  std::string mascara;      // deflated alpha with PNG predictors, or empty
  std::string parametrosMascara;
};

// The bytes of a data URL (base64 or percent-encoded), or nothing when it is not one.
std::optional<std::string> bytesDataUrl(std::string_view url);

// "data:{tipo};base64,…"
std::string dataUrlBase64(std::string_view bytes, std::string_view tipo);

// Rows with a PNG filter chosen per row (the filter byte first); `bpp` is the
// bytes per pixel, 1 for packed pixels below 8 bits.
std::string filtrarFilasPng(const unsigned char* px, std::size_t bytesFila, int filas, std::size_t bpp);

// Without `paraPdf` only the size is filled in.
std::optional<Imagen> leerImagen(std::string_view dataUrl, bool paraPdf);

}  // namespace rendopak::pdf

namespace rendopak {

// An image's natural size in pixels, as the site asks for it.
struct MedidasImagen {
  int ancho = 0;
  int alto = 0;
};

template <class R>
  requires Es<R, MedidasImagen>
void campos(R& r, auto&& f) {
  f("ancho", r.ancho);
  f("alto", r.alto);
}

}  // namespace rendopak
