// The PDF writer. Pages are A4 in millimetres from the top-left corner; the file
// uses user space in points from the bottom-left, so every coordinate is flipped here.
#include "pdf/documento.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "pdf/deflate.hpp"
#include "pdf/stb.hpp"

namespace rendopak::pdf {

namespace {

#include "pdf/metricas.inc"

constexpr double kPt = 72.0 / 25.4;  // points per millimetre
constexpr double kAltoMm = 297.0;
constexpr double kInterlineado = 1.15;
constexpr long long kPixelesMaximos = 40'000'000;

// ---- numbers -------------------------------------------------------------

// Fixed decimals, trailing zeros trimmed: compact and identical on every platform.
void numero(std::string& s, double v, int decimales = 2) {
  static constexpr long long kPot[] = {1, 10, 100, 1000, 10000, 100000};
  if (!std::isfinite(v)) v = 0;
  v = std::clamp(v, -1e9, 1e9);
  long long n = std::llround(v * static_cast<double>(kPot[decimales]));
  if (n < 0) {
    s += '-';
    n = -n;
  }
  s += std::to_string(n / kPot[decimales]);
  long long frac = n % kPot[decimales];
  if (frac == 0) return;
  std::string f = std::to_string(frac);
  f.insert(0, static_cast<std::size_t>(decimales) - f.size(), '0');
  while (f.back() == '0') f.pop_back();
  s += '.';
  s += f;
}

std::string num(double v, int decimales = 2) {
  std::string s;
  numero(s, v, decimales);
  return s;
}

// ---- text: UTF-8 to Windows-1252 ------------------------------------------

unsigned char aWinAnsi(std::uint32_t cp) {
  if (cp == '\t') return ' ';
  if (cp < 0x20 || cp == 0x7F) return '?';
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  static constexpr std::pair<std::uint16_t, unsigned char> kAltos[] = {
      {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E},
      {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97},
      {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84},
      {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B},
      {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99}};
  for (const auto& [u, c] : kAltos)
    if (u == cp) return c;
  return '?';
}

// One character of the text: its code in the font and where it sits in the UTF-8.
struct Caracter {
  unsigned char codigo;
  std::uint32_t desde, hasta;
};

// Malformed UTF-8 reads as "?" one byte at a time.
std::vector<Caracter> decodificar(std::string_view s) {
  std::vector<Caracter> v;
  v.reserve(s.size());
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0;
    std::size_t largo = 0;
    if (b < 0x80) {
      cp = b, largo = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F, largo = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, largo = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07, largo = 4;
    }
    bool valido = largo > 0 && i + largo <= n;
    for (std::size_t k = 1; valido && k < largo; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) valido = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (valido && ((largo == 2 && cp < 0x80) || (largo == 3 && cp < 0x800) || (largo == 4 && cp < 0x10000)))
      valido = false;
    if (!valido) largo = 1;
    const auto desde = static_cast<std::uint32_t>(i);
    v.push_back({valido ? aWinAnsi(cp) : static_cast<unsigned char>('?'), desde,
                 static_cast<std::uint32_t>(i + largo)});
    i += largo;
  }
  return v;
}

// Width of one code in 1/1000 em.
double anchoCodigo(int estilo, unsigned char c) { return c < 32 ? kAnchos[estilo][63 - 32] : kAnchos[estilo][c - 32]; }

// PDF literal string.
void cadena(std::string& s, std::string_view bytes) {
  s += '(';
  for (char c : bytes) {
    if (c == '(' || c == ')' || c == '\\') s += '\\';
    if (c == '\r') {
      s += "\\r";
      continue;
    }
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    s += c;
  }
  s += ')';
}

// ---- deflate -------------------------------------------------------------

std::string deflate(const std::string& datos) { return comprimirZlib(datos); }

// ---- images --------------------------------------------------------------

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

// The bytes of a data URL, or nothing when it is not one.
std::optional<std::string> bytesDataUrl(std::string_view url) {
  if (url.size() < 5 || url.substr(0, 5) != "data:") return std::nullopt;
  const auto coma = url.find(',');
  if (coma == std::string_view::npos) return std::nullopt;
  const std::string_view cabecera = url.substr(5, coma - 5), datos = url.substr(coma + 1);
  std::string r;
  if (cabecera.size() >= 7 && cabecera.substr(cabecera.size() - 7) == ";base64") {
    r.reserve(datos.size() * 3 / 4);
    unsigned acumulado = 0;
    int bits = 0;
    for (char ch : datos) {
      const auto c = static_cast<unsigned char>(ch);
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
    if (marca == 0xFF) {
      ++i;
      continue;
    }
    if (marca == 0xD8 || marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {
      i += 2;
      continue;
    }
    const std::size_t largo = u(i + 2) * 256 + u(i + 3);
    if (largo < 2 || i + 2 + largo > d.size()) return std::nullopt;
    if (marca == 0xEE && largo >= 7 && d.compare(i + 4, 5, "Adobe") == 0) j.adobe = true;
    const bool sof = marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
    if (sof) {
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

// An image ready for the file: one XObject and, for transparency, its soft mask.
struct Imagen {
  int ancho = 0, alto = 0;
  std::string espacio;      // /DeviceGray, /DeviceRGB, /DeviceCMYK
  std::string filtro;       // /DCTDecode or /FlateDecode
  std::string parametros;   // DecodeParms and Decode entries
  std::string datos;
  int componentes = 0;
  std::string mascara;      // deflated alpha with PNG predictors, or empty
  std::string parametrosMascara;
};

// Pixels with a PNG filter chosen per row (predictor 15), deflated. The filter that gives
// the smallest sum of absolute differences wins, as PNG encoders usually choose.
std::string pngDeflate(const unsigned char* px, int w, int h, int n) {
  const std::size_t fila = static_cast<std::size_t>(w) * static_cast<std::size_t>(n), bpp = static_cast<std::size_t>(n);
  std::string filtrado;
  filtrado.reserve((fila + 1) * static_cast<std::size_t>(h));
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
          suma += v < 128 ? v : 256 - v;
        }
        return suma;
      };
      const auto izq = [&](std::size_t x) -> int { return x >= bpp ? actual[x - bpp] : 0; };
      long long suma = 0;
      switch (f) {
        case 0: suma = filtrar([](std::size_t) { return 0; }); break;
        case 1: suma = filtrar(izq); break;
        case 2: suma = filtrar([&](std::size_t x) -> int { return arriba[x]; }); break;
        case 3: suma = filtrar([&](std::size_t x) -> int { return (izq(x) + arriba[x]) / 2; }); break;
        default:
          suma = filtrar([&](std::size_t x) -> int {
            const int a = izq(x), b = arriba[x], c = x >= bpp ? arriba[x - bpp] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            return (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
          });
      }
      if (mejorSuma < 0 || suma < mejorSuma) {
        mejorSuma = suma;
        mejorFiltro = f;
        mejor.swap(prueba);
      }
    }
    filtrado += static_cast<char>(mejorFiltro);
    filtrado.append(reinterpret_cast<const char*>(mejor.data()), fila);
  }
  return comprimirZlib(filtrado);
}

std::string parametrosPredictor(int colores, int columnas) {
  return "/DecodeParms <</Predictor 15 /Colors " + std::to_string(colores) + " /BitsPerComponent 8 /Columns " +
         std::to_string(columnas) + ">>";
}

std::optional<Imagen> leerImagen(std::string_view dataUrl, bool paraPdf) {
  const auto bytes = bytesDataUrl(dataUrl);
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
    if (j->componentes == 4 && j->adobe) im.parametros = "/Decode [1 0 1 0 1 0 1 0]";
    im.filtro = "/DCTDecode";
    im.datos = *bytes;
    return im;
  }
  int w = 0, h = 0, n = 0;
  // Refuse before decoding what no signature or logo needs: it would only exhaust memory.
  if (!stbi_info_from_memory(b, len, &w, &h, &n) || static_cast<long long>(w) * h > kPixelesMaximos) return std::nullopt;
  stbi_uc* px = stbi_load_from_memory(b, len, &w, &h, &n, 0);
  if (!px) return std::nullopt;
  std::unique_ptr<stbi_uc, void (*)(void*)> guarda(px, stbi_image_free);
  if (w <= 0 || h <= 0 || n < 1 || n > 4) return std::nullopt;
  im.ancho = w, im.alto = h;
  if (!paraPdf) return im;
  const std::size_t total = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const bool conAlfa = n == 2 || n == 4;
  const int colores = conAlfa ? n - 1 : n;
  std::vector<unsigned char> color(total * static_cast<std::size_t>(colores)), alfa;
  bool opaca = true, gris = colores == 3;
  for (std::size_t p = 0; p < total; ++p) {
    stbi_uc* q = px + p * static_cast<std::size_t>(n);
    // A fully transparent pixel's colour is never seen: repeat the one before it, so runs compress.
    if (conAlfa && q[n - 1] == 0 && p > 0)
      for (int k = 0; k < colores; ++k) q[k] = q[k - n];
    for (int k = 0; k < colores; ++k) color[p * static_cast<std::size_t>(colores) + static_cast<std::size_t>(k)] = q[k];
    if (gris && (q[0] != q[1] || q[1] != q[2])) gris = false;
    if (conAlfa && q[n - 1] != 255) opaca = false;
  }
  if (conAlfa && !opaca) {
    alfa.resize(total);
    for (std::size_t p = 0; p < total; ++p) alfa[p] = px[p * static_cast<std::size_t>(n) + static_cast<std::size_t>(n - 1)];
  }
  int salida = colores;
  if (gris) {  // a grey picture in RGB: one channel is enough
    for (std::size_t p = 0; p < total; ++p) color[p] = color[p * 3];
    color.resize(total);
    salida = 1;
  }
  im.componentes = salida;
  im.espacio = salida == 1 ? "/DeviceGray" : "/DeviceRGB";
  im.filtro = "/FlateDecode";
  im.datos = pngDeflate(color.data(), w, h, salida);
  im.parametros = parametrosPredictor(salida, w);
  if (im.datos.empty()) return std::nullopt;
  if (!alfa.empty()) {
    im.mascara = pngDeflate(alfa.data(), w, h, 1);
    im.parametrosMascara = parametrosPredictor(1, w);
    if (im.mascara.empty()) return std::nullopt;
  }
  return im;
}

struct Enlace {
  double x1, y1, x2, y2;  // points, PDF space
  std::string url;
};

struct Pagina {
  std::string contenido;
  std::vector<Enlace> enlaces;
  // What the content stream has already set, so each operator is written once.
  std::string rellenoEscrito, trazoEscrito;
  int fuenteEscrita = -1;
  double tamanoEscrito = -1, grosorEscrito = -1;
};

std::string operadorColor(int r, int g, int b, bool trazo) {
  const auto c = [](int v) { return num(std::clamp(v, 0, 255) / 255.0, 3); };
  if (r == g && g == b) return c(r) + (trazo ? " G" : " g");
  return c(r) + ' ' + c(g) + ' ' + c(b) + (trazo ? " RG" : " rg");
}

}  // namespace

struct Documento::Estado {
  std::vector<Pagina> paginas{1};
  std::size_t actual = 0;
  std::string relleno = "0 g", texto = "0 g", trazo = "0 G";
  Estilo estilo = Estilo::Normal;
  double tamano = 16;
  double grosor = 0.200025;
  bool imprimir = false;
  bool fuentesUsadas[3] = {false, false, false};
  std::vector<Imagen> imagenes;
  std::map<std::string, std::size_t, std::less<>> indiceImagen;

