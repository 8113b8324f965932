// The PDF writer natively: a kit page with a transparent signature, and wrapped text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "pdf/kit.hpp"

extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char*, int, int, int, int, int*);

namespace {

using namespace rendopak::pdf;

// Packs three bytes into 24 bits and writes them as four 6-bit symbols. Bytes past the end count
// as zero and their symbols become '=': the single byte 0x4D gives indices 19 and 16, hence
// "TQ==".
std::string base64(const unsigned char* d, int n) {
  static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  for (int i = 0; i < n; i += 3) {
    const unsigned v = (unsigned(d[i]) << 16) | (i + 1 < n ? unsigned(d[i + 1]) << 8 : 0u) | (i + 2 < n ? d[i + 2] : 0u);
    r += t[v >> 18];
    r += t[(v >> 12) & 63];
    r += i + 1 < n ? t[(v >> 6) & 63] : '=';
    r += i + 2 < n ? t[v & 63] : '=';
  }
  return r;
}

// A 320 × 120 pen stroke on transparent pixels, as the signature pad exports it.
std::string firma() {
  const int w = 320, h = 120;
  std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The centre line stays within 60 ± 38, that is rows 22 to 98, so the stroke is never cut by
      // the canvas edge.
      const double t = double(x) / w, curva = h / 2.0 + std::sin(t * 9) * 30 * (1 - t) + std::cos(t * 23) * 8;
      const double dist = std::abs(y - curva);
      unsigned char* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
      // Opaque up to 1.5 rows from the curve, then fading to nothing at 2.5: at distance 2 the
      // alpha is 127. These partial values give the image a real alpha channel rather than plain
      // on/off transparency.
      if (dist < 2.5) p[0] = 12, p[1] = 35, p[2] = 64, p[3] = static_cast<unsigned char>(dist < 1.5 ? 255 : 255 * (2.5 - dist));
    }
  int n = 0;
  unsigned char* png = stbi_write_png_to_mem(px.data(), w * 4, w, h, 4, &n);
  std::string url = "data:image/png;base64," + base64(png, n);
  free(png);
  return url;
}

void BM_PaginaConFirma(benchmark::State& state) {
  const std::string url = firma();
  for (auto _ : state) {
    // A new document per iteration, so creation and final serialisation are both timed and no page
    // content builds up between runs; only the signature is prepared beforehand.
    Documento d = crearPdf();
    bandaTitulo(d, "Liquidación de haberes");
    d.tamano(11);
    for (int i = 0; i < 10; ++i) filaCebra(d, "Décimo tercer sueldo", "$ 123.45", 32 + 7 * i, i);
    const double y = cajaTotal(d, "TOTAL A PAGAR", "$ 6789.75", 104);
    d.imagen(url, 14, y, 80, 30);
    piePagina(d);
    benchmark::DoNotOptimize(d.bytes());
  }
}
BENCHMARK(BM_PaginaConFirma)->Unit(benchmark::kMillisecond);

void BM_TresPaginasDeTexto(benchmark::State& state) {
  std::string texto;
  // The size is checked before each append, so the text ends at 12500 bytes or slightly over.
  // Accented letters count as two bytes in UTF-8.
  for (int i = 0; texto.size() < 12500; ++i) texto += (i % 7 ? "liquidación " : "décimo cuarto sueldo, ");
  for (auto _ : state) {
    Documento d = crearPdf();
    bandaTitulo(d, "Texto");
    d.tamano(11);
    double y = 32;
    for (const auto& l : d.dividirTexto(texto, 182)) {
      // The check comes before the line is drawn, so no line starts below 280. Later pages start
      // at 20 because only the first carries the title band.
      if (y > 280) d.nuevaPagina(), y = 20;
      d.texto(l, 14, y);
      // Line advance in millimetres: 11 pt with 1.15 spacing is 12.65 pt, about 4.46 mm, which
      // puts 56 lines on the first page.
      y += 11 * 1.15 * 25.4 / 72;
    }
    piePagina(d);
    benchmark::DoNotOptimize(d.bytes());
  }
}
BENCHMARK(BM_TresPaginasDeTexto)->Unit(benchmark::kMillisecond);

}  // namespace
