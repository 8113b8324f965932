#include "almacen_gtk.hpp"

namespace rendopak {

struct AlmacenGtk::Trabajo {
  std::string pedido;
  bool permitido;
  WebKitScriptMessageReply* respuesta;
  JSCContext* contexto;  // the reply's value must be made in the message's context
  std::string texto;     // the reply
};

AlmacenGtk::AlmacenGtk(std::string carpeta, std::function<bool()> permitido)
    : almacen_(std::move(carpeta)), permitido_(std::move(permitido)) {
  // One thread: requests are handled strictly in the order they arrive.
  cola_ = g_thread_pool_new(&AlmacenGtk::trabajar, this, 1, TRUE, nullptr);
  hechos_ = g_async_queue_new();
}

AlmacenGtk::~AlmacenGtk() {
  g_thread_pool_free(cola_, FALSE, TRUE);
  g_async_queue_unref(hechos_);
}

void AlmacenGtk::registrar(WebKitUserContentManager* contenido, const std::string& esquema) {
  webkit_user_content_manager_register_script_message_handler_with_reply(contenido, manejador, nullptr);
  // In a PDF viewer or any blob, data or about: document, window.webkit has no messageHandlers.
  const std::string guarda = "if (location.protocol !== '" + esquema +
                             ":' && window.webkit) delete Object.getPrototypeOf(window.webkit).messageHandlers;";
  WebKitUserScript* script = webkit_user_script_new(guarda.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(contenido, script);
  webkit_user_script_unref(script);
  g_signal_connect(contenido, (std::string("script-message-with-reply-received::") + manejador).c_str(),
                   G_CALLBACK(&AlmacenGtk::alMensaje), this);
}

gboolean AlmacenGtk::alMensaje(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* respuesta,
                               gpointer datos) {
  auto* yo = static_cast<AlmacenGtk*>(datos);
  auto* t = new Trabajo{{}, yo->permitido_(), webkit_script_message_reply_ref(respuesta),
                        JSC_CONTEXT(g_object_ref(jsc_value_get_context(valor))), {}};
  // Anything but a text goes through the queue too, so replies keep the order of the requests.
  if (jsc_value_is_string(valor)) {
    char* texto = jsc_value_to_string(valor);
    t->pedido = texto;
    g_free(texto);
  }
  g_thread_pool_push(yo->cola_, t, nullptr);
  return TRUE;
}

void AlmacenGtk::trabajar(gpointer trabajo, gpointer datos) {
  auto* t = static_cast<Trabajo*>(trabajo);
  t->texto = t->permitido ? static_cast<AlmacenGtk*>(datos)->almacen_.atender(t->pedido)
                          : std::string(R"({"ok":false,"error":"origen"})");
  // Replies go out on the UI thread, oldest first: each wake-up answers the oldest finished request.
  auto* hechos = static_cast<AlmacenGtk*>(datos)->hechos_;
  g_async_queue_push(hechos, t);
  GSource* aviso = g_idle_source_new();
  g_source_set_priority(aviso, G_PRIORITY_DEFAULT);
  g_source_set_callback(aviso, &AlmacenGtk::responder, g_async_queue_ref(hechos),
                        reinterpret_cast<GDestroyNotify>(g_async_queue_unref));
  g_source_attach(aviso, g_main_context_default());
  g_source_unref(aviso);
}

gboolean AlmacenGtk::responder(gpointer hechos) {
  auto* t = static_cast<Trabajo*>(g_async_queue_try_pop(static_cast<GAsyncQueue*>(hechos)));
  if (!t) return G_SOURCE_REMOVE;
  JSCValue* valor = jsc_value_new_string(t->contexto, t->texto.c_str());
  webkit_script_message_reply_return_value(t->respuesta, valor);
  g_object_unref(valor);
  webkit_script_message_reply_unref(t->respuesta);
  g_object_unref(t->contexto);
  delete t;
  return G_SOURCE_REMOVE;
}

}  // namespace rendopak
