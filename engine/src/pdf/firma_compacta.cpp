#include "pdf/firma_compacta.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "pdf/deflate.hpp"
#include "pdf/imagenes.hpp"
#include "pdf/stb.hpp"

namespace rendopak::pdf {

namespace {

constexpr std::string_view kFirmaPng = "\x89PNG\r\n\x1a\n";

void u32(std::string& s, std::uint32_t v) {
  for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void trozo(std::string& png, std::string_view tipo, std::string_view datos) {
  u32(png, static_cast<std::uint32_t>(datos.size()));
  std::string cuerpo(tipo);
  cuerpo += datos;
  png += cuerpo;
  u32(png, crc32(cuerpo));
}

// How far a pixel's colour may stray from the ink, in levels of its
// contribution to the picture (colour × alpha). The canvas keeps colours
// premultiplied by alpha, so a faint pixel, or one where translucent strokes
// cross, comes back with its colour rounded by several levels: measured up to 3
// on real strokes. A second ink differs by far more.
constexpr int kDesvioTinta = 6;

bool cercano(int c, int tinta, int alfa) { return std::abs(c - tinta) * alfa <= kDesvioTinta * 255; }

}  // namespace

std::optional<std::string> pngDeUnaTinta(std::string_view png, int bits) {
  if (bits != 1 && bits != 2 && bits != 4) return std::nullopt;
  if (png.size() < kFirmaPng.size() || png.substr(0, kFirmaPng.size()) != kFirmaPng || png.size() > (1u << 30))
    return std::nullopt;
  const auto* b = reinterpret_cast<const stbi_uc*>(png.data());
  const int largo = static_cast<int>(png.size());
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(b, largo, &w, &h, &n) || w <= 0 || h <= 0 ||
      static_cast<long long>(w) * h > kPixelesMaximos)
    return std::nullopt;
  std::unique_ptr<stbi_uc, void (*)(void*)> px(stbi_load_from_memory(b, largo, &w, &h, &n, 4), stbi_image_free);
  if (!px) return std::nullopt;
  const std::size_t total = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const stbi_uc* p = px.get();

  // The ink: the commonest opaque colour, or without one the colour of the most opaque pixel.
  std::map<std::uint32_t, std::size_t> opacos;
  std::size_t masOpaco = 0;
  for (std::size_t i = 0; i < total; ++i) {
    const stbi_uc* q = p + i * 4;
    if (q[3] > p[masOpaco * 4 + 3]) masOpaco = i;
    if (q[3] == 255) ++opacos[static_cast<std::uint32_t>(q[0]) << 16 | static_cast<std::uint32_t>(q[1]) << 8 | q[2]];
  }
  int tinta[3] = {p[masOpaco * 4], p[masOpaco * 4 + 1], p[masOpaco * 4 + 2]};
  std::size_t veces = 0;
  for (const auto& [color, n] : opacos)
    if (n > veces) {
      veces = n;
      tinta[0] = static_cast<int>(color >> 16), tinta[1] = static_cast<int>((color >> 8) & 0xFF),
      tinta[2] = static_cast<int>(color & 0xFF);
    }
  for (std::size_t i = 0; i < total; ++i) {
    const stbi_uc* q = p + i * 4;
    for (int k = 0; k < 3; ++k)
      if (q[3] > 0 && !cercano(q[k], tinta[k], q[3])) return std::nullopt;
  }

  // Alpha to the nearest level, packed from the high bits as PNG wants.
  const int niveles = 1 << bits;
  const std::size_t bytesFila = (static_cast<std::size_t>(w) * static_cast<std::size_t>(bits) + 7) / 8;
  std::vector<unsigned char> filas(bytesFila * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int a = p[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 3];
      const int indice = (a * (niveles - 1) + 127) / 255;
      const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
      filas[static_cast<std::size_t>(y) * bytesFila + bit / 8] |=
          static_cast<unsigned char>(indice << (8 - bits - static_cast<int>(bit % 8)));
    }

  std::string cabecera;
  u32(cabecera, static_cast<std::uint32_t>(w));
  u32(cabecera, static_cast<std::uint32_t>(h));
  cabecera += static_cast<char>(bits);
  cabecera += '\x03';  // palette
  cabecera += std::string(3, '\0');  // deflate, adaptive filters, no interlace
  std::string paleta, alfas;
  for (int i = 0; i < niveles; ++i) {
    for (int k = 0; k < 3; ++k) paleta += static_cast<char>(tinta[k]);
    alfas += static_cast<char>((i * 255 + (niveles - 1) / 2) / (niveles - 1));
  }
  // Packed indices seldom gain from prediction; keep whichever compresses smaller.
  std::string sinFiltro;
  sinFiltro.reserve((bytesFila + 1) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    sinFiltro += '\0';
    sinFiltro.append(reinterpret_cast<const char*>(filas.data()) + static_cast<std::size_t>(y) * bytesFila, bytesFila);
  }
  std::string datos = comprimirZlib(sinFiltro);
  std::string filtrado = comprimirZlib(filtrarFilasPng(filas.data(), bytesFila, h, 1));
  if (!filtrado.empty() && (datos.empty() || filtrado.size() < datos.size())) datos = std::move(filtrado);
  if (datos.empty()) return std::nullopt;

  std::string salida(kFirmaPng);
  trozo(salida, "IHDR", cabecera);
  trozo(salida, "PLTE", paleta);
  trozo(salida, "tRNS", alfas);
  trozo(salida, "IDAT", datos);
  trozo(salida, "IEND", "");
  return salida;
}

std::string firmaCompacta(std::string_view dataUrl) {
  const auto bytes = bytesDataUrl(dataUrl);
  if (!bytes) return std::string(dataUrl);
  const auto png = pngDeUnaTinta(*bytes, kBitsFirma);
  if (!png) return std::string(dataUrl);
  std::string url = dataUrlBase64(*png, "image/png");
  return url.size() < dataUrl.size() ? url : std::string(dataUrl);
}

}  // namespace rendopak::pdf
