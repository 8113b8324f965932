// Helpers for the PDF tests: temp files, the poppler and qpdf tools, and a
// reader for the writer's own content streams.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char*, int, int, int, int, int*);

namespace prueba_pdf {

constexpr double kPt = 72.0 / 25.4;

// Temp files of this run, removed when the test binary ends.
struct ArchivosTemporales {
  std::vector<std::string> rutas;
  ~ArchivosTemporales() {
    for (const auto& r : rutas) {
      std::remove(r.c_str());
      std::remove((r + "-r.png").c_str());
    }
  }
};
inline ArchivosTemporales& temporales() {
  static ArchivosTemporales t;
  return t;
}

inline std::string guardar(const std::string& bytes, const std::string& sufijo = ".pdf") {
  static int n = 0;
  const std::string ruta = "/tmp/rendopak-pdf-" + std::to_string(getpid()) + "-" + std::to_string(++n) + sufijo;
  temporales().rutas.push_back(ruta);
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta;
}

inline std::string leerArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

struct Salida {
  int estado;
  std::string texto;
};

inline Salida ejecutar(const std::string& cmd) {
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int st = pclose(p);
  return {WEXITSTATUS(st), out};
}

inline bool qpdfValido(const std::string& bytes) {
  return ejecutar("qpdf --check " + guardar(bytes) + " >/dev/null 2>&1").estado == 0;
}

// `s` written `n` times, each followed by a space: a long typed text.
inline std::string repetido(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s + " ";
  return r;
}

inline std::string textoExtraido(const std::string& bytes) {
  return ejecutar("pdftotext -enc UTF-8 -raw " + guardar(bytes) + " -").texto;
}

// One word as pdftotext -bbox sees it, in millimetres from the top-left, with its page's size.
struct Palabra {
  int pagina;
  double x1, y1, x2, y2;
  std::string texto;
  double anchoPagina = 210, altoPagina = 297;
};

inline std::vector<Palabra> palabras(const std::string& bytes) {
  const std::string html = ejecutar("pdftotext -enc UTF-8 -bbox " + guardar(bytes) + " -").texto;
  std::vector<Palabra> v;
  int pagina = 0;
  double ancho = 0, alto = 0;
  const std::regex re(
      R"re(<page width="([\d.]+)" height="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    if (m[1].matched) {
      ++pagina;
      ancho = std::stod(m.str(1)) / kPt;
      alto = std::stod(m.str(2)) / kPt;
      continue;
    }
    std::string t = m.str(7);
    for (auto [ent, c] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}) {
      for (std::size_t p; (p = t.find(ent)) != std::string::npos;) t.replace(p, std::string(ent).size(), c);
    }
    v.push_back({pagina, std::stod(m.str(3)) / kPt, std::stod(m.str(4)) / kPt, std::stod(m.str(5)) / kPt,
                 std::stod(m.str(6)) / kPt, t, ancho, alto});
  }
  return v;
}

inline const Palabra* buscar(const std::vector<Palabra>& v, const std::string& t) {
  for (const auto& p : v)
    if (p.texto == t) return &p;
  return nullptr;
}

// Every non-image stream of the file, inflated, in file order (page contents).
inline std::vector<std::string> contenidos(const std::string& pdf) {
  std::vector<std::string> v;
  std::size_t p = 0;
  while ((p = pdf.find("stream\n", p)) != std::string::npos) {
    if (p >= 3 && pdf.compare(p - 3, 3, "end") == 0) {
      p += 7;
      continue;
    }
    const std::size_t dic = pdf.rfind("obj", p);
    const std::string cabecera = pdf.substr(dic, p - dic);
    const std::size_t inicio = p + 7, fin = pdf.find("\nendstream", inicio);
    p = fin;
    if (cabecera.find("/Image") != std::string::npos || cabecera.find("/ObjStm") != std::string::npos ||
        cabecera.find("/XRef") != std::string::npos)
      continue;
    std::string datos = pdf.substr(inicio, fin - inicio);
    if (cabecera.find("/FlateDecode") != std::string::npos) {
      int largo = 0;
      char* z = stbi_zlib_decode_malloc(datos.data(), static_cast<int>(datos.size()), &largo);
      datos = z ? std::string(z, static_cast<std::size_t>(largo)) : std::string("<inflate failed>");
      std::free(z);
    }
    v.push_back(datos);
  }
  return v;
}

// The file with the objects packed in object streams appended in plain text, so that
// searches see every dictionary.
inline std::string expandido(const std::string& pdf) {
  std::string r = pdf;
  std::size_t p = 0;
  while ((p = pdf.find("/Type /ObjStm", p)) != std::string::npos) {
    const std::size_t inicio = pdf.find("stream\n", p) + 7, fin = pdf.find("\nendstream", inicio);
    std::string datos = pdf.substr(inicio, fin - inicio);
    int largo = 0;
    char* z = stbi_zlib_decode_malloc(datos.data(), static_cast<int>(datos.size()), &largo);
    if (z) r += "\n" + std::string(z, static_cast<std::size_t>(largo));
    std::free(z);
    p = fin;
  }
  return r;
}

