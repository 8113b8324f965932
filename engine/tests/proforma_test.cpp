// Quotation: totals, the number proposal, the logo fit, and a PDF that flows
// onto further pages with nothing over anything else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/formato.hpp"
#include "documents/emisor.hpp"
#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

namespace {

TEST(Proforma, Totales) {
  struct Caso {
    json items;
    bool conIva;
    std::vector<double> importes;
    double subtotal, iva, total;
  };
  const std::vector<Caso> casos = {
      {json::array({{{"cantidad", 1}, {"precio", 10.05}}}), true, {10.05}, 10.05, 1.51, 11.56},
      // Each line is rounded once and the subtotal is their sum: the printed rows add up.
      {json::array({{{"cantidad", 3}, {"precio", 0.335}}, {{"cantidad", 3}, {"precio", 0.335}}}), true, {1.01, 1.01},
       2.02, 0.3, 2.32},
      {json::array({{{"cantidad", 1}, {"precio", 0.004}}, {{"cantidad", 1}, {"precio", 0.004}}}), true, {0, 0}, 0, 0, 0},
      // An emptied quantity, text and a missing price count 0.
      {json::array({{{"cantidad", ""}, {"precio", 99}}, {{"cantidad", "2"}, {"precio", "abc"}}, {{"cantidad", 2}},
                    {{"cantidad", "2"}, {"precio", "4.5"}}}),
       true, {0, 0, 0, 9}, 9, 1.35, 10.35},
      {json::array({{{"cantidad", 1}, {"precio", 10.05}}}), false, {10.05}, 10.05, 0, 10.05},
      {json::array(), true, {}, 0, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.items.dump());
    const json t = llamar("totalesProforma", json::array({c.items, c.conIva, 15}));
    EXPECT_EQ(t["importes"].get<std::vector<double>>(), c.importes);
    EXPECT_DOUBLE_EQ(t["subtotal"].get<double>(), c.subtotal);
    EXPECT_DOUBLE_EQ(t["iva"].get<double>(), c.iva);
    EXPECT_DOUBLE_EQ(t["total"].get<double>(), c.total);
    EXPECT_DOUBLE_EQ(t["tasaIva"].get<double>(), 15);
  }
}

TEST(Proforma, NumeroPropuestoSigueAlMayor) {
  struct Caso {
    const char* prefijo;
    std::vector<std::string> usados;
    const char* esperado;
  };
  for (const auto& c : std::vector<Caso>{
           {"P-", {}, "P-0001"},
           // Deleted quotations never bring a used number back; other prefixes and texts do not count.
           {"P-", {"P-0007", "P-0002", " P-0009 ", "PG-0100", "P-12a", "Cotización 50", "P-"}, "P-0010"},
           {"P-", {"P-0101"}, "P-0102"},
           {"P-", {"P-9999"}, "P-10000"},
           {"PG-", {"PG-0003", "P-0500"}, "PG-0004"},
           {"P-", {"P-99999999999999999999999", "P-0004"}, "P-0005"},
       }) {
    EXPECT_EQ(llamar("proponerNumero", json::array({c.prefijo, c.usados})), c.esperado);
  }
}

TEST(Proforma, LineasDelEmisorSoloLasQueTienenTexto) {
  const json lleno = {{"nombre", "Tienda"}, {"ruc", "1790012345001"}, {"direccion", "Av. Amazonas"}, {"telefono", "099"}, {"email", "a@b.ec"}};
  EXPECT_EQ(llamar("lineasEmisor", json::array({lleno})),
            (json{"RUC/CI: 1790012345001", "Av. Amazonas", "Tel: 099"}));
  EXPECT_EQ(llamar("contactoEmisor", json::array({lleno})), (json{"099", "a@b.ec", "Av. Amazonas"}));
  // Spaces alone are no line: the preview and the PDF leave them out alike.
  const json blanco = {{"ruc", "  "}, {"direccion", ""}, {"telefono", " "}, {"email", "\t"}};
  EXPECT_EQ(llamar("lineasEmisor", json::array({blanco})), json::array());
  EXPECT_EQ(llamar("contactoEmisor", json::array({blanco})), json::array());
}

TEST(Proforma, MedidaDelLogo) {
  const auto ancho = rendopak::medidaLogo(300, 60);
  ASSERT_TRUE(ancho);
  EXPECT_DOUBLE_EQ(ancho->first, 30);
  EXPECT_DOUBLE_EQ(ancho->second, 6);
  const auto alto = rendopak::medidaLogo(60, 300);
  ASSERT_TRUE(alto);
  EXPECT_DOUBLE_EQ(alto->first, 3.2);
  EXPECT_DOUBLE_EQ(alto->second, 16);
  EXPECT_FALSE(rendopak::medidaLogo(0, 10));
}

std::string pngDe(int ancho, int alto) {
  std::vector<unsigned char> px(static_cast<std::size_t>(ancho * alto * 4), 200);
  int n = 0;
  unsigned char* p = stbi_write_png_to_mem(px.data(), ancho * 4, ancho, alto, 4, &n);
  std::string r(reinterpret_cast<char*>(p), static_cast<std::size_t>(n));
  std::free(p);
  return r;
}

json proforma(int filas) {
  json items = json::array();
  for (int i = 1; i <= filas; ++i)
    items.push_back({{"descripcion", "Artículo " + std::to_string(i)}, {"cantidad", i % 3 + 1}, {"precio", 1.25 * i}});
  return {{"fecha", "2026-12-15"},
          {"numero", "P-0007"},
          {"notas", ""},
          {"emisor", {{"nombre", "Ferretería El Tornillo"}, {"ruc", "1790012345001"}, {"direccion", "Av. Amazonas y Colón"},
                      {"telefono", "0991234567"}}},
          {"cliente", {{"nombre", "Juan Pérez"}, {"identificacion", "1712345678"}}},
          {"items", items},
          {"conIva", true},
          {"firma", ""}};
}

std::string pdfDeProforma(const json& p) { return rendopak::llamarPdf("pdfProforma", json::array({p, 15})); }

TEST(PdfProforma, TextosFirmaYLogoEnSuLugar) {
  json p = proforma(3);
  p["items"][2]["cantidad"] = "";
  p["firma"] = firmaPng();
  p["emisor"]["logo"] = dataUrl(pngDe(300, 60));
  const std::string pdf = pdfDeProforma(p);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  // Header bar at 54 (three issuer lines), rows from 62; totals 4 below the last row.
  comprobar(ps, {{"Documento", 1, 14, 30, 8},
                 {"Ferretería", 1, 14, 37, 11},
                 {"P-0007", 1, 196, 37, 9, true},
                 {"RUC/CI:", 1, 14, 42, 9},
                 {"Tel:", 1, 14, 50, 9},
                 {"Pérez", 1, 196, 47, 9, true},
                 {"Descripción", 1, 16, 59.5, 9},
                 {"Cant.", 1, 134, 59.5, 9, true},
                 {"Precio", 1, 164, 59.5, 9, true},
                 {"Subtotal", 1, 194, 59.5, 9, true},
                 {"Artículo", 1, 16, 67, 10},
                 {"IVA", 1, 150, 92, 10},
                 {"TOTAL", 1, 120, 107, 12}});
  ASSERT_TRUE(buscar(ps, "autorizada"));
  EXPECT_NEAR(baseLinea(*buscar(ps, "autorizada")), 261, 0.15);
  const std::string texto = textoExtraido(pdf);
  for (const char* t : {"Nº: P-0007", "Fecha: 2026-12-15", "Cliente: Juan Pérez", "Artículo 1 2 $ 1.25 $ 2.50",
                        "Artículo 3 $ 3.75 $ 0.00", "Subtotal $ 10.00", "IVA 15% $ 1.50", "TOTAL $ 11.50"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
  EXPECT_EQ(texto.find("1712345678"), std::string::npos);  // the client's id is not printed
  EXPECT_FALSE(buscar(ps, "RendoPak"));  // the logo takes the brand name's place

  const std::string c = contenidos(pdf).at(0);
  // The logo 30 × 6 at (166, 3); the signature 48 × 18 at (134, 232) over the rule at 252.
  EXPECT_NE(c.find("q 85.04 0 0 17.01 " + num(166 * kPt) + ' ' + num(288 * kPt) + " cm /Im1 Do Q"), std::string::npos) << c;
  EXPECT_NE(c.find("q 136.06 0 0 51.02 " + num(134 * kPt) + ' ' + num(47 * kPt) + " cm /Im2 Do Q"), std::string::npos);
  const auto ls = lineas(c);
  ASSERT_EQ(ls.size(), 1u);
  EXPECT_NEAR(ls[0][0], 120, 0.01);
  EXPECT_NEAR(ls[0][1], 252, 0.01);
  EXPECT_NEAR(ls[0][2], 196, 0.01);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
}

// The rows print the amounts the subtotal adds.
TEST(PdfProforma, FilasQueSumanElSubtotal) {
  json p = proforma(2);
  for (auto& i : p["items"]) i.update({{"cantidad", 3}, {"precio", 0.335}});
  const std::string texto = textoExtraido(pdfDeProforma(p));
  for (const char* t : {"Artículo 1 3 $ 0.34 $ 1.01", "Artículo 2 3 $ 0.34 $ 1.01", "Subtotal $ 2.02", "IVA 15% $ 0.30",
                        "TOTAL $ 2.32"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
}

// A logo that is not an image the writer can read is left out; the rest prints.
TEST(PdfProforma, LogoIlegibleSeOmite) {
  for (const std::string& logo : {std::string("data:image/jpeg;base64,AAAA"), dataUrl("GIF89a basura", "image/gif"),
                                  std::string("data:image/svg+xml;base64,PHN2Zy8+")}) {
    json p = proforma(2);
    p["emisor"]["logo"] = logo;
    const std::string pdf = pdfDeProforma(p);
    EXPECT_TRUE(qpdfValido(pdf)) << logo;
    EXPECT_EQ(pdf.find("/XObject"), std::string::npos) << logo;
    EXPECT_NE(textoExtraido(pdf).find("TOTAL $ 11.50"), std::string::npos);
    EXPECT_TRUE(buscar(palabras(pdf), "RendoPak")) << logo;
  }
}

// 45 rows used to run into the signature and off the page; now every row, the
// totals and the signature are printed, on as many pages as they need.
TEST(PdfProforma, CualquierLargoSigueEnOtrasPaginas) {
  json p = proforma(45);
  p["notas"] = "Validez 15 días.\nPago contra entrega.";
  p["firma"] = firmaPng();
  const std::string pdf = pdfDeProforma(p);
  ASSERT_TRUE(qpdfValido(pdf));
  const std::string texto = textoExtraido(pdf);
  double subtotal = 0;
  for (int i = 1; i <= 45; ++i) {
    const double importe = (i % 3 + 1) * 1.25 * i;
    subtotal += importe;
    const std::string fila = "Artículo " + std::to_string(i) + " " + std::to_string(i % 3 + 1) + " " +
                             rendopak::dinero(1.25 * i) + " " + rendopak::dinero(importe);
    EXPECT_NE(texto.find(fila), std::string::npos) << fila;
  }
  EXPECT_NE(texto.find("Subtotal " + rendopak::dinero(subtotal)), std::string::npos) << texto;
  EXPECT_NE(texto.find("Firma autorizada"), std::string::npos);
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // Rows continue at the top of page two; the footer stands on the last page only.
  const Palabra* a45 = nullptr;
  for (const auto& w : ps)
    if (w.texto == "45" && w.x1 < 100) a45 = &w;
  ASSERT_TRUE(a45);
  EXPECT_EQ(a45->pagina, 2);
  int pies = 0;
  for (const auto& w : ps) pies += w.texto == "Generado";
  EXPECT_EQ(pies, 1);
}

// Descriptions of about 70, 200 and 600 characters wrap in their column: every word
// printed in order, rows growing, nothing over anything else, the totals whole;
// each figure right-aligned on its column's edge, on its row's first line.
TEST(PdfProforma, DescripcionesLargasCompletas) {
  json p = proforma(5);
  const std::vector<std::string> descripciones = {
      "Mesa de comedor de 6 puestos en madera de seique con vidrio templado", textoLargo(200), "Silla",
      textoLargo(600), "Lámpara"};
  std::vector<std::string> esperadas;
  for (std::size_t i = 0; i < descripciones.size(); ++i) {
    p["items"][i]["descripcion"] = descripciones[i];
    for (const auto& w : separar(descripciones[i])) esperadas.push_back(w);
  }
  p["items"][3]["cantidad"] = 1000;
  const std::string pdf = pdfDeProforma(p);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  EXPECT_EQ(enColumna(ps, 16, 116, 10), esperadas);
  const std::string texto = textoExtraido(pdf);
  EXPECT_EQ(texto.find("…"), std::string::npos);
  // 2.50 + 7.50 + 3.75 + 5000.00 + 18.75
  for (const char* t : {"Subtotal $ 5032.50", "IVA 15% $ 754.88", "TOTAL $ 5787.38"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;

  // The figures of row i stand on the baseline of its first word.
  double arriba = 0;
  for (std::size_t i = 0; i < descripciones.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string primera = separar(descripciones[i]).front();
    const Palabra* inicio = nullptr;
    for (const auto& w : ps)
      if (w.texto == primera && w.x1 < 17 && baseLinea(w) > arriba) {
        inicio = &w;
        break;
      }
    ASSERT_TRUE(inicio);
    arriba = baseLinea(*inicio);
    const std::string importe = rendopak::dinero(p["items"][i]["cantidad"].get<double>() * 1.25 * static_cast<double>(i + 1));
    std::vector<const Palabra*> cifras;
    for (const auto& w : ps)
      if (std::abs(baseLinea(w) - arriba) < 0.15 && w.x1 > 117) cifras.push_back(&w);
    // "1000", "$", "5.00", "$", "5000.00": the quantity ends at 134, the price at 164, the amount at 194.
    ASSERT_EQ(cifras.size(), 5u);
    EXPECT_NEAR(cifras[0]->x2, 134, 0.15);
    EXPECT_NEAR(cifras[2]->x2, 164, 0.15);
    EXPECT_NEAR(cifras[4]->x2, 194, 0.15);
    EXPECT_EQ("$ " + cifras[4]->texto, importe);
    // A clear gap between the description and the quantity.
    for (const auto& w : ps)
      if (std::abs(baseLinea(w) - arriba) < 0.15 && w.x1 < 117) EXPECT_LT(w.x2, cifras[0]->x1 - 3.9) << w.texto;
  }
  // The long rows grow: the 600-character one takes many lines, all shaded as one row.
  const auto rs = rectangulos(contenidos(pdf).at(0));
  int sombras = 0;
  for (const auto& r : rs)
    if (r.color == "0.961 0.957 0.945 rg") {
      ++sombras;
      EXPECT_GT(r.h, 7 + 4);  // rows 2 and 4 wrap
    }
  EXPECT_EQ(sombras, 2);
}

// A quotation of three pages: the table's head at the top of every page its rows
// continue on, "Página n de 3" on each, the maker's footer on the last.
TEST(PdfProforma, TresPaginasConCabeceraYNumeros) {
  json p = proforma(66);
  for (int i = 0; i < 66; i += 5) p["items"][i]["descripcion"] = textoLargo(150);
  p["firma"] = firmaPng();
  const std::string pdf = pdfDeProforma(p);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  int paginas = 0;
  for (const auto& w : ps) paginas = std::max(paginas, w.pagina);
  ASSERT_EQ(paginas, 3);
  std::map<int, std::vector<double>> cabeceras;
  for (const auto& w : ps)
    if (w.texto == "Descripción") cabeceras[w.pagina].push_back(baseLinea(w));
  for (int pag = 1; pag <= 3; ++pag) {
    SCOPED_TRACE(pag);
    // Does the table go on on this page? Then its head is there, once, at the top.
    bool filas = false;
    for (const auto& w : ps) filas = filas || (w.pagina == pag && w.texto == "Artículo");
    if (!filas) continue;
    ASSERT_EQ(cabeceras[pag].size(), 1u);
    if (pag > 1) EXPECT_NEAR(cabeceras[pag][0], 25.5, 0.15);
    int numeros = 0;
    for (std::size_t i = 0; i + 3 < ps.size(); ++i)
      if (ps[i].pagina == pag && ps[i].texto == "Página" && ps[i + 1].texto == std::to_string(pag) &&
          ps[i + 3].texto == "3") {
        ++numeros;
        EXPECT_NEAR(baseLinea(ps[i]), 287, 0.15);
      }
    EXPECT_EQ(numeros, 1);
    // Rows stay clear of the footer line.
    for (const auto& w : ps)
      if (w.pagina == pag && w.texto == "Artículo") EXPECT_LT(baseLinea(w), 283);
  }
  int pies = 0;
  for (const auto& w : ps)
    if (w.texto == "Generado") {
      ++pies;
      EXPECT_EQ(w.pagina, 3);
    }
  EXPECT_EQ(pies, 1);
  const std::string texto = textoExtraido(pdf);
  for (int i = 1; i <= 66; ++i)
    if ((i - 1) % 5 != 0) EXPECT_NE(texto.find("Artículo " + std::to_string(i) + " "), std::string::npos) << i;
  EXPECT_NE(texto.find("Firma autorizada"), std::string::npos);
}

TEST(PdfProforma, TextosLargosNoSeMontanNiSalen) {
  std::string largo;
  for (int i = 0; i < 40; ++i) largo += "COMERCIALIZADORA ";
  json p = proforma(3);
  for (const char* k : {"nombre", "ruc", "direccion", "telefono"}) p["emisor"][k] = largo;
  p["cliente"]["nombre"] = largo;
  p["numero"] = largo;
  p["notas"] = largo + largo + largo;
  p["firma"] = firmaPng();
  p["items"][0]["descripcion"] = std::string(55, 'W') + "W";
  p["items"][1]["descripcion"] = largo;
  p["items"][1]["cantidad"] = "123456789012345678901234567890";
  p["items"][2]["precio"] = 1e15;
  const std::string pdf = pdfDeProforma(p);
  ASSERT_TRUE(qpdfValido(pdf));
  EXPECT_EQ(fallosDeMaquetacion(palabras(pdf)), "");
}

}  // namespace
