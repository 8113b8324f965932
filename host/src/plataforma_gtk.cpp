// GTK 4 + WebKitGTK 6 backend.
#include "abridor.hpp"
#include "almacen_gtk.hpp"
#include "bloqueo.hpp"
#include "control_gtk.hpp"
#include "descargas.hpp"
#include "plataforma.hpp"
#include "servidor.hpp"
#include "tabla.hpp"

#include <fcntl.h>
#include <csignal>
#include <glib-unix.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <webkit/webkit.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rendopak {
namespace {

class PlataformaGtk final : public Plataforma {
public:
  PlataformaGtk(const Configuracion& c, const OpcionesPlataforma& o, const char* programa)
      : config_(c), opciones_(o), programa_(programa) {}

  ~PlataformaGtk() override {
    control_.reset();
    almacen_.reset();  // every request already received reaches the disk
    if (app_) g_object_unref(app_);
    if (contenido_) g_object_unref(contenido_);
    if (contenidoPrincipal_) g_object_unref(contenidoPrincipal_);
    if (ajustes_) g_object_unref(ajustes_);
    if (sesion_) g_object_unref(sesion_);
    if (contexto_) g_object_unref(contexto_);
  }

  Salida ejecutar() override {
    // Before anything else, so that a missing display is our own clean failure.
    pantalla_ = gtk_init_check();
    if (!pantalla_) {
      const char* pantalla = g_getenv("WAYLAND_DISPLAY");
      if (!pantalla || !*pantalla) pantalla = g_getenv("DISPLAY");
      return fallo(std::string("no se pudo abrir la pantalla") +
                   (pantalla && *pantalla ? std::string(" «") + pantalla + "»" : std::string(" (no hay ninguna)")));
    }

    // One copy per session: a second start hands over to the first. WebDriver runs start several.
    const auto flags = opciones_.automatizada ? G_APPLICATION_NON_UNIQUE : static_cast<GApplicationFlags>(0);
    app_ = gtk_application_new(std::string(config_.idAplicacion).c_str(), flags);
    g_signal_connect(app_, "activate", G_CALLBACK(+[](GApplication*, gpointer yo) {
                       static_cast<PlataformaGtk*>(yo)->alActivar();
                     }),
                     this);
    GError* error = nullptr;
    if (!g_application_register(G_APPLICATION(app_), nullptr, &error)) {
      std::string motivo = error->message;
      g_error_free(error);
      return fallo("no se pudo registrar la aplicación: " + motivo);
    }
    if (g_application_get_is_remote(G_APPLICATION(app_))) {
      // The running copy brings its window to the front; this one leaves the profile alone.
      g_application_activate(G_APPLICATION(app_));
      if (GDBusConnection* bus = g_application_get_dbus_connection(G_APPLICATION(app_)))
        g_dbus_connection_flush_sync(bus, nullptr, nullptr);
      return {};
    }
    // Without a session bus every start is a first one; the lock on the profile still keeps one writer.
    if (!opciones_.automatizada) {
      const std::string carpeta = std::string(g_get_user_data_dir()) + "/" + std::string(config_.idAplicacion);
      if (g_mkdir_with_parents(carpeta.c_str(), 0700) != 0)
        return fallo("no se pudo crear la carpeta del perfil " + carpeta + ": " + g_strerror(errno));
      const std::string ruta = carpeta + "/rendopak.lock";
      switch (bloqueo_.tomar(ruta)) {
        case Bloqueo::Resultado::tomado:
          break;
        case Bloqueo::Resultado::ocupado:
          avisarYaAbierto();
          return {.estado = 1};
        case Bloqueo::Resultado::fallo:
          return fallo("no se pudo abrir " + ruta + ": " + g_strerror(bloqueo_.error()));
      }
    }

    if (auto error = prepararPerfil()) return fallo(*error);
    agregarIconos();
    prepararVisor();

    // Ending the session (SIGTERM, Ctrl+C) closes the window like the user would, so the store is flushed.
    for (int senal : {SIGTERM, SIGINT, SIGHUP})
      g_unix_signal_add(senal, +[](gpointer yo) -> gboolean {
        static_cast<PlataformaGtk*>(yo)->cerrarTodo();
        return G_SOURCE_CONTINUE;
      }, this);
    // GApplication gets only the program name: the program has no options of its own.
    char* args[] = {const_cast<char*>(programa_), nullptr};
    const int estado = g_application_run(G_APPLICATION(app_), 1, args);
    if (fallo_) return fallo(*fallo_);
    if (estado != 0) return fallo(std::string("la aplicación terminó con estado ") + std::to_string(estado));
    return {};
  }

private:
  const Configuracion& config_;
  OpcionesPlataforma opciones_;
  const char* programa_;
  GtkApplication* app_ = nullptr;
  WebKitWebContext* contexto_ = nullptr;
  WebKitNetworkSession* sesion_ = nullptr;
  WebKitUserContentManager* contenido_ = nullptr;           // windows opened by the page
  WebKitUserContentManager* contenidoPrincipal_ = nullptr;  // the main view: also reaches the store
  WebKitSettings* ajustes_ = nullptr;
  GtkWindow* principal_ = nullptr;
  WebKitWebView* vistaPrincipal_ = nullptr;
  bool cargada_ = false;
  bool tamanoCorregido_ = false;
  std::optional<std::string> fallo_;
  std::string carpetaDatos_, carpetaCache_, carpetaAlmacen_;
  std::vector<WebKitWebView*> vistas_;  // open views, oldest first (the main one first)
  std::unique_ptr<ControlGtk> control_;
  std::unique_ptr<AlmacenGtk> almacen_;
  Bloqueo bloqueo_;  // held until the process ends
  bool activada_ = false;
  bool pantalla_ = false;  // GTK could open the display
  std::map<gint64, std::string> guardados_;  // files saved in this session, by the number the page knows
  gint64 siguienteGuardado_ = 1;

