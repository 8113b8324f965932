// Message templates: the six texts word for word, how each field is inserted,
// and the chat link.
#include <gtest/gtest.h>

#include <string>

#include "registro.hpp"

using rendopak::ErrorMotor;
using rendopak::json;
using rendopak::llamar;

namespace {
// Builds each message through the engine and compares the Spanish text literally, so a changed
// word, accent or space in a template fails here. The tests go from the template list and its
// field names, to all templates with an empty form, to how single fields are trimmed, replaced by
// "…" or copied as typed.
std::string mensaje(const char* id, const json& datos) { return llamar("textoMensaje", json::array({id, datos})); }
}  // namespace

TEST(WhatsApp, PlantillasEnOrden) {
  const json p = llamar("plantillasMensaje", json::array());
  // ASSERT stops the test here if the list is shorter; indexing a const json array past its end is
  // undefined.
  ASSERT_EQ(p.size(), 6u);
  const char* ids[] = {"cobro", "proforma", "pedido", "gracias", "cita", "pago"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(p[i]["id"], ids[i]);
  EXPECT_EQ(p[1]["etiqueta"], "Proforma enviada");
  EXPECT_EQ(p[1]["campos"], (json{"cliente", "negocio", "monto", "link"}));
  EXPECT_EQ(p[5]["campos"], (json{"cliente", "negocio", "concepto", "monto"}));
}

TEST(WhatsApp, FormularioVacio) {
  // A missing field leaves "…" in its place and the dollar sign stays before it. The proforma's
  // link is the exception: without one, nothing is added after the last sentence.
  const std::pair<const char*, const char*> casos[] = {
      {"cobro",
       "Hola …, le escribo de …. Le recuerdo amablemente que tiene un saldo pendiente de $… por …. ¿Lo podemos "
       "coordinar? Muchas gracias."},
      {"proforma",
       "Hola …, gracias por su interés. Le envío la proforma de … por un total de $…. Cualquier duda quedo a sus "
       "órdenes."},
      {"pedido", "Hola …, confirmamos su pedido en …. El total es $…. Le avisamos en cuanto esté listo. ¡Gracias por su compra!"},
      {"gracias",
       "Hola …, gracias por su compra en …. Fue un gusto atenderle. Si quedó conforme, nos ayudaría mucho que nos "
       "recomiende. ¡Que esté muy bien!"},
      {"cita", "Hola …, le recordamos su cita en … para el …. Si no puede asistir, por favor avísenos con tiempo. ¡Le esperamos!"},
      {"pago",
       "Hola …, para completar su compra en … (total $…) puede pagar a: …. Por favor envíe el comprobante por este "
       "medio. ¡Gracias!"},
  };
  for (auto [id, esperado] : casos) EXPECT_EQ(mensaje(id, json::object()), esperado) << id;
  // An unknown template id is an error, not an empty message.
  EXPECT_THROW(mensaje("otra", json::object()), ErrorMotor);
}

TEST(WhatsApp, CamposInsertados) {
  EXPECT_EQ(mensaje("pedido", {{"cliente", "  Ana  "}, {"negocio", "Tienda"}, {"monto", "25"}}),
            "Hola Ana, confirmamos su pedido en Tienda. El total es $25. Le avisamos en cuanto esté listo. ¡Gracias por su compra!");
  // Amounts are not reformatted: the text 12.50 keeps its zero and the number 25 gains no
  // decimals. Outer spaces go, and empty, blank and null all count as missing.
  const std::pair<json, const char*> montos[] = {
      {"12.50", "$12.50"}, {25, "$25"}, {" 7 ", "$7"}, {"", "$…"}, {"   ", "$…"}, {nullptr, "$…"}};
  for (const auto& [m, s] : montos)
    EXPECT_NE(mensaje("pedido", {{"monto", m}}).find(std::string("El total es ") + s + "."), std::string::npos) << m;
  EXPECT_TRUE(mensaje("gracias", {{"cliente", "   "}}).starts_with("Hola …, gracias"));
  EXPECT_NE(mensaje("cita", {{"fecha", "2026-03-15"}}).find("para el 2026-03-15. Si"), std::string::npos);
  // The link goes on its own line exactly as typed.
  const std::string conLink = mensaje("proforma", {{"link", " https://x.ec/p "}});
  // Comparing from "órdenes." to the end of the message shows the single line break, both outer
  // spaces of the link kept, and nothing after it.
  EXPECT_EQ(conLink.substr(conLink.find("órdenes.")), "órdenes.\n https://x.ec/p ");
  // An empty link must not leave a trailing line break either.
  EXPECT_TRUE(mensaje("proforma", {{"link", ""}}).ends_with("quedo a sus órdenes."));
  EXPECT_NE(mensaje("pago", {{"concepto", "Banco Pichincha 2200"}}).find("puede pagar a: Banco Pichincha 2200."),
            std::string::npos);
}
