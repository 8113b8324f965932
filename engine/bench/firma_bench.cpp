// Signature compaction for the store: time per signature, and the data URL
// sizes of the 1-, 2- and 4-bit palettes beside the canvas's RGBA PNG.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pdf/firma_compacta.hpp"
#include "pdf/imagenes.hpp"

// The PNG comes back in a heap buffer that the caller must free, with its length stored through
// the last pointer.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char*, int, int, int, int, int*);

namespace {

using namespace rendopak::pdf;

// Five anti-aliased pen strokes of width 2.2 in #1c1917 on a transparent 320 × 120 canvas.
std::string firma() {
  const int w = 320, h = 120;
  std::vector<double> alfa(w * h, 0);
  for (int k = 0; k < 5; ++k) {
    // Each stroke collects its coverage apart, keeping the maximum per pixel, so the joints
    // between its 70 segments don't come out darker than the rest of the line.
    std::vector<double> cobertura(alfa.size(), 0);
    double px = 20 + 37 * k, py = 60;
    for (int i = 0; i < 70; ++i) {
      const double t = i / 70.0, x = px + 3 * (1 + std::cos(t * (6 + 3 * k))),
                   y = 60 + std::sin(t * (3 + k) + k) * (12 + 4 * k) + std::cos(t * 11) * 8;
      // The scan covers the segment's bounding box plus 3 pixels, cut to the canvas. Coverage
      // reaches 0 at distance 1.6, so nothing visible falls outside the box, and the cut keeps the
      // index into cobertura valid.
      for (int yy = std::max(0, int(std::min(py, y)) - 3); yy < std::min(h, int(std::max(py, y)) + 4); ++yy)
        for (int xx = std::max(0, int(std::min(px, x)) - 3); xx < std::min(w, int(std::max(px, x)) + 4); ++xx) {
          const double dx = x - px, dy = y - py, l = dx * dx + dy * dy;
          // Position along the segment of the point nearest the pixel's centre, held to 0..1 so
          // the ends come out round. A segment of zero length uses its start point, which avoids
          // dividing by zero.
          const double u = l > 0 ? std::clamp(((xx + 0.5 - px) * dx + (yy + 0.5 - py) * dy) / l, 0.0, 1.0) : 0;
          const double d = std::hypot(xx + 0.5 - px - u * dx, yy + 0.5 - py - u * dy);
          // Full up to distance 0.6 and gone at 1.6; the midpoint, 1.1, is half the pen width.
          cobertura[yy * w + xx] = std::max(cobertura[yy * w + xx], std::clamp(1.6 - d, 0.0, 1.0));
        }
      px = x, py = y;
    }
    // Strokes that cross are laid over one another: two coverages of 0.5 give 0.5 + 0.5 * 0.5 =
    // 0.75, never more than 1.
    for (std::size_t i = 0; i < alfa.size(); ++i) alfa[i] = cobertura[i] + alfa[i] * (1 - cobertura[i]);
  }
  std::vector<unsigned char> rgba(alfa.size() * 4, 0);
  for (std::size_t i = 0; i < alfa.size(); ++i)
    if (const long a = std::lround(alfa[i] * 255); a > 0)
      rgba[i * 4] = 0x1c, rgba[i * 4 + 1] = 0x19, rgba[i * 4 + 2] = 0x17, rgba[i * 4 + 3] = static_cast<unsigned char>(a);
  int n = 0;
  unsigned char* png = stbi_write_png_to_mem(rgba.data(), w * 4, w, h, 4, &n);
  std::string url = dataUrlBase64(std::string_view(reinterpret_cast<char*>(png), static_cast<std::size_t>(n)), "image/png");
  std::free(png);
  return url;
}

void BM_firmaCompacta(benchmark::State& st) {
  const std::string url = firma();
  std::size_t largo = 0;
  for (auto _ : st) {
    const std::string r = firmaCompacta(url);
    largo = r.size();
    benchmark::DoNotOptimize(r);
  }
  st.counters["caracteres_antes"] = static_cast<double>(url.size());
  st.counters["caracteres_despues"] = static_cast<double>(largo);
}
BENCHMARK(BM_firmaCompacta)->Unit(benchmark::kMillisecond);

// One run per palette depth, for the sizes.
void BM_paleta(benchmark::State& st) {
  const std::string url = firma();
  // Decoded once, ahead of the loop, so the timing covers only pngDeUnaTinta and the base64
  // wrapping.
  const std::string png = *bytesDataUrl(url);
  std::size_t largo = 0;
  for (auto _ : st) {
    const auto r = pngDeUnaTinta(png, static_cast<int>(st.range(0)));
    // A depth that yields no image shows up as 0 in the counter instead of stopping the run.
    largo = r ? dataUrlBase64(*r, "image/png").size() : 0;
    benchmark::DoNotOptimize(largo);
  }
  st.counters["caracteres"] = static_cast<double>(largo);
  st.counters["caracteres_rgba"] = static_cast<double>(url.size());
}
BENCHMARK(BM_paleta)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
