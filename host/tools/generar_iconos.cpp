// Draws the product mark (navy square, amber check, the drawing of maskable.svg in its
// 64-unit box) at the given sizes into DIR/NxN/com.velmora.rendopak.png, and the same files as
// a hicolor theme (DIR/hicolor/NxN/apps/) so the uninstalled program finds its icon by name.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Punto { double x, y; };
constexpr Punto trazo[] = {{19, 33}, {28, 42}, {45, 23}};
constexpr double medioAncho = 6.5 / 2;  // round caps and joins: a capsule around each segment

double distanciaSegmento(Punto p, Punto a, Punto b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool enTrazo(Punto p) {
  for (std::size_t i = 0; i + 1 < std::size(trazo); ++i)
    if (distanciaSegmento(p, trazo[i], trazo[i + 1]) <= medioAncho) return true;
  return false;
}

std::vector<unsigned char> dibujar(int n) {
  constexpr int sub = 8;  // 8×8 samples per pixel for smooth edges
  constexpr unsigned char fondo[3] = {0x0c, 0x23, 0x40}, marca[3] = {0xb4, 0x53, 0x09};
  std::vector<unsigned char> px(static_cast<std::size_t>(n) * n * 4);
  const double escala = 64.0 / n;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      int dentro = 0;
      for (int sy = 0; sy < sub; ++sy)
        for (int sx = 0; sx < sub; ++sx)
          dentro += enTrazo({(x + (sx + 0.5) / sub) * escala, (y + (sy + 0.5) / sub) * escala});
      const double a = static_cast<double>(dentro) / (sub * sub);
      unsigned char* p = &px[(static_cast<std::size_t>(y) * n + x) * 4];
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(std::lround(fondo[c] * (1 - a) + marca[c] * a));
      p[3] = 255;
    }
  return px;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "uso: generar_iconos CARPETA TAMAÑO...\n";
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int n = std::stoi(argv[i]);
    const std::string tam = std::to_string(n) + "x" + std::to_string(n);
    const auto px = dibujar(n);
    for (const auto& dir : {std::filesystem::path(argv[1]) / tam, std::filesystem::path(argv[1]) / "hicolor" / tam / "apps"}) {
      std::filesystem::create_directories(dir);
      const auto archivo = (dir / "com.velmora.rendopak.png").string();
      if (!stbi_write_png(archivo.c_str(), n, n, 4, px.data(), n * 4)) {
        std::cerr << "generar_iconos: no se pudo escribir " << archivo << "\n";
        return 1;
      }
    }
  }
  return 0;
}
