// Signatures compacted for the store: the canvas's RGBA PNG becomes a small
// palette PNG with the same strokes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "pdf/documento.hpp"
#include "pdf/firma_compacta.hpp"
#include "pdf_util.hpp"
#include "registro.hpp"

using namespace rendopak::pdf;
using namespace prueba_pdf;

extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char*, int, int, int, int, int*);

namespace {

// The first test compares decoded pixels with these three values exactly, so they are both the
// default pen colour and the expected result.
constexpr int kTinta[3] = {0x1c, 0x19, 0x17};

struct Lienzo {
  int w, h;
  std::vector<unsigned char> px;  // RGBA, not premultiplied, as the PNG holds it
};

// Projects the point on the segment and clamps the position to its ends, so past an end the
// distance is to that end. A segment of length zero takes t = 0, which avoids dividing by zero.
double distanciaASegmento(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, l = dx * dx + dy * dy;
  const double t = l > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l, 0.0, 1.0) : 0;
  return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
}

// Pen strokes of width 2.2 with anti-aliased edges, as a canvas draws them:
// coverage from the distance to the path, each stroke laid over the ones before.
// With `redondeo` the colours go through the canvas's premultiplied storage.
Lienzo firma(int w, int h, int trazos, bool redondeo, const int (&tinta)[3] = kTinta) {
  Lienzo l{w, h, std::vector<unsigned char>(static_cast<std::size_t>(w * h * 4), 0)};
  std::vector<double> alfa(static_cast<std::size_t>(w * h), 0);
  // A fixed seed gives the same strokes on every run, whatever the platform's random library.
  std::uint32_t azar = 7;
  const auto rnd = [&] {
    azar = azar * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give a value from 0 up to, but not including, 1.
    return (azar >> 8) / 16777216.0;
  };
  for (int k = 0; k < trazos; ++k) {
    std::vector<std::pair<double, double>> puntos;
    double x = w * (0.05 + rnd() * 0.3);
    const double f1 = 4 + rnd() * 20, f2 = 2 + rnd() * 10, amp = h * (0.05 + rnd() * 0.2), paso = w / 160.0 * (1 + rnd());
    for (int i = 0; i < 60; ++i) {
      const double t = i / 60.0;
      // The step is never negative, so the pen only moves right or stands still.
      x += paso * (1 + std::cos(t * f1));
      puntos.push_back({x, h / 2.0 + std::sin(t * f2 + k) * amp + std::cos(t * f1) * h * 0.07});
    }
    // Coverage is kept per stroke and joined by maximum, so overlapping segments of one stroke do
    // not darken at their joints.
    std::vector<double> cobertura(alfa.size(), 0);
    for (std::size_t i = 0; i + 1 < puntos.size(); ++i) {
      const auto [x1, y1] = puntos[i];
      const auto [x2, y2] = puntos[i + 1];
      // The box around the segment is widened past the 1.6 px where coverage ends, then clipped to
      // the canvas.
      for (int py = std::max(0, int(std::min(y1, y2) - 3)); py < std::min(h, int(std::max(y1, y2) + 4)); ++py)
        for (int px = std::max(0, int(std::min(x1, x2) - 3)); px < std::min(w, int(std::max(x1, x2) + 4)); ++px) {
          const double d = distanciaASegmento(px + 0.5, py + 0.5, x1, y1, x2, y2);
          auto& c = cobertura[static_cast<std::size_t>(py * w + px)];
          // Full coverage up to 0.6 px from the path, half at 1.1 and none from 1.6.
          c = std::max(c, std::clamp(1.1 + 0.5 - d, 0.0, 1.0));
        }
    }
    // Source-over blending: a stroke of 0.5 over an earlier 0.5 leaves 0.75.
    for (std::size_t i = 0; i < alfa.size(); ++i) alfa[i] = cobertura[i] + alfa[i] * (1 - cobertura[i]);
  }
  for (std::size_t i = 0; i < alfa.size(); ++i) {
    const int a = static_cast<int>(std::lround(alfa[i] * 255));
    // Transparent pixels stay all zero, and the division by `a` below never sees a zero.
    if (a == 0) continue;
    for (int k = 0; k < 3; ++k) {
      int c = tinta[k];
      // Faint pixels lose colour precision here: 28 at alpha 10 is stored as 1 and comes back as
      // 26.
      if (redondeo) c = std::min(255, static_cast<int>(std::lround(std::lround(c * a / 255.0) * 255.0 / a)));
      l.px[i * 4 + static_cast<std::size_t>(k)] = static_cast<unsigned char>(c);
    }
    l.px[i * 4 + 3] = static_cast<unsigned char>(a);
  }
  return l;
}

