// Serves the durable store (almacen.hpp) to the main view's page: a script message handler
// with reply, "almacen", in the page's own world. The site calls
//   await window.webkit.messageHandlers.almacen.postMessage(JSON.stringify(pedido))
// and gets the reply's JSON text. Files are handled by one worker thread, in arrival order.
#pragma once
#include "almacen.hpp"

#include <glib.h>
#include <webkit/webkit.h>

#include <functional>
#include <string>

namespace rendopak {

class AlmacenGtk {
public:
  // `permitido` is asked on the UI thread for every message: false refuses it (the view
  // is not showing the site).
  AlmacenGtk(std::string carpeta, std::function<bool()> permitido);
  // Waits until every request already received is on disk.
  ~AlmacenGtk();
  AlmacenGtk(const AlmacenGtk&) = delete;
  AlmacenGtk& operator=(const AlmacenGtk&) = delete;

  // Registers the handler on the main view's user content. Views that WebKit makes for
  // window.open take the opener's user content whatever they are given, so the same content
  // also takes the handler away from every document that is not one of the site's own
  // (`esquema`: the site's scheme, "rendopak").
  void registrar(WebKitUserContentManager* contenido, const std::string& esquema);

  static constexpr const char* manejador = "almacen";

private:
  struct Trabajo;
  almacen::Almacen almacen_;
  std::function<bool()> permitido_;
  GThreadPool* cola_ = nullptr;   // requests, to the one worker
  GAsyncQueue* hechos_ = nullptr;  // finished requests, to the UI thread

  static gboolean alMensaje(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* respuesta, gpointer yo);
  static void trabajar(gpointer trabajo, gpointer yo);
  static gboolean responder(gpointer hechos);
};

}  // namespace rendopak
