// The test control channel of the GTK backend.
// Tests of the real window set RENDOPAK_CONTROL to a Unix socket they listen on; the
// program connects and answers one JSON request per line: {"id", "op": "ir" | "ejecutar" |
// "vistas" | "cerrar" | "cerrarVentana", "url", "script", "vista"}. Scripts are async function bodies in the page.
#pragma once
#include <gio/gio.h>
#include <webkit/webkit.h>

#include <functional>
#include <string>
#include <vector>

namespace rendopak {

class ControlGtk {
public:
  // `vistas`: the open views, oldest first (the main one first); `cerrar` closes every window.
  ControlGtk(const std::vector<WebKitWebView*>& vistas, std::function<void()> cerrar)
      : vistas_(vistas), cerrar_(std::move(cerrar)) {}
  ~ControlGtk();
  ControlGtk(const ControlGtk&) = delete;
  ControlGtk& operator=(const ControlGtk&) = delete;

  void conectarControl(const char* ruta);

private:
  const std::vector<WebKitWebView*>& vistas_;
  std::function<void()> cerrar_;
  GIOStream* control_ = nullptr;
  GDataInputStream* lectorControl_ = nullptr;

  void leerControl();
  void responderControl(gint64 id, const std::string& json);
  void atenderControl(const char* linea);
  static std::string textoJson(const char* t);
};

}  // namespace rendopak
