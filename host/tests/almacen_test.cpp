// The durable store: keys, atomic writes, removal, damaged files set aside, the request protocol.
#include "almacen.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace rendopak::almacen;

namespace {

// Gives each test its own folder under /tmp. `dir` is only a path at first: the store or `poner`
// creates the folder, so a test can check that nothing appears on disk too early.
class AlmacenEnDisco : public ::testing::Test {
protected:
  fs::path raiz, dir;
  void SetUp() override {
    // A writable array, not a pointer to a literal, because `mkdtemp` replaces the X's in place
    // with the name it picked.
    char plantilla[] = "/tmp/almacen-prueba-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    raiz = plantilla;
    // Two levels below `raiz`, neither of them created here. The daily copies go to
    // `perfil/copias`, beside this folder, so they too stay inside `raiz` and are removed with it.
    dir = raiz / "perfil" / "almacen";
  }
  void TearDown() override { fs::remove_all(raiz); }

  // Sends a request the way the page does, as JSON text, and parses the answer; an answer that is
  // not JSON throws and fails the test. `dump` throws on strings that are not UTF-8, so damaged
  // bytes are planted with `poner` instead.
  json pedir(Almacen& a, const json& pedido) { return json::parse(a.atender(pedido.dump())); }

  // Puts a file in the store's folder behind the store's back, to stage old, damaged or foreign
  // contents. The stream is a temporary, closed at the end of the statement, so the bytes are
  // readable when the store is called next.
  void poner(const std::string& nombre, const std::string& contenido) {
    fs::create_directories(dir);
    std::ofstream(dir / nombre, std::ios::binary) << contenido;
  }
  // Exact bytes of a file. A missing file also gives an empty string; use `archivos` where absent
  // and empty must be told apart.
  std::string contenido(const std::string& nombre) {
    std::ifstream f(dir / nombre, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Snapshot of the folder as name → bytes. Temporary files would show up here too, so comparing
  // the whole map also proves that no half-written file was left behind. A folder that does not
  // exist counts as empty.
  std::map<std::string, std::string> archivos() {
    std::map<std::string, std::string> r;
    if (fs::exists(dir))
      for (const auto& e : fs::directory_iterator(dir)) r[e.path().filename().string()] = contenido(e.path().filename().string());
    return r;
  }
};

// The complete answer to a successful write. Tests compare against the whole object, so an
// unexpected extra field fails them.
const json ok = {{"ok", true}};

}  // namespace

TEST(Almacen, ClavesAceptadas) {
  // The longest name accepted after the prefix: 64 characters pass below, and the same string plus
  // one more "a" is refused.
  const std::string largo64(64, 'a');
  for (const std::string& clave : std::vector<std::string>{"rendopak:recibos", "rendopak:a", "rendopak:tour-visto", "rendopak:0-9", "rendopak:-",
                                  "rendopak:" + largo64})
    EXPECT_TRUE(claveValida(clave)) << clave;
  // The key becomes a file name, so path pieces, dots, spaces and capitals are all refused. The
  // explicit length 12 (9 for the prefix, then "a", NUL, "b") keeps the NUL inside the string;
  // without it the literal would end at "rendopak:a", which is a valid key.
  for (const std::string& clave : std::vector<std::string>{"", "rendopak", "rendopak:", "rendopak:" + largo64 + "a", "Rendopak:x", "rendopak:Recibos",
                                  "rendopak:../x", "rendopak:..", "rendopak:a/b", "rendopak:/a", "rendopak:a.b",
                                  "rendopak:x.json", "rendopak:a b", std::string("rendopak:a\0b", 12), "rendopak:x\n",
                                  "rendopak:ñ", "rendopak:a_b", "otro:x", " rendopak:x", "rendopak::x"})
    EXPECT_FALSE(claveValida(clave)) << clave;
}

TEST(Almacen, Utf8Valido) {
  // Includes the edges of the encoding: empty text, a four-byte character, U+FFFF, the last code
  // point U+10FFFF (F4 8F BF BF) and an embedded NUL, which is valid UTF-8.
  for (const std::string& t : std::vector<std::string>{"", "abc", "ñandú €", "\xF0\x9F\x98\x80", "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF",
                              std::string("a\0b", 3)})
    EXPECT_TRUE(utf8Valido(t)) << t;
  // One case per way to be invalid: a byte that never occurs, cut sequences, a stray continuation
  // byte, overlong forms of "/" (C0 AF and E0 80 AF), the surrogate U+D800 (ED A0 80), values past
  // U+10FFFF (F4 90 80 80 is U+110000) and a wrong second byte.
  for (const std::string& t : std::vector<std::string>{"\xFF", "\xC3", "a\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                              "\xF5\x80\x80\x80", "\xE2\x82", "\xE2\x28\xA1"})
    EXPECT_FALSE(utf8Valido(t)) << t;
}

TEST_F(AlmacenEnDisco, EscribeVariasClavesYLasLee) {
  Almacen a(dir.string());
  EXPECT_FALSE(fs::exists(dir)) << "nothing is created before the first request";
  // One MiB, so that a large value goes through the same request as the one-byte "1".
  const std::string grande(1 << 20, 'x');
  const json cambios = {{"rendopak:recibos", "[{\"id\":\"1\"}]"}, {"rendopak:emisor", "{\"nombre\":\"Tienda Ñ\"}"},
                        {"rendopak:tour-visto", "1"}, {"rendopak:grande", grande}};
  EXPECT_EQ(pedir(a, {{"op", "escribir"}, {"cambios", cambios}}), ok);

  // The file name is the key without its "rendopak:" prefix, plus ".json", and the contents are
  // the value's text unchanged, with no JSON quoting around it.
  EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"recibos.json", "[{\"id\":\"1\"}]"},
                                                              {"emisor.json", "{\"nombre\":\"Tienda Ñ\"}"},
                                                              {"tour-visto.json", "1"}, {"grande.json", grande}}));
  // Only the owner may enter the folder (0700) or read and write a file (0600).
  EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir / "recibos.json").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  const json leido = pedir(a, {{"op", "leer"}});
  json bytes = json::object();
  // The sizes are in bytes, not characters: the "Ñ" in the `emisor` value counts as two.
  // `std::string::size` counts the same way.
  for (const auto& [clave, texto] : cambios.items()) bytes[clave] = texto.get_ref<const std::string&>().size();
  EXPECT_EQ(leido, (json{{"ok", true}, {"valores", cambios}, {"bytes", bytes}, {"apartados", json::array()}}));
  // Another store on the same folder (the next start) reads the same.
  Almacen otra(dir.string());
  EXPECT_EQ(pedir(otra, {{"op", "leer"}}), leido);
}

