// Every PDF generator fed hostile variants of its fuzz seeds: each call either
// refuses with ErrorMotor or gives a file qpdf checks without a warning, and on a
// smaller set the text read back stays on the page and never over other text.
// Generators come from the registry, so a new one is covered once it has a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"

using namespace prueba_pdf;
using rendopak::json;

namespace {

namespace fs = std::filesystem;
using Ruta = json::json_pointer;

struct Semilla {
  std::string archivo, exportacion;
  json args;
};

// Seed files: the export's name on the first line, its JSON argument list on the second.
std::vector<Semilla> semillasPdf() {
  std::vector<Semilla> v;
  for (const auto& e : fs::directory_iterator(fs::path(RENDOPAK_TEST_DATA) / ".." / ".." / "fuzz" / "semillas")) {
    std::ifstream f(e.path());
    std::string nombre, resto;
    std::getline(f, nombre);
    std::getline(f, resto);
    if (!rendopak::esPdf(nombre)) continue;
    json args = json::parse(resto, nullptr, false);
    if (!args.is_array()) continue;
    v.push_back({e.path().filename().string(), nombre, std::move(args)});
  }
  std::sort(v.begin(), v.end(), [](const Semilla& a, const Semilla& b) { return a.archivo < b.archivo; });
  return v;
}

enum class Tipo { Texto, Imagen, Numero, Lista, Objeto, Otro };

struct Sitio {
  Ruta ruta;
  Tipo tipo;
};

Tipo tipoDe(const json& j) {
  if (j.is_string()) return j.get_ref<const std::string&>().rfind("data:", 0) == 0 ? Tipo::Imagen : Tipo::Texto;
  if (j.is_number()) return Tipo::Numero;
  if (j.is_array()) return Tipo::Lista;
  if (j.is_object()) return Tipo::Objeto;
  return Tipo::Otro;
}

// Every value under the argument list, parents before their children.
void recorrer(const json& j, const Ruta& r, std::vector<Sitio>& v) {
  if (!r.empty()) v.push_back({r, tipoDe(j)});
  if (j.is_array())
    for (std::size_t i = 0; i < j.size(); ++i) recorrer(j[i], r / i, v);
  else if (j.is_object())
    for (const auto& [k, x] : j.items()) recorrer(x, r / k, v);
}

std::string repetir(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// A PNG signature and header claiming 60000 × 60000 pixels, with no image data.
std::string pngGigante() {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0\0\0\0\0", 33);
  return dataUrl(s);
}

struct Mutacion {
  const char* nombre;
  std::vector<Tipo> donde;
  std::function<json(const json&)> nuevo;
};

const std::vector<Mutacion>& mutaciones() {
  using T = Tipo;
  static const std::vector<Mutacion> m = [] {
    const auto valor = [](json v) { return [v](const json&) { return v; }; };
    std::vector<Mutacion> v = {
        {"sin espacios", {T::Texto}, valor(std::string(1000, 'W') + std::string(1000, 'm'))},
        {"muchas palabras", {T::Texto}, valor(repetir("Ñandú palabra larguísima mmmmmmmm WWW ", 60))},
        {"marcado", {T::Texto}, valor("<script>alert(1)</script><b>x</b>&amp;</div>")},
        {"control", {T::Texto}, valor(std::string("a\x01\x02\t\r\n\x7f\x1b[31mb\0c\f\v\x08", 19))},
        {"unicode", {T::Texto}, valor("😀👩‍👩‍👧 漢字テキスト 한국어 שלום עולם مرحبا ‮RTL‬ \u200b\uFEFF\U0010FFFF")},
        {"utf-8 roto", {T::Texto}, valor(std::string("\xff\xfe\xc3\x28 \xe2\x82 \xf0\x9f\x98 \xed\xa0\x80 \xc0\xaf z"))},
        {"delimitadores", {T::Texto}, valor("( ) \\ \\\\ (( ))) \\( ) \\n \\) endstream %%EOF >> << /Type")},
        {"numero en texto", {T::Texto, T::Imagen}, valor(12345678.915)},
        {"lista en texto", {T::Texto, T::Imagen}, valor(json::array({"x", 1}))},
        {"-1e308", {T::Numero}, valor(-1e308)},
        {"1e308", {T::Numero}, valor(1e308)},
        {"-0", {T::Numero}, valor(-0.0)},
        {"0.005", {T::Numero}, valor(0.005)},
        {"1e-9", {T::Numero}, valor(1e-9)},
        {"entero enorme", {T::Numero}, valor(std::numeric_limits<std::uint64_t>::max())},
        {"infinito en texto", {T::Numero}, valor("-Infinity")},
        {"nan en texto", {T::Numero}, valor("NaN")},
        {"1e400 en texto", {T::Numero}, valor("1e400")},
        {"nulo", {T::Texto, T::Imagen, T::Numero, T::Lista, T::Objeto}, valor(nullptr)},
        {"objeto en lista", {T::Lista, T::Numero}, valor(json{{"a", json::array({1})}})},
        {"lista en objeto", {T::Objeto}, valor(json::array({1, "x"}))},
        {"lista vacía", {T::Lista}, valor(json::array())},
        {"lista crecida",
         {T::Lista},
         [](const json& a) {
           json r = json::array();
           for (std::size_t i = 0; i < 240; ++i) r.push_back(a.empty() ? json("elemento " + std::to_string(i)) : a[i % a.size()]);
           return r;
         }},
        {"imagen truncada", {T::Imagen}, valor("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAA")},
        {"imagen que no es imagen", {T::Imagen}, valor(dataUrl("esto no es una imagen, solo texto", "image/jpeg"))},
        {"base64 roto", {T::Imagen}, valor("data:image/png;base64,@@@!!!====AAAA")},
        {"png gigante", {T::Imagen}, valor(pngGigante())},
        {"svg", {T::Imagen}, valor("data:image/svg+xml,<svg onload=alert(1)></svg>")},
    };
    return v;
  }();
  return m;
}

bool aplica(const Mutacion& m, Tipo t) { return std::find(m.donde.begin(), m.donde.end(), t) != m.donde.end(); }

bool dentroDe(const Ruta& r, const std::vector<Ruta>& cambiadas) {
  for (const auto& c : cambiadas) {
    const std::string a = c.to_string(), b = r.to_string();
    if (b.size() > a.size() && b.compare(0, a.size(), a) == 0 && b[a.size()] == '/') return true;
  }
  return false;
}

struct Variante {
  std::string descripcion;
  json args;
  bool maquetacion;  // also read back for the layout check
};

// Layout is read back for the variants that stress fitting text and flowing it.
bool seMaqueta(const std::string& m) { return m == "sin espacios" || m == "lista crecida"; }

bool estructural(const Mutacion& m) { return aplica(m, Tipo::Lista) || aplica(m, Tipo::Objeto); }

std::vector<Variante> variantes(const Semilla& s, std::mt19937& azar) {
  std::vector<Sitio> sitios;
  recorrer(s.args, Ruta(), sitios);
  std::vector<Variante> v;
  // Rounds over every site at once (a replaced value's children are left out): the
  // text, number and image mutations side by side, each kind's list in turn, so
  // every mutation meets every site of its kind; then each change of structure alone.
  std::map<Tipo, std::vector<const Mutacion*>> porTipo;
  std::vector<const Mutacion*> estructura;
  for (const auto& m : mutaciones()) (estructural(m) ? estructura : porTipo[m.donde.front()]).push_back(&m);
  std::size_t rondas = 0;
  for (const auto& [t, ms] : porTipo) rondas = std::max(rondas, ms.size());
  std::vector<std::map<Tipo, const Mutacion*>> plan;
  for (std::size_t k = 0; k < rondas; ++k) {
    std::map<Tipo, const Mutacion*> r;
    for (const auto& [t, ms] : porTipo) r[t] = ms[k % ms.size()];
    plan.push_back(r);
  }
  for (const Mutacion* m : estructura) {
    std::map<Tipo, const Mutacion*> r;
    for (Tipo t : m->donde) r[t] = m;
    plan.push_back(r);
  }
  for (std::size_t k = 0; k < plan.size(); ++k) {
    json a = s.args;
    std::vector<Ruta> cambiadas;
    std::set<const Mutacion*> usadas;
    for (const auto& st : sitios) {
      const auto it = plan[k].find(st.tipo);
      if (it == plan[k].end() || dentroDe(st.ruta, cambiadas)) continue;
      a[st.ruta] = it->second->nuevo(a[st.ruta]);
      cambiadas.push_back(st.ruta);
      usadas.insert(it->second);
      // Only the outermost list grows: nested growth multiplies.
      if (std::string(it->second->nombre) == "lista crecida") break;
    }
    if (usadas.empty()) continue;
    std::string d;
    bool maquetar = false;
    for (const Mutacion* m : usadas) {
      d += (d.empty() ? "" : " + ") + std::string(m->nombre);
      // The first pass of the text list only: later rounds repeat it.
      maquetar = maquetar || (seMaqueta(m->nombre) && (k < porTipo[Tipo::Texto].size() || estructural(*m)));
    }
    v.push_back({s.archivo + ": " + d + " en todo", std::move(a), maquetar});
  }
  // Then a few sites at a time with a mutation each, drawn from a fixed seed.
  for (int k = 0; k < 3 && !sitios.empty(); ++k) {
    json a = s.args;
    std::string d = s.archivo + ":";
    const int n = 1 + static_cast<int>(azar() % 3);
    for (int i = 0; i < n; ++i) {
      const Sitio& st = sitios[azar() % sitios.size()];
      std::vector<const Mutacion*> posibles;
      for (const auto& m : mutaciones())
        if (aplica(m, st.tipo)) posibles.push_back(&m);
      if (posibles.empty() || !a.contains(st.ruta) || tipoDe(a[st.ruta]) != st.tipo) continue;
      const Mutacion& m = *posibles[azar() % posibles.size()];
      a[st.ruta] = m.nuevo(a[st.ruta]);
      d += " " + std::string(m.nombre) + " en " + st.ruta.to_string() + ";";
    }
    v.push_back({d, std::move(a), false});
  }
  return v;
}

struct Resultado {
  std::string descripcion, bytes;
  bool maquetacion;
};

// qpdf --check on every file in one shell, two at a time; the lines of the files that fail.
std::map<std::string, std::string> fallosQpdf(const std::vector<std::string>& rutas) {
  std::string lista;
  for (const auto& r : rutas) lista += r + "\n";
  const std::string archivoLista = guardar(lista, ".txt");
  // A failing status, or "warning" in the output of a passing one; the shell's own
  // pattern match keeps it to one process per file.
  const std::string cmd =
      "xargs -P 2 -n 24 sh -c 'for f; do o=$(qpdf --check \"$f\" 2>&1); s=$?; case \"$s $o\" in "
      "0\\ *[Ww][Aa][Rr][Nn][Ii][Nn][Gg]*|[1-9]*) printf \"%s\\t%s %.500s\" \"$f\" \"$s\" \"$o\" | tr \"\\r\\n\" \"  \"; echo;; "
      "esac; done' _ < " +
      archivoLista;
  std::map<std::string, std::string> r;
  std::istringstream in(ejecutar(cmd).texto);
  for (std::string linea; std::getline(in, linea);) {
    const auto t = linea.find('\t');
    if (t != std::string::npos) r[linea.substr(0, t)] = linea.substr(t + 1);
  }
  return r;
}

// The résumé's footer line (its maker's line and its page numbers) stands on the
// bottom strip by design; it is checked in its own tests.
std::vector<Palabra> sinPieAlFondo(const std::vector<Palabra>& ps) {
  const auto dePie = [](const std::string& t) {
    return t == "Generado" || t == "con" || t == "RendoPak" || t == "Página" || t == "de" ||
           (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos);
  };
  std::vector<Palabra> r;
  for (const auto& p : ps)
    if (!(baseLinea(p) > 291 && dePie(p.texto))) r.push_back(p);
  return r;
}

TEST(PdfHostil, CadaGeneradorRechazaOEntregaUnPdfValido) {
  if (ejecutar("command -v qpdf >/dev/null 2>&1").estado != 0) GTEST_SKIP() << "qpdf no está instalado";
  const auto semillas = semillasPdf();
  std::mt19937 azar(20261215);
  std::vector<Resultado> pdfs;
  std::map<std::string, int> porGenerador;
  int rechazos = 0;
  for (const auto& nombre : rendopak::registro().nombres()) {
    if (!rendopak::esPdf(nombre)) continue;
    int deEste = 0;
    for (const auto& s : semillas) {
      if (s.exportacion != nombre) continue;
      for (auto& var : variantes(s, azar)) {
        ++deEste;
        SCOPED_TRACE(var.descripcion);
        try {
          // The entry itself: only a deliberate ErrorMotor is a clean refusal.
          rendopak::pdf::Documento d = rendopak::registro().buscar(nombre)->pdf(var.args);
          if (deEste % 2) d.imprimirAlAbrir();
          std::string b = d.bytes();
          EXPECT_EQ(b.rfind("%PDF-", 0), 0u);
          pdfs.push_back({var.descripcion, std::move(b), var.maquetacion});
        } catch (const rendopak::ErrorMotor& e) {
          ++rechazos;
          EXPECT_FALSE(std::string(e.what()).empty());
        } catch (const std::exception& e) {
          ADD_FAILURE() << "excepción que no es un rechazo: " << e.what();
        }
      }
    }
    EXPECT_GT(deEste, 0) << nombre << " no tiene semilla en engine/fuzz/semillas";
    porGenerador[nombre] = deEste;
  }

  // Identical files are checked once.
  std::map<std::size_t, std::string> vistos;
  std::map<std::string, const Resultado*> porRuta;
  std::vector<std::string> rutas;
  for (const auto& p : pdfs) {
    const std::size_t h = std::hash<std::string>{}(p.bytes);
    if (vistos.count(h)) continue;
    vistos[h] = guardar(p.bytes);
    porRuta[vistos[h]] = &p;
    rutas.push_back(vistos[h]);
  }
  for (const auto& [ruta, motivo] : fallosQpdf(rutas)) ADD_FAILURE() << porRuta[ruta]->descripcion << ": qpdf " << motivo;

  int leidos = 0;
  for (const auto& p : pdfs) {
    if (!p.maquetacion) continue;
    ++leidos;
    EXPECT_EQ(fallosDeMaquetacion(sinPieAlFondo(palabras(p.bytes))), "") << p.descripcion;
  }
  std::string resumen;
  for (const auto& [n, c] : porGenerador) resumen += " " + n + "=" + std::to_string(c);
  std::printf("variantes:%s\nPDF comprobados con qpdf: %zu (de %zu, %d rechazos), leídos de vuelta: %d\n", resumen.c_str(),
              rutas.size(), pdfs.size(), rechazos, leidos);
}

}  // namespace