std::string pngDeLienzo(const Lienzo& l) {
  int n = 0;
  unsigned char* p = stbi_write_png_to_mem(l.px.data(), l.w * 4, l.w, l.h, 4, &n);
  std::string r(reinterpret_cast<char*>(p), static_cast<std::size_t>(n));
  // The encoder's buffer belongs to the caller; it is freed once its bytes are in the string.
  std::free(p);
  return r;
}

std::string bytesDe(const std::string& url) {
  const std::string prefijo = "data:image/png;base64,";
  EXPECT_EQ(url.compare(0, prefijo.size(), prefijo), 0);
  // Base64 decoding through the writer's own reader would prove nothing; this is a plain one.
  std::string r;
  unsigned v = 0;
  int bits = 0;
  for (char c : url.substr(prefijo.size())) {
    const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* p = std::strchr(t, c);
    if (c == '=' || !p) break;
    v = v << 6 | static_cast<unsigned>(p - t);
    // Each character adds 6 bits and a byte leaves once 8 are waiting, so four characters give
    // three bytes. Older bits shift out of the top of `v` without harm.
    if ((bits += 6) >= 8) r += static_cast<char>((v >> (bits -= 8)) & 0xFF);
  }
  return r;
}

// The CRC-32 that PNG uses, computed without a table and apart from the code that wrote the file.
std::uint32_t crcBitABit(const std::string& s) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : s) {
    c ^= b;
    // `0u - (c & 1)` is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only then.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// Big-endian, as PNG stores its integers: 00 00 01 40 is 320. The casts through unsigned char keep
// bytes above 0x7F from being sign-extended. Four bytes must exist from `i`.
std::uint32_t u32(const std::string& s, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 2])) << 8 | static_cast<unsigned char>(s[i + 3]);
}

struct Trozo {
  std::string tipo, datos;
};

// The chunks of a PNG, each with its CRC checked.
std::vector<Trozo> trozos(const std::string& png) {
  std::vector<Trozo> v;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  // Twelve bytes are the length, type and CRC around the data, the size of an empty chunk such as
  // IEND.
  for (std::size_t i = 8; i + 12 <= png.size();) {
    const std::uint32_t n = u32(png, i);
    // The CRC covers the type and the data but not the length, so both are cut out together.
    const std::string cuerpo = png.substr(i + 4, 4 + n);
    EXPECT_EQ(u32(png, i + 8 + n), crcBitABit(cuerpo)) << cuerpo.substr(0, 4);
    v.push_back({cuerpo.substr(0, 4), cuerpo.substr(4)});
    i += 12 + n;
  }
  return v;
}