TEST_F(AlmacenEnDisco, ReemplazaYBorra) {
  Almacen a(dir.string());
  ASSERT_EQ(pedir(a, {{"op", "escribir"}, {"cambios", {{"rendopak:a", "1"}, {"rendopak:b", "2"}}}}), ok);
  // In one request, null deletes a key, a string replaces it, and deleting a key that was never
  // stored still succeeds.
  EXPECT_EQ(pedir(a, {{"op", "escribir"}, {"cambios", {{"rendopak:a", nullptr}, {"rendopak:b", "22"}, {"rendopak:nunca", nullptr}}}}), ok);
  EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"b.json", "22"}}));
  EXPECT_EQ(pedir(a, {{"op", "leer"}})["valores"], (json{{"rendopak:b", "22"}}));
  // An empty set of changes is a valid request that touches nothing.
  EXPECT_EQ(pedir(a, {{"op", "escribir"}, {"cambios", json::object()}}), ok);
  EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"b.json", "22"}}));
}

TEST_F(AlmacenEnDisco, AnteponerSoloSobreElTextoQueLaPaginaTiene) {
  Almacen a(dir.string());
  const std::string lista = "[{\"id\":\"2\"},{\"id\":\"1\"}]";
  ASSERT_EQ(pedir(a, {{"op", "escribir"}, {"cambios", {{"rendopak:movimientos", lista}}}}), ok);
  // `bytes` is the size of the text the caller believes is stored; the store compares it with the
  // file before adding `delante` at the front of the list.
  const auto anteponer = [&](const std::string& clave, const std::string& delante, std::uint64_t bytes) {
    return pedir(a, {{"op", "anteponer"}, {"clave", clave}, {"delante", delante}, {"bytes", bytes}});
  };
  // The new item goes right after "[" with a comma behind it: 23 stored bytes + 28 new + 1 comma =
  // 52, the size the reply must give.
  const std::string esperado = "[{\"id\":\"3\",\"concepto\":\"Año\"},{\"id\":\"2\"},{\"id\":\"1\"}]";
  // The reply gives the new size in bytes ("ñ" is two), so the page never counts them.
  EXPECT_EQ(anteponer("rendopak:movimientos", "{\"id\":\"3\",\"concepto\":\"Año\"}", lista.size()),
            (json{{"ok", true}, {"bytes", esperado.size()}}));
  EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"movimientos.json", esperado}}));

  // Onto any other text (another size, no list, an empty list, no file), nothing is written.
  const json distinto = {{"ok", false}, {"error", "distinto"}};
  // The file now has 52 bytes, so the old size of 23 no longer matches: this stands for a page
  // whose text is out of date.
  EXPECT_EQ(anteponer("rendopak:movimientos", "{}", lista.size()), distinto);
  poner("recibos.json", "[]");
  // The size is right here, so the refusal comes from the list being empty: inserting an item and
  // a comma would give `[{},]`, which is not JSON. "[ ]" below is the same case with a space.
  EXPECT_EQ(anteponer("rendopak:recibos", "{}", 2), distinto);
  poner("recibos.json", "[ ]");
  EXPECT_EQ(anteponer("rendopak:recibos", "{}", 3), distinto);
  poner("emisor.json", "{\"a\":1}");
  // Seven bytes is the true size, but the text is an object, not a list.
  EXPECT_EQ(anteponer("rendopak:emisor", "{}", 7), distinto);
  EXPECT_EQ(anteponer("rendopak:proformas", "{}", 0)["ok"], false);
  EXPECT_EQ(anteponer("../fuera", "{}", 0), (json{{"ok", false}, {"error", "clave"}}));
  EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"movimientos.json", esperado}, {"recibos.json", "[ ]"}, {"emisor.json", "{\"a\":1}"}}));
}