  static constexpr const char* manejadorDescargas = "descargas";

  static Salida fallo(std::string motivo) { return {.estado = 1, .error = std::move(motivo)}; }

  // Another copy of the program has this profile (no session bus told us so earlier). The
  // program has no console: the message goes to standard error and to a small window that
  // waits for "Aceptar". Nothing of the profile is touched.
  void avisarYaAbierto() {
    static constexpr const char* mensaje = "RendoPak ya está abierto";
    std::fputs(mensaje, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    mensajeEnVentana(mensaje, "Use la ventana de RendoPak que ya tiene abierta.");
  }

public:
  void mostrarFallo(const std::string& motivo) override {
    if (!pantalla_) return;
    // Whatever was open goes first: the message is the only window left.
    if (app_) cerrarOtras(nullptr);
    std::string texto = motivo;  // the line on standard error, as a sentence
    if (!texto.empty()) texto[0] = g_ascii_toupper(texto[0]);
    mensajeEnVentana("RendoPak no pudo iniciarse", (texto + ".").c_str());
  }

private:
  // A small window with a title, a text and "Aceptar"; returns once it is closed.
  void mensajeEnVentana(const char* mensaje, const char* texto) {
    GtkWidget* ventana = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(ventana), mensaje);
    gtk_window_set_resizable(GTK_WINDOW(ventana), FALSE);
    gtk_window_set_icon_name(GTK_WINDOW(ventana), std::string(config_.idAplicacion).c_str());
    GtkWidget* caja = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
    for (auto margen : {gtk_widget_set_margin_top, gtk_widget_set_margin_bottom, gtk_widget_set_margin_start,
                        gtk_widget_set_margin_end})
      margen(caja, 24);
    GtkWidget* titulo = gtk_label_new(mensaje);
    gtk_widget_add_css_class(titulo, "title-3");
    gtk_box_append(GTK_BOX(caja), titulo);
    GtkWidget* explicacion = gtk_label_new(texto);
    gtk_label_set_wrap(GTK_LABEL(explicacion), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(explicacion), 60);
    gtk_label_set_selectable(GTK_LABEL(explicacion), TRUE);
    gtk_box_append(GTK_BOX(caja), explicacion);
    GtkWidget* aceptar = gtk_button_new_with_label("Aceptar");
    gtk_widget_set_halign(aceptar, GTK_ALIGN_END);
    gtk_widget_add_css_class(aceptar, "suggested-action");
    gtk_box_append(GTK_BOX(caja), aceptar);
    gtk_window_set_child(GTK_WINDOW(ventana), caja);
    gtk_window_set_default_widget(GTK_WINDOW(ventana), aceptar);
    gtk_window_set_focus(GTK_WINDOW(ventana), aceptar);
    GMainLoop* bucle = g_main_loop_new(nullptr, FALSE);
    g_signal_connect_swapped(aceptar, "clicked", G_CALLBACK(gtk_window_destroy), ventana);
    g_signal_connect_swapped(ventana, "destroy", G_CALLBACK(g_main_loop_quit), bucle);
    gtk_window_present(GTK_WINDOW(ventana));
    g_main_loop_run(bucle);
    g_main_loop_unref(bucle);
  }

  void cerrarTodo() {
    // Closing a window takes it out of the application's list: walk a referenced copy.
    GList* ventanas = g_list_copy_deep(gtk_application_get_windows(app_), reinterpret_cast<GCopyFunc>(g_object_ref), nullptr);
    for (GList* l = ventanas; l; l = l->next) gtk_window_close(GTK_WINDOW(l->data));
    g_list_free_full(ventanas, g_object_unref);
  }

  // Every window but `queda` (which is on its way out already), print dialogs included: an open
  // dialog runs its own loop, which would keep the process alive.
  void cerrarOtras(GtkWidget* queda) {
    GList* ventanas = gtk_window_list_toplevels();
    g_list_foreach(ventanas, reinterpret_cast<GFunc>(g_object_ref), nullptr);
    for (GList* l = ventanas; l; l = l->next)
      if (GTK_WIDGET(l->data) != queda) gtk_window_close(GTK_WINDOW(l->data));
    g_list_free_full(ventanas, g_object_unref);
  }

