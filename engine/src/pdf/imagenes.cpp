/*
 * Turns a data URL into image data that can go into a PDF stream as it stands. The URL is decoded
 * to bytes, and the bytes, not the declared type, decide the path: a JPEG is checked by its header
 * and kept whole, while other formats are decoded by stb, split into colour and alpha, filtered
 * row by row and deflated. The size query takes the same path and stops before the PDF data is
 * built. Failures come back as an empty optional, with no reason given.
 */
#include "pdf/imagenes.hpp"

#include <cstdlib>
#include <memory>
#include <vector>

#include "pdf/deflate.hpp"
#include "pdf/documento.hpp"
#include "pdf/stb.hpp"

namespace rendopak::pdf {

namespace {

// Takes both the standard and the URL-safe alphabet; -1 marks a character of neither.
int valorBase64(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The header runs to the first comma, and the data is base64 just when the header ends in
// ";base64", in lower case; otherwise it is percent-decoded. "data:," is valid and gives an empty
// string.
std::optional<std::string> bytesDataUrl(std::string_view url) {
  if (url.size() < 5 || url.substr(0, 5) != "data:") return std::nullopt;
  const auto coma = url.find(',');
  if (coma == std::string_view::npos) return std::nullopt;
  const std::string_view cabecera = url.substr(5, coma - 5), datos = url.substr(coma + 1);
  std::string r;
  if (cabecera.size() >= 7 && cabecera.substr(cabecera.size() - 7) == ";base64") {
    r.reserve(datos.size() * 3 / 4);
    // Holds the bits not yet written. Old bits may run off the top, since just the newest are
    // read: for "TW", 19 and 22 make 1238 in 12 bits, and 1238 >> 4 is 77, "M".
    unsigned acumulado = 0;
    int bits = 0;
    for (char ch : datos) {
      const auto c = static_cast<unsigned char>(ch);
      // Padding and white space carry no bits. Fewer than 8 bits left at the end are dropped, so
      // missing "=" does no harm.
      if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
      const int v = valorBase64(c);
      if (v < 0) return std::nullopt;
      acumulado = (acumulado << 6) | static_cast<unsigned>(v);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        r += static_cast<char>((acumulado >> bits) & 0xFF);
      }
    }
  } else {
    for (std::size_t i = 0; i < datos.size(); ++i) {
      // A "%" without two hex digits after it is kept as text: "%41" gives "A", but "100%" stays
      // "100%".
      if (datos[i] == '%' && i + 2 < datos.size() && valorHex(datos[i + 1]) >= 0 && valorHex(datos[i + 2]) >= 0) {
        r += static_cast<char>(valorHex(datos[i + 1]) * 16 + valorHex(datos[i + 2]));
        i += 2;
      } else {
        r += datos[i];
      }
    }
  }
  return r;
}

std::string dataUrlBase64(std::string_view bytes, std::string_view tipo) {
  static constexpr char kTabla[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r = "data:" + std::string(tipo) + ";base64,";
  r.reserve(r.size() + (bytes.size() + 2) / 3 * 4);
  // Through unsigned char, so that a byte from 0x80 up does not turn negative and fill the high
  // bits.
  const auto u = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t resto = bytes.size() - i;
    // Missing bytes of the last group count as zero and show as "=": "M" alone becomes "TQ==".
    const unsigned v = u(i) << 16 | (resto > 1 ? u(i + 1) << 8 : 0u) | (resto > 2 ? u(i + 2) : 0u);
    r += kTabla[v >> 18];
    r += kTabla[(v >> 12) & 63];
    r += resto > 1 ? kTabla[(v >> 6) & 63] : '=';
    r += resto > 2 ? kTabla[v & 63] : '=';
  }
  return r;
}

namespace {

// adobe is set when an "Adobe" APP14 segment comes before the frame header; reading stops at that
// header.
struct Jpeg {
  int ancho = 0, alto = 0, componentes = 0;
  bool adobe = false;
};

// Reads the frame header of a baseline or progressive JPEG.
std::optional<Jpeg> cabeceraJpeg(const std::string& d) {
  const auto u = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(d[i])); };
  if (d.size() < 4 || u(0) != 0xFF || u(1) != 0xD8) return std::nullopt;
  Jpeg j;
  std::size_t i = 2;
  while (i + 4 <= d.size()) {
    if (u(i) != 0xFF) return std::nullopt;
    const unsigned marca = u(i + 1);
    // Extra 0xFF bytes may pad the space before a marker, so move on by one and look again.
    if (marca == 0xFF) {
      ++i;
      continue;
    }
    // These markers stand alone, with no length field after them.
    if (marca == 0xD8 || marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {
      i += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker. Once it is known to fit, the reads
    // below stay inside the data.
    const std::size_t largo = u(i + 2) * 256 + u(i + 3);
    if (largo < 2 || i + 2 + largo > d.size()) return std::nullopt;
    if (marca == 0xEE && largo >= 7 && d.compare(i + 4, 5, "Adobe") == 0) j.adobe = true;
    // C4, C8 and CC lie in the frame range but mark Huffman tables, a reserved code and arithmetic
    // conditioning.
    const bool sof = marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
    if (sof) {
      // 8 covers length, precision, height, width and component count, so i + 9 is still in the
      // segment.
      if (largo < 8) return std::nullopt;
      j.alto = static_cast<int>(u(i + 5) * 256 + u(i + 6));
      j.ancho = static_cast<int>(u(i + 7) * 256 + u(i + 8));
      j.componentes = static_cast<int>(u(i + 9));
      if (u(i + 4) != 8 || j.ancho <= 0 || j.alto <= 0) return std::nullopt;
      if (j.componentes != 1 && j.componentes != 3 && j.componentes != 4) return std::nullopt;
      return j;
    }
    if (marca == 0xD9 || marca == 0xDA) return std::nullopt;  // no frame before the scan
    i += 2 + largo;
  }
  return std::nullopt;
}

}  // namespace

// The filter that gives the smallest sum of absolute differences wins, as PNG
// encoders usually choose.
std::string filtrarFilasPng(const unsigned char* px, std::size_t fila, int h, std::size_t bpp) {
  std::string filtrado;
  filtrado.reserve((fila + 1) * static_cast<std::size_t>(h));
  // prueba takes each trial row and is swapped with mejor when it wins, so no row is copied
  // between them.
  std::vector<unsigned char> prueba(fila), mejor(fila);
  for (int y = 0; y < h; ++y) {
    const unsigned char* actual = px + static_cast<std::size_t>(y) * fila;
    const unsigned char* arriba = y > 0 ? actual - fila : nullptr;
    long long mejorSuma = -1;
    int mejorFiltro = 0;
    for (int f = 0; f < 5; ++f) {
      if (f >= 2 && !arriba) break;  // on the first row Up, Average and Paeth add nothing over None and Sub
      const auto filtrar = [&](auto predictor) {
        long long suma = 0;
        for (std::size_t x = 0; x < fila; ++x) {
          const auto v = static_cast<unsigned char>(actual[x] - predictor(x));
          prueba[x] = v;
          // The byte is weighed as a signed difference: 250 stands for -6 and adds 6.
          suma += v < 128 ? v : 256 - v;
        }
        return suma;
      };
      // The same channel of the pixel to the left, or 0 for the row's first pixel.
      const auto izq = [&](std::size_t x) -> int { return x >= bpp ? actual[x - bpp] : 0; };
      long long suma = 0;
      switch (f) {
        case 0: suma = filtrar([](std::size_t) { return 0; }); break;
        case 1: suma = filtrar(izq); break;
        case 2: suma = filtrar([&](std::size_t x) -> int { return arriba[x]; }); break;
        case 3: suma = filtrar([&](std::size_t x) -> int { return (izq(x) + arriba[x]) / 2; }); break;
        default:
          suma = filtrar([&](std::size_t x) -> int {
            // Paeth picks the neighbour nearest to a + b - c: with a 50, b 60 and c 50, p is 60
            // and b wins. Ties must go to a, then b, then c, because the reader repeats the same
            // choice.
            const int a = izq(x), b = arriba[x], c = x >= bpp ? arriba[x - bpp] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            return (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
          });
      }
      // On equal sums the lower filter number stays.
      if (mejorSuma < 0 || suma < mejorSuma) {
        mejorSuma = suma;
        mejorFiltro = f;
        mejor.swap(prueba);
      }
    }
    filtrado += static_cast<char>(mejorFiltro);
    filtrado.append(reinterpret_cast<const char*>(mejor.data()), fila);
  }
  return filtrado;
}

namespace {

// Pixels with PNG predictors (predictor 15), deflated.
std::string pngDeflate(const unsigned char* px, int w, int h, int n) {
  const auto bpp = static_cast<std::size_t>(n);
  return comprimirZlib(filtrarFilasPng(px, static_cast<std::size_t>(w) * bpp, h, bpp));
}

// Colors and Columns give the reader its row length, so they must match the filtered pixels or
// every row after the first is read out of step.
std::string parametrosPredictor(int colores, int columnas) {
  return "/DecodeParms <</Predictor 15 /Colors " + std::to_string(colores) + " /BitsPerComponent 8 /Columns " +
         std::to_string(columnas) + ">>";
}

}  // namespace

std::optional<Imagen> leerImagen(std::string_view dataUrl, bool paraPdf) {
  const auto bytes = bytesDataUrl(dataUrl);
  // The size limit also keeps the length within the int that stb takes.
  if (!bytes || bytes->empty() || bytes->size() > (1u << 30)) return std::nullopt;
  const auto* b = reinterpret_cast<const stbi_uc*>(bytes->data());
  const int len = static_cast<int>(bytes->size());
  Imagen im;
  if (const auto j = cabeceraJpeg(*bytes)) {
    // The decoder must accept it too: the file keeps the JPEG as it is.
    int w = 0, h = 0, c = 0;
    if (!stbi_info_from_memory(b, len, &w, &h, &c)) return std::nullopt;
    im.ancho = j->ancho, im.alto = j->alto, im.componentes = j->componentes;
    if (!paraPdf) return im;
    im.espacio = j->componentes == 1 ? "/DeviceGray" : j->componentes == 3 ? "/DeviceRGB" : "/DeviceCMYK";
    // Adobe CMYK JPEGs hold inverted inks; this Decode array turns them back.
    if (j->componentes == 4 && j->adobe) im.parametros = "/Decode [1 0 1 0 1 0 1 0]";
    im.filtro = "/DCTDecode";
    im.datos = *bytes;
    return im;
  }
  int w = 0, h = 0, n = 0;
  // Refuse before decoding what no signature or logo needs: it would only exhaust memory.
  if (!stbi_info_from_memory(b, len, &w, &h, &n) || static_cast<long long>(w) * h > kPixelesMaximos) return std::nullopt;
  // 0 keeps the file's own channels: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
  stbi_uc* px = stbi_load_from_memory(b, len, &w, &h, &n, 0);
  if (!px) return std::nullopt;
  // Frees the pixels on every return from here on.
  std::unique_ptr<stbi_uc, void (*)(void*)> guarda(px, stbi_image_free);
  if (w <= 0 || h <= 0 || n < 1 || n > 4) return std::nullopt;
  im.ancho = w, im.alto = h;
  if (!paraPdf) return im;
  const std::size_t total = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const bool conAlfa = n == 2 || n == 4;
  const int colores = conAlfa ? n - 1 : n;
  std::vector<unsigned char> color(total * static_cast<std::size_t>(colores)), alfa;
  // gris starts true just for three colour channels, as one channel has nothing to reduce.
  bool opaca = true, gris = colores == 3;
  for (std::size_t p = 0; p < total; ++p) {
    stbi_uc* q = px + p * static_cast<std::size_t>(n);
    // A fully transparent pixel's colour is never seen: repeat the one before it, so runs compress.
    if (conAlfa && q[n - 1] == 0 && p > 0)
      for (int k = 0; k < colores; ++k) q[k] = q[k - n];
    for (int k = 0; k < colores; ++k) color[p * static_cast<std::size_t>(colores) + static_cast<std::size_t>(k)] = q[k];
    // Compared after the substitution above, so a hidden colour replaced there does not keep the
    // picture in RGB.
    if (gris && (q[0] != q[1] || q[1] != q[2])) gris = false;
    if (conAlfa && q[n - 1] != 255) opaca = false;
  }
  // Alpha that is 255 throughout adds nothing, so no mask is written.
  if (conAlfa && !opaca) {
    alfa.resize(total);
    for (std::size_t p = 0; p < total; ++p) alfa[p] = px[p * static_cast<std::size_t>(n) + static_cast<std::size_t>(n - 1)];
  }
  int salida = colores;
  if (gris) {  // a grey picture in RGB: one channel is enough
    // Done in place: the source index p * 3 is never behind p, so no value is overwritten before
    // it is read.
    for (std::size_t p = 0; p < total; ++p) color[p] = color[p * 3];
    color.resize(total);
    salida = 1;
  }
  im.componentes = salida;
  im.espacio = salida == 1 ? "/DeviceGray" : "/DeviceRGB";
  im.filtro = "/FlateDecode";
  im.datos = pngDeflate(color.data(), w, h, salida);
  im.parametros = parametrosPredictor(salida, w);
  // Empty output is taken as a failed compression, here and for the mask.
  if (im.datos.empty()) return std::nullopt;
  if (!alfa.empty()) {
    im.mascara = pngDeflate(alfa.data(), w, h, 1);
    im.parametrosMascara = parametrosPredictor(1, w);
    if (im.mascara.empty()) return std::nullopt;
  }
  return im;
}

std::optional<std::pair<int, int>> medidasImagen(std::string_view dataUrl) {
  const auto im = leerImagen(dataUrl, false);
  if (!im) return std::nullopt;
  return std::make_pair(im->ancho, im->alto);
}

}  // namespace rendopak::pdf