TEST_F(AlmacenEnDisco, UnaEscrituraFallidaNoCambiaNada) {
  // [errno of the failed temporary write, reported error]
  const std::pair<int, const char*> casos[] = {{ENOSPC, "lleno"}, {EDQUOT, "lleno"}, {EIO, "fallo"}, {EROFS, "fallo"}};
  // A full disk and an exhausted quota are both reported as "lleno"; other errors are "fallo".
  // Each case starts again from the same three files.
  for (const auto& [errorEscritura, esperado] : casos) {
    fs::remove_all(dir);
    poner("a.json", "viejo a");
    poner("b.json", "viejo b");
    poner("c.json", "viejo c");
    // Declared before the store because the write function holds a reference to it; it starts at
    // zero for each case.
    int escrituras = 0;
    // The second temporary file gets half its text, then the disk "fills up".
    Sistema sistema{.escribir = [&, e = errorEscritura](int fd, std::string_view datos) {
      // Changes are sent in key order, a, b, c, d, so the first temporary file is complete when
      // the second stops after 3 of its 7 bytes. That is the moment when a store that replaced
      // files one by one would already have changed `a.json`.
      if (++escrituras == 2) {
        EXPECT_EQ(::write(fd, datos.data(), datos.size() / 2), static_cast<ssize_t>(datos.size() / 2));
        return e;
      }
      // The write function returns 0 on success or an errno value, which the store turns into
      // `error` and `detalle`.
      return ::write(fd, datos.data(), datos.size()) == static_cast<ssize_t>(datos.size()) ? 0 : errno;
    }};
    Almacen a(dir.string(), sistema);
    const json r = pedir(a, {{"op", "escribir"},
                             {"cambios", {{"rendopak:a", "nuevo a"}, {"rendopak:b", "nuevo b"}, {"rendopak:c", nullptr},
                                          {"rendopak:d", "nuevo d"}}}});
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["error"], esperado);
    EXPECT_EQ(r["detalle"], std::strerror(errorEscritura));
    // All or nothing: `a` and `b` keep their old text, `c` is not deleted, `d` is not created and
    // no temporary file remains.
    EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"a.json", "viejo a"}, {"b.json", "viejo b"}, {"c.json", "viejo c"}}))
        << esperado;
    // The counter is already past 2, so this write goes through and shows that the failure left
    // nothing that blocks later ones.
    EXPECT_EQ(pedir(a, {{"op", "escribir"}, {"cambios", {{"rendopak:a", "luego"}}}}), ok) << "the next write works";
    EXPECT_EQ(contenido("a.json"), "luego");
  }
}