  std::optional<std::string> prepararPerfil() {
    const std::string id(config_.idAplicacion);
    carpetaDatos_ = std::string(g_get_user_data_dir()) + "/" + id + "/webkit";
    carpetaCache_ = std::string(g_get_user_cache_dir()) + "/" + id + "/webkit";
    carpetaAlmacen_ = std::string(g_get_user_data_dir()) + "/" + id + "/almacen";  // made on first use
    for (const auto& c : {carpetaDatos_, carpetaCache_})
      if (g_mkdir_with_parents(c.c_str(), 0700) != 0)
        return "no se pudo crear la carpeta del perfil " + c + ": " + g_strerror(errno);
    return std::nullopt;
  }

  // Run from the build folder, the icons live next to the binary; installed, under the prefix.
  void agregarIconos() {
    GtkIconTheme* tema = gtk_icon_theme_get_for_display(gdk_display_get_default());
#ifdef RENDOPAK_ICONOS_COMPILADOS
    if (g_file_test(RENDOPAK_ICONOS_COMPILADOS, G_FILE_TEST_IS_DIR))
      gtk_icon_theme_add_search_path(tema, RENDOPAK_ICONOS_COMPILADOS);
#endif
    if (char* exe = g_file_read_link("/proc/self/exe", nullptr)) {
      char* dir = g_path_get_dirname(exe);
      char* iconos = g_build_filename(dir, "..", "share", "icons", nullptr);
      if (g_file_test(iconos, G_FILE_TEST_IS_DIR)) gtk_icon_theme_add_search_path(tema, iconos);
      g_free(iconos);
      g_free(dir);
      g_free(exe);
    }
    gtk_window_set_default_icon_name(std::string(config_.idAplicacion).c_str());
  }

