// QR generator: the WhatsApp number rule, the chat link, what a code holds, and
// the poster read back (title and subtitle fitted above the code and the
// instruction, the code drawn as vector squares).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

// Calls the engine by function name with JSON arrays and checks the QR poster from typed form to
// printed page. The first tests compare the strings derived from a form: phone digits, code
// content, title and subtitle. The PDF tests render a poster, read its words and rectangles back
// with the pdf_util helpers, and hold them against fixed bands in millimetres: title baselines
// 40–79, code 80–190, subtitle baselines 195–228, instruction at 232.
TEST(Qr, NumeroWhatsApp) {
  // A local 0 gives way to 593, also when it follows 593 already: +593 099 123 4567 becomes
  // 593991234567. A leading 00 is dropped like a plus. Nine bare digits get 593 when they start
  // with 9, while 812345678 stays as typed.
  const std::pair<const char*, const char*> casos[] = {
      {"0991234567", "593991234567"},     {"+593 99 123 4567", "593991234567"}, {"593991234567", "593991234567"},
      {"00593991234567", "593991234567"}, {"+593 099 123 4567", "593991234567"}, {"991234567", "593991234567"},
      {"099-123-4567", "593991234567"},   {"022345678", "59322345678"},         {"+1 202 555 0123", "12025550123"},
      {"0034612345678", "34612345678"},   {"812345678", "812345678"},           {"abc", ""},
      {"", ""},
  };
  for (auto [entrada, salida] : casos) EXPECT_EQ(llamar("numeroWhatsApp", json::array({entrada})), salida) << entrada;
}

TEST(Qr, ContenidoPorTipo) {
  // Without a tipo the form is a WhatsApp chat. Its message is encoded untrimmed, so outer spaces
  // become %20 and ñ its two UTF-8 bytes, %C3%B1. A phone with no digits empties the whole
  // content, message or not. Links and texts lose outer whitespace but keep inner line breaks.
  const std::pair<json, const char*> casos[] = {
      {{{"telefono", "0991234567"}}, "https://wa.me/593991234567"},
      {{{"telefono", "+593 99 123 4567"}, {"mensaje", "Hola, quiero hacer un pedido"}},
       "https://wa.me/593991234567?text=Hola%2C%20quiero%20hacer%20un%20pedido"},
      {{{"telefono", "0991234567"}, {"mensaje", " ñ&?=/ (ok)!~*'-_. "}},
       "https://wa.me/593991234567?text=%20%C3%B1%26%3F%3D%2F%20(ok)!~*'-_.%20"},
      {{{"telefono", "  abc  "}, {"mensaje", "Hola"}}, ""},
      {{{"tipo", "enlace"}, {"enlace", "  https://mi.tienda/catalogo \n"}, {"telefono", "0991234567"}},
       "https://mi.tienda/catalogo"},
      {{{"tipo", "texto"}, {"texto", "\tBanco Pichincha\nAhorros 2200  "}}, "Banco Pichincha\nAhorros 2200"},
      {{{"tipo", "texto"}, {"texto", "   "}}, ""},
  };
  for (const auto& [datos, esperado] : casos) EXPECT_EQ(llamar("contenidoQr", json::array({datos})), esperado) << datos;
  // The message alone, for the chat link without a number.
  EXPECT_EQ(llamar("enlaceWhatsApp", json::array({"", "Hola"})), "https://wa.me/?text=Hola");
}

