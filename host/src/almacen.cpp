/*
 * Keeps each key's text in its own file and answers JSON requests about it, with errors as
 * replies. A request enters through atender, which checks its shape and hands it to one operation;
 * the operations share the store folder, its copies folder and two flags remembering what this
 * object has already done. New text goes to a temporary file, is synced and then renamed over the
 * old one, so a reader finds the old text or the new one and never half of either. Reading first
 * tries to make the day's copy, then returns the values and sets aside files it cannot return.
 * Nothing here locks, so calls must come one at a time.
 */
#include "almacen.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace rendopak::almacen {

using json = nlohmann::json;

namespace {

constexpr std::string_view prefijo = "rendopak:";
constexpr std::string_view extension = ".json";
constexpr std::string_view extensionTemporal = ".tmp";

// Dots and slashes are refused, which does more than keep paths inside the folder: set-aside files
// such as notas.danado-…json and temporaries such as notas.json.tmp can never be mistaken for a
// key's file.
bool nombreValido(std::string_view nombre) {
  return !nombre.empty() && nombre.size() <= 64 &&
         std::all_of(nombre.begin(), nombre.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// The key must have passed claveValida, since substr throws on a text shorter than the prefix.
// "rendopak:notas" gives "notas".
std::string nombreDe(std::string_view clave) { return std::string(clave.substr(prefijo.size())); }

// strerror is not thread-safe and the store runs off the UI thread.
std::string textoError(int e) {
  char buf[256] = {};
  auto r = strerror_r(e, buf, sizeof buf);
  // The GNU strerror_r returns a pointer to the message, which may be a static string that leaves
  // buf empty, so the returned pointer is what counts.
  if constexpr (std::is_same_v<decltype(r), char*>)
    return r;
  else
    return r == 0 ? std::string(buf) : "error " + std::to_string(e);
}

// A full disk and an exhausted quota share one code, "lleno", so the page can tell lack of space
// from other failures; the system's own text travels in "detalle".
json fallo(int e) {
  return {{"ok", false}, {"error", e == ENOSPC || e == EDQUOT ? "lleno" : "fallo"}, {"detalle", textoError(e)}};
}

json errorSimple(const char* error) { return {{"ok", false}, {"error", error}}; }

// write may take only part of the data: if 6 of 10 bytes go out, the prefix is dropped and the
// next turn sends the other 4. An empty text succeeds without any call.
int escribirTodo(int fd, std::string_view datos) {
  while (!datos.empty()) {
    const ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    datos.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Syncing a file does not make its directory entry durable; files created, renamed or removed in a
// folder need the folder itself synced.
int sincronizarCarpeta(const std::string& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int e = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return e;
}

// The whole file, or an errno. Only regular files: anything else cannot be a stored value.
int leerArchivo(const std::string& ruta, std::string& texto) {
  // O_NOFOLLOW makes a symbolic link at the final name fail instead of reading whatever it points
  // to.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno;
  struct stat st;
  int e = 0;
  if (::fstat(fd, &st) != 0)
    e = errno;
  else if (!S_ISREG(st.st_mode))
    e = EISDIR;
  else {
    texto.clear();
    // The size is only a hint to avoid regrowing the string; the loop below reads until end of
    // file, whatever fstat said.
    texto.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) { e = errno; break; }
      if (n == 0) break;
      texto.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return e;
}

// A stored value that reads back as what the site wrote: UTF-8 JSON.
bool legible(const std::string& texto) { return utf8Valido(texto) && json::accept(texto); }

// "AAAA-MM-DD", the only names a daily copy has; nothing else can reach a path.
bool esFecha(std::string_view t) {
  // The length test must come first, because the indexes after it assume ten characters. Only the
  // shape is checked, not the calendar: 2024-99-99 passes.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

std::string fechaLocal(std::time_t t) {
  std::tm local{};
  ::localtime_r(&t, &local);
  char texto[16];
  std::strftime(texto, sizeof texto, "%Y-%m-%d", &local);
  return texto;
}

// Names in `carpeta` (no "." or ".."); empty when it cannot be listed.
std::vector<std::string> nombresEn(const std::string& carpeta) {
  std::vector<std::string> nombres;
  if (DIR* dir = ::opendir(carpeta.c_str())) {
    while (const dirent* d = ::readdir(dir))
      if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0) nombres.emplace_back(d->d_name);
    ::closedir(dir);
  }
  return nombres;
}

// A copy's folder holds files only: each is removed, then the folder.
void borrarCopia(const std::string& carpeta) {
  // Results are ignored, so a folder that does not exist is simply a no-op. A subfolder would
  // survive unlink and make rmdir fail, leaving the folder in place.
  for (const auto& n : nombresEn(carpeta)) ::unlink((carpeta + "/" + n).c_str());
  ::rmdir(carpeta.c_str());
}

// 0 when something is at the path, ENOENT when nothing is, another errno when that cannot be told.
int buscar(const std::string& ruta) {
  // lstat looks at the entry itself, so even a link that points nowhere counts as something at the
  // path.
  struct stat st;
  return ::lstat(ruta.c_str(), &st) == 0 ? 0 : errno;
}

}  // namespace

bool claveValida(std::string_view clave) {
  return clave.starts_with(prefijo) && nombreValido(clave.substr(prefijo.size()));
}

bool utf8Valido(std::string_view t) {
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  const auto* fin = p + t.size();
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) { ++p; continue; }
    int largo;
    unsigned char min2 = 0x80, max2 = 0xBF;  // the second byte's range rules out overlongs and surrogates
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes with no lead;
    // all of them fall through to the final refusal.
    if (c >= 0xC2 && c <= 0xDF) largo = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
      largo = 3;
      if (c == 0xE0) min2 = 0xA0;
      // Example: ED A0 80 would encode the surrogate U+D800. The lead ED lowers max2 to 9F, A0 is
      // above it, and the text is refused.
      if (c == 0xED) max2 = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      largo = 4;
      if (c == 0xF0) min2 = 0x90;
      if (c == 0xF4) max2 = 0x8F;
    } else
      return false;
    // This must precede any look at p[1]: a sequence cut off at the end of the text would
    // otherwise be read past its last byte.
    if (fin - p < largo) return false;
    if (p[1] < min2 || p[1] > max2) return false;
    for (int i = 2; i < largo; ++i)
      if ((p[i] & 0xC0) != 0x80) return false;
    p += largo;
  }
  return true;
}

Almacen::Almacen(std::string carpeta, Sistema sistema) : carpeta_(std::move(carpeta)), sistema_(std::move(sistema)) {
  while (carpeta_.size() > 1 && carpeta_.back() == '/') carpeta_.pop_back();
  // Works because trailing slashes are already gone. "/a/datos" gives "/a/copias", "/datos" gives
  // "/copias", and a bare "datos" gives "./copias". The constructor touches no disk.
  const std::size_t barra = carpeta_.rfind('/');
  copias_ = (barra == std::string::npos ? std::string(".") : barra == 0 ? std::string() : carpeta_.substr(0, barra)) + "/copias";
  if (!sistema_.escribir) sistema_.escribir = escribirTodo;
  if (!sistema_.ahora) sistema_.ahora = [] { return std::time(nullptr); };
}

// Creates the folder and any missing parent; a folder it creates is made durable in its parent.
int Almacen::asegurarCarpeta() {
  if (carpetaLista_) return 0;
  // Tries each prefix that ends before a slash, then the whole path: "/a/b" makes "/a" and then
  // "/a/b". Starting at 1 skips the leading slash.
  for (std::size_t i = 1; i <= carpeta_.size(); ++i) {
    if (i < carpeta_.size() && carpeta_[i] != '/') continue;
    const std::string parte = carpeta_.substr(0, i);
    if (::mkdir(parte.c_str(), 0700) == 0) {
      const std::size_t barra = parte.rfind('/');
      if (int e = sincronizarCarpeta(barra == 0 ? "/" : parte.substr(0, barra))) return e;
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  struct stat st;
  // EEXIST above also comes when a plain file has the name, so the type is checked here. stat
  // follows links, so the folder may be a link to a directory.
  if (::stat(carpeta_.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  // Set only after full success, so a failed attempt is tried again by the next request.
  carpetaLista_ = true;
  return 0;
}

std::string Almacen::atender(std::string_view texto) {
  json respuesta;
  try {
    const json pedido = json::parse(texto, nullptr, false);
    // Text that does not parse gives a discarded value, which is not an object, so op stays null
    // and the reply is "pedido". The contains tests matter: reading a missing key of a const json
    // is undefined.
    const json* op = pedido.is_object() && pedido.contains("op") ? &pedido["op"] : nullptr;
    if (op && *op == "leer") {
      respuesta = leer();
    } else if (op && *op == "escribir" && pedido.contains("cambios")) {
      respuesta = escribir(pedido["cambios"]);
    } else if (op && *op == "anteponer" && pedido.contains("clave") && pedido["clave"].is_string() &&
               pedido.contains("delante") && pedido["delante"].is_string() && pedido.contains("bytes") &&
               pedido["bytes"].is_number_unsigned()) {
      // The unsigned test above refuses negative and fractional sizes. get_ref hands over the
      // strings inside pedido without copying them, which is valid because pedido outlives the
      // call.
      respuesta = anteponer(pedido["clave"].get_ref<const std::string&>(), pedido["delante"].get_ref<const std::string&>(),
                            pedido["bytes"].get<std::uint64_t>());
    } else if (op && *op == "apartar" && pedido.contains("clave") && pedido["clave"].is_string()) {
      respuesta = apartar(pedido["clave"].get_ref<const std::string&>());
    } else if (op && *op == "copias" && pedido.contains("clave") && pedido["clave"].is_string()) {
      respuesta = copias(pedido["clave"].get_ref<const std::string&>());
    } else if (op && *op == "leerCopia" && pedido.contains("clave") && pedido["clave"].is_string() &&
               pedido.contains("fecha") && pedido["fecha"].is_string()) {
      respuesta = leerCopia(pedido["clave"].get_ref<const std::string&>(), pedido["fecha"].get_ref<const std::string&>());
    } else {
      respuesta = errorSimple("pedido");
    }
  } catch (const std::exception& e) {
    respuesta = {{"ok", false}, {"error", "fallo"}, {"detalle", e.what()}};
  }
  // With the replace handler, invalid UTF-8 in a path or an error text becomes a replacement
  // character instead of throwing, since this line is outside the try.
  return respuesta.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Almacen::leer() {
  if (int e = asegurarCarpeta()) return fallo(e);
  // Its outcome is not looked at: a failed copy must not keep the page from its values.
  copiaDelDia();
  DIR* dir = ::opendir(carpeta_.c_str());
  if (!dir) return fallo(errno);
  // Names are gathered and the folder closed before any file is opened, because moverAparte may
  // rename entries in this same folder.
  std::vector<std::string> nombres;
  while (const dirent* d = ::readdir(dir)) {
    const std::string_view n = d->d_name;
    if (n.ends_with(extensionTemporal)) {
      // Left by a write that never finished; the file it was meant to replace is intact.
      ::unlinkat(::dirfd(dir), d->d_name, 0);
    } else if (n.ends_with(extension) && nombreValido(n.substr(0, n.size() - extension.size()))) {
      nombres.emplace_back(n.substr(0, n.size() - extension.size()));
    }
  }
  ::closedir(dir);
  std::sort(nombres.begin(), nombres.end());

  json valores = json::object(), bytes = json::object(), apartados = json::array();
  for (const auto& nombre : nombres) {
    const std::string clave = std::string(prefijo) + nombre;
    std::string texto;
    // Only UTF-8 is required here, not valid JSON: a text that does not parse is still returned,
    // and the page can ask for it to be set aside with "apartar".
    if (leerArchivo(carpeta_ + "/" + nombre + std::string(extension), texto) == 0 && utf8Valido(texto)) {
      // The size has to be taken before the next line moves the text away.
      bytes[clave] = texto.size();
      valores[clave] = std::move(texto);
      continue;
    }
    std::string archivo;
    // One bad file does not fail the read. It is reported with its new path, or with null when it
    // could not be moved, and the other values are returned as usual.
    const int e = moverAparte(clave, archivo);
    apartados.push_back({{"clave", clave}, {"archivo", e == 0 && !archivo.empty() ? json(archivo) : json(nullptr)}});
  }
  return {{"ok", true}, {"valores", std::move(valores)}, {"bytes", std::move(bytes)}, {"apartados", std::move(apartados)}};
}

json Almacen::escribir(const json& cambios) {
  if (!cambios.is_object()) return errorSimple("pedido");
  // Both checks run over the whole request before the disk is touched, so one bad key or value
  // means nothing is written.
  for (const auto& [clave, valor] : cambios.items())
    if (!claveValida(clave)) return errorSimple("clave");
  for (const auto& [clave, valor] : cambios.items())
    if (!valor.is_string() && !valor.is_null()) return errorSimple("pedido");
  if (int e = asegurarCarpeta()) return fallo(e);

  // Every new text goes to a temporary file first; only when all are on disk does any replace its key.
  std::vector<std::pair<std::string, std::string>> temporales;  // temporary file, final file
  std::vector<std::string> borrar;
  // Removes temporaries from an index on: all of them when a write fails, only those not yet
  // renamed when a rename fails.
  auto descartar = [&](std::size_t desde) {
    for (std::size_t i = desde; i < temporales.size(); ++i) ::unlink(temporales[i].first.c_str());
  };
  for (const auto& [clave, valor] : cambios.items()) {
    const std::string final = carpeta_ + "/" + nombreDe(clave) + std::string(extension);
    if (valor.is_null()) {
      borrar.push_back(final);
      continue;
    }
    // The temporary sits in the same folder as its target, so the rename stays within one file
    // system and replaces the file atomically.
    temporales.emplace_back(final + std::string(extensionTemporal), final);
    const std::string& temporal = temporales.back().first;
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int e = fd < 0 ? errno : 0;
    if (fd >= 0) {
      e = sistema_.escribir(fd, valor.get_ref<const std::string&>());
      // The data must be on disk before the rename; otherwise a power cut could leave the final
      // name pointing at missing or partial content. The close below runs in any case, and the
      // first error is the one kept.
      if (e == 0 && ::fsync(fd) != 0) e = errno;
      if (::close(fd) != 0 && e == 0) e = errno;
    }
    if (e != 0) {
      descartar(0);
      return fallo(e);
    }
  }
  for (std::size_t i = 0; i < temporales.size(); ++i) {
    if (::rename(temporales[i].first.c_str(), temporales[i].second.c_str()) != 0) {
      const int e = errno;
      // Entries before i already have their new text and stay that way; atomicity is per key, not
      // for the whole request.
      descartar(i);
      return fallo(e);
    }
  }
  // Deletions wait until every new text is in place. A file already absent counts as deleted.
  for (const auto& final : borrar)
    if (::unlink(final.c_str()) != 0 && errno != ENOENT) return fallo(errno);
  // Makes the renames and deletions above durable, so it must succeed before the reply says ok.
  if (int e = sincronizarCarpeta(carpeta_)) return fallo(e);
  return {{"ok", true}};
}

json Almacen::anteponer(std::string_view clave, const std::string& delante, std::uint64_t bytes) {
  if (!claveValida(clave)) return errorSimple("clave");
  if (int e = asegurarCarpeta()) return fallo(e);
  std::string actual;
  if (int e = leerArchivo(carpeta_ + "/" + nombreDe(clave) + std::string(extension), actual)) return fallo(e);
  // Only onto the text the page holds (the same size, a list with something in it): anything
  // else is refused, and the page writes its whole text instead.
  const auto primero = actual.find_first_not_of(" \t\r\n", 1);
  if (actual.size() != bytes || actual.empty() || actual.front() != '[' || primero == std::string::npos ||
      actual[primero] == ']' || delante.empty())
    return errorSimple("distinto");
  // Example: with "[1,2]" on disk, bytes 5 and delante "0", the result is "[0,1,2]", 7 bytes. An
  // empty list is refused above because the comma would be left with nothing after it.
  std::string nuevo;
  nuevo.reserve(actual.size() + delante.size() + 1);
  nuevo += '[';
  nuevo += delante;
  nuevo += ',';
  nuevo.append(actual, 1);
  // Read before the text is moved into the request; the page needs this size as "bytes" for its
  // next anteponer.
  const std::uint64_t tamano = nuevo.size();
  json cambio = json::object();
  cambio[std::string(clave)] = std::move(nuevo);  // moved in: a braced list would copy megabytes
  json r = escribir(cambio);
  if (r.value("ok", false)) r["bytes"] = tamano;
  return r;
}

json Almacen::apartar(std::string_view clave) {
  if (!claveValida(clave)) return errorSimple("clave");
  if (int e = asegurarCarpeta()) return fallo(e);
  std::string archivo;
  if (int e = moverAparte(clave, archivo)) return fallo(e);
  return {{"ok", true}, {"archivo", archivo.empty() ? json(nullptr) : json(archivo)}};
}

int Almacen::moverAparte(std::string_view clave, std::string& archivo) {
  archivo.clear();
  const std::string nombre = nombreDe(clave);
  const std::string origen = carpeta_ + "/" + nombre + std::string(extension);
  // No file is not an error: 0 comes back with archivo empty, which the callers turn into null.
  if (int e = buscar(origen)) return e == ENOENT ? 0 : e;
  const std::time_t t = sistema_.ahora();
  std::tm utc{};
  ::gmtime_r(&t, &utc);
  char sello[32];
  std::strftime(sello, sizeof sello, "%Y%m%dT%H%M%SZ", &utc);
  // A damaged copy is kept, never replaced: a later one of the same second gets -2, -3…
  std::string destino = carpeta_ + "/" + nombre + ".danado-" + sello + std::string(extension);
  // rename silently replaces an existing target, so a free name is looked for first. That holds
  // because requests are served one at a time.
  for (int n = 2;; ++n) {
    if (int e = buscar(destino); e != 0) {
      if (e == ENOENT) break;
      return e;
    }
    destino = carpeta_ + "/" + nombre + ".danado-" + sello + "-" + std::to_string(n) + std::string(extension);
  }
  if (::rename(origen.c_str(), destino.c_str()) != 0) return errno;
  if (int e = sincronizarCarpeta(carpeta_)) return e;
  archivo = destino;
  return 0;
}

void Almacen::copiaDelDia() {
  if (copiaIntentada_) return;
  // Set before any work, so a failure is not retried by later reads of this object.
  copiaIntentada_ = true;
  const std::string fecha = fechaLocal(sistema_.ahora());
  const std::string destino = copias_ + "/" + fecha;
  if (buscar(destino) != ENOENT) return;  // today's is made (or the folder cannot be looked at)

  std::vector<std::pair<std::string, std::string>> valores;  // file name, text
  for (const auto& n : nombresEn(carpeta_)) {
    const std::string_view v = n;
    if (!v.ends_with(extension) || !nombreValido(v.substr(0, v.size() - extension.size()))) continue;
    std::string texto;
    // Stricter than leer: text that is not valid JSON is left out, so a damaged value never enters
    // a copy.
    if (leerArchivo(carpeta_ + "/" + n, texto) == 0 && legible(texto)) valores.emplace_back(n, std::move(texto));
  }
  if (valores.empty()) return;  // an empty copy would only push a useful one out

  if (::mkdir(copias_.c_str(), 0700) == 0) {
    const std::size_t barra = copias_.rfind('/');
    if (sincronizarCarpeta(barra == 0 ? "/" : copias_.substr(0, barra)) != 0) return;
  } else if (errno != EEXIST) {
    return;
  }
  // Made whole under a hidden name, then renamed: a dated folder is always a complete copy.
  const std::string temporal = copias_ + "/." + fecha + std::string(extensionTemporal);
  // Clears what an interrupted attempt of the same day left; otherwise mkdir would fail on the
  // existing folder.
  borrarCopia(temporal);
  if (::mkdir(temporal.c_str(), 0700) != 0) return;
  for (const auto& [nombre, texto] : valores) {
    const int fd = ::open((temporal + "/" + nombre).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int e = fd < 0 ? errno : sistema_.escribir(fd, texto);
    if (fd >= 0) {
      if (e == 0 && ::fsync(fd) != 0) e = errno;
      if (::close(fd) != 0 && e == 0) e = errno;
    }
    if (e != 0) {
      borrarCopia(temporal);
      return;
    }
  }
  // The order matters: the files are synced, then the folder that lists them, and only then does
  // the dated name appear.
  if (sincronizarCarpeta(temporal) != 0 || ::rename(temporal.c_str(), destino.c_str()) != 0) {
    borrarCopia(temporal);
    return;
  }
  sincronizarCarpeta(copias_);
  // Pruning happens only after a new copy is in place, so failed attempts never cost an old one.
  podarCopias();
}

void Almacen::podarCopias() {
  std::vector<std::string> fechas;
  for (const auto& n : nombresEn(copias_)) {
    if (esFecha(n))
      fechas.push_back(n);
    else if (n.starts_with('.') && n.ends_with(extensionTemporal))
      borrarCopia(copias_ + "/" + n);  // an interrupted copy
  }
  // Year, month and day in fixed widths sort as text in date order, so descending puts the newest
  // first. With 9 dated folders and copiasGuardadas at 7, indexes 7 and 8 are removed.
  std::sort(fechas.begin(), fechas.end(), std::greater<>());
  for (std::size_t i = copiasGuardadas; i < fechas.size(); ++i) borrarCopia(copias_ + "/" + fechas[i]);
  sincronizarCarpeta(copias_);
}

json Almacen::copias(std::string_view clave) {
  if (!claveValida(clave)) return errorSimple("clave");
  const std::string archivo = nombreDe(clave) + std::string(extension);
  std::vector<std::string> fechas;
  for (const auto& n : nombresEn(copias_)) {
    std::string texto;
    // Each candidate is read in full, so a day is listed only if leerCopia could return its text.
    // esFecha goes first and keeps other names out of the path.
    if (esFecha(n) && leerArchivo(copias_ + "/" + n + "/" + archivo, texto) == 0 && legible(texto)) fechas.push_back(n);
  }
  std::sort(fechas.begin(), fechas.end(), std::greater<>());
  return {{"ok", true}, {"copias", fechas}};
}

json Almacen::leerCopia(std::string_view clave, std::string_view fecha) {
  if (!claveValida(clave)) return errorSimple("clave");
  if (!esFecha(fecha)) return errorSimple("pedido");
  std::string texto;
  // Both parts of the path were checked above, so the request cannot steer it outside the copies
  // folder.
  const int e = leerArchivo(copias_ + "/" + std::string(fecha) + "/" + nombreDe(clave) + std::string(extension), texto);
  if (e == 0 && legible(texto)) return {{"ok", true}, {"texto", std::move(texto)}};
  // A day without a copy, a copy without this key and a text that is not legible all answer null
  // with ok true; only other read errors count as failures.
  if (e == 0 || e == ENOENT || e == ENOTDIR) return {{"ok", true}, {"texto", nullptr}};
  return fallo(e);
}

}  // namespace rendopak::almacen
