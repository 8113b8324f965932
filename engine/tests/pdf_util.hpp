// Helpers for the PDF tests: temp files, the poppler and qpdf tools, and a
// reader for the writer's own content streams.
#pragma once

#include <unistd.h>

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

#include <stb/stb_image.h>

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

inline std::string textoExtraido(const std::string& bytes) {
  return ejecutar("pdftotext -enc UTF-8 -raw " + guardar(bytes) + " -").texto;
}

// One word as pdftotext -bbox sees it, in millimetres from the top-left.
struct Palabra {
  int pagina;
  double x1, y1, x2, y2;
  std::string texto;
};

inline std::vector<Palabra> palabras(const std::string& bytes) {
  const std::string html = ejecutar("pdftotext -enc UTF-8 -bbox " + guardar(bytes) + " -").texto;
  std::vector<Palabra> v;
  int pagina = 0;
  const std::regex re(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    if (m.str(0) == "<page ") {
      ++pagina;
      continue;
    }
    std::string t = m.str(5);
    for (auto [ent, c] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}) {
      for (std::size_t p; (p = t.find(ent)) != std::string::npos;) t.replace(p, std::string(ent).size(), c);
    }
    v.push_back({pagina, std::stod(m.str(1)) / kPt, std::stod(m.str(2)) / kPt, std::stod(m.str(3)) / kPt,
                 std::stod(m.str(4)) / kPt, t});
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

}  // namespace prueba_pdf