  Pagina& pagina() { return paginas[actual]; }
  int estiloIndice() const { return static_cast<int>(estilo); }

  void pintarRelleno(const std::string& op) {
    Pagina& p = pagina();
    if (p.rellenoEscrito != op) {
      p.contenido += op;
      p.contenido += '\n';
      p.rellenoEscrito = op;
    }
  }
  void prepararTrazo() {
    Pagina& p = pagina();
    if (p.trazoEscrito != trazo) {
      p.contenido += trazo;
      p.contenido += '\n';
      p.trazoEscrito = trazo;
    }
    if (p.grosorEscrito != grosor) {
      numero(p.contenido, grosor * kPt, 3);
      p.contenido += " w\n";
      p.grosorEscrito = grosor;
    }
  }
  void punto(double x, double y) {
    std::string& s = pagina().contenido;
    numero(s, x * kPt);
    s += ' ';
    numero(s, (kAltoMm - y) * kPt);
  }
  double anchoMm(const std::vector<Caracter>& cs) const {
    double u = 0;
    for (const auto& c : cs) u += anchoCodigo(estiloIndice(), c.codigo);
    return u * tamano / 1000.0 / kPt;
  }
};

Documento::Documento() : e_(std::make_unique<Estado>()) {}
Documento::~Documento() = default;
Documento::Documento(Documento&&) noexcept = default;
Documento& Documento::operator=(Documento&&) noexcept = default;

void Documento::colorRelleno(int gris) { colorRelleno(gris, gris, gris); }
void Documento::colorRelleno(int r, int g, int b) { e_->relleno = operadorColor(r, g, b, false); }
void Documento::colorTexto(int gris) { colorTexto(gris, gris, gris); }
void Documento::colorTexto(int r, int g, int b) { e_->texto = operadorColor(r, g, b, false); }
void Documento::colorTrazo(int gris) { colorTrazo(gris, gris, gris); }
void Documento::colorTrazo(int r, int g, int b) { e_->trazo = operadorColor(r, g, b, true); }

void Documento::fuente(Estilo e) { e_->estilo = e; }
Estilo Documento::fuenteActual() const { return e_->estilo; }
void Documento::tamano(double puntos) {
  if (std::isfinite(puntos) && puntos > 0) e_->tamano = puntos;
}
double Documento::tamanoActual() const { return e_->tamano; }
void Documento::grosorLinea(double mm) {
  if (std::isfinite(mm) && mm >= 0) e_->grosor = mm;
}

double Documento::anchoTexto(std::string_view utf8) const { return e_->anchoMm(decodificar(utf8)); }

void Documento::texto(std::string_view utf8, double x, double y, Alineacion a) {
  if (utf8.find('\n') != std::string_view::npos) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (true) {
      const auto fin = utf8.find('\n', inicio);
      std::string_view l = utf8.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      lineas.emplace_back(l);
      if (fin == std::string_view::npos) break;
      inicio = fin + 1;
    }
    texto(lineas, x, y, a);
    return;
  }
  texto(std::vector<std::string>{std::string(utf8)}, x, y, a);
}