TEST(FirmaCompacta, TrazosRealesQuedanEnUnaFraccionConLosMismosPixeles) {
  struct Caso {
    int w, h, trazos;
    bool redondeo;
  };
  // The 33-pixel width leaves the last byte of each 2-bit row partly filled. That small canvas is
  // excused from the fourfold size saving below.
  for (const auto& c : std::vector<Caso>{{320, 120, 3, false}, {320, 120, 8, true}, {640, 240, 5, true}, {33, 7, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::to_string(c.trazos));
    const Lienzo l = firma(c.w, c.h, c.trazos, c.redondeo);
    const std::string url = dataUrl(pngDeLienzo(l));
    const std::string compacta = firmaCompacta(url);
    ASSERT_NE(compacta, url);
    if (c.w >= 320) EXPECT_LT(compacta.size() * 4, url.size()) << compacta.size() << " de " << url.size();
    EXPECT_EQ(firmaCompacta(url), compacta);  // deterministic

    const std::string bytes = bytesDe(compacta);
    const auto ts = trozos(bytes);
    ASSERT_EQ(ts.size(), 5u);
    EXPECT_EQ(ts[0].tipo, "IHDR");
    EXPECT_EQ(u32(ts[0].datos, 0), static_cast<std::uint32_t>(c.w));
    EXPECT_EQ(u32(ts[0].datos, 4), static_cast<std::uint32_t>(c.h));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(ts[0].datos.substr(8), std::string("\x02\x03\0\0\0", 5));  // 2 bits, palette
    EXPECT_EQ(ts[1].tipo, "PLTE");
    EXPECT_EQ(ts[2].tipo, "tRNS");
    EXPECT_EQ(ts[3].tipo, "IDAT");
    EXPECT_EQ(ts[4].tipo, "IEND");

    int w = 0, h = 0, n = 0;
    // Asking for four channels expands the palette and its transparency to RGBA, comparable with
    // the canvas pixel by pixel.
    unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    ASSERT_EQ(w, c.w);
    ASSERT_EQ(h, c.h);
    int lejos = 0, otroColor = 0, tinta = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(w * h); ++i) {
      const int a = px[i * 4 + 3], original = l.px[i * 4 + 3];
      // Two bits hold the levels 0, 85, 170 and 255, so rounding to the nearest moves alpha by 42
      // at most; the limit is 43.
      lejos += std::abs(a - original) > 85 / 2 + 1;  // within half a step of 85 levels
      if (a > 0) {
        ++tinta;
        // The ink must be exact even when the input's faint pixels were altered by `redondeo`.
        for (int k = 0; k < 3; ++k) otroColor += px[i * 4 + static_cast<std::size_t>(k)] != kTinta[k];
      }
    }
    stbi_image_free(px);
    EXPECT_EQ(lejos, 0);
    EXPECT_EQ(otroColor, 0);
    // An empty image would have no wrong colours, so some ink is required.
    EXPECT_GT(tinta, c.w / 4);

    // The writer takes it: ink colour with the alpha as soft mask, in a valid file.
    Documento d;
    ASSERT_TRUE(d.imagen(compacta, 14, 30, 48, 18));
    const std::string pdf = d.bytes();
    EXPECT_TRUE(qpdfValido(pdf));
    EXPECT_NE(pdf.find("/SMask"), std::string::npos);
  }
}

TEST(FirmaCompacta, LoQueNoSePuedeCompactarVuelveIgual) {
  const int rojo[3] = {200, 0, 0};
  Lienzo dosTintas = firma(320, 120, 3, false);
  const Lienzo roja = firma(320, 120, 2, false, rojo);
  // Only fully opaque red pixels are copied, so the two colours cannot be taken for rounding at
  // faint edges.
  for (std::size_t i = 0; i < roja.px.size(); i += 4)
    if (roja.px[i + 3] == 255) std::copy_n(&roja.px[i], 4, &dosTintas.px[i]);
  Lienzo ruido{64, 32, std::vector<unsigned char>(64 * 32 * 4)};
  for (std::size_t i = 0; i < ruido.px.size(); ++i) ruido.px[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
  const Lienzo punto{1, 1, {0x1c, 0x19, 0x17, 255}};

  const std::vector<std::pair<const char*, std::string>> casos = {
      {"vacía", ""},
      {"no es una URL", "firma"},
      {"no decodifica", "data:image/png;base64,AAAA"},
      {"PNG cortado", dataUrl(pngDeLienzo(firma(320, 120, 1, false)).substr(0, 300))},
      {"JPEG", dataUrl(fixture("pdf-foto.jpg"), "image/jpeg")},
      {"dos tintas opacas", dataUrl(pngDeLienzo(dosTintas))},
      {"fotografía", dataUrl(pngDeLienzo(ruido))},
      {"no sería más pequeña", dataUrl(pngDeLienzo(punto))},
  };
  for (const auto& [nombre, url] : casos) {
    // Refusal means the very same string back, both from the function and through the registry.
    EXPECT_EQ(firmaCompacta(url), url) << nombre;
    EXPECT_EQ(rendopak::llamar("firmaCompacta", rendopak::json::array({url})), url) << nombre;
  }
  // An argument that is not a string gives an empty string instead of coming back.
  EXPECT_EQ(rendopak::llamar("firmaCompacta", rendopak::json::array({5})), "");
}

}  // namespace
