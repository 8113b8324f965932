// The page kit: geometry, colours and the drawing state each piece leaves.
#include <gtest/gtest.h>

#include "pdf/kit.hpp"
#include "pdf_util.hpp"

using namespace rendopak::pdf;
using namespace prueba_pdf;

namespace {

// The tests draw with the kit's helpers and then read the finished PDF back in two ways: the raw
// content stream gives rectangles, colours and fonts, and the extracted words give positions in
// millimetres from the top left. Besides the geometry, they pin the font, size and colours that a
// helper leaves set, since whatever is drawn next inherits them. Page numbers and footers are
// checked across pages, and the last test requires repeatable bytes.
constexpr double kTol = 0.02;  // mm; coordinates are written to 1/100 pt

TEST(PdfKit, FilasCebraSombreanSoloLasImpares) {
  Documento d = crearPdf();
  d.tamano(11);
  const double ys[] = {40, 47, 54, 61};
  for (int i = 0; i < 4; ++i) filaCebra(d, "Concepto " + std::to_string(i), "$ 1.00", ys[i], i);
  const std::string pdf = d.bytes();
  const auto rects = rectangulos(contenidos(pdf).at(0));
  // Four rows give two rectangles, because indexes 0 and 2 are left without a fill.
  ASSERT_EQ(rects.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    // Maps rectangle k to its odd row: 0 to the baseline at 47, 1 to the one at 61.
    const double y = ys[2 * k + 1];
    EXPECT_NEAR(rects[k].x, 14, kTol);
    // The stripe starts above the text baseline: for 47 it runs from 42.4 to 49.4, as tall as the
    // 7 mm between rows.
    EXPECT_NEAR(rects[k].y, y - 4.6, kTol);
    EXPECT_NEAR(rects[k].w, 182, kTol);
    EXPECT_NEAR(rects[k].h, 7, kTol);
    EXPECT_EQ(rects[k].color, "0.961 0.957 0.945 rg");
  }
  const auto ps = palabras(pdf);
  const Palabra* etiqueta = buscar(ps, "Concepto");
  ASSERT_TRUE(etiqueta);
  // Label and amount sit 2 mm inside the stripe, which spans 14 to 196.
  EXPECT_NEAR(etiqueta->x1, 16, 0.1);
  for (const auto& p : ps)
    if (p.texto == "1.00") EXPECT_NEAR(p.x2, 194, 0.1);
  EXPECT_TRUE(qpdfValido(pdf));
}

TEST(PdfKit, CajaTotalEnY100) {
  Documento d = crearPdf();
  // The returned value is where the caller can go on: the 12 mm of the box plus 5 mm of space
  // below y 100.
  EXPECT_DOUBLE_EQ(cajaTotal(d, "TOTAL A PAGAR", "$ 501.50", 100), 117);
  EXPECT_EQ(d.fuenteActual(), Estilo::Normal);
  EXPECT_DOUBLE_EQ(d.tamanoActual(), 12);
  d.texto("después", 14, 130);
  const std::string pdf = d.bytes();
  const std::string c = contenidos(pdf).at(0);
  // The rounded box is the amber path: its points span x 116..196 and y 100..112.
  const std::string ambar = "0.706 0.325 0.035 rg\n";
  std::size_t inicio = c.find(ambar);
  ASSERT_NE(inicio, std::string::npos);
  inicio += ambar.size();
  // Takes just the path operands and operators between the amber colour and the fill that closes
  // the shape.
  const std::string camino = c.substr(inicio, c.find(" f\n", inicio) - inicio);
  std::istringstream in(camino);
  std::vector<double> nums;
  // Keeps the tokens that start with a digit, which drops the path operators and leaves x and y
  // alternating.
  for (std::string t; in >> t;)
    if (std::isdigit(static_cast<unsigned char>(t[0]))) nums.push_back(std::stod(t));
  ASSERT_GE(nums.size(), 8u);
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  // Works out the bounding box from each pair. PDF heights grow upwards, so y is turned over:
  // 558.43 pt is 197 mm from the bottom, or 100 from the top.
  for (std::size_t i = 0; i + 1 < nums.size(); i += 2) {
    x0 = std::min(x0, nums[i] / kPt), x1 = std::max(x1, nums[i] / kPt);
    y0 = std::min(y0, 297 - nums[i + 1] / kPt), y1 = std::max(y1, 297 - nums[i + 1] / kPt);
  }
  EXPECT_NEAR(x0, 116, kTol);
  EXPECT_NEAR(x1, 196, kTol);
  EXPECT_NEAR(y0, 100, kTol);
  EXPECT_NEAR(y1, 112, kTol);
  // Label and amount in bold at their places; the text after is black Helvetica normal.
  const auto ps = palabras(pdf);
  ASSERT_TRUE(buscar(ps, "TOTAL"));
  EXPECT_NEAR(buscar(ps, "TOTAL")->x1, 120, 0.1);
  ASSERT_TRUE(buscar(ps, "501.50"));
  EXPECT_NEAR(buscar(ps, "501.50")->x2, 192, 0.1);
  EXPECT_NE(c.find("/F2 12 Tf"), std::string::npos);
  // Starts a few characters before the last text block, so that the colour set just ahead of it is
  // included.
  const std::string cola = c.substr(c.rfind("BT") - 8);
  EXPECT_NE(cola.find("0 g\nBT\n/F1 12 Tf"), std::string::npos) << cola;
  EXPECT_TRUE(qpdfValido(pdf));
}

TEST(PdfKit, BandaTituloYSuEstado) {
  Documento d = crearPdf();
  bandaTitulo(d, "Liquidación de haberes");
  // The band leaves size 9 behind, so a caller that wants another size must set it afterwards.
  EXPECT_DOUBLE_EQ(d.tamanoActual(), 9);
  d.texto("negro", 14, 40);
  d.rect(14, 50, 10, 10);  // the fill colour is still navy
  const std::string pdf = d.bytes();
  const std::string c = contenidos(pdf).at(0);
  const auto rects = rectangulos(c);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_NEAR(rects[0].x, 0, kTol);
  EXPECT_NEAR(rects[0].y, 0, kTol);
  EXPECT_NEAR(rects[0].w, 210, kTol);
  EXPECT_NEAR(rects[0].h, 22, kTol);
  EXPECT_EQ(rects[0].color, "0.047 0.137 0.251 rg");
  // Text colour and fill colour are kept apart: the word before this rectangle was black, yet the
  // fill is still the band's navy.
  EXPECT_EQ(rects[1].color, "0.047 0.137 0.251 rg");
  EXPECT_NE(c.find("1 g\nBT\n/F1 15 Tf"), std::string::npos);                 // title white, 15 pt
  EXPECT_NE(c.find("0.784 0.831 0.894 rg\nBT\n/F1 9 Tf"), std::string::npos);  // brand colour, 9 pt
  EXPECT_NE(c.find("0 g\nBT\n"), std::string::npos);                          // then black text
  const auto ps = palabras(pdf);
  ASSERT_TRUE(buscar(ps, "Liquidación"));
  EXPECT_NEAR(buscar(ps, "Liquidación")->x1, 14, 0.1);
  ASSERT_TRUE(buscar(ps, "RendoPak"));
  EXPECT_NEAR(buscar(ps, "RendoPak")->x2, 196, 0.1);
  // Baseline 14: the word box straddles it (ascender above, descender below).
  EXPECT_LT(buscar(ps, "RendoPak")->y1, 14);
  EXPECT_GT(buscar(ps, "RendoPak")->y2, 14);
  EXPECT_LT(buscar(ps, "RendoPak")->y2, 15);
}

TEST(PdfKit, PieSoloEnLaUltimaPagina) {
  Documento d = crearPdf();
  d.texto("primera", 14, 40);
  d.nuevaPagina();
  d.texto("segunda", 14, 20);
  // Called while page two is current, so the maker's lines land there; going back to page one
  // afterwards must not move them.
  piePagina(d);
  d.paginaActual(1);  // back to the first page: what is drawn now lands there
  d.texto("añadido", 14, 60);
  EXPECT_EQ(d.paginas(), 2);
  const std::string pdf = d.bytes();
  const auto ps = palabras(pdf);
  ASSERT_TRUE(buscar(ps, "añadido"));
  EXPECT_EQ(buscar(ps, "añadido")->pagina, 1);
  const Palabra* pie = buscar(ps, "Generado");
  ASSERT_TRUE(pie);
  EXPECT_EQ(pie->pagina, 2);
  EXPECT_NEAR(pie->x1, 14, 0.1);
  EXPECT_GT(pie->y2, 287);
  EXPECT_LT(pie->y2, 288);
  // Page one holds "primera", "añadido" and its number; the maker's lines stand on the last page only.
  std::string enPrimera;
  for (const auto& p : ps)
    if (p.pagina == 1) enPrimera += p.texto + " ";
  // The exact comparison also proves that no footer word leaked onto page one.
  EXPECT_EQ(enPrimera, "primera añadido Página 1 de 2 ");
  for (const auto& [pagina, numero] : {std::pair{1, "1"}, std::pair{2, "2"}}) {
    SCOPED_TRACE(pagina);
    const Palabra* n = nullptr;
    for (const auto& p : ps)
      if (p.pagina == pagina && p.texto == "Página") n = &p;
    // The checks that follow step from this word to the three after it, so they rely on "Página",
    // the number, "de" and the total being neighbours in the list.
    ASSERT_TRUE(n);
    EXPECT_NEAR(baseLinea(*n), 287, 0.15);
    EXPECT_NEAR(puntos(*n), 7, 0.1);
    // "Página n de 2" centred on 105.
    const Palabra* fin = n + 3;
    EXPECT_EQ((n + 1)->texto, numero);
    EXPECT_EQ(fin->texto, "2");
    // Centring is measured from the left edge of the first word to the right edge of the last,
    // against half of the 210 mm page.
    EXPECT_NEAR((n->x1 + fin->x2) / 2, 105, 0.15);
  }
  const Palabra* web = buscar(ps, webFabricante);
  ASSERT_TRUE(web);
  EXPECT_EQ(web->pagina, 2);
  EXPECT_NEAR(web->x2, 196, 0.1);
  EXPECT_NE(contenidos(pdf).at(1).find("0.588 g\nBT\n/F1 7 Tf"), std::string::npos);
  EXPECT_TRUE(qpdfValido(pdf));
}

// A one-page document carries no page number.
TEST(PdfKit, UnaPaginaSinNumero) {
  Documento d = crearPdf();
  d.texto("sola", 14, 40);
  piePagina(d);
  // Even an explicit request for numbers, at another place and alignment, must add nothing when
  // there is a single page.
  numerarPaginas(d, 196, 290, Alineacion::Derecha);
  const std::string texto = textoExtraido(d.bytes());
  EXPECT_EQ(texto.find("Página"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Generado con RendoPak."), std::string::npos);
}

TEST(PdfKit, MismaEntradaMismosBytes) {
  // Builds a fresh document on each call, covering the kit's pieces, an image and the print
  // action, so a clock value or random identifier in the output would make the two results differ.
  const auto dibujar = [] {
    Documento d = crearPdf();
    bandaTitulo(d, "Rol de pagos");
    d.tamano(11);
    for (int i = 0; i < 5; ++i) filaCebra(d, "Fila", "$ 2.00", 32 + 7 * i, i);
    cajaTotal(d, "TOTAL", "$ 10.00", 70);
    d.imagen(dataUrl(fixture("pdf-rgba.png")), 14, 90, 30, 20);
    piePagina(d);
    d.imprimirAlAbrir();
    return d.bytes();
  };
  EXPECT_EQ(dibujar(), dibujar());
}

}  // namespace