TEST_F(AlmacenEnDisco, UnaClaveRechazadaNoEscribeNada) {
  Almacen a(dir.string());
  poner("a.json", "viejo");
  for (const std::string& mala : std::vector<std::string>{"rendopak:../fuera", "rendopak:A", "otra", "rendopak:a/b", "rendopak:"}) {
    // JSON objects are kept sorted, so the bad key can fall before or between the good ones:
    // "rendopak:a/b" comes after "rendopak:a". Checking keys while writing would already have
    // replaced `a.json`, so all keys must be checked first.
    const json r = pedir(a, {{"op", "escribir"}, {"cambios", {{"rendopak:a", "nuevo"}, {"rendopak:b", "b"}, {mala, "x"}}}});
    EXPECT_EQ(r, (json{{"ok", false}, {"error", "clave"}})) << mala;
    EXPECT_EQ(pedir(a, {{"op", "apartar"}, {"clave", mala}}), (json{{"ok", false}, {"error", "clave"}})) << mala;
  }
  EXPECT_EQ(archivos(), (std::map<std::string, std::string>{{"a.json", "viejo"}}));
  // Where "../fuera" would land if the key were used as a path: one level above the store's
  // folder.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "fuera.json"));
}

TEST_F(AlmacenEnDisco, ApartarGuardaLaCopiaConFechaYNumero) {
  // Captured by reference, so the test can move the store's clock forward without creating another
  // store.
  std::time_t reloj = 1767323045;  // 2026-01-02 03:04:05 UTC
  Almacen a(dir.string(), Sistema{.ahora = [&] { return reloj; }});
  // With no file under that key there is nothing to set aside: the request succeeds and `archivo`
  // is null.
  EXPECT_EQ(pedir(a, {{"op", "apartar"}, {"clave", "rendopak:x"}}), (json{{"ok", true}, {"archivo", nullptr}}));
  std::vector<std::string> nombres;
  // Three damaged files within the same second must not overwrite each other's copies, so the
  // second and third names get "-2" and "-3".
  for (const char* texto : {"uno", "dos", "tres"}) {
    poner("x.json", texto);
    const json r = pedir(a, {{"op", "apartar"}, {"clave", "rendopak:x"}});
    ASSERT_EQ(r["ok"], true);
    const fs::path archivo = r["archivo"].get<std::string>();
    EXPECT_TRUE(archivo.is_absolute());
    EXPECT_EQ(archivo.parent_path(), dir);
    EXPECT_EQ(contenido(archivo.filename().string()), texto);
    nombres.push_back(archivo.filename().string());
  }
  EXPECT_EQ(nombres, (std::vector<std::string>{"x.danado-20260102T030405Z.json", "x.danado-20260102T030405Z-2.json",
                                               "x.danado-20260102T030405Z-3.json"}));
  // An hour later the time in the name differs (03:04:05 → 04:04:05), so no number is needed.
  reloj += 3600;
  poner("x.json", "cuatro");
  EXPECT_EQ(fs::path(pedir(a, {{"op", "apartar"}, {"clave", "rendopak:x"}})["archivo"].get<std::string>()).filename(),
            "x.danado-20260102T040405Z.json");
  EXPECT_FALSE(fs::exists(dir / "x.json"));
  // Set-aside copies are never read back as values.
  EXPECT_EQ(pedir(a, {{"op", "leer"}}),
            (json{{"ok", true}, {"valores", json::object()}, {"bytes", json::object()}, {"apartados", json::array()}}));
  EXPECT_EQ(archivos().size(), 4u);
}

