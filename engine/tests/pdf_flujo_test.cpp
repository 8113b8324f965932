// The flow generators draw with: page breaks by reservation, paragraphs, texts
// fitted by measured width, the style guard and the signature block.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf_util.hpp"

using namespace rendopak::pdf;
using namespace prueba_pdf;

namespace {

std::string palabrasNumeradas(int n) {
  std::string t;
  for (int i = 1; i <= n; ++i) t += (i > 1 ? " p" : "p") + std::to_string(i);
  return t;
}

TEST(PdfFlujo, ParrafoQuePasaElLimiteSigueArribaEnOtraPagina) {
  struct Caso {
    double limite, reservaLinea, interlineado;
  };
  // The severance notes (limit 285, lines 4 apart) and a contract's rule (room for 8 below, limit 280).
  for (const auto& c : std::vector<Caso>{{285, 0, 4}, {280, 8, 5}}) {
    SCOPED_TRACE(c.limite);
    Documento d;
    d.tamano(10);
    Flujo f(d, 240, c.limite, 20);
    const int lineas = f.parrafo(palabrasNumeradas(150), {.x = 14, .ancho = 60, .interlineado = c.interlineado,
                                                          .reservaLinea = c.reservaLinea});
    EXPECT_EQ(d.paginas(), 2);
    const auto ps = palabras(d.bytes());
    ASSERT_EQ(ps.size(), 150u);  // every word, in order, none lost at the break
    double anterior = 0;
    int pagina = 1;
    for (std::size_t i = 0; i < ps.size(); ++i) {
      EXPECT_EQ(ps[i].texto, "p" + std::to_string(i + 1));
      const double y = baseLinea(ps[i]);
      if (ps[i].pagina != pagina) {
        EXPECT_NEAR(y, 20, 0.15) << ps[i].texto;  // the continuation starts at the top
        EXPECT_GT(anterior + c.interlineado + c.reservaLinea, c.limite);
        pagina = ps[i].pagina;
      }
      EXPECT_LE(y + c.reservaLinea, c.limite + 0.15) << ps[i].texto;
      EXPECT_LE(ps[i].x2, 74.2) << ps[i].texto;
      anterior = y;
    }
    EXPECT_EQ(pagina, 2);
    EXPECT_GT(lineas, 10);
    EXPECT_NEAR(f.y(), anterior + c.interlineado, 0.15);
  }
}

TEST(PdfFlujo, BloqueMasAltoQueLaPaginaNoAbrePaginasSinFin) {
  Documento d;
  Flujo f(d, 250);
  EXPECT_DOUBLE_EQ(f.reservar(400), 20);
  EXPECT_DOUBLE_EQ(f.reservar(400), 20);
  EXPECT_EQ(d.paginas(), 2);
  EXPECT_DOUBLE_EQ(f.reservar(263), 20);  // 20 + 263 = 283, the default limit, fits
  EXPECT_EQ(d.paginas(), 2);
}

TEST(PdfFlujo, TextoAjustadoNuncaPasaSuAncho) {
  struct Caso {
    std::string texto;
    Estilo estilo;
    double tamano, ancho;
    bool cabe;
  };
  const std::string mayusculas(80, 'W');
  std::string acentos;
  for (int i = 0; i < 20; ++i) acentos += "ÁÉÍÓÚÑÜáéíóúñ";
  const std::string larga = "Supercalifragilísticoespialidoso" + std::string(60, 'm') + "ñ€—";
  const std::vector<Caso> casos = {
      {mayusculas, Estilo::Negrita, 12, 50, false},
      {mayusculas, Estilo::Normal, 7, 182, false},
      {acentos, Estilo::Normal, 10, 40, false},
      {acentos, Estilo::Cursiva, 15, 73.3, false},
      {larga, Estilo::Normal, 11, 66, false},
      {"Décimo tercero proporcional", Estilo::Normal, 11, 100, true},
      {"", Estilo::Normal, 11, 10, true},
      {"roto \xC3 aquí y luego mucho más texto que no cabe", Estilo::Normal, 11, 20, false},
  };
  Documento pdf;
  double y = 20;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 20));
    Documento d;
    d.fuente(c.estilo);
    d.tamano(c.tamano);
    const std::string r = ajustarLinea(d, c.texto, c.ancho);
    EXPECT_LE(d.anchoTexto(r), c.ancho + 1e-9);
    if (c.cabe) {
      EXPECT_EQ(r, c.texto);
    } else {
      ASSERT_GE(r.size(), 3u);
      EXPECT_EQ(r.substr(r.size() - 3), "…");
      const std::string prefijo = r.substr(0, r.size() - 3);
      EXPECT_EQ(c.texto.compare(0, prefijo.size(), prefijo), 0);
      // Cut between characters, and at the widest prefix: one more character would not fit.
      const auto siguiente = static_cast<unsigned char>(c.texto[prefijo.size()]);
      EXPECT_NE(siguiente & 0xC0, 0x80);
      std::size_t fin = prefijo.size() + 1;
      while (fin < c.texto.size() && (static_cast<unsigned char>(c.texto[fin]) & 0xC0) == 0x80) ++fin;
      EXPECT_GT(d.anchoTexto(c.texto.substr(0, fin) + "…"), c.ancho);
    }
    // Wrapping keeps every line inside the width too.
    for (const auto& l : d.dividirTexto(c.texto + " " + c.texto, c.ancho)) EXPECT_LE(d.anchoTexto(l), c.ancho + 1e-9) << l;

    pdf.fuente(c.estilo);
    pdf.tamano(c.tamano);
    pdf.texto(ajustarLinea(pdf, c.texto, c.ancho), 14, y += 9);
  }
  EXPECT_EQ(ajustarLinea(Documento(), "texto", 1), "");  // not even the ellipsis fits
  // Printed, no word reaches past the widest column.
  for (const auto& p : palabras(pdf.bytes())) EXPECT_LE(p.x2, 14 + 182 + 0.2) << p.texto;
}

