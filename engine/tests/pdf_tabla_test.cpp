// The table on the flow: its head on every page the rows continue on (and only
// there), rows that move whole to the next page, a row taller than a page split
// between its lines with each part shaded, and what every new page starts with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/flujo.hpp"
#include "pdf/tabla.hpp"
#include "pdf_util.hpp"

using namespace rendopak::pdf;
using namespace prueba_pdf;

namespace {

constexpr const char* kSombra = "0.961 0.957 0.945 rg";

// Rows of `lineas` lines 5 apart (first 5 below the top, 2 under the last), each line "f{row}l{line}".
void filasTabla(Documento& d, Tabla& t, const std::vector<std::size_t>& lineas) {
  for (std::size_t i = 0; i < lineas.size(); ++i)
    t.fila(filaDeLineas(lineas[i], 5, 5, 2), [&](std::size_t l, double y) {
      d.texto("f" + std::to_string(i) + "l" + std::to_string(l), 16, y);
    });
}

TEST(PdfTabla, CabeceraEnCadaPaginaDeLasFilas) {
  Documento d;
  d.tamano(10);
  Flujo f(d, 200, 283, 20);
  {
    Tabla t(f, {{"Nombre", 16}, {"Monto", 194, Alineacion::Derecha}}, filaDeLineas(1, 5, 5, 2));
    filasTabla(d, t, std::vector<std::size_t>(20, 1));  // 20 rows of 7: 200 + 8 + 140 runs onto page 2
  }
  const double despues = f.y();
  f.reservar(400);  // a new page after the table: no head there
  ASSERT_EQ(d.paginas(), 3);
  const auto ps = palabras(d.bytes());
  std::vector<std::pair<int, double>> cabeceras;
  for (const auto& p : ps)
    if (p.texto == "Nombre") cabeceras.push_back({p.pagina, baseLinea(p)});
  ASSERT_EQ(cabeceras.size(), 2u);
  EXPECT_EQ(cabeceras[0].first, 1);
  EXPECT_NEAR(cabeceras[0].second, 205.5, 0.15);
  EXPECT_EQ(cabeceras[1].first, 2);
  EXPECT_NEAR(cabeceras[1].second, 25.5, 0.15);
  const Palabra* monto = buscar(ps, "Monto");
  ASSERT_TRUE(monto);
  EXPECT_NEAR(monto->x2, 194, 0.15);
  // Rows from 208, 7 apart, as long as they end by 283: 10 on page one; the 11th under the head at 28.
  const Palabra* f9 = buscar(ps, "f9l0");
  const Palabra* f10 = buscar(ps, "f10l0");
  ASSERT_TRUE(f9 && f10);
  EXPECT_EQ(f9->pagina, 1);
  EXPECT_NEAR(baseLinea(*f9), 208 + 9 * 7 + 5, 0.15);
  EXPECT_EQ(f10->pagina, 2);
  EXPECT_NEAR(baseLinea(*f10), 28 + 5, 0.15);
  EXPECT_NEAR(despues, 28 + 10 * 7, 0.01);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
}

TEST(PdfTabla, FilaQueNoCabeVaEnteraALaSiguiente) {
  Documento d;
  d.tamano(10);
  Flujo f(d, 240, 283, 20);
  Tabla t(f, {{"Nombre", 16}}, filaDeLineas(1, 5, 5, 2));
  filasTabla(d, t, {1, 8});  // the second row (5 + 7 × 5 + 2 = 42 high) does not fit below 255
  const auto ps = palabras(d.bytes());
  for (std::size_t l = 0; l < 8; ++l) {
    const Palabra* w = buscar(ps, "f1l" + std::to_string(l));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pagina, 2);
    EXPECT_NEAR(baseLinea(*w), 28 + 5 + 5.0 * static_cast<double>(l), 0.15);
  }
  // The second row is shaded whole, under the head of page two.
  const auto rs = rectangulos(contenidos(d.bytes()).at(1));
  int sombras = 0;
  for (const auto& r : rs)
    if (r.color == kSombra) {
      ++sombras;
      EXPECT_NEAR(r.y, 28, 0.01);
      EXPECT_NEAR(r.h, 42, 0.01);
    }
  EXPECT_EQ(sombras, 1);
}