TEST_F(AlmacenEnDisco, LeerApartaLoIlegibleYLimpiaTemporales) {
  poner("bien.json", "[1,2]");
  // The explicit length of 6 keeps the bytes from the NUL onwards, which a plain literal would
  // lose.
  poner("roto.json", std::string("[\"\xFF\xFE\x00\x81", 6));
  poner("mitad.json", "\xE2\x82");
  // Leftovers of interrupted writes: the read deletes them, whether or not the finished file
  // exists beside them.
  poner("bien.json.tmp", "a medio escribir");
  poner("otra.json.tmp", "");
  poner("nota.txt", "no es del almacén");
  // "a.b" cannot be a key because of the dot, so this file, like `nota.txt`, is neither read nor
  // moved.
  poner("a.b.json", "no es una clave");
  // A folder whose name fits a key cannot be read as a value, so it is set aside like a damaged
  // file.
  fs::create_directories(dir / "carpeta.json");
  // A clock fixed at zero makes the time in the new names predictable: 19700101T000000Z.
  Almacen a(dir.string(), Sistema{.ahora = [] { return std::time_t{0}; }});
  const json r = pedir(a, {{"op", "leer"}});
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["valores"], (json{{"rendopak:bien", "[1,2]"}}));
  std::map<std::string, std::string> apartados;
  for (const auto& x : r["apartados"]) apartados[x["clave"]] = x["archivo"];
  EXPECT_EQ(apartados, (std::map<std::string, std::string>{
                           {"rendopak:carpeta", (dir / "carpeta.danado-19700101T000000Z.json").string()},
                           {"rendopak:mitad", (dir / "mitad.danado-19700101T000000Z.json").string()},
                           {"rendopak:roto", (dir / "roto.danado-19700101T000000Z.json").string()}}));
  EXPECT_EQ(contenido("roto.danado-19700101T000000Z.json"), std::string("[\"\xFF\xFE\x00\x81", 6)) << "kept as it was";
  std::set<std::string> quedan;
  for (const auto& e : fs::directory_iterator(dir)) quedan.insert(e.path().filename().string());
  EXPECT_EQ(quedan, (std::set<std::string>{"bien.json", "nota.txt", "a.b.json", "carpeta.danado-19700101T000000Z.json",
                                           "mitad.danado-19700101T000000Z.json", "roto.danado-19700101T000000Z.json"}));
  // Once set aside, the next read has only the good value.
  EXPECT_EQ(pedir(a, {{"op", "leer"}}), (json{{"ok", true},
                                           {"valores", {{"rendopak:bien", "[1,2]"}}},
                                           {"bytes", {{"rendopak:bien", 5}}},
                                           {"apartados", json::array()}}));
}

TEST_F(AlmacenEnDisco, PedidosMalFormados) {
  Almacen a(dir.string());
  // Passed to `atender` directly, since several are not JSON at all; the last one lacks its
  // closing brace. A key that is missing or not a string gives "pedido", while a string that is
  // not a valid key gives "clave".
  for (const std::string& pedido : std::vector<std::string>{"", "no es json", "[]", "null", "\"leer\"", R"({"op":"otra"})", R"({"op":1})", R"({})",
                                   R"({"op":"escribir"})", R"({"op":"escribir","cambios":[]})",
                                   R"({"op":"escribir","cambios":"x"})", R"({"op":"escribir","cambios":{"rendopak:a":1}})",
                                   R"({"op":"escribir","cambios":{"rendopak:a":{"id":1}}})", R"({"op":"apartar"})",
                                   R"({"op":"apartar","clave":3})", R"({"op":"leer")"})
    EXPECT_EQ(json::parse(a.atender(pedido)), (json{{"ok", false}, {"error", "pedido"}})) << pedido;
  EXPECT_FALSE(fs::exists(dir / "a.json"));
}