  void prepararVisor() {
    tabla::adelantarBloques();
    contexto_ = webkit_web_context_new();
    // Dates read dd/mm/aaaa and the PDF viewer speaks Spanish whatever the system's locale
    // (a machine without es_EC would give en-US).
    const char* const idiomas[] = {"es-EC", "es", nullptr};
    webkit_web_context_set_preferred_languages(contexto_, idiomas);
    const std::string esquema(config_.esquema);
    webkit_web_context_register_uri_scheme(contexto_, esquema.c_str(), &PlataformaGtk::servir, nullptr, nullptr);
    WebKitSecurityManager* seguridad = webkit_web_context_get_security_manager(contexto_);
    // Secure and CORS-enabled, never local: a local scheme blocks module scripts.
    webkit_security_manager_register_uri_scheme_as_secure(seguridad, esquema.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(seguridad, esquema.c_str());

    if (opciones_.automatizada) {
      webkit_web_context_set_automation_allowed(contexto_, TRUE);
      g_signal_connect(contexto_, "automation-started", G_CALLBACK(&PlataformaGtk::alAutomatizar), this);
    }

    sesion_ = webkit_network_session_new(carpetaDatos_.c_str(), carpetaCache_.c_str());
    g_signal_connect(sesion_, "download-started", G_CALLBACK(&PlataformaGtk::alDescargar), this);

    ajustes_ = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(ajustes_, FALSE);
    // PDFs are opened in a new window after they are generated, possibly after the click's gesture expired.
    webkit_settings_set_javascript_can_open_windows_automatically(ajustes_, TRUE);
    // Composited layers are painted through GL; without a GPU (Mesa's software renderer) every
    // layer's texture sits in the web process: ~110 MiB more on the home page. The pages are
    // forms and previews, which paint fine without compositing.
    webkit_settings_set_hardware_acceleration_policy(ajustes_, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

    contenido_ = nuevoContenido();
    // Only the main view, which shows nothing but the site, can reach the store.
    contenidoPrincipal_ = nuevoContenido();
    almacen_ = std::make_unique<AlmacenGtk>(carpetaAlmacen_, [this] {
      const char* uri = vistaPrincipal_ ? webkit_web_view_get_uri(vistaPrincipal_) : nullptr;
      return uri && g_str_has_prefix(uri, (std::string(config_.origen) + "/").c_str());
    });
    almacen_->registrar(contenidoPrincipal_, std::string(config_.esquema));
    webkit_user_content_manager_register_script_message_handler_with_reply(contenidoPrincipal_, manejadorDescargas, nullptr);
    g_signal_connect(contenidoPrincipal_, (std::string("script-message-with-reply-received::") + manejadorDescargas).c_str(),
                     G_CALLBACK(&PlataformaGtk::alPedidoDescarga), this);
  }

  // The link opener and the presence mark, which every page gets.
  WebKitUserContentManager* nuevoContenido() {
    WebKitUserContentManager* contenido = webkit_user_content_manager_new();
    const std::string mundo(abridor::mundo), manejador(abridor::manejador);
    WebKitUserScript* abridorScript = webkit_user_script_new_for_world(
        abridor::scriptAbridor, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
        mundo.c_str(), nullptr, nullptr);
    webkit_user_content_manager_add_script(contenido, abridorScript);
    webkit_user_script_unref(abridorScript);
    WebKitUserScript* presencia =
        webkit_user_script_new(abridor::scriptPresencia, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(contenido, presencia);
    webkit_user_script_unref(presencia);
    webkit_user_content_manager_register_script_message_handler(contenido, manejador.c_str(), mundo.c_str());
    g_signal_connect(contenido, ("script-message-received::" + manejador).c_str(),
                     G_CALLBACK(&PlataformaGtk::alMensaje), this);
    return contenido;
  }

  // ---- the private scheme ----

  static void servir(WebKitURISchemeRequest* pedido, gpointer) {
    const char* uri = webkit_uri_scheme_request_get_uri(pedido);
    GUri* partes = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
    std::string ruta = "/";
    bool nuestro = false;
    if (partes) {
      const char* host = g_uri_get_host(partes);
      nuestro = host && g_strcmp0(host, "app") == 0;
      if (const char* p = g_uri_get_path(partes); p && *p) ruta = p;
      g_uri_unref(partes);
    }
    servidor::Respuesta r = nuestro ? servidor::responder(ruta) : servidor::Respuesta{404, "text/plain", "404"};
    auto* cuerpo = new std::string(std::move(r.cuerpo));
    GBytes* bytes = g_bytes_new_with_free_func(
        cuerpo->data(), cuerpo->size(), [](gpointer s) { delete static_cast<std::string*>(s); }, cuerpo);
    GInputStream* flujo = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* respuesta = webkit_uri_scheme_response_new(flujo, static_cast<gint64>(g_bytes_get_size(bytes)));
    webkit_uri_scheme_response_set_status(respuesta, static_cast<guint>(r.estado), nullptr);
    webkit_uri_scheme_response_set_content_type(respuesta, r.tipo.c_str());
    SoupMessageHeaders* cabeceras = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_replace(cabeceras, "Content-Type", r.tipo.c_str());
    soup_message_headers_replace(cabeceras, "Content-Length", std::to_string(g_bytes_get_size(bytes)).c_str());
    webkit_uri_scheme_response_set_http_headers(respuesta, cabeceras);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(pedido, respuesta);
    g_object_unref(respuesta);
    g_object_unref(flujo);
    g_bytes_unref(bytes);
    // The decoded text block serves the burst of requests of a page load; once the requests
    // stop, its memory goes back.
    static guint soltar = 0;
    if (soltar) g_source_remove(soltar);
    soltar = g_timeout_add_seconds(5, +[](gpointer) -> gboolean {
      tabla::soltarBloques();
      soltar = 0;
      return G_SOURCE_REMOVE;
    }, nullptr);
  }

  // ---- windows ----

  void alActivar() {
    // Started again while running: the same window comes to the front.
    if (activada_) {
      if (principal_) gtk_window_present(principal_);
      return;
    }
    activada_ = true;
    if (const char* socket = g_getenv("RENDOPAK_CONTROL"); socket && *socket) {
      control_ = std::make_unique<ControlGtk>(vistas_, [this] { cerrarTodo(); });
      control_->conectarControl(socket);
    }
    // Under a WebDriver the window is made when the automation session asks for it.
    if (opciones_.automatizada) {
      g_application_hold(G_APPLICATION(app_));
      return;
    }
    crearVentanaPrincipal();
  }

  WebKitWebView* nuevaVista(WebKitWebView* relacionada) {
    WebKitWebView* v;
    if (relacionada)
      v = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", relacionada, "user-content-manager",
                                       contenido_, "settings", ajustes_, "is-controlled-by-automation",
                                       opciones_.automatizada, nullptr));
    else
      v = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto_, "network-session", sesion_,
                                       "user-content-manager", contenidoPrincipal_, "settings", ajustes_,
                                       "is-controlled-by-automation", opciones_.automatizada, nullptr));
    vistas_.push_back(v);
    g_object_weak_ref(G_OBJECT(v), +[](gpointer yo, GObject* muerta) {
      auto& vs = static_cast<PlataformaGtk*>(yo)->vistas_;
      std::erase(vs, reinterpret_cast<WebKitWebView*>(muerta));
    }, this);
    g_signal_connect(v, "decide-policy", G_CALLBACK(&PlataformaGtk::alDecidir), this);
    g_signal_connect(v, "create", G_CALLBACK(&PlataformaGtk::alCrear), this);
    g_signal_connect(v, "print", G_CALLBACK(&PlataformaGtk::alImprimir), this);
    g_signal_connect(v, "close", G_CALLBACK(+[](WebKitWebView* vista, gpointer) {
                       if (GtkRoot* raiz = gtk_widget_get_root(GTK_WIDGET(vista))) gtk_window_destroy(GTK_WINDOW(raiz));
                     }),
                     nullptr);
    // The page's zoom stays at 100 %: no shortcut or gesture changes it.
    g_signal_connect(v, "notify::zoom-level", G_CALLBACK(+[](WebKitWebView* vista, GParamSpec*, gpointer) {
                       if (webkit_web_view_get_zoom_level(vista) != 1.0) webkit_web_view_set_zoom_level(vista, 1.0);
                     }),
                     nullptr);
    return v;
  }

