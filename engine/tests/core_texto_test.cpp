// Blanks, the empty mark, the Latin-1 case table and lenient record fields.
#include <gtest/gtest.h>

#include "core/json_util.hpp"
#include "core/texto.hpp"

namespace rendopak {
namespace {

using json = nlohmann::json;

TEST(Texto, RecortaComoJavaScript) {
  // The last two rows end in the first bytes of a longer character: \xc2 could begin a no-break
  // space and \xe2\x80 a line separator. Cut short they are not blanks, so they stay, and nothing
  // past the end may be read.
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"  hola \t\n", "hola"}, {"\u00a0año\u00a0", "año"}, {"\u2003\u3000x y\ufeff", "x y"},
      {"\u2028\u205f", ""}, {"", ""}, {"sin", "sin"}, {" \xc2", "\xc2"}, {"\xe2\x80", "\xe2\x80"},
  };
  for (const auto& c : casos) EXPECT_EQ(recortar(c.texto), c.esperado) << c.texto;
}

TEST(Texto, PliegaEspacios) {
  // A run of mixed blanks, no-break spaces included, becomes one plain space.
  EXPECT_EQ(plegarEspacios("  un \t\n  dos\u00a0\u00a0tres  "), "un dos tres");
  EXPECT_EQ(plegarEspacios(" \n "), "");
}

TEST(Texto, MarcaDeVacio) {
  EXPECT_EQ(VACIO, "\u2014");
  EXPECT_EQ(oVacio(""), "—");
  EXPECT_EQ(oVacio(" \t\u00a0"), "—");
  // Blankness is judged on the trimmed text, but the text itself is returned with its own spaces.
  EXPECT_EQ(oVacio(" Ana "), " Ana ");
}

TEST(Texto, MayusculasYMinusculasLatin1) {
  EXPECT_EQ(mayusculas("acta de finiquito: año, señor ñandú, pingüino, çà"), "ACTA DE FINIQUITO: AÑO, SEÑOR ÑANDÚ, PINGÜINO, ÇÀ");
  EXPECT_EQ(minusculas("ÁÉÍÓÚÜÑ ÀÞ RECIBO"), "áéíóúüñ àþ recibo");
  // Not letters, or no Latin-1 partner: unchanged.
  EXPECT_EQ(mayusculas("× ÷ ß ÿ µ € 1-2"), "× ÷ ß ÿ µ € 1-2");
  // × and ÷ lie inside the letter ranges and exactly 0x20 apart, as ß and ÿ are, so shifting by
  // that distance without exceptions would swap them.
  EXPECT_EQ(minusculas("× ÷ ß Ÿ Œ"), "× ÷ ß Ÿ Œ");
  // Bytes that are not UTF-8 pass through; the letter after them still changes.
  EXPECT_EQ(mayusculas("\xc3" "a\xff"), "\xc3" "A\xff");
}

TEST(JsonUtil, CamposIndulgentes) {
  // Conversion goes one way: numero reads the text "12.5" as 12.5, but texto doesn't turn 3 into
  // "3", and booleano takes only a real true, not the text "true".
  const json r = {{"nombre", "Ana"}, {"n", 3}, {"monto", "12.5"}, {"si", true}, {"no", "true"}, {"items", {1, 2}}};
  EXPECT_EQ(texto(r, "nombre"), "Ana");
  EXPECT_EQ(texto(r, "n"), "");
  EXPECT_EQ(texto(r, "falta"), "");
  EXPECT_TRUE(booleano(r, "si"));
  EXPECT_FALSE(booleano(r, "no"));
  EXPECT_FALSE(booleano(r, "falta"));
  EXPECT_EQ(numero(r, "monto"), 12.5);
  EXPECT_EQ(numero(r, "n"), 3);
  EXPECT_EQ(numero(r, "nombre"), 0);
  EXPECT_EQ(numero(r, "falta"), 0);
  EXPECT_EQ(lista(r, "items").size(), 2u);
  EXPECT_TRUE(lista(r, "nombre").is_array());
  // A record that is not an object acts like one without fields, so callers need no type check
  // first.
  for (const json& noObjeto : {json(nullptr), json("x"), json::array({1})}) {
    EXPECT_EQ(texto(noObjeto, "a"), "");
    EXPECT_FALSE(booleano(noObjeto, "a"));
    EXPECT_EQ(numero(noObjeto, "a"), 0);
    EXPECT_TRUE(lista(noObjeto, "a").empty());
  }
}

}  // namespace
}  // namespace rendopak