void Documento::texto(const std::vector<std::string>& lineas, double x, double y, Alineacion a) {
  Estado& e = *e_;
  const double paso = e.tamano * kInterlineado / kPt;
  bool abierto = false;
  double px = 0, py = 0;  // start of the previous line, points
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const auto cs = decodificar(lineas[i]);
    if (cs.empty()) continue;
    double xi = x;
    if (a == Alineacion::Derecha) xi -= e.anchoMm(cs);
    if (a == Alineacion::Centro) xi -= e.anchoMm(cs) / 2;
    const double yi = y + paso * static_cast<double>(i);
    if (!abierto) {
      e.pintarRelleno(e.texto);
      Pagina& p = e.pagina();
      p.contenido += "BT\n";
      const int f = e.estiloIndice();
      if (p.fuenteEscrita != f || p.tamanoEscrito != e.tamano) {
        p.contenido += "/F" + std::to_string(f + 1) + ' ';
        numero(p.contenido, e.tamano);
        p.contenido += " Tf\n";
        p.fuenteEscrita = f;
        p.tamanoEscrito = e.tamano;
      }
      e.fuentesUsadas[f] = true;
      abierto = true;
    }
    std::string& s = e.pagina().contenido;
    const double nx = xi * kPt, ny = (kAltoMm - yi) * kPt;
    numero(s, nx - px);
    s += ' ';
    numero(s, ny - py);
    s += " Td ";
    // Td moves are relative: keep the rounded position so errors do not add up.
    px += std::round((nx - px) * 100) / 100;
    py += std::round((ny - py) * 100) / 100;
    std::string bytes;
    bytes.reserve(cs.size());
    for (const auto& c : cs) bytes += static_cast<char>(c.codigo);
    cadena(s, bytes);
    s += " Tj\n";
  }
  if (abierto) e.pagina().contenido += "ET\n";
}

