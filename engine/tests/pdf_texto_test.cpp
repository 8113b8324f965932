// Text: Windows-1252 round trip, real widths, alignment, wrapping and links.
#include <gtest/gtest.h>

#include "pdf/documento.hpp"
#include "pdf_util.hpp"

using namespace rendopak::pdf;
using namespace prueba_pdf;

namespace {

// Strips the line ends and form feeds pdftotext leaves after the text, so that the extraction
// compares equal to a plain string. Works on its own copy; an empty or all-blank string comes back
// empty.
std::string quitarEspaciosFinales(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\f')) s.pop_back();
  return s;
}

TEST(PdfTexto, CaracteresEspanolesIdaYVuelta) {
  // Pairs of input and expected extraction. What Windows-1252 can't hold, and the control codes 7F
  // and 85, come out as one "?" per character, not per byte. The lone \xC3 is a UTF-8 lead byte
  // with nothing after it: it gives one "?" and the blank behind it survives.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"ñ á é í ó ú ü Ñ ¿ ¡ — – • º", "ñ á é í ó ú ü Ñ ¿ ¡ — – • º"},
      {"ÁÉÍÓÚÜ ª € “comillas” ‘simples’ …", "ÁÉÍÓÚÜ ª € “comillas” ‘simples’ …"},
      {"paréntesis (a) y \\barra", "paréntesis (a) y \\barra"},
      {"fuera: 中 ₿ ✓ \x7f \u0085", "fuera: ? ? ? ? ?"},
      {"roto: \xC3 fin", "roto: ? fin"},
  };
  for (const auto& [entrada, esperado] : casos) {
    // Each style selects another font, so the encoding is tried in all three. A new document per
    // round keeps the extracted text to this one entry.
    for (Estilo e : {Estilo::Normal, Estilo::Negrita, Estilo::Cursiva}) {
      Documento d;
      d.fuente(e);
      d.texto(entrada, 14, 40);
      const std::string pdf = d.bytes();
      EXPECT_EQ(quitarEspaciosFinales(textoExtraido(pdf)), esperado) << entrada;
      EXPECT_TRUE(qpdfValido(pdf));
    }
  }
}

TEST(PdfTexto, AnchosRealesYAlineacion) {
  Documento d;
  // Helvetica: H 722, o 556, l 222, a 556 → 2056/1000 em at 16 pt.
  EXPECT_NEAR(d.anchoTexto("Hola"), 2.056 * 16 / kPt, 1e-9);
  // anchoTexto measures with the style and size in force, so both are set before the second
  // measure: 33.33 pt / 2.8346 = 11.76 mm.
  d.fuente(Estilo::Negrita);
  d.tamano(10);
  // Bold: W 944, i 278, d 611, t 333, h 611, s 556 = 3333.
  EXPECT_NEAR(d.anchoTexto("Widths"), 3.333 * 10 / kPt, 1e-9);
  // Layout and extraction agree: right-aligned ends at x, centred is centred, at every style.
  const std::vector<std::string> textos = {"Señoría", "Mañana—Último", "WWWiii", "¿Qué?"};
  Documento a;
  double y = 30;
  for (Estilo e : {Estilo::Normal, Estilo::Negrita, Estilo::Cursiva}) {
    a.fuente(e);
    for (const auto& t : textos) {
      a.texto(t, 150, y, Alineacion::Derecha);
      a.texto(t, 60, y, Alineacion::Centro);
      // 8 mm a row keeps lines of 16 pt (5.6 mm) clear of each other; the twelve rows end at y =
      // 118, still on the first page.
      y += 8;
    }
  }
  const auto ps = palabras(a.bytes());
  // None of the texts has a blank, so each call yields one word: 2 alignments × 3 styles × 4 texts
  // = 24.
  ASSERT_EQ(ps.size(), 2 * 3 * textos.size());
  for (const auto& p : ps) {
    // Start positions tell the two columns apart: the widest text is under 50 mm, so one ending at
    // 150 starts past 100, while one centred on 60 starts left of 60.
    if (p.x1 > 100) {
      EXPECT_NEAR(p.x2, 150, 0.05) << p.texto;
    } else {
      EXPECT_NEAR((p.x1 + p.x2) / 2, 60, 0.05) << p.texto;
    }
  }
}

TEST(PdfTexto, ListaDeLineasA115DelTamano) {
  Documento d;
  d.tamano(10);
  d.texto(std::vector<std::string>{"uno", "", "tres"}, 14, 50);
  d.texto("cuatro\ncinco", 100, 50, Alineacion::Derecha);
  const auto ps = palabras(d.bytes());
  // Line step in mm: 11.5 pt / 2.8346 = 4.06.
  const double paso = 10 * 1.15 / kPt;
  ASSERT_TRUE(buscar(ps, "uno") && buscar(ps, "tres") && buscar(ps, "cuatro") && buscar(ps, "cinco"));
  // The empty string between them still takes a line, hence two steps. Box bottoms can stand in
  // for baselines because both words have the same font and size.
  EXPECT_NEAR(buscar(ps, "tres")->y2 - buscar(ps, "uno")->y2, 2 * paso, 0.02);
  // A newline inside a single string breaks it with the same step, and each line is aligned on its
  // own: "cinco" also ends at 100.
  EXPECT_NEAR(buscar(ps, "cinco")->y2 - buscar(ps, "cuatro")->y2, paso, 0.02);
  EXPECT_NEAR(buscar(ps, "cinco")->x2, 100, 0.05);
}

