// The asset table generated from the real site build, the routing and the download names.
#include "descargas.hpp"
#include "abridor.hpp"
#include "servidor.hpp"
#include "tabla.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <atomic>
#include <sstream>

namespace fs = std::filesystem;
using namespace rendopak;

namespace {

// Paths start with a slash, as in the table, so they are appended straight to the site folder.
// Binary mode keeps the bytes exact for comparison. A file that cannot be opened yields an empty
// string, not an error.
std::string leerSitio(const std::string& ruta) {
  std::ifstream f(std::string(RENDOPAK_SITE_DIR) + ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Checks the table against the disk both ways: each entry's bytes against its file, then the two
// sets of paths, so a missing or a surplus file fails.
TEST(Tabla, CadaEntradaSeDescomprimeIgualAlArchivoDelSitio) {
  std::set<std::string> enSitio;
  for (const auto& e : fs::recursive_directory_iterator(RENDOPAK_SITE_DIR))
    if (e.is_regular_file()) enSitio.insert("/" + fs::relative(e.path(), RENDOPAK_SITE_DIR).generic_string());

  std::set<std::string> enTabla;
  std::size_t crudo = 0, comprimido = 0;
  for (const auto& e : tabla::entradasTabla()) {
    enTabla.insert(e.ruta);
    auto datos = tabla::descomprimir(e);
    // An assert, because the next line dereferences the result.
    ASSERT_TRUE(datos) << e.ruta;
    EXPECT_EQ(*datos, leerSitio(e.ruta)) << e.ruta;
    crudo += e.tamOriginal;
  }
  // Twice, in reverse, after letting the decoded blocks go: the same bytes.
  tabla::soltarBloques();
  const auto t = tabla::entradasTabla();
  // Starting from the last entry makes the blocks load in another order. An empty result compares
  // unequal to the string, so it fails here without being dereferenced.
  for (auto it = t.rbegin(); it != t.rend(); ++it) EXPECT_EQ(tabla::descomprimir(*it), leerSitio(it->ruta)) << it->ruta;
  // Again with the early decode racing two readers.
  tabla::soltarBloques();
  tabla::adelantarBloques();
  // Both threads increment this counter, so it has to be atomic.
  std::atomic<int> distintos = 0;
  auto leerTodo = [&] {
    for (const auto& e : t)
      if (tabla::descomprimir(e) != leerSitio(e.ruta)) ++distintos;
  };
  std::thread otro(leerTodo);
  leerTodo();
  // The join must come before the count is read, or the other thread could still be adding to it.
  otro.join();
  EXPECT_EQ(distintos, 0);
  std::size_t archivosEnBloques = 0;
  // Compressed size is summed per block, not per entry: files that share a block have no
  // compressed size of their own. The file counts must add up to the site's total.
  for (const auto& b : tabla::bloquesTabla()) comprimido += b.tamComprimido, archivosEnBloques += b.archivos;
  EXPECT_EQ(enTabla, enSitio);
  EXPECT_EQ(archivosEnBloques, enSitio.size());
  EXPECT_EQ(tabla::totalesTabla().archivos, enSitio.size());
  EXPECT_EQ(tabla::totalesTabla().bytesOriginales, crudo);
  EXPECT_EQ(tabla::totalesTabla().bytesComprimidos, comprimido);
  EXPECT_LT(comprimido, crudo);
}

TEST(Tabla, PaginasYCodigoCompartenUnBloqueYLoComprimidoVaSolo) {
  const auto& pagina = *tabla::buscar("/index.html");
  const auto& otra = *tabla::buscar("/caja/index.html");
  // Equal block indexes mean both pages come out of the same Brotli stream.
  EXPECT_EQ(pagina.bloque, otra.bloque);
  EXPECT_GT(tabla::bloquesTabla()[pagina.bloque].archivos, 20u);
  for (const auto& e : tabla::entradasTabla()) {
    const std::string_view r(e.ruta);
    if (r.ends_with(".woff2") || r.ends_with(".wasm")) EXPECT_EQ(tabla::bloquesTabla()[e.bloque].archivos, 1u) << r;
    if (r.ends_with(".js")) EXPECT_EQ(e.bloque, pagina.bloque) << r;
  }
}

TEST(Tabla, OrdenadaYBuscadaPorRutaExacta) {
  const auto t = tabla::entradasTabla();
  // Strictly less, so a repeated path fails as well as a misplaced one. The views make this
  // compare text instead of pointers.
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LT(std::string_view(t[i - 1].ruta), std::string_view(t[i].ruta));
  // Compares addresses: the search must return the element inside the table itself, so the loop
  // has to bind by reference.
  for (const auto& e : t) EXPECT_EQ(tabla::buscar(e.ruta), &e);
  // The search does no normalizing: "/caja" is absent here, and turning it into "/caja/index.html"
  // is the job of resolverRuta.
  for (const char* r : {"", "/", "/index", "/index.html/", "/INDEX.HTML", "/caja", "/zzz"}) EXPECT_EQ(tabla::buscar(r), nullptr) << r;
}

TEST(Tabla, DatosDanadosNoSeDescomprimen) {
  const auto& e = *tabla::buscar("/index.html");
  // A copy of the descriptor, so the table stays intact for other tests. Half the length cuts the
  // Brotli stream short.
  tabla::Bloque corto = tabla::bloquesTabla()[e.bloque];
  corto.tamComprimido /= 2;
  EXPECT_FALSE(tabla::descomprimirBloque(corto));
  tabla::Bloque otroTamano = tabla::bloquesTabla()[e.bloque];
  // Here the stream is whole but the declared size is one byte too large; the mismatch alone must
  // be refused.
  otroTamano.tamOriginal += 1;
  EXPECT_FALSE(tabla::descomprimirBloque(otroTamano));
  // An entry that reaches past its block, or names no block, gives nothing.
  tabla::Entrada fuera = e;
  // Leaves one byte between the start and the block's end. In a block of 1000 bytes, an entry of
  // 50 starting at 999 would end at 1049.
  fuera.desde = tabla::bloquesTabla()[e.bloque].tamOriginal - 1;
  EXPECT_FALSE(tabla::descomprimir(fuera));
  tabla::Entrada sinBloque = e;
  // Valid indexes end at size() - 1, so this is the first one out of range.
  sinBloque.bloque = tabla::bloquesTabla().size();
  EXPECT_FALSE(tabla::descomprimir(sinBloque));
}

TEST(Rutas, ResuelvenComoLaTablaDelSitio) {
  // Query and fragment are dropped and percent escapes decoded (%63 is "c"). A trailing slash
  // always gains index.html, even for an unknown folder, while "/no-existe" without one stays as
  // it is.
  const std::pair<const char*, const char*> casos[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/caja", "/caja/index.html"},
      {"/caja/", "/caja/index.html"},
      {"/caja?mes=2024-01", "/caja/index.html"},
      {"/caja/#arriba", "/caja/index.html"},
      {"/liquidacion", "/liquidacion/index.html"},
      {"/favicon.svg", "/favicon.svg"},
      {"/favicon.svg?v=2", "/favicon.svg"},
      {"/200.html", "/200.html"},
      {"/%63aja", "/caja/index.html"},
      {"/no-existe", "/no-existe"},
      {"/no-existe/", "/no-existe/index.html"},
  };
  for (const auto& [pedida, esperada] : casos) EXPECT_EQ(servidor::resolverRuta(pedida), esperada) << pedida;
}

TEST(Rutas, CajaConYSinBarraDanLaMismaPagina) {
  const auto a = servidor::responder("/caja"), b = servidor::responder("/caja/");
  EXPECT_EQ(a.estado, 200);
  EXPECT_EQ(a.cuerpo, b.cuerpo);
  EXPECT_EQ(a.cuerpo, leerSitio("/caja/index.html"));
}

TEST(Rutas, LoDesconocidoEsUn404ConLaPaginaNoEncontrada) {
  // A near miss such as "/index.htm" gets no closest match, and a path with ".." is just another
  // absent one. The type describes the 404 page sent, so even a missing .js is answered as
  // text/html.
  for (const char* r : {"/no-existe", "/caja/nada.js", "/_app/x.js", "/../etc/passwd", "/index.htm"}) {
    const auto resp = servidor::responder(r);
    EXPECT_EQ(resp.estado, 404) << r;
    EXPECT_EQ(resp.tipo, "text/html") << r;
    EXPECT_EQ(resp.cuerpo, leerSitio("/404.html")) << r;
  }
}

TEST(TiposDeContenido, PorExtension) {
  // The last dot decides, so "app.x.js" is a script, but a dot in a folder name does not count:
  // "/carpeta.js/archivo" has no extension.
  const std::pair<const char*, const char*> casos[] = {
      {"/index.html", "text/html"},
      {"/_app/immutable/entry/app.x.js", "text/javascript"},
      {"/_app/immutable/assets/0.css", "text/css"},
      {"/_app/version.json", "application/json"},
      {"/favicon.svg", "image/svg+xml"},
      {"/fonts/f.woff2", "font/woff2"},
      {"/manifest.webmanifest", "application/manifest+json"},
      {"/motor.wasm", "application/wasm"},
      {"/icono.png", "image/png"},
      {"/sin-extension", "application/octet-stream"},
      {"/carpeta.js/archivo", "application/octet-stream"},
  };
  for (const auto& [ruta, tipo] : casos) EXPECT_EQ(servidor::tipoContenido(ruta), tipo) << ruta;
  // And every served file of the site gets a known type.
  for (const auto& e : tabla::entradasTabla())
    EXPECT_NE(servidor::responder(e.ruta).tipo, "application/octet-stream") << e.ruta;
}

TEST(Descargas, NuncaSobrescriben) {
  std::set<std::string> existentes;
  // Captures the set by reference, so each reassignment below changes which names count as taken.
  auto existe = [&](const std::string& n) { return existentes.count(n) > 0; };
  EXPECT_EQ(descargas::nombreLibre("x.pdf", existe), "x.pdf");
  existentes = {"x.pdf"};
  EXPECT_EQ(descargas::nombreLibre("x.pdf", existe), "x (1).pdf");
  // The number goes before the extension and rises until a name is free: plain, 1 and 2 are taken,
  // so 3.
  existentes = {"x.pdf", "x (1).pdf", "x (2).pdf"};
  EXPECT_EQ(descargas::nombreLibre("x.pdf", existe), "x (3).pdf");
  existentes = {"caja-2024-01.csv"};
  EXPECT_EQ(descargas::nombreLibre("caja-2024-01.csv", existe), "caja-2024-01 (1).csv");
  // With no extension, the number goes at the end.
  existentes = {"LEEME"};
  EXPECT_EQ(descargas::nombreLibre("LEEME", existe), "LEEME (1)");
}

TEST(Descargas, NombreSeguro) {
  // Only what follows the last slash or backslash survives, then leading dots go: "../../.bashrc"
  // becomes "bashrc". If nothing is left, the name is "descarga". Inner spaces stay.
  const std::pair<const char*, const char*> casos[] = {
      {"recibo.pdf", "recibo.pdf"},
      {"../../.bashrc", "bashrc"},
      {"a/b\\c.pdf", "c.pdf"},
      {"", "descarga"},
      {"..", "descarga"},
      {"hoja de vida.tex", "hoja de vida.tex"},
  };
  for (const auto& [sugerido, nombre] : casos) EXPECT_EQ(descargas::nombreSeguro(sugerido), nombre) << sugerido;
}

TEST(Abridor, EsquemasExternos) {
  // Scheme case is ignored. Below, the bare word "https" is refused because it has no colon.
  for (const char* u : {"http://x.ec", "https://www.sri.gob.ec/", "HTTPS://X", "mailto:a@b.ec", "tel:+593999"})
    EXPECT_TRUE(abridor::esquemaExterno(u)) << u;
  for (const char* u : {"rendopak://app/", "blob:rendopak://app/1", "javascript:alert(1)", "file:///etc", "", "https"})
    EXPECT_FALSE(abridor::esquemaExterno(u)) << u;
}

}  // namespace

TEST(Descargas, motivoDeFalloEnPalabrasDelUsuario) {
  EXPECT_EQ(descargas::motivoFallo(ENOSPC), "El disco está lleno.");
  EXPECT_EQ(descargas::motivoFallo(EACCES), "No hay permiso para escribir en la carpeta.");
  // ENOTDIR means part of the path is not a folder, which the user is told as a folder that does
  // not exist.
  EXPECT_EQ(descargas::motivoFallo(ENOTDIR), "La carpeta no existe.");
  EXPECT_EQ(descargas::motivoFallo(EIO), "No se pudo escribir el archivo.");
}

TEST(Descargas, laPaginaNombraElArchivoSoloPorSuNumero) {
  const auto abrir = descargas::leerPedido(R"({"op":"abrir","id":3})");
  ASSERT_TRUE(abrir);
  EXPECT_EQ(abrir->accion, descargas::Accion::abrir);
  EXPECT_EQ(abrir->id, 3);
  const auto mostrar = descargas::leerPedido(R"({"op":"mostrar","id":12})");
  ASSERT_TRUE(mostrar);
  EXPECT_EQ(mostrar->accion, descargas::Accion::mostrar);
  // A text or fractional id, a missing id, an unknown operation, a non-object and invalid JSON all
  // give an empty result; an exception would fail the test.
  for (const char* malo : {R"({"op":"abrir","id":"/etc/passwd"})", R"({"op":"abrir","ruta":"/etc/passwd"})",
                           R"({"op":"borrar","id":1})", R"({"op":"abrir","id":1.5})", "[1]", "no es json", ""})
    EXPECT_FALSE(descargas::leerPedido(malo)) << malo;
}