// Both lines have fallbacks: no negocio gives "Escanéame", and a chat without a message gives
// "Escríbeme por WhatsApp". For a link or a text the subtitle is the trimmed content itself.
TEST(Qr, TituloYSubtituloDelCartel) {
  struct Caso {
    json datos;
    const char *titulo, *subtitulo;
  };
  const Caso casos[] = {
      {{{"telefono", "0991234567"}}, "Escanéame", "Escríbeme por WhatsApp"},
      {{{"telefono", "0991234567"}, {"mensaje", "Pide aquí"}, {"negocio", "Panadería Sol"}}, "Panadería Sol", "Pide aquí"},
      {{{"tipo", "enlace"}, {"enlace", "  https://x.ec  "}}, "Escanéame", "https://x.ec"},
      {{{"tipo", "texto"}, {"texto", " Cuenta 22 "}}, "Escanéame", "Cuenta 22"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(llamar("tituloCartelQr", json::array({c.datos})), c.titulo);
    EXPECT_EQ(llamar("subtituloCartelQr", json::array({c.datos})), c.subtitulo);
  }
}

namespace {

std::string unidos(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += (i ? " " : "") + s;
  return r;
}

// Distinct baselines within [desde, hasta], one per printed line. A word is compared only with the
// last baseline kept, so the count holds only if the words of a line arrive together; 0.5 mm
// absorbs small differences within a line.
std::vector<double> basesDe(const std::vector<Palabra>& ps, double desde, double hasta) {
  std::vector<double> v;
  for (const auto& p : ps) {
    const double b = baseLinea(p);
    if (b >= desde && b <= hasta && (v.empty() || std::abs(v.back() - b) > 0.5)) v.push_back(b);
  }
  return v;
}

// Text may not reach into the code (80–190) nor the instruction line.
std::string invasiones(const std::vector<Palabra>& ps) {
  std::string r;
  for (const auto& p : ps) {
    // Any vertical overlap with the band counts, even when the word's baseline lies outside it.
    if (p.y2 > 80 && p.y1 < 190) r += "en el código: " + p.texto + "\n";
    // The instruction's own words overlap this strip too; their baseline at 232 exempts them, and
    // only text based above 231 is reported.
    if (p.y1 < 232 && p.y2 > 229 && baseLinea(p) < 231) r += "en la instrucción: " + p.texto + "\n";
  }
  return r;
}

}  // namespace

TEST(PdfCartelQr, TextosEnSuLugar) {
  // A title of two lines and a subtitle of three.
  const std::string pdf = rendopak::llamarPdf(
      "pdfCartelQr", json::array({json::array({"101", "010", "101"}), unidos("Panadería", 5), unidos("Pan", 50)}));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  EXPECT_EQ(invasiones(ps), "");
  comprobar(ps, {{"Apunta", 1, -1, 232, 11}});
  const auto titulo = basesDe(ps, 40, 79);
  // ASSERT, since the next line reads titulo[1] and would run past the end with fewer lines.
  ASSERT_EQ(titulo.size(), 2u);
  EXPECT_NEAR(titulo[1], 63, 0.2);
  EXPECT_NEAR(puntos(*buscar(ps, "Panadería")), 26, 0.1);
  const auto sub = basesDe(ps, 195, 228);
  ASSERT_EQ(sub.size(), 3u);
  // Three lines from 205 to 219 means a pitch of 7 mm.
  EXPECT_NEAR(sub[0], 205, 0.2);
  EXPECT_NEAR(sub[2], 219, 0.2);
  EXPECT_NEAR(puntos(*buscar(ps, "Pan")), 13, 0.1);

  // The code: one navy square run per dark stretch, a 22 mm module (110 / (3 + 2)).
  std::vector<Rect> navy;
  // Rectangles are chosen by having a fill colour (rg) and a top edge inside the code's band, not
  // by the colour's value. Any other filled shape placed there would upset the count below.
  for (const auto& c : contenidos(pdf))
    for (const auto& r : rectangulos(c))
      if (r.color.find("rg") != std::string::npos && r.y > 79 && r.y < 191) navy.push_back(r);
  // Rows 101, 010 and 101 give 2 + 1 + 2 runs. The 110 mm code starts at x 50, y 80 with one
  // module of margin, so the first square is at 72, 102; the middle row's at 50 + 2 × 22 = 94; the
  // last row at 80 + 3 × 22 = 146.
  ASSERT_EQ(navy.size(), 5u);
  EXPECT_NEAR(navy[0].x, 72, 0.05);
  EXPECT_NEAR(navy[0].y, 102, 0.05);
  EXPECT_NEAR(navy[0].w, 22, 0.05);
  EXPECT_NEAR(navy[2].x, 94, 0.05);
  EXPECT_NEAR(navy[4].y, 146, 0.05);
}

TEST(PdfCartelQr, TextosLargosCabenSinMontarse) {
  struct Caso {
    std::string titulo, subtitulo;
  };
  // Each case overflows at least one text, so the ellipsis must appear. The last has a title
  // without spaces to wrap at and six explicit lines for a subtitle that may take four.
  const Caso casos[] = {
      {unidos("Distribuidora", 20), unidos("Escríbenos", 60)},
      {unidos("Distribuidora", 200), unidos("Escríbenos", 600)},
      {std::string(400, 'W'), "uno\ndos\ntres\ncuatro\ncinco\nseis"},
  };
  for (const Caso& c : casos) {
    const std::string pdf = rendopak::llamarPdf("pdfCartelQr", json::array({nullptr, c.titulo, c.subtitulo}));
    const auto ps = palabras(pdf);
    SCOPED_TRACE(c.titulo.substr(0, 20));
    EXPECT_EQ(fallosDeMaquetacion(ps), "");
    EXPECT_EQ(invasiones(ps), "");
    EXPECT_LE(basesDe(ps, 40, 79).size(), 3u);
    EXPECT_LE(basesDe(ps, 195, 228).size(), 4u);
    const std::string t = textoExtraido(pdf);
    EXPECT_NE(t.find("…"), std::string::npos) << t;
    EXPECT_NE(t.find("Apunta la cámara de tu teléfono al código"), std::string::npos);
  }
  // Wrapping at a smaller size is preferred to cutting.
  const auto ps = palabras(rendopak::llamarPdf(
      "pdfCartelQr", json::array({nullptr, unidos("Distribuidora", 12), unidos("Escríbenos", 45)})));
  // Twelve words do not fit at the normal 26 pt, so the title shrinks and fills its three lines.
  EXPECT_LT(puntos(*buscar(ps, "Distribuidora")), 26);
  EXPECT_EQ(basesDe(ps, 40, 79).size(), 3u);
}

TEST(PdfCartelQr, ImagenOSinCodigo) {
  const json png = dataUrl(fixture("pdf-paleta.png"));
  const std::string conImagen = rendopak::llamarPdf("pdfCartelQr", json::array({png, "Tienda", ""}));
  EXPECT_NE(expandido(conImagen).find("/Subtype /Image"), std::string::npos);
  // An unreadable image, rows of unequal length and a digit other than 0 or 1: none may stop the
  // poster, whose title and instruction still print.
  for (const json& malo : {json("data:image/png;base64,AAAA"), json::array({"10", "01", "1"}), json::array({"2"})}) {
    const std::string pdf = rendopak::llamarPdf("pdfCartelQr", json::array({malo, "Tienda", ""}));
    EXPECT_EQ(expandido(pdf).find("/Subtype /Image"), std::string::npos);
    const std::string t = textoExtraido(pdf);
    EXPECT_NE(t.find("Tienda"), std::string::npos);
    EXPECT_NE(t.find("Apunta"), std::string::npos);
    EXPECT_EQ(t.find("Escríbeme"), std::string::npos);  // an empty subtitle prints nothing
  }
}