// One wrapping case: size in points, width in millimetres, and the exact lines expected.
struct CasoDivision {
  double tamano;
  Estilo estilo;
  double ancho;
  std::string texto;
  std::vector<std::string> lineas;
};

TEST(PdfTexto, DividirTextoComoJsPdf) {
  // Expected lines as jsPDF 4.2's splitTextToSize gives them for the same font, size and width,
  // except where jsPDF measures with kerning pairs it never draws (its lines then overrun the
  // width slightly): there the word moves to the next line.
  const std::vector<CasoDivision> casos = {
      {11, Estilo::Normal, 182,
       "El trabajador tiene derecho a la liquidación de sus haberes pendientes: décimo tercer sueldo, décimo "
       "cuarto sueldo, vacaciones no gozadas y, según la causa de la terminación, la bonificación por desahucio y "
       "la indemnización por despido intempestivo.",
       {"El trabajador tiene derecho a la liquidación de sus haberes pendientes: décimo tercer sueldo, décimo",
        "cuarto sueldo, vacaciones no gozadas y, según la causa de la terminación, la bonificación por desahucio",
        "y la indemnización por despido intempestivo."}},
      {10, Estilo::Normal, 60, "Señor Núñez, reciba un cordial saludo. ¿Podría confirmar la fecha de pago?",
       {"Señor Núñez, reciba un cordial", "saludo. ¿Podría confirmar la fecha de", "pago?"}},
      {12, Estilo::Negrita, 40, "https://www.defensoria.gob.ec/wp-content/uploads/2018/11/Codigo-de-Trabajo-PDF.pdf",
       {"https://www.defens", "oria.gob.ec/wp-cont", "ent/uploads/2018/1", "1/Codigo-de-Trabaj", "o-PDF.pdf"}},
      {9, Estilo::Normal, 30, "Pago de la cuota https://velmora.ec/una/direccion/larguisima/sin/espacios fin",
       {"Pago de la cuota htt", "ps://velmora.ec/una/", "direccion/larguisima/", "sin/espacios fin"}},
      {11, Estilo::Normal, 100, "", {""}},
      {11, Estilo::Normal, 100, "uno\r\n\ndos", {"uno", "", "dos"}},
  };
  // The cases also fix the edges: a word wider than the line is cut between characters, starting
  // in the room left on the current line ("cuota htt"); an empty text gives one empty line, not
  // none; "\r\n" counts as a single break, so "\r\n\n" leaves one empty line.
  for (const auto& c : casos) {
    Documento d;
    d.tamano(c.tamano);
    d.fuente(c.estilo);
    const auto lineas = d.dividirTexto(c.texto, c.ancho);
    EXPECT_EQ(lineas, c.lineas) << c.texto;
    // Checked apart from the listed lines, so that a wrong expectation can't hide an overrun.
    for (const auto& l : lineas) EXPECT_LE(d.anchoTexto(l), c.ancho + 1e-9) << l;
  }
}

TEST(PdfTexto, LineasCabenYNadaSePierde) {
  std::string texto;
  // Word lengths vary with i % 9, and every thirteenth word has "ñandú" glued on, which puts
  // two-byte characters near the breaks.
  for (int i = 0; i < 60; ++i) texto += "palabra" + std::string(static_cast<std::size_t>(i % 9), 'x') + (i % 13 == 0 ? "ñandú " : " ");
  // 300 M's without a blank are wider than any of the widths below, so they must be cut by
  // characters.
  texto += std::string(300, 'M');
  Documento d;
  d.tamano(11);
  for (double ancho : {20.0, 57.5, 182.0}) {
    const auto lineas = d.dividirTexto(texto, ancho);
    std::string junto, sinEspacios;
    for (const auto& l : lineas) {
      EXPECT_LE(d.anchoTexto(l), ancho + 1e-9) << l;
      junto += l;
    }
    for (char c : texto)
      if (c != ' ') sinEspacios += c;
    std::string juntoSin;
    for (char c : junto)
      if (c != ' ') juntoSin += c;
    // Blanks at a break may be dropped, so both sides are compared without them; any other byte
    // lost, doubled or moved shows.
    EXPECT_EQ(juntoSin, sinEspacios) << ancho;
  }
}

