// Images from data URLs: every PNG kind, JPEG passed through, broken input refused.
#include <gtest/gtest.h>

#include "pdf/documento.hpp"
#include "pdf_util.hpp"

using namespace rendopak::pdf;
using namespace prueba_pdf;

// Each test builds a small document with a picture given as a data URL, then judges what came out
// rather than how it was made. Some look for drawing operators and dictionary entries in the PDF
// bytes, while others render the page with pdftoppm, decode that PNG with stb_image and compare
// pixels. Synthetic pictures come from the stb encoder, which is declared here by hand, and the
// rest are fixtures. For unusable input, both the measuring call and the drawing call must refuse,
// and the document must still finish as a valid PDF.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char*, int, int, int, int, int*);

namespace {

// Expects w * h * n bytes in px, rows from the top with channels interleaved and no padding, hence
// the stride of w * n. The encoder returns a heap buffer, so its bytes are copied into the string
// before it is freed.
std::string pngDe(const std::vector<unsigned char>& px, int w, int h, int n) {
  int largo = 0;
  unsigned char* p = stbi_write_png_to_mem(px.data(), w * n, w, h, n, &largo);
  std::string r(reinterpret_cast<char*>(p), static_cast<std::size_t>(largo));
  std::free(p);
  return r;
}

struct CasoImagen {
  std::string archivo, tipo;
  int ancho, alto;
  // Whether the PDF must carry an /SMask; among the fixtures only the RGBA one does.
  bool mascara;
};

TEST(PdfImagen, CadaTipoSeColocaYEsValido) {
  const std::vector<CasoImagen> casos = {
      {"pdf-rgba.png", "image/png", 6, 4, true},       {"pdf-paleta.png", "image/png", 5, 3, false},
      {"pdf-16bits.png", "image/png", 4, 4, false},    {"pdf-entrelazada.png", "image/png", 7, 5, false},
      {"pdf-foto.jpg", "image/jpeg", 8, 6, false},
  };
  for (const auto& c : casos) {
    const std::string bytes = fixture(c.archivo), url = dataUrl(bytes, c.tipo);
    const auto m = medidasImagen(url);
    ASSERT_TRUE(m) << c.archivo;
    EXPECT_EQ(*m, std::make_pair(c.ancho, c.alto)) << c.archivo;
    Documento d;
    EXPECT_TRUE(d.imagen(url, 20, 30, 40, 25)) << c.archivo;
    const std::string pdf = d.bytes();
    EXPECT_TRUE(qpdfValido(pdf)) << c.archivo;
    // Millimetres from the top left become points from the bottom left: 40 mm wide is 40 × 72 /
    // 25.4 = 113.39, and the lower edge is 297 - 30 - 25 = 242 mm, or 685.98.
    EXPECT_NE(contenidos(pdf).at(0).find("q 113.39 0 0 70.87 56.69 685.98 cm /Im1 Do Q"), std::string::npos) << c.archivo;
    EXPECT_NE(pdf.find("/Width " + std::to_string(c.ancho) + " /Height " + std::to_string(c.alto)), std::string::npos);
    EXPECT_EQ(pdf.find("/SMask") != std::string::npos, c.mascara) << c.archivo;
    if (c.tipo == "image/jpeg") {
      EXPECT_NE(pdf.find("/DCTDecode"), std::string::npos);
      EXPECT_NE(pdf.find(bytes), std::string::npos);  // the JPEG goes in unchanged
    }
  }
}

TEST(PdfImagen, TransparenciaDejaVerElFondo) {
  // Left pixel opaque red, right pixel fully transparent, stretched over a grey page.
  const std::string url = dataUrl(pngDe({255, 0, 0, 255, 0, 0, 255, 0}, 2, 1, 4));
  Documento d;
  d.colorRelleno(128);
  d.rect(0, 0, 210, 297);
  ASSERT_TRUE(d.imagen(url, 0, 0, 210, 297));
  const std::string pdf = guardar(d.bytes());
  // With -singlefile the output is exactly the given prefix plus ".png", with no page number,
  // which is the name read next.
  ASSERT_EQ(ejecutar("pdftoppm -r 10 -png -singlefile " + pdf + " " + pdf + "-r").estado, 0);
  const std::string png = leerArchivo(pdf + "-r.png");
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()), static_cast<int>(png.size()),
                                            &w, &h, &n, 3);
  ASSERT_TRUE(px);
  // The decoder was asked for 3 channels, so the step is 3 whatever n reports. The quarter points
  // sampled below stay clear of the seam at half width, where scaling could blend the two pixels.
  const auto pixel = [&](int x, int y) {
    const unsigned char* p = px + (y * w + x) * 3;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(w / 4, h / 2), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(3 * w / 4, h / 2), (std::array<int, 3>{128, 128, 128}));
  stbi_image_free(px);
}