TEST_F(AlmacenEnDisco, CarpetaImposible) {
  fs::create_directories(raiz);
  // A regular file takes the place of the `perfil` folder, so every path below it fails with
  // ENOTDIR, whichever operation is asked for.
  std::ofstream(raiz / "perfil") << "un archivo, no una carpeta";
  Almacen a(dir.string());
  for (const json& pedido : {json{{"op", "leer"}}, json{{"op", "escribir"}, {"cambios", {{"rendopak:a", "1"}}}},
                             json{{"op", "apartar"}, {"clave", "rendopak:a"}}}) {
    const json r = pedir(a, pedido);
    EXPECT_EQ(r["ok"], false) << pedido;
    EXPECT_EQ(r["error"], "fallo") << pedido;
    EXPECT_EQ(r["detalle"], std::strerror(ENOTDIR)) << pedido;
  }
}

// Noon UTC: the same local date in every time zone the program is used in.
constexpr std::time_t mediodia20260102 = 1767355200;
constexpr std::time_t dia = 86400;

// The first read of a day copies the stored files to `copias/<date>`; files that are not valid
// UTF-8, not complete JSON or not named after a key stay out of the copy.
TEST_F(AlmacenEnDisco, CopiaDelDiaUnaVezConLoQueSeLee) {
  poner("recibos.json", R"([{"id":"1"}])");
  poner("roto.json", R"([{"id":)");  // truncated: not copied, an older copy stays the newest that reads
  poner("malo.json", std::string("\"\xFF\"", 3));
  poner("x.danado-20260101T000000Z.json", "[]");
  std::time_t reloj = mediodia20260102;
  const fs::path copias = raiz / "perfil" / "copias";
  {
    // The inner scope destroys the store before the copies are inspected, and the later block
    // starts a new one, as a restart of the program would.
    Almacen a(dir.string(), Sistema{.ahora = [&] { return reloj; }});
    EXPECT_EQ(a.carpetaCopias(), copias.string());
    ASSERT_EQ(pedir(a, {{"op", "leer"}})["ok"], true);
  }
  std::set<std::string> hay;
  for (const auto& e : fs::directory_iterator(copias)) hay.insert(e.path().filename().string());
  EXPECT_EQ(hay, (std::set<std::string>{"2026-01-02"}));
  std::set<std::string> copiados;
  for (const auto& e : fs::directory_iterator(copias / "2026-01-02")) copiados.insert(e.path().filename().string());
  EXPECT_EQ(copiados, (std::set<std::string>{"recibos.json"}));
  EXPECT_EQ(fs::status(copias).permissions() & fs::perms::all, fs::perms::owner_all);

  // A second start the same day keeps the morning's copy as it was.
  poner("recibos.json", R"([{"id":"2"},{"id":"1"}])");
  {
    Almacen a(dir.string(), Sistema{.ahora = [&] { return reloj + 3600; }});
    pedir(a, {{"op", "leer"}});
    // The copy still has the single item from the first start, although the stored file now has
    // two.
    EXPECT_EQ(pedir(a, {{"op", "leerCopia"}, {"clave", "rendopak:recibos"}, {"fecha", "2026-01-02"}}),
              (json{{"ok", true}, {"texto", R"([{"id":"1"}])"}}));
  }

  // One start a day for nine more days: the newest seven are kept, each a whole copy.
  for (int i = 1; i <= 9; ++i) {
    // Moves from January 3 to January 11. With January 2 that makes ten dates, of which the oldest
    // three must have been removed.
    reloj += dia;
    Almacen a(dir.string(), Sistema{.ahora = [&] { return reloj; }});
    pedir(a, {{"op", "leer"}});
  }
  std::vector<std::string> fechas;
  for (const auto& e : fs::directory_iterator(copias)) fechas.push_back(e.path().filename().string());
  // Directory order is unspecified. Dates written year first sort as text in time order.
  std::sort(fechas.begin(), fechas.end());
  EXPECT_EQ(fechas, (std::vector<std::string>{"2026-01-05", "2026-01-06", "2026-01-07", "2026-01-08", "2026-01-09",
                                              "2026-01-10", "2026-01-11"}));
}