std::vector<std::string> Documento::dividirTexto(std::string_view utf8, double anchoMm) const {
  // Greedy packing as jsPDF's splitTextToSize does it, in 1/1000 em.
  const Estado& e = *e_;
  const int f = e.estiloIndice();
  const double maximo = anchoMm * kPt / e.tamano * 1000.0;
  const double espacio = anchoCodigo(f, ' ');
  std::vector<std::string> salida;
  std::size_t inicio = 0;
  while (true) {
    auto fin = utf8.find('\n', inicio);
    std::string_view parrafo = utf8.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
    if (!parrafo.empty() && parrafo.back() == '\r') parrafo.remove_suffix(1);

    std::vector<std::string> lineas(1);
    std::string* linea = &lineas.back();
    bool lineaVacia = true;  // no word placed on it yet
    const auto agregar = [&](std::string_view w) {
      if (!lineaVacia) *linea += ' ';
      *linea += w;
      lineaVacia = false;
    };
    const auto nueva = [&] {
      lineas.emplace_back();
      linea = &lineas.back();
      lineaVacia = true;
    };
    double largo = 0, separador = 0;
    std::size_t p = 0;
    while (true) {
      const auto q = parrafo.find(' ', p);
      const std::string_view palabra = parrafo.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p);
      const auto cs = decodificar(palabra);
      double ancho = 0;
      for (const auto& c : cs) ancho += anchoCodigo(f, c.codigo);
      if (largo + separador + ancho > maximo) {
        if (ancho > maximo) {
          // A word wider than the line: fill what is left of this line, then whole lines.
          const double resto = maximo - (largo + separador);
          std::size_t i = 0;
          double acumulado = 0;
          while (i < cs.size() && acumulado + anchoCodigo(f, cs[i].codigo) < resto) acumulado += anchoCodigo(f, cs[i++].codigo);
          if (i > 0) agregar(palabra.substr(0, i < cs.size() ? cs[i].desde : palabra.size()));
          std::size_t desde = i;
          acumulado = 0;
          for (; i < cs.size(); ++i) {
            const double w = anchoCodigo(f, cs[i].codigo);
            if (acumulado + w > maximo && i > desde) {
              if (!lineaVacia || desde > 0) nueva();
              agregar(palabra.substr(cs[desde].desde, cs[i].desde - cs[desde].desde));
              desde = i;
              acumulado = 0;
            }
            acumulado += w;
          }
          if (desde < cs.size()) {
            if (!lineaVacia) nueva();
            agregar(palabra.substr(cs[desde].desde));
          }
          largo = acumulado;
        } else {
          nueva();
          agregar(palabra);
          largo = ancho;
        }
      } else {
        agregar(palabra);
        largo += separador + ancho;
      }
      separador = espacio;
      if (q == std::string_view::npos) break;
      p = q + 1;
    }
    for (auto& l : lineas) salida.push_back(std::move(l));
    if (fin == std::string_view::npos) break;
    inicio = fin + 1;
  }
  return salida;
}