TEST(PdfFlujo, GuardaDevuelveElEstado) {
  Documento d;
  d.colorRelleno(12, 35, 64);
  d.colorTexto(90);
  d.colorTrazo(1, 2, 3);
  d.fuente(Estilo::Cursiva);
  d.tamano(8);
  d.grosorLinea(0.5);
  {
    GuardaEstilo g(d);
    d.colorRelleno(255);
    d.colorTexto(180, 83, 9);
    d.colorTrazo(0);
    d.fuente(Estilo::Negrita);
    d.tamano(20);
    d.grosorLinea(2);
    d.texto("dentro", 14, 30);
  }
  EXPECT_EQ(d.colorRellenoActual(), (Color{12, 35, 64}));
  EXPECT_EQ(d.colorTextoActual(), (Color{90, 90, 90}));
  EXPECT_EQ(d.colorTrazoActual(), (Color{1, 2, 3}));
  EXPECT_EQ(d.fuenteActual(), Estilo::Cursiva);
  EXPECT_DOUBLE_EQ(d.tamanoActual(), 8);
  EXPECT_DOUBLE_EQ(d.grosorLineaActual(), 0.5);
  // What is drawn afterwards is drawn in the saved state.
  d.texto("fuera", 14, 60);
  d.linea(14, 70, 50, 70);
  d.rect(14, 80, 10, 10);
  const std::string c = contenidos(d.bytes()).at(0);
  const std::string despues = c.substr(c.find("(dentro)"));
  EXPECT_NE(despues.find("0.353 g\nBT\n/F3 8 Tf"), std::string::npos) << despues;
  EXPECT_NE(despues.find("0.004 0.008 0.012 RG\n1.417 w"), std::string::npos) << despues;
  EXPECT_NE(despues.find("0.047 0.137 0.251 rg"), std::string::npos) << despues;
}