TEST_F(AlmacenEnDisco, CopiasQueSeLeenYSuTexto) {
  const fs::path copias = raiz / "perfil" / "copias";
  // Writes a dated copy directly, so the test chooses its dates and contents without running the
  // daily copy.
  auto copia = [&](const std::string& fecha, const std::string& texto) {
    fs::create_directories(copias / fecha);
    std::ofstream(copias / fecha / "recibos.json", std::ios::binary) << texto;
  };
  copia("2026-01-01", R"([{"id":"viejo"}])");
  copia("2026-01-03", R"([{"id":"nuevo"}])");
  copia("2026-01-04", R"([{"id":)");  // damaged in the copy too: skipped
  // Its file would read well, so only the folder's name keeps it out of the list.
  fs::create_directories(copias / "no-es-fecha");
  std::ofstream(copias / "no-es-fecha" / "recibos.json") << "[]";
  Almacen a(dir.string());
  // Newest first, the reverse of the order in which they were made here.
  EXPECT_EQ(pedir(a, {{"op", "copias"}, {"clave", "rendopak:recibos"}}),
            (json{{"ok", true}, {"copias", {"2026-01-03", "2026-01-01"}}}));
  EXPECT_EQ(pedir(a, {{"op", "copias"}, {"clave", "rendopak:cartas"}}), (json{{"ok", true}, {"copias", json::array()}}));
  EXPECT_EQ(pedir(a, {{"op", "leerCopia"}, {"clave", "rendopak:recibos"}, {"fecha", "2026-01-01"}}),
            (json{{"ok", true}, {"texto", R"([{"id":"viejo"}])"}}));
  // A damaged copy and a date with no copy give the same answer: success with a null text.
  for (const char* fecha : {"2026-01-04", "2026-01-02"})
    EXPECT_EQ(pedir(a, {{"op", "leerCopia"}, {"clave", "rendopak:recibos"}, {"fecha", fecha}}),
              (json{{"ok", true}, {"texto", nullptr}}))
        << fecha;
  // Only a date names a copy and only a key names its file.
  for (const json& pedido : {json{{"op", "leerCopia"}, {"clave", "rendopak:recibos"}, {"fecha", "no-es-fecha"}},
                             json{{"op", "leerCopia"}, {"clave", "rendopak:recibos"}, {"fecha", "../../x"}},
                             json{{"op", "leerCopia"}, {"clave", "rendopak:recibos"}}})
    EXPECT_EQ(pedir(a, pedido), (json{{"ok", false}, {"error", "pedido"}})) << pedido;
  // A bad key has its own error, "clave", whereas a bad or missing date above is "pedido".
  EXPECT_EQ(pedir(a, {{"op", "copias"}, {"clave", "rendopak:../x"}}), (json{{"ok", false}, {"error", "clave"}}));
}

TEST_F(AlmacenEnDisco, UnaCopiaQueNoSePuedeEscribirNoDejaNadaYLaLecturaSigue) {
  poner("recibos.json", "[1]");
  poner("cartas.json", "[2]");
  int escritos = 0;
  Almacen a(dir.string(), Sistema{.escribir = [&](int fd, std::string_view datos) {
                                    // The second file of the copy fails after the first was
                                    // written, so there is a partly filled folder to clean up.
                                    if (++escritos == 2) return ENOSPC;
                                    return ::write(fd, datos.data(), datos.size()) == static_cast<ssize_t>(datos.size()) ? 0 : errno;
                                  },
                                  .ahora = [] { return mediodia20260102; }});
  // The copy is an extra: its failure does not appear as an error, and the read still returns both
  // values.
  EXPECT_EQ(pedir(a, {{"op", "leer"}})["valores"], (json{{"rendopak:cartas", "[2]"}, {"rendopak:recibos", "[1]"}}));
  const fs::path copias = raiz / "perfil" / "copias";
  // `is_empty` throws if the folder is missing, so `copias` itself must exist, with nothing inside
  // it.
  EXPECT_TRUE(fs::is_empty(copias)) << "neither a dated folder nor the half-made one";
}

// With no stored files the read must not even create `copias`; an empty dated copy would take up
// one of the seven kept places.
TEST_F(AlmacenEnDisco, SinNadaGuardadoNoHayCopia) {
  Almacen a(dir.string());
  pedir(a, {{"op", "leer"}});
  EXPECT_FALSE(fs::exists(raiz / "perfil" / "copias"));
}