void Documento::textoConEnlace(std::string_view utf8, double x, double y, std::string_view url) {
  textoConEnlace(utf8, x, y, url, Alineacion::Izquierda);
}

void Documento::textoConEnlace(std::string_view utf8, double x, double y, std::string_view url, Alineacion a) {
  texto(utf8, x, y, a);
  const double ancho = anchoTexto(utf8);
  double x1 = x;
  if (a == Alineacion::Derecha) x1 -= ancho;
  if (a == Alineacion::Centro) x1 -= ancho / 2;
  // The link box covers the line as jsPDF's textWithLink does: from 0.8 line above
  // the baseline to 0.2 line below.
  const double alto = e_->tamano * kInterlineado / kPt;
  std::string destino;
  for (unsigned char c : url) {
    static const char* hex = "0123456789ABCDEF";
    if (c <= 0x20 || c >= 0x7F) {
      destino += '%';
      destino += hex[c >> 4];
      destino += hex[c & 15];
    } else {
      destino += static_cast<char>(c);
    }
  }
  e_->pagina().enlaces.push_back(
      {x1 * kPt, (kAltoMm - y - 0.2 * alto) * kPt, (x1 + ancho) * kPt, (kAltoMm - y + 0.8 * alto) * kPt, destino});
}

void Documento::linea(double x1, double y1, double x2, double y2) {
  Estado& e = *e_;
  e.prepararTrazo();
  e.punto(x1, y1);
  e.pagina().contenido += " m ";
  e.punto(x2, y2);
  e.pagina().contenido += " l S\n";
}

