// Our zlib streams inflate back to the input, with the size a real deflate gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pdf/deflate.hpp"
#include "pdf_util.hpp"

using rendopak::pdf::comprimirZlib;

namespace {

// Compresses strings with comprimirZlib and inflates them with stb's decoder, an independent
// reader, so an error shared by a writer and its own reader can't hide. Inputs come from literals
// and from a seeded generator, which makes every run identical. One test checks the round trip,
// the other the size.
std::string inflar(const std::string& z) {
  int largo = 0;
  char* p = stbi_zlib_decode_malloc(z.data(), static_cast<int>(z.size()), &largo);
  if (!p) return "<no se pudo inflar>";
  std::string r(p, static_cast<std::size_t>(largo));
  std::free(p);
  return r;
}

// Takes the top byte of each state modulo alfabeto: 256 gives full-range bytes, 3 a small
// alphabet, and 1 a run of zeros.
std::string pseudoazar(std::size_t n, std::uint32_t semilla, int alfabeto) {
  std::string s(n, '\0');
  for (auto& c : s) {
    semilla = semilla * 1664525u + 1013904223u;
    c = static_cast<char>((semilla >> 24) % static_cast<std::uint32_t>(alfabeto));
  }
  return s;
}

TEST(PdfDeflate, IdaYVuelta) {
  std::string texto;
  for (int i = 0; i < 3000; ++i) texto += "BT /F1 11 Tf 39.69 " + std::to_string(700 - i % 600) + " Td (Línea número " + std::to_string(i) + ") Tj ET\n";
  const std::vector<std::string> casos = {
      "",
      "a",
      "abcabcabcabcabc",
      std::string(100000, '\0'),
      std::string(70000, 'x') + "y" + std::string(70000, 'x'),
      pseudoazar(50000, 7, 256),
      pseudoazar(80000, 9, 3),
      pseudoazar(40000, 11, 1) + pseudoazar(40000, 12, 40),
      texto,
  };
  for (const auto& c : casos) {
    const std::string z = comprimirZlib(c);
    // Two header bytes and four of checksum are the least a zlib stream carries, even for empty
    // input.
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ((static_cast<unsigned char>(z[0]) * 256u + static_cast<unsigned char>(z[1])) % 31u, 0u);  // zlib header
    EXPECT_EQ(inflar(z), c) << c.size();
  }
}

TEST(PdfDeflate, TamanoRazonable) {
  // A match covers at most 258 bytes, so 100000 zeros take about 388 of them; fixed codes, at 13
  // bits each, would need some 630 bytes.
  EXPECT_LT(comprimirZlib(std::string(100000, '\0')).size(), 200u);
  EXPECT_LT(comprimirZlib(pseudoazar(50000, 3, 256)).size(), 50000u + 600u);  // random data barely grows
  std::string texto;
  // 7919 shares no factor with 1000, so the numbers repeat only after 1000 words.
  for (int i = 0; i < 2000; ++i) texto += "palabra" + std::to_string(i * 7919 % 1000) + ' ';
  EXPECT_LT(comprimirZlib(texto).size(), texto.size() / 3);
}

}  // namespace