// Rectangles ("x y w h re") of a content stream, in millimetres from the top-left.
struct Rect {
  double x, y, w, h;
  std::string color;  // the non-stroking colour operator in force
};

inline std::vector<Rect> rectangulos(const std::string& contenido) {
  std::vector<Rect> v;
  std::istringstream in(contenido);
  std::vector<std::string> pila;
  std::string color = "0 g", tok;
  while (in >> tok) {
    if (tok == "g" || tok == "rg") {
      const std::size_t n = tok == "g" ? 1 : 3;
      color.clear();
      for (std::size_t i = pila.size() - n; i < pila.size(); ++i) color += pila[i] + " ";
      color += tok;
    } else if (tok == "re") {
      const std::size_t n = pila.size();
      const double x = std::stod(pila[n - 4]), y = std::stod(pila[n - 3]), w = std::stod(pila[n - 2]), h = std::stod(pila[n - 1]);
      v.push_back({x / kPt, 297 - (y + h) / kPt, w / kPt, h / kPt, color});
    }
    if (!tok.empty() && (std::isdigit(static_cast<unsigned char>(tok[0])) || tok[0] == '-' || tok[0] == '.'))
      pila.push_back(tok);
    else
      pila.clear();
  }
  return v;
}

inline std::string base64(const std::string& s) {
  static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  std::size_t i = 0;
  for (; i + 2 < s.size(); i += 3) {
    const unsigned v = (unsigned(static_cast<unsigned char>(s[i])) << 16) | (unsigned(static_cast<unsigned char>(s[i + 1])) << 8) |
                       static_cast<unsigned char>(s[i + 2]);
    r += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], t[v & 63]};
  }
  if (i + 1 == s.size()) {
    const unsigned v = unsigned(static_cast<unsigned char>(s[i])) << 16;
    r += {t[v >> 18], t[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == s.size()) {
    const unsigned v = (unsigned(static_cast<unsigned char>(s[i])) << 16) | (unsigned(static_cast<unsigned char>(s[i + 1])) << 8);
    r += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], '='};
  }
  return r;
}

inline std::string dataUrl(const std::string& bytes, const std::string& tipo = "image/png") {
  return "data:" + tipo + ";base64," + base64(bytes);
}

inline std::string fixture(const std::string& nombre) { return leerArchivo(std::string(RENDOPAK_TEST_DATA) + "/" + nombre); }

// Helvetica's glyph box spans 0.925 of the size; its bottom is 0.207 of the size below the baseline.
inline double baseLinea(const Palabra& p) { return p.y2 - (p.y2 - p.y1) * 0.207 / 0.925; }
inline double puntos(const Palabra& p) { return (p.y2 - p.y1) * kPt / 0.925; }

// Where a word should be: its page, left (or right) end, baseline and size.
struct Lugar {
  const char* palabra;
  int pagina;
  double x;  // left end, or right end when `derecha`; negative: not checked
  double y;  // baseline
  double tamano;
  bool derecha = false;
};

inline void comprobar(const std::vector<Palabra>& ps, const std::vector<Lugar>& lugares) {
  for (const auto& l : lugares) {
    SCOPED_TRACE(l.palabra);
    const Palabra* p = buscar(ps, l.palabra);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pagina, l.pagina);
    if (l.x >= 0) EXPECT_NEAR(l.derecha ? p->x2 : p->x1, l.x, 0.15);
    EXPECT_NEAR(baseLinea(*p), l.y, 0.15);
    EXPECT_NEAR(puntos(*p), l.tamano, 0.1);
  }
}

// What a page must never show: a word outside the printable area (on A4 8 mm in
// from the sides and 5 mm from the bottom, where the footers stand; on a till roll
// 3 mm in from the sides, the printers' own margin) or a word over another. One
// line per fault, "" when none.
inline std::string fallosDeMaquetacion(const std::vector<Palabra>& ps) {
  std::string r;
  const auto nombre = [](const Palabra& p) {
    char b[96];
    std::snprintf(b, sizeof b, " (p%d %.1f,%.1f-%.1f,%.1f)", p.pagina, p.x1, p.y1, p.x2, p.y2);
    return p.texto + b;
  };
  // Every pair of words of every PDF, in tests built without optimisation: a plain pointer and
  // count, not a vector call per step.
  const Palabra* v = ps.data();
  const std::size_t n = ps.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Palabra& a = v[i];
    const bool a4 = a.anchoPagina > 200;
    const double lado = a4 ? 8 : 3, fondo = a4 ? 5 : 0;
    if (a.x1 < lado || a.x2 > a.anchoPagina - lado || a.y1 < 0 || a.y2 > a.altoPagina - fondo)
      r += "fuera: " + nombre(a) + "\n";
    for (std::size_t j = i + 1; j < n; ++j) {
      const Palabra& b = v[j];
      // Boxes of one line touch at most; 0.2 mm absorbs rounding.
      if (a.pagina == b.pagina && std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > 0.2 &&
          std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > 0.2)
        r += "encima: " + nombre(a) + " / " + nombre(b) + "\n";
    }
  }
  return r;
}