namespace {
const char* operadorPintura(Pintura p) {
  switch (p) {
    case Pintura::Borde:
      return "S";
    case Pintura::RellenoYBorde:
      return "B";
    default:
      return "f";
  }
}
}  // namespace

void Documento::rect(double x, double y, double w, double h, Pintura p) {
  Estado& e = *e_;
  if (p != Pintura::Borde) e.pintarRelleno(e.relleno);
  if (p != Pintura::Relleno) e.prepararTrazo();
  std::string& s = e.pagina().contenido;
  numero(s, x * kPt);
  s += ' ';
  numero(s, (kAltoMm - y - h) * kPt);
  s += ' ';
  numero(s, w * kPt);
  s += ' ';
  numero(s, h * kPt);
  s += " re ";
  s += operadorPintura(p);
  s += '\n';
}

void Documento::rectRedondeado(double x, double y, double w, double h, double rx, double ry, Pintura p) {
  Estado& e = *e_;
  rx = std::clamp(rx, 0.0, std::abs(w) / 2);
  ry = std::clamp(ry, 0.0, std::abs(h) / 2);
  if (p != Pintura::Borde) e.pintarRelleno(e.relleno);
  if (p != Pintura::Relleno) e.prepararTrazo();
  constexpr double kArco = 0.5522847498307936;  // 4/3 (√2 − 1): a quarter circle as a Bézier
  const double cx = rx * kArco, cy = ry * kArco;
  std::string& s = e.pagina().contenido;
  const auto pt = [&](double px, double py) {
    e.punto(px, py);
    s += ' ';
  };
  pt(x + rx, y);
  s += "m ";
  pt(x + w - rx, y);
  s += "l ";
  pt(x + w - rx + cx, y), pt(x + w, y + ry - cy), pt(x + w, y + ry);
  s += "c ";
  pt(x + w, y + h - ry);
  s += "l ";
  pt(x + w, y + h - ry + cy), pt(x + w - rx + cx, y + h), pt(x + w - rx, y + h);
  s += "c ";
  pt(x + rx, y + h);
  s += "l ";
  pt(x + rx - cx, y + h), pt(x, y + h - ry + cy), pt(x, y + h - ry);
  s += "c ";
  pt(x, y + ry);
  s += "l ";
  pt(x, y + ry - cy), pt(x + rx - cx, y), pt(x + rx, y);
  s += "c h ";
  s += operadorPintura(p);
  s += '\n';
}

bool Documento::imagen(std::string_view dataUrl, double x, double y, double w, double h) {
  Estado& e = *e_;
  auto it = e.indiceImagen.find(dataUrl);
  std::size_t indice;
  if (it != e.indiceImagen.end()) {
    indice = it->second;
  } else {
    auto im = leerImagen(dataUrl, true);
    if (!im) return false;
    indice = e.imagenes.size();
    e.imagenes.push_back(std::move(*im));
    e.indiceImagen.emplace(std::string(dataUrl), indice);
  }
  std::string& s = e.pagina().contenido;
  s += "q ";
  numero(s, w * kPt);
  s += " 0 0 ";
  numero(s, h * kPt);
  s += ' ';
  numero(s, x * kPt);
  s += ' ';
  numero(s, (kAltoMm - y - h) * kPt);
  s += " cm /Im" + std::to_string(indice + 1) + " Do Q\n";
  return true;
}