TEST(PdfTabla, FilaMasAltaQueUnaPaginaSePartePorSusLineas) {
  Documento d;
  d.tamano(10);
  Flujo f(d, 100, 283, 20);
  Tabla t(f, {{"Nombre", 16}}, filaDeLineas(1, 5, 5, 2));
  filasTabla(d, t, {1, 120, 1});  // 120 lines of 5: about two pages and a half
  const std::string pdf = d.bytes();
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // Every line, in order, none below the limit; each page's part starts under its head.
  int pagina = 0;
  double anterior = 0;
  for (std::size_t l = 0; l < 120; ++l) {
    SCOPED_TRACE(l);
    const Palabra* w = buscar(ps, "f1l" + std::to_string(l));
    ASSERT_TRUE(w);
    EXPECT_LE(baseLinea(*w) + 2, 283.15);
    if (w->pagina != pagina) {
      EXPECT_EQ(w->pagina, pagina + 1);
      EXPECT_NEAR(baseLinea(*w), (pagina == 0 ? 115 : 28) + 5, 0.15);
      pagina = w->pagina;
    } else {
      EXPECT_NEAR(baseLinea(*w), anterior + 5, 0.15);
    }
    anterior = baseLinea(*w);
  }
  const Palabra* siguiente = buscar(ps, "f2l0");
  ASSERT_TRUE(siguiente);
  EXPECT_EQ(siguiente->pagina, pagina);
  EXPECT_NEAR(baseLinea(*siguiente), anterior + 2 + 5, 0.15);
  // The tall row is the table's second: each of its parts is shaded, from under the head to its last line.
  const auto cs = contenidos(pdf);
  ASSERT_EQ(cs.size(), static_cast<std::size_t>(pagina));
  for (int p = 1; p <= pagina; ++p) {
    SCOPED_TRACE(p);
    std::vector<Rect> sombras;
    for (const auto& r : rectangulos(cs.at(static_cast<std::size_t>(p - 1))))
      if (r.color == kSombra) sombras.push_back(r);
    ASSERT_EQ(sombras.size(), 1u);
    EXPECT_NEAR(sombras[0].y, p == 1 ? 115 : 28, 0.01);
    EXPECT_LE(sombras[0].y + sombras[0].h, 283.01);
  }
}

TEST(PdfTabla, LoQueCadaPaginaTraeSeEncadenaYVuelve) {
  Documento d;
  d.tamano(10);
  Flujo f(d, 200, 283, 20);
  int marcas = 0;
  f.alAbrirPagina([&] {
    ++marcas;
    d.texto("marca", 100, f.y() + 3);
    f.avanzar(5);
  });
  {
    Tabla t(f, {{"Nombre", 16}}, filaDeLineas(1, 5, 5, 2));
    filasTabla(d, t, std::vector<std::size_t>(20, 1));
  }
  f.nuevaPagina();
  EXPECT_EQ(marcas, 2);
  EXPECT_DOUBLE_EQ(f.y(), 25);  // the mark's 5, no head
  const auto ps = palabras(d.bytes());
  // On page two the mark comes first, the head under it.
  const Palabra* cabecera = nullptr;
  for (const auto& p : ps)
    if (p.texto == "Nombre" && p.pagina == 2) cabecera = &p;
  ASSERT_TRUE(cabecera);
  EXPECT_NEAR(baseLinea(*cabecera), 25 + 5.5, 0.15);
  int nombres = 0;
  for (const auto& p : ps) nombres += p.texto == "Nombre";
  EXPECT_EQ(nombres, 2);
}

}  // namespace