  static void sinZoom(GtkWidget* ventana) {
    GtkEventController* teclas = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(teclas, GTK_PHASE_CAPTURE);
    g_signal_connect(teclas, "key-pressed",
                     G_CALLBACK(+[](GtkEventControllerKey*, guint tecla, guint, GdkModifierType estado, gpointer) -> gboolean {
                       if (!(estado & GDK_CONTROL_MASK)) return FALSE;
                       switch (tecla) {
                         case GDK_KEY_plus: case GDK_KEY_minus: case GDK_KEY_equal: case GDK_KEY_0:
                         case GDK_KEY_KP_Add: case GDK_KEY_KP_Subtract: case GDK_KEY_KP_0: case GDK_KEY_KP_Insert:
                           return TRUE;
                         default:
                           return FALSE;
                       }
                     }),
                     nullptr);
    gtk_widget_add_controller(ventana, teclas);
    GtkEventController* rueda = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    gtk_event_controller_set_propagation_phase(rueda, GTK_PHASE_CAPTURE);
    g_signal_connect(rueda, "scroll", G_CALLBACK(+[](GtkEventControllerScroll* c, double, double, gpointer) -> gboolean {
                       return (gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(c)) &
                               GDK_CONTROL_MASK) != 0;
                     }),
                     nullptr);
    gtk_widget_add_controller(ventana, rueda);
  }

  GtkWindow* envolver(WebKitWebView* vista, const char* titulo, int ancho, int alto) {
    GtkWidget* ventana = gtk_application_window_new(app_);
    gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(ventana), FALSE);
    gtk_window_set_title(GTK_WINDOW(ventana), titulo);
    gtk_window_set_default_size(GTK_WINDOW(ventana), ancho, alto);
    gtk_window_set_resizable(GTK_WINDOW(ventana), TRUE);
    gtk_window_set_icon_name(GTK_WINDOW(ventana), std::string(config_.idAplicacion).c_str());
    gtk_window_set_child(GTK_WINDOW(ventana), GTK_WIDGET(vista));
    sinZoom(ventana);
    return GTK_WINDOW(ventana);
  }

  WebKitWebView* crearVentanaPrincipal() {
    vistaPrincipal_ = nuevaVista(nullptr);
    gtk_widget_set_size_request(GTK_WIDGET(vistaPrincipal_), config_.anchoMinimo, config_.altoMinimo);
    const std::string titulo(config_.tituloVentana);
    principal_ = envolver(vistaPrincipal_, titulo.c_str(), config_.ancho, config_.alto);
    gtk_widget_set_name(GTK_WIDGET(principal_), "main");
    // The program is its main window: closing it closes the PDF windows too, so the process
    // ends, and nothing keeps pointing at the window that is gone.
    g_signal_connect(principal_, "destroy", G_CALLBACK(+[](GtkWidget* ventana, gpointer datos) {
                       auto* yo = static_cast<PlataformaGtk*>(datos);
                       if (yo->principal_ != GTK_WINDOW(ventana)) return;
                       yo->principal_ = nullptr;
                       yo->vistaPrincipal_ = nullptr;
                       yo->cerrarOtras(ventana);
                     }),
                     this);
    g_signal_connect(vistaPrincipal_, "load-changed", G_CALLBACK(&PlataformaGtk::alCargar), this);
    g_signal_connect(vistaPrincipal_, "web-process-terminated", G_CALLBACK(&PlataformaGtk::alTerminarProceso), this);
    // A client-side title bar takes part of the default size; the page must get the full inner size.
    gtk_widget_add_tick_callback(GTK_WIDGET(vistaPrincipal_), &PlataformaGtk::corregirTamano, this, nullptr);
    webkit_web_view_load_uri(vistaPrincipal_, std::string(config_.paginaInicio).c_str());
    gtk_window_present(principal_);
    return vistaPrincipal_;
  }

  static gboolean corregirTamano(GtkWidget* vista, GdkFrameClock*, gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    const int w = gtk_widget_get_width(vista), h = gtk_widget_get_height(vista);
    if (w <= 0 || h <= 0) return G_SOURCE_CONTINUE;
    if (!yo->tamanoCorregido_) {
      yo->tamanoCorregido_ = true;
      const int extraW = gtk_widget_get_width(GTK_WIDGET(yo->principal_)) - w;
      const int extraH = gtk_widget_get_height(GTK_WIDGET(yo->principal_)) - h;
      if (extraW > 0 || extraH > 0)
        gtk_window_set_default_size(yo->principal_, yo->config_.ancho + std::max(extraW, 0),
                                    yo->config_.alto + std::max(extraH, 0));
    }
    return G_SOURCE_REMOVE;
  }

  static void alCargar(WebKitWebView*, WebKitLoadEvent evento, gpointer datos) {
    if (evento == WEBKIT_LOAD_FINISHED) static_cast<PlataformaGtk*>(datos)->cargada_ = true;
  }

  static void alTerminarProceso(WebKitWebView* vista, WebKitWebProcessTerminationReason, gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    if (!yo->cargada_) {
      // The web view never showed the start page: that is a start failure, not a crash to recover from.
      yo->fallo_ = "el visor web no pudo iniciarse";
      g_application_quit(G_APPLICATION(yo->app_));
      return;
    }
    webkit_web_view_reload(vista);
  }

  static WebKitWebView* alAutomatizarVista(WebKitAutomationSession*, gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    if (!yo->principal_) {
      WebKitWebView* v = yo->crearVentanaPrincipal();
      g_application_release(G_APPLICATION(yo->app_));
      return v;
    }
    WebKitWebView* v = yo->nuevaVista(yo->vistaPrincipal_);
    gtk_window_present(yo->envolver(v, "RendoPak", yo->config_.ancho, yo->config_.alto));
    return v;
  }

  static void alAutomatizar(WebKitWebContext*, WebKitAutomationSession* sesion, gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, std::string(yo->config_.producto).c_str());
    const auto& n = yo->config_.numeroVersion;
    webkit_application_info_set_version(info, n.mayor, n.menor, n.parche);
    webkit_automation_session_set_application_info(sesion, info);
    webkit_application_info_unref(info);
    g_signal_connect(sesion, "create-web-view", G_CALLBACK(&PlataformaGtk::alAutomatizarVista), datos);
  }

  // window.open (a PDF shown in WebKit's viewer): a related view in its own window. WebKit
  // builds it from the opener's configuration, user content included (the content manager
  // given here is not used): the store's guard script keeps the handler out of its documents.
  static GtkWidget* alCrear(WebKitWebView* vista, WebKitNavigationAction*, gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    WebKitWebView* nueva = yo->nuevaVista(vista);
    GtkWindow* ventana = yo->envolver(nueva, std::string(yo->config_.producto).c_str(), 900, 1000);
    g_signal_connect(nueva, "ready-to-show", G_CALLBACK(+[](WebKitWebView* v, gpointer) {
                       if (GtkRoot* raiz = gtk_widget_get_root(GTK_WIDGET(v))) gtk_window_present(GTK_WINDOW(raiz));
                     }),
                     nullptr);
    g_signal_connect(nueva, "notify::title", G_CALLBACK(+[](WebKitWebView* v, GParamSpec*, gpointer) {
                       const char* t = webkit_web_view_get_title(v);
                       if (GtkRoot* raiz = gtk_widget_get_root(GTK_WIDGET(v)); raiz && t && *t)
                         gtk_window_set_title(GTK_WINDOW(raiz), t);
                     }),
                     nullptr);
    (void)ventana;
    return GTK_WIDGET(nueva);
  }

  static gboolean alImprimir(WebKitWebView* vista, WebKitPrintOperation* operacion, gpointer) {
    GtkRoot* raiz = gtk_widget_get_root(GTK_WIDGET(vista));
    webkit_print_operation_run_dialog(operacion, raiz ? GTK_WINDOW(raiz) : nullptr);
    return TRUE;
  }


  // ---- outside links ----

  void abrirFuera(const char* uri) {
    if (!uri || !abridor::esquemaExterno(uri)) return;
    GdkAppLaunchContext* lanzamiento = gdk_display_get_app_launch_context(gdk_display_get_default());
    // The site expects nothing back; a missing handler is simply nothing happening.
    g_app_info_launch_default_for_uri_async(uri, G_APP_LAUNCH_CONTEXT(lanzamiento), nullptr,
                                            +[](GObject*, GAsyncResult* r, gpointer) {
                                              g_app_info_launch_default_for_uri_finish(r, nullptr);
                                            },
                                            nullptr);
    g_object_unref(lanzamiento);
  }

  static void alMensaje(WebKitUserContentManager*, JSCValue* valor, gpointer datos) {
    if (!jsc_value_is_string(valor)) return;
    char* uri = jsc_value_to_string(valor);
    static_cast<PlataformaGtk*>(datos)->abrirFuera(uri);
    g_free(uri);
  }

  static gboolean alDecidir(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType tipo,
                            gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    if (tipo == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      auto* d = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (!webkit_response_policy_decision_is_mime_type_supported(d)) {
        webkit_policy_decision_download(decision);
        return TRUE;
      }
      return FALSE;
    }
    // Safety net behind the opener: the window itself never leaves the site.
    WebKitNavigationAction* accion = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(accion));
    if (uri && abridor::esquemaExterno(uri)) {
      yo->abrirFuera(uri);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    // A file dropped on the window would replace the site with it: the drop is taken and dropped.
    if (uri && g_str_has_prefix(uri, "file:")) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }

  // ---- downloads ----
  // WebKitGTK shows no download bar: the host saves the file and tells the page what it saved
  // (or why it could not), and the page may then ask to open it or show it in its folder.

  static constexpr const char* claveFallo = "rendopak-fallo";  // errno found by the host, on the download
  static constexpr const char* claveFallida = "rendopak-fallida";
  static constexpr const char* claveNombre = "rendopak-nombre";  // the name it would have had, when it got none

  struct Carpeta {
    std::string ruta;
    bool esDescargas;  // the user's Downloads folder, not the home fallback
    int error;         // errno when it cannot be made
  };

  static Carpeta carpetaDescargas() {
    const char* d = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    const bool esDescargas = d && *d && g_strcmp0(d, g_get_home_dir()) != 0;
    Carpeta c{esDescargas ? d : g_get_home_dir(), esDescargas, 0};
    if (g_mkdir_with_parents(c.ruta.c_str(), 0755) != 0) c.error = errno;
    return c;
  }

  static void alDescargar(WebKitNetworkSession*, WebKitDownload* descarga, gpointer datos) {
    g_signal_connect(descarga, "decide-destination",
                     G_CALLBACK(+[](WebKitDownload* d, const char* sugerido, gpointer) -> gboolean {
                       const Carpeta carpeta = carpetaDescargas();
                       std::string destino;
                       int error = carpeta.error;
                       // Claim the name by creating the file, so two downloads never pick the same one.
                       if (!error)
                         descargas::nombreLibre(descargas::nombreSeguro(sugerido ? sugerido : ""),
                                                [&](const std::string& nombre) {
                                                  destino = carpeta.ruta + "/" + nombre;
                                                  const int fd = open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                                                  if (fd < 0) {
                                                    if (errno == EEXIST) return true;
                                                    error = errno;
                                                    return false;
                                                  }
                                                  close(fd);
                                                  return false;
                                                });
                       if (error) {
                         g_object_set_data(G_OBJECT(d), claveFallo, GINT_TO_POINTER(error));
                         g_object_set_data_full(G_OBJECT(d), claveNombre,
                                                g_strdup(descargas::nombreSeguro(sugerido ? sugerido : "").c_str()), g_free);
                         webkit_download_cancel(d);
                         return TRUE;
                       }
                       webkit_download_set_allow_overwrite(d, TRUE);
                       webkit_download_set_destination(d, destino.c_str());
                       return TRUE;
                     }),
                     nullptr);
    // A failed download leaves no file behind under the claimed name (WebKit writes a side
    // file and moves it over the claimed one only once complete).
    g_signal_connect(descarga, "failed", G_CALLBACK(+[](WebKitDownload* d, GError*, gpointer) {
                       g_object_set_data(G_OBJECT(d), claveFallida, GINT_TO_POINTER(1));
                       const char* destino = webkit_download_get_destination(d);
                       GStatBuf st;
                       if (destino && g_stat(destino, &st) == 0 && st.st_size == 0) g_remove(destino);
                     }),
                     nullptr);
    // Emitted after "failed" too.
    g_signal_connect(descarga, "finished", G_CALLBACK(+[](WebKitDownload* d, gpointer datos) {
                       static_cast<PlataformaGtk*>(datos)->anunciarDescarga(d);
                     }),
                     datos);
  }

  void anunciarDescarga(WebKitDownload* d) {
    const Carpeta carpeta = carpetaDescargas();
    const char* destino = webkit_download_get_destination(d);
    const bool fallida = g_object_get_data(G_OBJECT(d), claveFallida) != nullptr;
    std::string nombre;
    if (destino) {
      char* base = g_path_get_basename(destino);
      nombre = base;
      g_free(base);
    } else {
      const char* sugerido = static_cast<const char*>(g_object_get_data(G_OBJECT(d), claveNombre));
      nombre = sugerido ? sugerido : descargas::nombreSeguro("");
    }
    gint64 id = 0;
    std::string motivo;
    if (!fallida) {
      id = siguienteGuardado_++;
      guardados_[id] = destino ? destino : "";
    } else {
      int error = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(d), claveFallo));
      if (!error) error = errorDeCarpeta(carpeta.ruta);
      motivo = descargas::motivoFallo(error);
    }
    if (!vistaPrincipal_) return;
    const std::string datos = nlohmann::json{{"ok", !fallida}, {"id", id}, {"nombre", nombre},
                                             {"enDescargas", carpeta.esDescargas}, {"motivo", motivo}}
                                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&b, "{sv}", "datos", g_variant_new_string(datos.c_str()));
    // The values travel as an argument, never pasted into the script.
    webkit_web_view_call_async_javascript_function(
        vistaPrincipal_, "window.dispatchEvent(new CustomEvent('rendopak-descarga', { detail: JSON.parse(datos) }));", -1,
        g_variant_builder_end(&b), nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  // What went wrong when WebKit only says the write failed: a full disk or a folder that
  // refuses writing tell themselves apart; anything else is a plain write failure.
  static int errorDeCarpeta(const std::string& carpeta) {
    if (!g_file_test(carpeta.c_str(), G_FILE_TEST_IS_DIR)) return ENOENT;
    if (g_access(carpeta.c_str(), W_OK) != 0) return EACCES;
    struct statvfs v;
    if (statvfs(carpeta.c_str(), &v) == 0 && static_cast<unsigned long long>(v.f_bavail) * v.f_frsize < 1024 * 1024)
      return ENOSPC;
    return EIO;
  }

  // The page asks, by number, for a file the host saved in this session.
  static gboolean alPedidoDescarga(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* respuesta,
                                   gpointer datos) {
    auto* yo = static_cast<PlataformaGtk*>(datos);
    std::optional<descargas::Pedido> pedido;
    if (jsc_value_is_string(valor)) {
      char* texto = jsc_value_to_string(valor);
      pedido = descargas::leerPedido(texto);
      g_free(texto);
    }
    const auto guardado = pedido ? yo->guardados_.find(pedido->id) : yo->guardados_.end();
    auto* r = webkit_script_message_reply_ref(respuesta);
    auto* contexto = JSC_CONTEXT(g_object_ref(jsc_value_get_context(valor)));
    auto responder = [r, contexto](const char* error) {
      std::string json = error ? R"({"ok":false,"error":)" + std::string("\"") + error + "\"}" : R"({"ok":true})";
      JSCValue* v = jsc_value_new_string(contexto, json.c_str());
      webkit_script_message_reply_return_value(r, v);
      g_object_unref(v);
      webkit_script_message_reply_unref(r);
      g_object_unref(contexto);
    };
    // As for the store: only while the main view shows the site.
    const char* uri = yo->vistaPrincipal_ ? webkit_web_view_get_uri(yo->vistaPrincipal_) : nullptr;
    const bool permitido = uri && g_str_has_prefix(uri, (std::string(yo->config_.origen) + "/").c_str());
    if (!permitido || !pedido || guardado == yo->guardados_.end()) {
      responder("Ese archivo no lo guardó RendoPak.");
      return TRUE;
    }
    const std::string ruta = guardado->second;
    if (!g_file_test(ruta.c_str(), G_FILE_TEST_IS_REGULAR)) {
      responder("El archivo ya no está en la carpeta.");
      return TRUE;
    }
    yo->lanzar(ruta, pedido->accion, std::move(responder));
    return TRUE;
  }

  // Through the desktop's own launcher (GIO goes through the portal when sandboxed); the
  // folder, with the file selected, through the file manager's D-Bus interface when there is one.
  void lanzar(const std::string& ruta, descargas::Accion accion, std::function<void(const char*)> responder) {
    struct Espera {
      std::function<void(const char*)> responder;
      std::string carpeta;
    };
    char* carpetaRuta = g_path_get_dirname(ruta.c_str());
    auto* espera = new Espera{std::move(responder), carpetaRuta};
    g_free(carpetaRuta);
    char* uriArchivo = g_filename_to_uri(ruta.c_str(), nullptr, nullptr);
    static const auto abrirUri = [](const std::string& uri, Espera* e) {
      GdkAppLaunchContext* lanzamiento = gdk_display_get_app_launch_context(gdk_display_get_default());
      g_app_info_launch_default_for_uri_async(uri.c_str(), G_APP_LAUNCH_CONTEXT(lanzamiento), nullptr,
                                              +[](GObject*, GAsyncResult* r, gpointer d) {
                                                auto* e = static_cast<Espera*>(d);
                                                const bool ok = g_app_info_launch_default_for_uri_finish(r, nullptr);
                                                e->responder(ok ? nullptr : "No hay un programa para abrirlo.");
                                                delete e;
                                              },
                                              e);
      g_object_unref(lanzamiento);
    };
    GDBusConnection* bus = app_ ? g_application_get_dbus_connection(G_APPLICATION(app_)) : nullptr;
    if (accion == descargas::Accion::mostrar && bus) {
      const char* uris[] = {uriArchivo, nullptr};
      g_dbus_connection_call(bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                             "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                             +[](GObject* o, GAsyncResult* r, gpointer d) {
                               auto* e = static_cast<Espera*>(d);
                               if (GVariant* v = g_dbus_connection_call_finish(G_DBUS_CONNECTION(o), r, nullptr)) {
                                 g_variant_unref(v);
                                 e->responder(nullptr);
                                 delete e;
                                 return;
                               }
                               char* uri = g_filename_to_uri(e->carpeta.c_str(), nullptr, nullptr);
                               abrirUri(uri ? uri : "", e);
                               g_free(uri);
                             },
                             espera);
    } else if (accion == descargas::Accion::mostrar) {
      char* uri = g_filename_to_uri(espera->carpeta.c_str(), nullptr, nullptr);
      abrirUri(uri ? uri : "", espera);
      g_free(uri);
    } else {
      abrirUri(uriArchivo ? uriArchivo : "", espera);
    }
    g_free(uriArchivo);
  }
};

}  // namespace

std::unique_ptr<Plataforma> crearPlataforma(const Configuracion& config, const OpcionesPlataforma& opciones,
                                            const char* programa) {
  return std::make_unique<PlataformaGtk>(config, opciones, programa);
}

}  // namespace rendopak