void Documento::nuevaPagina() {
  e_->paginas.emplace_back();
  e_->actual = e_->paginas.size() - 1;
}
int Documento::paginas() const { return static_cast<int>(e_->paginas.size()); }
int Documento::paginaActual() const { return static_cast<int>(e_->actual) + 1; }
void Documento::paginaActual(int n) {
  if (n >= 1 && n <= paginas()) e_->actual = static_cast<std::size_t>(n - 1);
}

void Documento::imprimirAlAbrir() { e_->imprimir = true; }

std::string Documento::bytes() const {
  const Estado& e = *e_;
  // Object numbers: 1 catalog, 2 page tree, 3 resources; then fonts, images, per
  // page its contents, links and the page itself, and the print action.
  std::vector<std::string> objetos(3);
  std::vector<bool> enObjStm(3, false);  // small dictionaries packed into one compressed object stream
  const auto nuevo = [&](std::string cuerpo, bool empaquetar = false) {
    objetos.push_back(std::move(cuerpo));
    enObjStm.push_back(empaquetar);
    return static_cast<int>(objetos.size());
  };
  const auto ref = [](int n) { return std::to_string(n) + " 0 R"; };
  const auto flujo = [](std::string dicc, const std::string& datos, bool comprimir) {
    std::string cuerpo;
    if (comprimir) {
      std::string z = deflate(datos);
      if (!z.empty() && z.size() + 20 < datos.size()) {
        dicc += " /Filter /FlateDecode";
        cuerpo = std::move(z);
      } else {
        cuerpo = datos;
      }
    } else {
      cuerpo = datos;
    }
    return "<<" + dicc + " /Length " + std::to_string(cuerpo.size()) + ">>\nstream\n" + cuerpo + "\nendstream";
  };

  static const char* const kNombres[3] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique"};
  std::string fuentes;
  for (int f = 0; f < 3; ++f) {
    if (!e.fuentesUsadas[f]) continue;
    std::string d = "<</Type /Font /Subtype /Type1 /BaseFont /" + std::string(kNombres[f]) +
                    " /Encoding /WinAnsiEncoding /FirstChar 32 /LastChar 255 /Widths [";
    for (int c = 0; c < 224; ++c) {
      if (c) d += ' ';
      d += std::to_string(kAnchos[f][c]);
    }
    d += "]>>";
    fuentes += "/F" + std::to_string(f + 1) + ' ' + ref(nuevo(std::move(d), true)) + ' ';
  }
  std::string xobjetos;
  for (std::size_t i = 0; i < e.imagenes.size(); ++i) {
    const Imagen& im = e.imagenes[i];
    const std::string dims = "/Type /XObject /Subtype /Image /Width " + std::to_string(im.ancho) + " /Height " +
                             std::to_string(im.alto) + " /BitsPerComponent 8";
    std::string smask;
    if (!im.mascara.empty())
      smask = " /SMask " + ref(nuevo(flujo(dims + " /ColorSpace /DeviceGray /Filter /FlateDecode " + im.parametrosMascara,
                                          im.mascara, false)));
    std::string d = dims + " /ColorSpace " + im.espacio + " /Filter " + im.filtro;
    if (!im.parametros.empty()) d += ' ' + im.parametros;
    xobjetos += "/Im" + std::to_string(i + 1) + ' ' + ref(nuevo(flujo(d + smask, im.datos, false))) + ' ';
  }
  objetos[2] = "<<";
  if (!fuentes.empty()) objetos[2] += "/Font <<" + fuentes + ">> ";
  if (!xobjetos.empty()) objetos[2] += "/XObject <<" + xobjetos + ">>";
  objetos[2] += ">>";

  std::string hijos;
  for (const Pagina& p : e.paginas) {
    const int contenido = nuevo(flujo("", p.contenido, true));
    std::string anotaciones;
    for (const Enlace& l : p.enlaces) {
      std::string a = "<</Type /Annot /Subtype /Link /Rect [" + num(l.x1) + ' ' + num(l.y1) + ' ' + num(l.x2) + ' ' +
                      num(l.y2) + "] /Border [0 0 0] /A <</S /URI /URI ";
      cadena(a, l.url);
      a += ">>>>";
      anotaciones += ref(nuevo(std::move(a))) + ' ';
    }
    std::string d = "<</Type /Page /Parent 2 0 R /Contents " + ref(contenido);
    if (!anotaciones.empty()) {
      anotaciones.pop_back();
      d += " /Annots [" + anotaciones + "]";
    }
    d += ">>";
    hijos += ref(nuevo(std::move(d))) + ' ';
  }
  hijos.pop_back();
  objetos[1] = "<</Type /Pages /Kids [" + hijos + "] /Count " + std::to_string(e.paginas.size()) +
               " /MediaBox [0 0 595.28 841.89] /Resources 3 0 R>>";
  objetos[0] = "<</Type /Catalog /Pages 2 0 R";
  // A named Print action: Chromium's viewer (PDFium) runs it, and pdf.js (Firefox, and
  // the WebKit viewer) starts printing on it; a JavaScript print() is not run everywhere.
  if (e.imprimir) objetos[0] += " /OpenAction " + ref(nuevo("<</Type /Action /S /Named /N /Print>>"));
  objetos[0] += ">>";

  // PDF 1.5 layout: the font dictionaries (their /Widths are most of their size) go into
  // one compressed object stream, and the cross-reference table is a compressed stream too.
  struct Referencia {
    int tipo;
    std::size_t campo2;
    int campo3;
  };
  const int total = static_cast<int>(objetos.size());
  std::vector<Referencia> tabla(static_cast<std::size_t>(total) + 1, {0, 0, 65535});
  std::string cabecera, empaquetados;
  int enStm = 0;
  const int numeroStm = total + 1;
  for (int i = 0; i < total; ++i) {
    if (!enObjStm[static_cast<std::size_t>(i)]) continue;
    cabecera += std::to_string(i + 1) + ' ' + std::to_string(empaquetados.size()) + ' ';
    empaquetados += objetos[static_cast<std::size_t>(i)];
    empaquetados += '\n';
    tabla[static_cast<std::size_t>(i) + 1] = {2, static_cast<std::size_t>(numeroStm), enStm++};
  }
  std::string out = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
  const auto escribir = [&](int numero, const std::string& cuerpo) {
    out += std::to_string(numero) + " 0 obj\n";
    out += cuerpo;
    out += "\nendobj\n";
  };
  for (int i = 0; i < total; ++i) {
    if (enObjStm[static_cast<std::size_t>(i)]) continue;
    tabla[static_cast<std::size_t>(i) + 1] = {1, out.size(), 0};
    escribir(i + 1, objetos[static_cast<std::size_t>(i)]);
  }
  int numeroXref = total + 1;
  if (enStm > 0) {
    tabla.push_back({1, out.size(), 0});
    escribir(numeroStm, flujo("/Type /ObjStm /N " + std::to_string(enStm) + " /First " + std::to_string(cabecera.size()),
                              cabecera + empaquetados, true));
    numeroXref = numeroStm + 1;
  }
  tabla.push_back({1, out.size(), 0});
  std::string filas;
  for (const Referencia& r : tabla) {
    filas += static_cast<char>(r.tipo);
    for (int k = 3; k >= 0; --k) filas += static_cast<char>((r.campo2 >> (8 * k)) & 0xFF);
    filas += static_cast<char>((r.campo3 >> 8) & 0xFF);
    filas += static_cast<char>(r.campo3 & 0xFF);
  }
  const std::size_t inicioXref = out.size();
  escribir(numeroXref, flujo("/Type /XRef /Size " + std::to_string(numeroXref + 1) + " /W [1 4 2] /Root 1 0 R", filas, true));
  out += "startxref\n" + std::to_string(inicioXref) + "\n%%EOF\n";
  return out;
}

std::optional<std::pair<int, int>> medidasImagen(std::string_view dataUrl) {
  const auto im = leerImagen(dataUrl, false);
  if (!im) return std::nullopt;
  return std::make_pair(im->ancho, im->alto);
}

}  // namespace rendopak::pdf
