#include "core/texto.hpp"

#include <cstdint>

namespace rendopak {

namespace {

// Length of the blank that starts at s[i] (0 if none).
std::size_t blancoEn(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const std::size_t r = s.size() - i;
  const unsigned char c = b(0);
  if (c == ' ' || (c >= 0x09 && c <= 0x0d)) return 1;
  if (c == 0xc2 && r >= 2 && b(1) == 0xa0) return 2;                 // U+00A0
  if (c == 0xe1 && r >= 3 && b(1) == 0x9a && b(2) == 0x80) return 3;  // U+1680
  if (c == 0xe2 && r >= 3) {
    if (b(1) == 0x80 && (b(2) <= 0x8a || b(2) == 0xa8 || b(2) == 0xa9 || b(2) == 0xaf)) return 3;  // U+2000–200A, 2028, 2029, 202F
    if (b(1) == 0x81 && b(2) == 0x9f) return 3;                                                      // U+205F
  }
  if (c == 0xe3 && r >= 3 && b(1) == 0x80 && b(2) == 0x80) return 3;  // U+3000
  if (c == 0xef && r >= 3 && b(1) == 0xbb && b(2) == 0xbf) return 3;  // U+FEFF
  return 0;
}

// Length of the blank that ends at s[fin - 1] (0 if none).
std::size_t blancoAntes(std::string_view s, std::size_t fin) {
  for (std::size_t n = 1; n <= 3 && n <= fin; ++n)
    if (blancoEn(s, fin - n) == n) return n;
  return 0;
}

// Two-byte UTF-8 sequences of Latin-1 letters start with 0xC3: à–þ is C3 A0–C3 BE
// and À–Þ is C3 80–C3 9E; ÷ (C3 B7) and × (C3 97) are not letters.
template <bool Mayus>
std::string cambiarCaso(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(out[i]);
    if (Mayus && c >= 'a' && c <= 'z') c -= 32;
    else if (!Mayus && c >= 'A' && c <= 'Z') c += 32;
    else if (c == 0xc3 && i + 1 < out.size()) {
      auto& d = reinterpret_cast<unsigned char&>(out[i + 1]);
      if (Mayus && d >= 0xa0 && d <= 0xbe && d != 0xb7) d -= 0x20;
      else if (!Mayus && d >= 0x80 && d <= 0x9e && d != 0x97) d += 0x20;
      if (d >= 0x80 && d <= 0xbf) ++i;
    }
  }
  return out;
}

}  // namespace

std::string_view recortar(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b) {
    const std::size_t n = blancoEn(s.substr(0, b), a);
    if (!n) break;
    a += n;
  }
  while (b > a) {
    const std::size_t n = blancoAntes(s.substr(0, b), b);
    if (!n || b - n < a) break;
    b -= n;
  }
  return s.substr(a, b - a);
}

std::string plegarEspacios(std::string_view texto) {
  const std::string_view s = recortar(texto);
  std::string out;
  out.reserve(s.size());
  bool blanco = false;
  for (std::size_t i = 0; i < s.size();) {
    if (const std::size_t n = blancoEn(s, i)) {
      blanco = true;
      i += n;
      continue;
    }
    if (blanco) out += ' ', blanco = false;
    out += s[i++];
  }
  return out;
}

std::string oVacio(std::string_view texto) {
  return recortar(texto).empty() ? std::string(VACIO) : std::string(texto);
}

std::string mayusculas(std::string_view texto) { return cambiarCaso<true>(texto); }
std::string minusculas(std::string_view texto) { return cambiarCaso<false>(texto); }

}  // namespace rendopak
