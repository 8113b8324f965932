// Builds the asset table: every file under the site folder, sorted by its site path, written
// as a C++ source. Text files (pages, scripts, styles) go into one Brotli block, in order of
// kind, so that what repeats from file to file is stored once; every other file (fonts and the
// engine module come compressed already) is a block of its own.
#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  if (!f && !f.eof()) throw std::runtime_error("no se pudo leer " + ruta.string());
  return s.str();
}

std::string comprimir(const std::string& datos) {
  std::vector<uint8_t> salida(BrotliEncoderMaxCompressedSize(datos.size()) + 1024);
  size_t tam = salida.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, datos.size(),
                             reinterpret_cast<const uint8_t*>(datos.data()), &tam, salida.data()))
    throw std::runtime_error("Brotli no pudo comprimir");
  return {reinterpret_cast<const char*>(salida.data()), tam};
}

// Paths go into C++ string literals; the site's file names are plain, but escape anyway.
std::string literal(const std::string& texto) {
  std::string r = "\"";
  for (unsigned char c : texto) {
    if (c == '"' || c == '\\') r += '\\', r += static_cast<char>(c);
    else if (c < 0x20 || c >= 0x7f) {
      char b[8];
      std::snprintf(b, sizeof b, "\\%03o", c);
      r += b;
    } else r += static_cast<char>(c);
  }
  return r + "\"";
}

// Writes only when the content changed, so an unchanged site does not recompile the table.
void escribirSiCambia(const fs::path& ruta, const std::string& texto) {
  if (fs::exists(ruta) && leer(ruta) == texto) return;
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f << texto;
  if (!f) throw std::runtime_error("no se pudo escribir " + ruta.string());
}

bool esTexto(const std::string& ruta) {
  for (const char* ext : {".html", ".js", ".css", ".json", ".svg", ".webmanifest", ".txt"}) {
    const std::string e(ext);
    if (ruta.size() > e.size() && ruta.compare(ruta.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

std::string extension(const std::string& ruta) {
  const auto punto = ruta.rfind('.');
  return punto == std::string::npos ? std::string() : ruta.substr(punto);
}

void escribirBytes(std::ostringstream& o, const std::string& nombre, const std::string& c) {
  o << "const unsigned char " << nombre << "[] = {";
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (k % 24 == 0) o << "\n";
    o << static_cast<unsigned>(static_cast<unsigned char>(c[k])) << ',';
  }
  o << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: generar_tabla CARPETA_DEL_SITIO SALIDA.cpp\n";
    return 2;
  }
  try {
    const fs::path raiz = fs::canonical(argv[1]);
    std::vector<std::pair<std::string, fs::path>> archivos;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
      if (!e.is_regular_file()) continue;
      archivos.emplace_back("/" + fs::relative(e.path(), raiz).generic_string(), e.path());
    }
    if (archivos.empty()) throw std::runtime_error("la carpeta del sitio está vacía: " + raiz.string());
    std::sort(archivos.begin(), archivos.end());

    struct Ubicacion {
      std::size_t bloque, desde, tam;
    };
    std::vector<Ubicacion> ubicaciones(archivos.size());
    std::vector<std::string> bloques;  // uncompressed
    std::vector<std::size_t> archivosPorBloque;

    // The shared text block, by kind then path.
    std::vector<std::size_t> textos;
    for (std::size_t i = 0; i < archivos.size(); ++i)
      if (esTexto(archivos[i].first)) textos.push_back(i);
    std::stable_sort(textos.begin(), textos.end(), [&](std::size_t a, std::size_t b) {
      return extension(archivos[a].first) < extension(archivos[b].first);
    });
    if (!textos.empty()) {
      std::string texto;
      for (std::size_t i : textos) {
        const std::string datos = leer(archivos[i].second);
        ubicaciones[i] = {0, texto.size(), datos.size()};
        texto += datos;
      }
      bloques.push_back(std::move(texto));
      archivosPorBloque.push_back(textos.size());
    }
    for (std::size_t i = 0; i < archivos.size(); ++i) {
      if (esTexto(archivos[i].first)) continue;
      std::string datos = leer(archivos[i].second);
      ubicaciones[i] = {bloques.size(), 0, datos.size()};
      bloques.push_back(std::move(datos));
      archivosPorBloque.push_back(1);
    }

    std::ostringstream o;
    o << "// Generated from the site's build folder; do not edit.\n#include \"tabla.hpp\"\n\n"
         "namespace rendopak::tabla {\nnamespace {\n";
    std::size_t crudo = 0, comprimido = 0;
    for (std::size_t b = 0; b < bloques.size(); ++b) {
      const std::string c = comprimir(bloques[b]);
      crudo += bloques[b].size();
      comprimido += c.size();
      escribirBytes(o, "b" + std::to_string(b), c);
    }
    o << "const Bloque bloques[] = {\n";
    for (std::size_t b = 0; b < bloques.size(); ++b)
      o << "  {b" << b << ", sizeof b" << b << ", " << bloques[b].size() << ", " << archivosPorBloque[b] << "},\n";
    o << "};\nconst Entrada entradas[] = {\n";
    for (std::size_t i = 0; i < archivos.size(); ++i)
      o << "  {" << literal(archivos[i].first) << ", " << ubicaciones[i].bloque << ", " << ubicaciones[i].desde << ", "
        << ubicaciones[i].tam << "},\n";
    o << "};\n}  // namespace\n\n"
         "std::span<const Bloque> bloquesTabla() { return bloques; }\n"
         "std::span<const Entrada> entradasTabla() { return entradas; }\n"
         "TotalesTabla totalesTabla() { return {"
      << archivos.size() << ", " << crudo << ", " << comprimido << "}; }\n"
      << "}  // namespace rendopak::tabla\n";
    escribirSiCambia(argv[2], o.str());
    std::cout << "tabla: " << archivos.size() << " archivos en " << bloques.size() << " bloques, " << crudo
              << " bytes, " << comprimido << " comprimidos\n";
  } catch (const std::exception& e) {
    std::cerr << "generar_tabla: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