TEST(PdfFlujo, BloqueDeFirmaCompletoYSinPartirse) {
  const std::string nombre = "María José de los Ángeles Fernández-Villavicencio Zambrano";
  struct Caso {
    std::string imagen;
    double y;        // cursor before the block
    int pagina;      // where the whole block lands
    double regla;    // the rule's y
    bool conImagen;
  };
  for (const auto& c : std::vector<Caso>{{firmaPng(), 100, 1, 124, true},
                                         {"data:image/png;base64,AAAA", 100, 1, 124, false},
                                         {"no es una imagen", 250, 2, 44, false},
                                         {firmaPng(), 250, 2, 44, true}}) {
    SCOPED_TRACE(c.y);
    Documento d;
    d.colorTexto(0, 128, 0);
    d.tamano(13);
    Flujo f(d, c.y);
    bloqueFirma(f, {.columnas = {{.imagen = c.imagen, .x1 = 120, .x2 = 170, .nombre = nombre, .leyenda = "Firma autorizada"}},
                    .estiloNombre = {9, Estilo::Negrita, {40, 40, 40}},
                    .estiloLeyenda = {8.5, Estilo::Normal, {110, 110, 110}}});
    EXPECT_EQ(d.colorTextoActual(), (Color{0, 128, 0}));  // the block leaves the state as it found it
    EXPECT_DOUBLE_EQ(d.tamanoActual(), 13);
    EXPECT_EQ(d.paginas(), c.pagina);
    const std::string pdf = d.bytes();
    EXPECT_TRUE(qpdfValido(pdf));
    const std::string contenido = contenidos(pdf).at(static_cast<std::size_t>(c.pagina - 1));
    const auto ls = lineas(contenido);
    ASSERT_EQ(ls.size(), 1u);
    EXPECT_NEAR(ls[0][0], 120, 0.01);
    EXPECT_NEAR(ls[0][1], c.regla, 0.01);
    EXPECT_NEAR(ls[0][2], 170, 0.01);
    // 48 × 18, centred on the rule, its bottom 2 mm above it.
    const std::string cm = "q 136.06 0 0 51.02 " + num(121 * kPt) + ' ' + num((297 - c.regla + 2) * kPt) + " cm /Im1 Do Q";
    EXPECT_EQ(contenido.find(cm) != std::string::npos, c.conImagen) << contenido;
    // The name wraps inside the column, centred on it; the caption goes under its last line.
    const auto ps = palabras(pdf);
    double ultimaNombre = 0;
    for (const auto& p : ps) {
      EXPECT_EQ(p.pagina, c.pagina) << p.texto;
      EXPECT_GE(p.x1, 120 - 0.1) << p.texto;
      EXPECT_LE(p.x2, 170 + 0.1) << p.texto;
      EXPECT_GT(baseLinea(p), c.regla) << p.texto;
      if (p.texto != "Firma" && p.texto != "autorizada") ultimaNombre = std::max(ultimaNombre, baseLinea(p));
    }
    ASSERT_TRUE(buscar(ps, "María"));
    EXPECT_NEAR(baseLinea(*buscar(ps, "María")), c.regla + 5, 0.15);
    EXPECT_GT(ultimaNombre, c.regla + 5 + 3);  // more than one line
    ASSERT_TRUE(buscar(ps, "Firma"));
    EXPECT_NEAR(baseLinea(*buscar(ps, "Firma")), ultimaNombre + 5, 0.15);
    EXPECT_NEAR((buscar(ps, "Firma")->x1 + buscar(ps, "autorizada")->x2) / 2, 145, 0.2);
    EXPECT_NEAR(f.y(), ultimaNombre + 5, 0.15);
  }
}

// What a user types into the kit's pieces never runs into the amounts or off the band.
TEST(PdfFlujo, PiezasDelKitAjustanLoEscrito) {
  const std::string largo = "Concepto larguísimo escrito por alguien que no mide nada y sigue y sigue escribiendo sin parar";
  Documento d;
  bandaTitulo(d, "Título de documento que alguien escribió sin pensar en el ancho de la banda");
  d.tamano(11);
  filaCebra(d, largo, "$ 1234567.89", 40, 0);
  const double fin = cajaTotal(d, "TOTAL A PAGAR CON TODO", "$ 123456789.00", 50);
  EXPECT_DOUBLE_EQ(fin, 67);
  const auto ps = palabras(d.bytes());
  const auto en = [&](double y) {
    std::vector<Palabra> v;
    for (const auto& p : ps)
      if (p.y1 < y && p.y2 > y) v.push_back(p);
    return v;
  };
  struct Linea {
    double y;
    const char* derecha;  // the word that ends the line
    double hasta;
  };
  for (const auto& l : std::vector<Linea>{{14, "RendoPak", 196}, {40, "1234567.89", 194}, {58, "123456789.00", 192}}) {
    SCOPED_TRACE(l.derecha);
    const auto fila = en(l.y);
    ASSERT_GE(fila.size(), 2u);
    EXPECT_EQ(fila.back().texto, l.derecha);
    EXPECT_NEAR(fila.back().x2, l.hasta, 0.1);
    // The typed text ends in "…" and leaves a gap before what is at its right.
    std::size_t i = 0;
    while (i < fila.size() && fila[i].texto.find("…") == std::string::npos) ++i;
    ASSERT_LT(i + 1, fila.size());
    EXPECT_LT(fila[i].x2, fila[i + 1].x1 - 2) << fila[i].texto;
  }
}

}  // namespace
