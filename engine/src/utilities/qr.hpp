// QR generator: the WhatsApp number rule, the chat link, the text a code holds
// and the printable poster.
#pragma once

#include <string>
#include <string_view>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

// WhatsApp's click-to-chat address; the number follows as the last path segment.
inline constexpr std::string_view WHATSAPP_CHAT = "https://wa.me/";

// The number for a chat link, from what was typed: every non-digit is dropped
// (a "+" with it); then a leading "00" goes, a "0" right after "593" goes, a
// national number loses its leading 0 and gets 593, and a nine-digit mobile
// number starting with 9 gets 593. Anything else is taken as another
// country's number and left as it is. "" when no digit is left.
std::string numeroWhatsApp(std::string_view telefono);

// encodeURIComponent: UTF-8 bytes, letters, digits and - _ . ! ~ * ' ( ) kept.
std::string codificarComponenteUri(std::string_view texto);

// The chat link: the address, the number when there is one, and "?text=" with
// the message when the message is not empty (the message is not trimmed).
std::string enlaceWhatsApp(std::string_view telefono, std::string_view mensaje);

struct DatosQr {
  std::string tipo = "whatsapp";  // "whatsapp", "enlace" or "texto"
  std::string telefono;
  std::string mensaje;
  std::string enlace;
  std::string texto;
  std::string negocio;  // only for the poster
};

template <class R>
  requires Es<R, DatosQr>
void campos(R& r, auto&& f) {
  f("tipo", r.tipo);
  f("telefono", r.telefono);
  f("mensaje", r.mensaje);
  f("enlace", r.enlace);
  f("texto", r.texto);
  f("negocio", r.negocio);
}

// The text to encode; "" means no code.
std::string contenidoQr(const DatosQr& d);
// "Escanéame" without a business name.
std::string tituloCartelQr(const DatosQr& d);
// The first message ("Escríbeme por WhatsApp" without one), or the content itself.
std::string subtituloCartelQr(const DatosQr& d);

// A4 poster: band, title, the code 110 × 110 mm at (50, 80), subtitle,
// instruction, footer. `codigo` is the encoder's module matrix (rows of "0"/"1"
// texts, or of booleans or 0/1 numbers), drawn as vector squares with a
// one-module quiet zone; a PNG or JPEG data URL is placed as an image instead.
// Anything that cannot be drawn leaves the poster without the code. The title
// keeps to three lines above the code and the subtitle to four above the
// instruction: smaller type first, then "…".
pdf::Documento pdfCartelQr(const nlohmann::json& codigo, std::string_view titulo, std::string_view subtitulo);

}  // namespace rendopak
