/*
 * Serves test requests over a Unix socket with one asynchronous read pending at a time:
 * conectarControl starts it, its callback passes the line to atenderControl, and then the next
 * read is queued. All replies go through responderControl, tagged with the request's id. Most are
 * written before the next read starts, but a script's reply waits for its result, so later
 * requests may be answered first. Views are looked up in the owner's live list, held by reference,
 * so an index means whatever is open at that moment.
 */
#include "control_gtk.hpp"

#include <gio/gunixsocketaddress.h>
#include <gtk/gtk.h>

namespace rendopak {

ControlGtk::~ControlGtk() {
  if (lectorControl_) g_object_unref(lectorControl_);
  if (control_) g_object_unref(control_);
}

// Connecting blocks until it succeeds or fails. On failure control_ stays null, no read is started
// and the program runs on without the channel.
void ControlGtk::conectarControl(const char* ruta) {
  GSocketClient* cliente = g_socket_client_new();
  GSocketAddress* direccion = g_unix_socket_address_new(ruta);
  GError* error = nullptr;
  GSocketConnection* conexion = g_socket_client_connect(cliente, G_SOCKET_CONNECTABLE(direccion), nullptr, &error);
  g_object_unref(direccion);
  g_object_unref(cliente);
  if (!conexion) {
    g_printerr("control: %s\n", error->message);
    g_error_free(error);
    return;
  }
  // control_ takes over the reference that connect returned; the destructor drops it after the
  // reader's.
  control_ = G_IO_STREAM(conexion);
  lectorControl_ = g_data_input_stream_new(g_io_stream_get_input_stream(control_));
  leerControl();
}

void ControlGtk::leerControl() {
  g_data_input_stream_read_line_async(lectorControl_, G_PRIORITY_DEFAULT, nullptr,
                                      +[](GObject* o, GAsyncResult* r, gpointer yo) {
                                        // Null means end of stream or a read error, and returning
                                        // then ends the chain of reads. Otherwise the line is ours
                                        // to free.
                                        char* linea = g_data_input_stream_read_line_finish(G_DATA_INPUT_STREAM(o), r, nullptr, nullptr);
                                        if (!linea) return;  // the test went away
                                        static_cast<ControlGtk*>(yo)->atenderControl(linea);
                                        g_free(linea);
                                        static_cast<ControlGtk*>(yo)->leerControl();
                                      },
                                      this);
}

// `json` is a bare member without braces: id 7 with "valor":true goes out as {"id":7,"valor":true}
// and a newline, which marks the end of the reply.
void ControlGtk::responderControl(gint64 id, const std::string& json) {
  if (!control_) return;
  const std::string linea = "{\"id\":" + std::to_string(id) + "," + json + "}\n";
  g_output_stream_write_all(g_io_stream_get_output_stream(control_), linea.data(), linea.size(), nullptr, nullptr, nullptr);
}

// JavaScriptCore does the quoting and escaping, so a quote or line break in a title cannot break
// the one-line reply. Null becomes an empty JSON string.
std::string ControlGtk::textoJson(const char* t) {
  JSCContext* c = jsc_context_new();
  JSCValue* v = jsc_value_new_string(c, t ? t : "");
  char* j = jsc_value_to_json(v, 0);
  std::string r = j ? j : "\"\"";
  g_free(j);
  g_object_unref(v);
  g_object_unref(c);
  return r;
}

void ControlGtk::atenderControl(const char* linea) {
  JSCContext* c = jsc_context_new();
  JSCValue* pedido = jsc_value_new_from_json(c, linea);
  // Returns a new reference, which texto and numero release after reading it.
  auto campo = [&](const char* nombre) -> JSCValue* { return jsc_value_object_get_property(pedido, nombre); };
  auto texto = [&](const char* nombre) {
    JSCValue* v = campo(nombre);
    std::string r;
    if (jsc_value_is_string(v)) {
      char* t = jsc_value_to_string(v);
      r = t;
      g_free(t);
    }
    g_object_unref(v);
    return r;
  };
  // A missing or non-numeric field gives 0, so a request without "vista" addresses the oldest open
  // view.
  auto numero = [&](const char* nombre) {
    JSCValue* v = campo(nombre);
    const gint64 n = jsc_value_is_number(v) ? static_cast<gint64>(jsc_value_to_double(v)) : 0;
    g_object_unref(v);
    return n;
  };
  // A line that is not a JSON object keeps id 0 and an empty op; with a view open it ends at
  // "orden desconocida".
  const gint64 id = pedido && jsc_value_is_object(pedido) ? numero("id") : 0;
  const std::string op = pedido && jsc_value_is_object(pedido) ? texto("op") : "";
  const gint64 indice = op.empty() ? 0 : numero("vista");
  WebKitWebView* vista = indice >= 0 && static_cast<std::size_t>(indice) < vistas_.size() ? vistas_[indice] : nullptr;
  // This and "cerrar" come before the check for a view, so they work with none open.
  if (op == "vistas") {
    std::string lista = "[";
    for (auto* v : vistas_) {
      GtkRoot* raiz = gtk_widget_get_root(GTK_WIDGET(v));
      lista += (lista.size() > 1 ? "," : "") + std::string("{\"url\":") + textoJson(webkit_web_view_get_uri(v)) +
               ",\"titulo\":" + textoJson(raiz ? gtk_window_get_title(GTK_WINDOW(raiz)) : "") + "}";
    }
    responderControl(id, "\"valor\":" + lista + "]");
  } else if (op == "cerrar") {
    // Answered first, because closing the windows can end the program.
    responderControl(id, "\"valor\":true");
    cerrar_();
  } else if (!vista) {
    responderControl(id, "\"error\":\"no hay esa vista\"");
  } else if (op == "cerrarVentana") {
    // What the title bar's close button does.
    responderControl(id, "\"valor\":true");
    if (GtkRoot* raiz = gtk_widget_get_root(GTK_WIDGET(vista))) gtk_window_close(GTK_WINDOW(raiz));
  } else if (op == "ir") {
    // The reply only says that the load was requested, not that the page is ready.
    webkit_web_view_load_uri(vista, texto("url").c_str());
    responderControl(id, "\"valor\":true");
  } else if (op == "ejecutar") {
    // Carries the id until the script settles; the callback frees it on both outcomes.
    struct Espera { ControlGtk* yo; gint64 id; };
    webkit_web_view_call_async_javascript_function(
        vista, texto("script").c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        +[](GObject* o, GAsyncResult* r, gpointer d) {
          auto* e = static_cast<Espera*>(d);
          GError* error = nullptr;
          JSCValue* valor = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(o), r, &error);
          if (!valor) {
            e->yo->responderControl(e->id, "\"error\":" + textoJson(error->message));
            g_error_free(error);
          } else {
            // undefined has no JSON form, so it is sent as null.
            char* j = jsc_value_is_undefined(valor) ? nullptr : jsc_value_to_json(valor, 0);
            e->yo->responderControl(e->id, std::string("\"valor\":") + (j ? j : "null"));
            g_free(j);
            g_object_unref(valor);
          }
          delete e;
        },
        new Espera{this, id});
  } else {
    responderControl(id, "\"error\":\"orden desconocida\"");
  }
  if (pedido) g_object_unref(pedido);
  g_object_unref(c);
}

}  // namespace rendopak