TEST(PdfImagen, LosPixelesLleganIntactosAlRender) {
  // Smooth areas, edges and noise, so every row filter gets chosen somewhere.
  const int w = 21, h = 29;
  std::vector<unsigned char> px;
  // A fixed start gives the same noise on every run; it only reaches the blue channel of rows 21
  // to 28.
  std::uint32_t azar = 5;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      azar = azar * 1664525u + 1013904223u;
      px.push_back(static_cast<unsigned char>(x * 12));
      px.push_back(static_cast<unsigned char>(y < 10 ? 200 : y * 8));
      px.push_back(static_cast<unsigned char>(y > 20 ? azar >> 24 : (x + y) * 5));
    }
  Documento d;
  ASSERT_TRUE(d.imagen(dataUrl(pngDe(px, w, h, 3)), 0, 0, 210, 297));
  const std::string pdf = guardar(d.bytes());
  // 21 × 29 image pixels on a page rendered at 10 × 10 device pixels each.
  ASSERT_EQ(ejecutar("pdftoppm -scale-to-x 210 -scale-to-y 290 -png -singlefile " + pdf + " " + pdf + "-r").estado, 0);
  const std::string png = leerArchivo(pdf + "-r.png");
  int rw = 0, rh = 0, n = 0;
  unsigned char* r = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()), static_cast<int>(png.size()), &rw, &rh, &n, 3);
  ASSERT_TRUE(r);
  ASSERT_EQ(rw, 210);
  ASSERT_EQ(rh, 290);
  int distintos = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) {
        // Reads the centre of each 10 × 10 block, away from blended borders: image pixel x 3, y 2
        // is looked up at column 35, row 25.
        const int visto = r[((y * 10 + 5) * rw + x * 10 + 5) * 3 + k], esperado = px[static_cast<std::size_t>((y * w + x) * 3 + k)];
        // Counts channels, not pixels, and allows a difference of 2 for rounding in the renderer.
        distintos += std::abs(visto - esperado) > 2;
      }
  stbi_image_free(r);
  EXPECT_EQ(distintos, 0);
}

TEST(PdfImagen, GrisConAlfaYRepetidaUnaVez) {
  // Two channels per pixel, grey then alpha: the second pixel is grey 200 and fully transparent.
  const std::string url = dataUrl(pngDe({10, 255, 200, 0, 90, 128, 250, 255}, 2, 2, 2));
  Documento d;
  ASSERT_TRUE(d.imagen(url, 10, 10, 20, 20));
  ASSERT_TRUE(d.imagen(url, 40, 10, 20, 20));
  const std::string pdf = d.bytes();
  EXPECT_TRUE(qpdfValido(pdf));
  EXPECT_NE(pdf.find("/ColorSpace /DeviceGray"), std::string::npos);
  EXPECT_NE(pdf.find("/SMask"), std::string::npos);
  EXPECT_EQ(pdf.find("/Im2"), std::string::npos);  // the same picture is stored once
}

TEST(PdfImagen, RotaSeRechazaSinRomperElDocumento) {
  const std::string png = fixture("pdf-rgba.png");
  const std::string jpg = fixture("pdf-foto.jpg");
  // The last entry swaps the first 29 bytes (8 of signature, 8 of chunk length and type, 13 of
  // header data) and keeps the rest of the real file, so only the header differs.
  const std::vector<std::string> malas = {
      "",
      "no es una url",
      "data:image/png;base64,",
      "data:image/png;base64,AAAA",
      "data:image/png;base64,!!!!",
      dataUrl(png.substr(0, png.size() / 2)),
      dataUrl(jpg.substr(0, 6), "image/jpeg"),
      dataUrl("GIF89a basura"),
      // A valid header announcing 60000 × 60000 pixels.
      dataUrl(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29) + png.substr(29)),
  };
  for (const auto& url : malas) {
    EXPECT_FALSE(medidasImagen(url)) << url;
    Documento d;
    // Text before and after the refused picture shows that the document can still be drawn on.
    d.texto("antes", 14, 20);
    EXPECT_FALSE(d.imagen(url, 14, 30, 40, 20)) << url;
    d.texto("después", 14, 60);
    const std::string pdf = d.bytes();
    EXPECT_TRUE(qpdfValido(pdf)) << url;
    // A refusal must leave nothing behind: neither a stored object nor an operator that would
    // point to a missing one.
    EXPECT_EQ(pdf.find("/XObject"), std::string::npos) << url;
    EXPECT_EQ(contenidos(pdf).at(0).find(" Do"), std::string::npos) << url;
  }
}

}  // namespace
