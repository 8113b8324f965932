/*
 * Assembles the bytes of a PDF from pages already drawn. Object bodies are gathered in memory
 * first, each numbered by its position plus one, and only then written out, with the byte offset
 * of each noted for the cross-reference stream. The catalog, page tree and resources hold the
 * first three places from the start but are filled late, because they name objects numbered after
 * them. The number and string helpers append to the caller's buffer and keep no state between
 * calls.
 */
#include "pdf/escritor.hpp"

#include <algorithm>
#include <cmath>

#include "pdf/deflate.hpp"
#include "pdf/fuente.hpp"
#include "pdf/unidades.hpp"

namespace rendopak::pdf {

// Rounds to a whole count of the smallest decimal, then prints the two parts as integers, so no
// locale is involved. decimales must be 0 to 5, the range of kPot. With 2 decimals, -2.5 becomes
// -250 and prints "-2.5"; -0.004 rounds to 0 and prints "0", not "-0".
void numero(std::string& s, double v, int decimales) {
  static constexpr long long kPot[] = {1, 10, 100, 1000, 10000, 100000};
  if (!std::isfinite(v)) v = 0;
  // NaN would pass through clamp, so it is replaced first. The bound keeps the scaled value at
  // 1e14 or less, well within long long.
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
  // The fraction has lost its leading zeros as an integer: 1.05 gives 105, whose fraction 5 must
  // become "05".
  f.insert(0, static_cast<std::size_t>(decimales) - f.size(), '0');
  while (f.back() == '0') f.pop_back();
  s += '.';
  s += f;
}

std::string num(double v, int decimales) {
  std::string s;
  numero(s, v, decimales);
  return s;
}

// Parentheses and backslashes would end or alter the string, so they are escaped. A raw carriage
// return would be read back as a line feed, hence the written escapes for line ends. Other bytes
// pass through unchanged.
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

std::string escribirArchivo(const std::vector<Pagina>& paginas, const std::vector<Imagen>& imagenes,
                            const bool (&fuentesUsadas)[3], bool imprimir, Hoja hoja) {
  // Object numbers: 1 catalog, 2 page tree, 3 resources; then fonts, images, per
  // page its contents, links and the page itself, and the print action.
  std::vector<std::string> objetos(3);
  std::vector<bool> enObjStm(3, false);  // small dictionaries packed into one compressed object stream
  // Returns the object number, which is the size after the append, so the first call gives 4.
  // Adding through here keeps objetos and enObjStm the same length.
  const auto nuevo = [&](std::string cuerpo, bool empaquetar = false) {
    objetos.push_back(std::move(cuerpo));
    enObjStm.push_back(empaquetar);
    return static_cast<int>(objetos.size());
  };
  const auto ref = [](int n) { return std::to_string(n) + " 0 R"; };
  // Compresses only when that saves more than 20 bytes, about the cost of the /Filter entry: 100
  // bytes must shrink to 79 or fewer. An empty result from the compressor falls back to the plain
  // data. /Length is taken after that choice.
  const auto flujo = [](std::string dicc, const std::string& datos, bool comprimir) {
    std::string cuerpo;
    if (comprimir) {
      std::string z = comprimirZlib(datos);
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
    // The resource name follows the style's index, not the count of fonts used: with bold alone
    // the file has only /F2.
    if (!fuentesUsadas[f]) continue;
    std::string d = "<</Type /Font /Subtype /Type1 /BaseFont /" + std::string(kNombres[f]) +
                    " /Encoding /WinAnsiEncoding /FirstChar 32 /LastChar 255 /Widths [";
    // 224 widths cover codes 32 to 255, matching /FirstChar and /LastChar.
    for (int c = 0; c < 224; ++c) {
      if (c) d += ' ';
      d += std::to_string(anchosFuente(f)[c]);
    }
    d += "]>>";
    fuentes += "/F" + std::to_string(f + 1) + ' ' + ref(nuevo(std::move(d), true)) + ' ';
  }
  std::string xobjetos;
  for (std::size_t i = 0; i < imagenes.size(); ++i) {
    const Imagen& im = imagenes[i];
    const std::string dims = "/Type /XObject /Subtype /Image /Width " + std::to_string(im.ancho) + " /Height " +
                             std::to_string(im.alto) + " /BitsPerComponent 8";
    std::string smask;
    // The mask is an image object of its own and must be added before its image, which refers to
    // it by number. Both go in uncompressed by flujo, since their dictionaries already name a
    // filter.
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

  // Drawing placed y from the top of an A4 page: another height moves it by the difference.
  const double desplazamiento = (hoja.alto - kAltoMm) * kPt;
  // Coordinates are printed with two decimals, so a smaller shift would come out as 0.
  const bool desplazar = std::abs(desplazamiento) >= 0.005;
  std::string hijos;
  for (const Pagina& p : paginas) {
    const int contenido =
        nuevo(flujo("", desplazar ? "1 0 0 1 0 " + num(desplazamiento) + " cm\n" + p.contenido : p.contenido, true));
    std::string anotaciones;
    // Link rectangles lie outside the content stream, so the cm operator does not move them and
    // the shift is added to each y here.
    for (const Enlace& l : p.enlaces) {
      std::string a = "<</Type /Annot /Subtype /Link /Rect [" + num(l.x1) + ' ' + num(l.y1 + desplazamiento) + ' ' +
                      num(l.x2) + ' ' + num(l.y2 + desplazamiento) + "] /Border [0 0 0] /A <</S /URI /URI ";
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
  // Drops the trailing space; paginas must hold at least one page for there to be one.
  hijos.pop_back();
  // /MediaBox and /Resources sit on the tree node, from which the pages inherit them.
  objetos[1] = "<</Type /Pages /Kids [" + hijos + "] /Count " + std::to_string(paginas.size()) +
               " /MediaBox [0 0 " + num(hoja.ancho * kPt) + ' ' + num(hoja.alto * kPt) + "] /Resources 3 0 R>>";
  objetos[0] = "<</Type /Catalog /Pages 2 0 R";
  // A named Print action: Chromium's viewer (PDFium) runs it, and pdf.js (Firefox, and
  // the WebKit viewer) starts printing on it; a JavaScript print() is not run everywhere.
  if (imprimir) objetos[0] += " /OpenAction " + ref(nuevo("<</Type /Action /S /Named /N /Print>>"));
  objetos[0] += ">>";

  // PDF 1.5 layout: the font dictionaries (their /Widths are most of their size) go into
  // one compressed object stream, and the cross-reference table is a compressed stream too.
  struct Referencia {
    // 0 for a free entry, 1 for an object at a byte offset, 2 for one packed in the object stream.
    int tipo;
    // The byte offset for type 1, the object stream's number for type 2.
    std::size_t campo2;
    // The generation for type 1, the position within the object stream for type 2.
    int campo3;
  };
  const int total = static_cast<int>(objetos.size());
  // Entry 0 is the head of the free list, with generation 65535. Entry i + 1 describes objetos[i]
  // and is overwritten by one of the two loops below.
  std::vector<Referencia> tabla(static_cast<std::size_t>(total) + 1, {0, 0, 65535});
  std::string cabecera, empaquetados;
  int enStm = 0;
  const int numeroStm = total + 1;
  for (int i = 0; i < total; ++i) {
    if (!enObjStm[static_cast<std::size_t>(i)]) continue;
    // The header pairs each object number with its offset counted from /First, the end of the
    // header, so the first pair has offset 0.
    cabecera += std::to_string(i + 1) + ' ' + std::to_string(empaquetados.size()) + ' ';
    empaquetados += objetos[static_cast<std::size_t>(i)];
    empaquetados += '\n';
    tabla[static_cast<std::size_t>(i) + 1] = {2, static_cast<std::size_t>(numeroStm), enStm++};
  }
  // The bytes above 127 in the second line mark the file as binary for tools that would otherwise
  // treat it as text.
  std::string out = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
  const auto escribir = [&](int numero, const std::string& cuerpo) {
    out += std::to_string(numero) + " 0 obj\n";
    out += cuerpo;
    out += "\nendobj\n";
  };
  for (int i = 0; i < total; ++i) {
    if (enObjStm[static_cast<std::size_t>(i)]) continue;
    // The offset must be read before escribir appends the object.
    tabla[static_cast<std::size_t>(i) + 1] = {1, out.size(), 0};
    escribir(i + 1, objetos[static_cast<std::size_t>(i)]);
  }
  int numeroXref = total + 1;
  // With nothing packed there is no object stream, and the cross-reference takes its number
  // instead, leaving no gap.
  if (enStm > 0) {
    tabla.push_back({1, out.size(), 0});
    escribir(numeroStm, flujo("/Type /ObjStm /N " + std::to_string(enStm) + " /First " + std::to_string(cabecera.size()),
                              cabecera + empaquetados, true));
    numeroXref = numeroStm + 1;
  }
  // The cross-reference stream lists itself, so its entry is added before the rows are built;
  // nothing is written to out in between.
  tabla.push_back({1, out.size(), 0});
  std::string filas;
  for (const Referencia& r : tabla) {
    filas += static_cast<char>(r.tipo);
    // Four bytes, high byte first, as /W [1 4 2] declares: offset 1000 is written 00 00 03 E8.
    // Offsets must therefore stay below 4 GiB.
    for (int k = 3; k >= 0; --k) filas += static_cast<char>((r.campo2 >> (8 * k)) & 0xFF);
    filas += static_cast<char>((r.campo3 >> 8) & 0xFF);
    filas += static_cast<char>(r.campo3 & 0xFF);
  }
  const std::size_t inicioXref = out.size();
  escribir(numeroXref, flujo("/Type /XRef /Size " + std::to_string(numeroXref + 1) + " /W [1 4 2] /Root 1 0 R", filas, true));
  out += "startxref\n" + std::to_string(inicioXref) + "\n%%EOF\n";
  return out;
}

}  // namespace rendopak::pdf
