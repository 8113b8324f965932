/*
 * Builds the text that a QR code carries and draws the poster that shows the code. The text is a
 * trimmed link or free text, or else a WhatsApp chat link made from a normalised phone and a
 * percent-encoded message. The code is not computed here: the poster takes it ready made, as a
 * matrix of modules drawn as rectangles or as a string handed to the PDF image call. Title and
 * subtitle step down through smaller sizes and are then cut, so they keep to the fixed space
 * around the code.
 */
#include "utilities/qr.hpp"

#include <array>
#include <optional>
#include <vector>

#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

namespace {

std::string soloDigitos(std::string_view t) {
  std::string r;
  for (char c : t)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// substr clamps to the length of t, so a text shorter than the prefix just compares unequal.
bool empiezaCon(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

// Rows of dark (true) and light modules; nothing unless square and 0/1 only.
std::optional<std::vector<std::vector<bool>>> leerModulos(const nlohmann::json& codigo) {
  // An empty array stops here, so the drawing code has at least one row; 200 rows is the most
  // accepted.
  if (!codigo.is_array() || codigo.empty() || codigo.size() > 200) return std::nullopt;
  const std::size_t n = codigo.size();
  std::vector<std::vector<bool>> filas;
  filas.reserve(n);
  for (const auto& f : codigo) {
    std::vector<bool> fila;
    if (f.is_string()) {
      for (char c : f.get_ref<const std::string&>()) {
        if (c != '0' && c != '1') return std::nullopt;
        fila.push_back(c == '1');
      }
    } else if (f.is_array()) {
      for (const auto& m : f) {
        // Booleans and numbers may mix in a row, and 1.0 counts as 1; one other value rejects the
        // whole matrix.
        if (m.is_boolean()) fila.push_back(m.get<bool>());
        else if (m.is_number() && (m.get<double>() == 0 || m.get<double>() == 1)) fila.push_back(m.get<double>() == 1);
        else return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
    if (fila.size() != n) return std::nullopt;
    filas.push_back(std::move(fila));
  }
  return filas;
}

// The line with "…" after it, shortened (never inside a UTF-8 character) until it fits.
std::string conPuntos(const pdf::Documento& d, std::string linea, double ancho) {
  // Each turn that does not fit drops one whole character, so the loop ends at the latest with an
  // empty line, which gives a lone "…".
  for (;;) {
    while (!linea.empty() && (linea.back() == ' ' || linea.back() == '\t')) linea.pop_back();
    const std::string t = linea + "…";
    if (linea.empty() || d.anchoTexto(t) <= ancho) return linea.empty() ? std::string("…") : t;
    while (!linea.empty() && (static_cast<unsigned char>(linea.back()) & 0xC0) == 0x80) linea.pop_back();
    // The continuation bytes are gone by now, so this removes the lead byte or a plain ASCII
    // character.
    if (!linea.empty()) linea.pop_back();
  }
}

// The text wrapped at the first size that keeps it to `maxLineas` lines; past
// the smallest size, the lines that fit with "…" closing the last one.
std::vector<std::string> lineasQueCaben(pdf::Documento& d, std::string_view texto, double ancho,
                                        std::initializer_list<double> tamanos, std::size_t maxLineas) {
  std::vector<std::string> lineas;
  for (double t : tamanos) {
    // The size stays set on the document, so the caller must draw the lines before changing it.
    d.tamano(t);
    lineas = d.dividirTexto(texto, ancho);
    if (lineas.size() <= maxLineas) return lineas;
  }
  lineas.resize(maxLineas);
  lineas.back() = conPuntos(d, lineas.back(), ancho);
  return lineas;
}

// In mm: the square spans x 50 to 160, centred on 105 like the texts, and y 80 to 190.
constexpr double kXCodigo = 50, kYCodigo = 80, kLadoCodigo = 110;

void dibujarModulos(pdf::Documento& d, const std::vector<std::vector<bool>>& filas) {
  // The two extra modules leave a light margin one module wide on each side: 25 rows give 110 /
  // 27, about 4.07 mm a module.
  const double m = kLadoCodigo / static_cast<double>(filas.size() + 2);
  // A hair of overlap so that viewers show no seams between neighbouring runs.
  constexpr double solape = 0.02;
  pdf::GuardaEstilo g(d);
  d.colorRelleno(12, 35, 64);
  for (std::size_t r = 0; r < filas.size(); ++r) {
    const auto& fila = filas[r];
    for (std::size_t c = 0; c < fila.size();) {
      if (!fila[c]) {
        ++c;
        continue;
      }
      // Neighbouring dark modules become one rectangle: dark at columns 2, 3 and 4 gives c = 2,
      // fin = 5 and a width of 3 modules.
      std::size_t fin = c;
      while (fin < fila.size() && fila[fin]) ++fin;
      d.rect(kXCodigo + static_cast<double>(c + 1) * m, kYCodigo + static_cast<double>(r + 1) * m,
             static_cast<double>(fin - c) * m + solape, m + solape);
      c = fin;
    }
  }
}

}  // namespace

// Reduces a phone to digits with country code 593: "099 123 4567" and "+593 099 123 4567" both
// give 593991234567. A number that matches no case keeps its digits as they are.
std::string numeroWhatsApp(std::string_view telefono) {
  std::string n = soloDigitos(telefono);
  // This runs first so that 00593… reaches the 593 case instead of being taken as a local number
  // with a leading 0.
  if (empiezaCon(n, "00")) n.erase(0, 2);
  if (empiezaCon(n, "593")) {
    if (n.size() > 3 && n[3] == '0') n.erase(3, 1);
    return n;
  }
  if (empiezaCon(n, "0")) return "593" + n.substr(1);
  if (n.size() == 9 && n[0] == '9') return "593" + n;
  return n;
}

std::string codificarComponenteUri(std::string_view texto) {
  static constexpr std::string_view kLibres = "-_.!~*'()";
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  // Works byte by byte, so "ñ" in UTF-8 becomes %C3%B1; unsigned keeps c >> 4 within the 16 hex
  // digits.
  for (unsigned char c : texto) {
    const bool libre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       kLibres.find(static_cast<char>(c)) != std::string_view::npos;
    if (libre) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

std::string enlaceWhatsApp(std::string_view telefono, std::string_view mensaje) {
  std::string r(WHATSAPP_CHAT);
  r += numeroWhatsApp(telefono);
  if (!mensaje.empty()) r += "?text=" + codificarComponenteUri(mensaje);
  return r;
}

std::string contenidoQr(const DatosQr& d) {
  if (d.tipo == "enlace") return std::string(recortar(d.enlace));
  if (d.tipo == "texto") return std::string(recortar(d.texto));
  // A phone without digits gives an empty content instead of a link to nobody.
  if (soloDigitos(d.telefono).empty()) return "";
  return enlaceWhatsApp(d.telefono, d.mensaje);
}

std::string tituloCartelQr(const DatosQr& d) { return d.negocio.empty() ? "Escanéame" : d.negocio; }

std::string subtituloCartelQr(const DatosQr& d) {
  if (d.tipo == "enlace" || d.tipo == "texto") return contenidoQr(d);
  return d.mensaje.empty() ? "Escríbeme por WhatsApp" : d.mensaje;
}

pdf::Documento pdfCartelQr(const nlohmann::json& codigo, std::string_view titulo, std::string_view subtitulo) {
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "RendoPak");
  {
    // Three lines (baselines 52, 63, 74) stay clear of the code at 80.
    pdf::GuardaEstilo g(d);
    d.fuente(pdf::Estilo::Negrita);
    d.colorTexto(12, 35, 64);
    const auto lineas = lineasQueCaben(d, titulo, 180, {26, 22, 19, 16}, 3);
    for (std::size_t i = 0; i < lineas.size(); ++i) d.texto(lineas[i], 105, 52 + 11.0 * i, pdf::Alineacion::Centro);
  }
  // An array that fails the checks is not a string either, so the poster then keeps its texts and
  // leaves the code area blank.
  if (const auto modulos = leerModulos(codigo)) {
    dibujarModulos(d, *modulos);
  } else if (codigo.is_string()) {
    d.imagen(codigo.get_ref<const std::string&>(), kXCodigo, kYCodigo, kLadoCodigo, kLadoCodigo);
  }
  {
    pdf::GuardaEstilo g(d);
    d.fuente(pdf::Estilo::Normal);
    if (!subtitulo.empty()) {
      // Four lines (205 … 226) stay clear of the instruction at 232.
      d.colorTexto(60);
      const auto lineas = lineasQueCaben(d, subtitulo, 180, {13, 11.5, 10}, 4);
      for (std::size_t i = 0; i < lineas.size(); ++i) d.texto(lineas[i], 105, 205 + 7.0 * i, pdf::Alineacion::Centro);
    }
    // Set again because fitting the subtitle leaves its own size on the document.
    d.tamano(11);
    d.colorTexto(120);
    d.texto("Apunta la cámara de tu teléfono al código", 105, 232, pdf::Alineacion::Centro);
  }
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