TEST(PdfTexto, EnlaceSobreElTexto) {
  Documento d;
  d.tamano(9);
  d.colorTexto(180, 83, 9);
  d.textoConEnlace("Leer el Código del Trabajo", 14, 60, "https://example.org/código del trabajo");
  d.textoConEnlace("derecha", 196, 80, "https://example.org/b", Alineacion::Derecha);
  const std::string pdf = d.bytes();
  EXPECT_TRUE(qpdfValido(pdf));
  // The address is percent-encoded from its UTF-8 bytes: "ó" becomes %C3%B3 and a blank %20.
  EXPECT_NE(pdf.find("/URI (https://example.org/c%C3%B3digo%20del%20trabajo)"), std::string::npos);
  // /Rect holds left, bottom, right, top in points from the page's foot. Each box is turned into
  // left, top, right, bottom in mm from the top, which is why group 4 is read before group 2.
  const std::regex re(R"re(/Rect \[([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)\])re");
  std::vector<std::array<double, 4>> cajas;
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), re); it != std::sregex_iterator(); ++it)
    cajas.push_back({std::stod((*it)[1]) / kPt, 297 - std::stod((*it)[4]) / kPt, std::stod((*it)[3]) / kPt,
                     297 - std::stod((*it)[2]) / kPt});
  ASSERT_EQ(cajas.size(), 2u);
  const auto ps = palabras(pdf);
  // Every word of each text lies inside its link box.
  for (const auto& p : ps) {
    // The baselines are at 60 and 80, so 70 separates the texts; the boxes are taken in the order
    // the links were added.
    const auto& c = p.y2 < 70 ? cajas[0] : cajas[1];
    EXPECT_GE(p.x1, c[0] - 0.05) << p.texto;
    EXPECT_LE(p.x2, c[2] + 0.05) << p.texto;
    EXPECT_GE(p.y1, c[1] - 0.3) << p.texto;
    EXPECT_LE(p.y2, c[3] + 0.05) << p.texto;
  }
  EXPECT_NEAR(cajas[1][2], 196, 0.02);
  // Colour components are divided by 255 and printed with three decimals: 180 → 0.706, 83 → 0.325,
  // 9 → 0.035.
  EXPECT_NE(contenidos(pdf).at(0).find("0.706 0.325 0.035 rg\nBT"), std::string::npos);
}

TEST(PdfTexto, ImprimirAlAbrir) {
  Documento d;
  d.texto("x", 14, 20);
  // bytes() doesn't close the document: the same one is changed afterwards and written again.
  EXPECT_EQ(d.bytes().find("/OpenAction"), std::string::npos);
  d.imprimirAlAbrir();
  const std::string pdf = d.bytes();
  EXPECT_NE(pdf.find("/OpenAction"), std::string::npos);
  const std::regex accion(R"re(/OpenAction (\d+) 0 R)re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pdf, m, accion));
  // Follows the reference: the object number captured from /OpenAction must be that of the print
  // action.
  EXPECT_NE(pdf.find(m.str(1) + " 0 obj\n<</Type /Action /S /Named /N /Print>>"), std::string::npos);
  EXPECT_TRUE(qpdfValido(pdf));
}

TEST(PdfTexto, FormaDelArchivo) {
  Documento d;
  EXPECT_DOUBLE_EQ(d.tamanoActual(), 16);
  EXPECT_EQ(d.fuenteActual(), Estilo::Normal);
  d.linea(14, 30, 196, 30);
  d.texto("a", 14, 40);
  d.fuente(Estilo::Negrita);
  d.texto("b", 14, 50);
  // Font dictionaries may sit in compressed object streams, where a search of the raw bytes would
  // miss them.
  const std::string pdf = expandido(d.bytes());
  EXPECT_NE(pdf.find("/MediaBox [0 0 595.28 841.89]"), std::string::npos);
  EXPECT_NE(pdf.find("/BaseFont /Helvetica /Encoding /WinAnsiEncoding /FirstChar 32 /LastChar 255 /Widths ["),
            std::string::npos);
  EXPECT_NE(pdf.find("/BaseFont /Helvetica-Bold"), std::string::npos);
  EXPECT_EQ(pdf.find("/BaseFont /Helvetica-Oblique"), std::string::npos);  // unused fonts are left out
  EXPECT_EQ(pdf.find("/CreationDate"), std::string::npos);
  EXPECT_EQ(pdf.find("/ID"), std::string::npos);
  const std::string c = contenidos(pdf).at(0);
  // Points from the page's foot: x 14 → 39.69, 196 → 555.59; y (297 − 30) × 2.8346 = 756.85. The
  // default line width, 0.567 pt, is 0.2 mm.
  EXPECT_NE(c.find("0 G\n0.567 w\n39.69 756.85 m 555.59 756.85 l S"), std::string::npos) << c;
  EXPECT_NE(c.find("/F1 16 Tf"), std::string::npos);
  EXPECT_NE(pdf.find("/FlateDecode"), std::string::npos);
}

}  // namespace