// A text of about `n` characters made of ordinary words, each numbered so that
// order and loss both show ("mesa1 de2 madera3 …").
inline std::string textoLargo(std::size_t n) {
  static const char* const palabras[] = {"mesa", "de", "comedor", "en", "madera", "seique", "con", "vidrio",
                                         "templado", "y", "patas", "aluminio", "incluye", "transporte"};
  std::string r;
  for (std::size_t i = 0; r.size() < n; ++i) {
    if (!r.empty()) r += ' ';
    r += std::string(palabras[i % std::size(palabras)]) + std::to_string(i + 1);
  }
  return r;
}

// The words of a text, split at blanks.
inline std::vector<std::string> separar(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream in(t);
  for (std::string w; in >> w;) v.push_back(w);
  return v;
}

// The words, in reading order, whose box lies between x1 and x2 and whose size is `tamano`.
inline std::vector<std::string> enColumna(const std::vector<Palabra>& ps, double x1, double x2, double tamano) {
  std::vector<std::string> v;
  for (const auto& p : ps)
    if (p.x1 >= x1 - 0.15 && p.x2 <= x2 + 0.15 && std::abs(puntos(p) - tamano) < 0.1) v.push_back(p.texto);
  return v;
}

// The distinct baselines of the words of size `tamano` on a page from y `desde` up to `hasta`, top to bottom.
inline std::vector<double> renglones(const std::vector<Palabra>& ps, int pagina, double tamano, double desde, double hasta) {
  std::vector<double> v;
  for (const auto& p : ps) {
    const double y = baseLinea(p);
    if (p.pagina != pagina || std::abs(puntos(p) - tamano) > 0.1 || y < desde - 0.15 || y > hasta + 0.15) continue;
    if (std::none_of(v.begin(), v.end(), [&](double w) { return std::abs(w - y) < 0.3; })) v.push_back(y);
  }
  std::sort(v.begin(), v.end());
  return v;
}

// Lines `paso` apart grouped into paragraphs (a wider gap starts the next one):
// how many lines each paragraph has, and every gap between paragraphs.
struct Parrafos {
  std::vector<int> lineas;
  std::vector<double> separaciones;
};
inline Parrafos agrupar(const std::vector<double>& bases, double paso) {
  Parrafos r;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    if (i == 0 || std::abs(bases[i] - bases[i - 1] - paso) > 0.15) {
      if (i > 0) r.separaciones.push_back(bases[i] - bases[i - 1]);
      r.lineas.push_back(0);
    }
    ++r.lineas.back();
  }
  return r;
}

// A small one-stroke signature as the pad would give it.
inline std::string firmaPng() {
  std::vector<unsigned char> px(32 * 12 * 4, 0);
  for (int x = 2; x < 30; ++x) px[static_cast<std::size_t>((6 * 32 + x) * 4 + 3)] = 255;
  int n = 0;
  unsigned char* p = stbi_write_png_to_mem(px.data(), 32 * 4, 32, 12, 4, &n);
  std::string r(reinterpret_cast<char*>(p), static_cast<std::size_t>(n));
  std::free(p);
  return dataUrl(r);
}

// A coordinate as the writer prints it: two decimals, trailing zeros dropped.
inline std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Line segments ("x1 y1 m x2 y2 l S") of a content stream, in mm from the top left.
inline std::vector<std::array<double, 4>> lineas(const std::string& c) {
  std::vector<std::array<double, 4>> v;
  const std::regex re(R"(([\d.]+) ([\d.]+) m ([\d.]+) ([\d.]+) l S)");
  for (auto it = std::sregex_iterator(c.begin(), c.end(), re); it != std::sregex_iterator(); ++it)
    v.push_back({std::stod(it->str(1)) / kPt, 297 - std::stod(it->str(2)) / kPt, std::stod(it->str(3)) / kPt,
                 297 - std::stod(it->str(4)) / kPt});
  return v;
}

// A document whose text outgrows one page: valid, laid out without faults, on
// two pages or more, and with the signature's rule on the last page drawn.
inline void sigueEnOtraPaginaConLaFirmaEntera(const std::string& pdf) {
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  int paginas = 0;
  for (const auto& p : ps) paginas = std::max(paginas, p.pagina);
  EXPECT_GE(paginas, 2);
  // The rule and the signer's name below it are on the same (last) page.
  const auto cs = contenidos(pdf);
  const auto ls = lineas(cs.back().empty() ? cs.at(cs.size() - 2) : cs.back());
  EXPECT_FALSE(ls.empty());
}

}  // namespace prueba_pdf
