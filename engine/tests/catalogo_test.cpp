// Price list: rows flowing onto further pages, the date beside the last header
// line, the band in capitals, and long texts fitted by measured width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;

namespace {

json catalogo(int productos, bool contacto = true) {
  json items = json::array();
  for (int i = 1; i <= productos; ++i) items.push_back({{"nombre", "Plato " + std::to_string(i)}, {"precio", 2.5 + i}});
  json emisor = {{"nombre", "Picantería Doña Rosa"}};
  if (contacto) emisor.update({{"telefono", "0991234567"}, {"email", "rosa@correo.ec"}, {"direccion", "Calle Sucre 12"}});
  return {{"titulo", "Menú del día"}, {"emisor", emisor}, {"items", items}, {"notas", ""}, {"fecha", "2026-12-15"}};
}

std::string pdfDeCatalogo(const json& c) { return rendopak::llamarPdf("pdfCatalogo", json::array({c})); }

const Palabra& plato(const std::vector<Palabra>& ps, int n) {
  const std::string t = std::to_string(n);
  for (std::size_t i = 1; i < ps.size(); ++i)
    if (ps[i].texto == t && ps[i - 1].texto == "Plato") return ps[i];
  throw std::runtime_error("falta el plato " + t);
}

TEST(PdfCatalogo, CuarentaProductosEnDosPaginas) {
  for (const bool contacto : {true, false}) {
    SCOPED_TRACE(contacto);
    const std::string pdf = pdfDeCatalogo(catalogo(40, contacto));
    ASSERT_TRUE(qpdfValido(pdf));
    const auto ps = palabras(pdf);
    // Row tops from 54 (49 without a contact line), text 5 below; 32 rows on page one.
    const double primera = contacto ? 54 : 49;
    EXPECT_EQ(plato(ps, 1).pagina, 1);
    EXPECT_NEAR(baseLinea(plato(ps, 1)), primera + 5, 0.15);
    EXPECT_EQ(plato(ps, 32).pagina, 1);
    EXPECT_NEAR(baseLinea(plato(ps, 32)), primera + 31 * 7 + 5, 0.15);
    // Page two starts with the table head again (20 to 28), its first row under it.
    EXPECT_EQ(plato(ps, 33).pagina, 2);
    EXPECT_NEAR(baseLinea(plato(ps, 33)), 28 + 5, 0.15);
    EXPECT_EQ(plato(ps, 40).pagina, 2);
    int pies = 0;
    std::vector<int> cabeceras;
    for (const auto& w : ps) {
      if (w.texto == "Generado") {
        EXPECT_EQ(w.pagina, 2);
        ++pies;
      }
      if (w.texto == "Producto") {
        cabeceras.push_back(w.pagina);
        if (w.pagina == 2) EXPECT_NEAR(baseLinea(w), 25.5, 0.15);
      }
    }
    EXPECT_EQ(pies, 1);
    EXPECT_EQ(cabeceras, (std::vector<int>{1, 2}));
    // The date on the last header line.
    comprobar(ps, {{"2026-12-15", 1, 196, contacto ? 37.0 : 32.0, 9, true},
                   {"Picantería", 1, 14, 32, 12},
                   {"MENÚ", 1, 14, 14, 15}});
    EXPECT_EQ(fallosDeMaquetacion(ps), "");
  }
}

TEST(PdfCatalogo, DescripcionesTituloVacioYNotas) {
  json c = catalogo(3);
  c["titulo"] = "";
  c["items"][0]["descripcion"] = "Con arroz y menestra";
  c["items"][1]["precio"] = "abc";
  c["items"][2]["nombre"] = "";
  c["notas"] = "Precios incluyen IVA.\nPedidos al 0991234567.";
  const std::string pdf = pdfDeCatalogo(c);
  const auto ps = palabras(pdf);
  // A product with a description takes 11; shading alternates by product.
  comprobar(ps, {{"Con", 1, 16, 54 + 9.5, 8.5}, {"Plato", 1, 16, 59, 10}});
  EXPECT_NEAR(baseLinea(plato(ps, 2)), 54 + 11 + 5, 0.15);
  const auto rs = rectangulos(contenidos(pdf).at(0));
  int sombreadas = 0;
  for (const auto& r : rs)
    if (r.color == "0.961 0.957 0.945 rg") {
      ++sombreadas;
      EXPECT_NEAR(r.y, 65, 0.01);
      EXPECT_NEAR(r.h, 7, 0.01);
    }
  EXPECT_EQ(sombreadas, 1);
  const std::string texto = textoExtraido(pdf);
  for (const char* t : {"LISTA DE PRECIOS", "Plato 2 $ 0.00", "— $ 5.50", "Notas: Precios incluyen IVA.", "Pedidos al 0991234567."})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
}

// Names and descriptions of 70, 200 and 600 characters wrap: every word printed
// in order, the names beside their price, the descriptions under them.
TEST(PdfCatalogo, NombresYDescripcionesLargosCompletos) {
  json c = catalogo(4);
  const std::vector<std::string> textos = {"Mesa de comedor de 6 puestos en madera de seique con vidrio templado",
                                           textoLargo(200), textoLargo(600), "Pan"};
  std::vector<std::string> nombres, descripciones;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    c["items"][i]["nombre"] = textos[i];
    c["items"][i]["descripcion"] = textos[textos.size() - 1 - i];
    for (const auto& w : separar(textos[i])) nombres.push_back(w);
    for (const auto& w : separar(textos[textos.size() - 1 - i])) descripciones.push_back(w);
  }
  c["items"][2]["precio"] = 1234.5;
  c["notas"] = "Precios incluyen IVA.";
  const std::string pdf = pdfDeCatalogo(c);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // Names in bold 10 pt; the prices beside them, 10 pt too, end at 194.
  std::vector<std::string> soloNombres;
  for (const auto& w : enColumna(ps, 16, 192, 10))
    if (w != "$") soloNombres.push_back(w);
  EXPECT_EQ(soloNombres, nombres);
  EXPECT_EQ(enColumna(ps, 16, 194, 8.5), descripciones);
  EXPECT_EQ(textoExtraido(pdf).find("…"), std::string::npos);
  // Each price ends at 194 on its name's first line.
  for (const char* precio : {"3.50", "4.50", "1234.50", "6.50"}) {
    const Palabra* w = buscar(ps, precio);
    ASSERT_TRUE(w) << precio;
    EXPECT_NEAR(w->x2, 194, 0.15) << precio;
  }
  EXPECT_TRUE(buscar(ps, "Notas:"));
}

TEST(PdfCatalogo, TextosLargosNoSeMontanNiSalen) {
  std::string largo;
  for (int i = 0; i < 40; ++i) largo += "DISTRIBUIDORA ";
  json c = catalogo(30);
  c["titulo"] = largo;
  for (const char* k : {"nombre", "telefono", "email", "direccion"}) c["emisor"][k] = largo;
  c["items"][0]["nombre"] = largo;
  c["items"][0]["descripcion"] = largo;
  c["items"][1]["precio"] = 1e15;
  c["notas"] = largo + largo + largo + largo;
  c["emisor"]["logo"] = firmaPng();
  const std::string pdf = pdfDeCatalogo(c);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // The title stops short of the logo (30 mm wide at the band's right end).
  for (const auto& p : ps)
    if (p.pagina == 1 && p.y2 < 22) EXPECT_LT(p.x2, 196 - 30 - 5) << p.texto;
}

}  // namespace
