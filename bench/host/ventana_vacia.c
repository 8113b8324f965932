/* Reference for the host's start-up figures: the barest GTK 4 + WebKitGTK 6 window,
   loading an empty page. Prints the wall-clock time (µs) of the load's end, then waits
   to be ended so its memory can be read. */
#include <gtk/gtk.h>
#include <webkit/webkit.h>
#include <stdio.h>

static void cargado(WebKitWebView *v, WebKitLoadEvent e, gpointer d) {
  (void)v; (void)d;
  if (e == WEBKIT_LOAD_FINISHED) {
    printf("cargada %" G_GINT64_FORMAT "\n", g_get_real_time());
    fflush(stdout);
  }
}

static void activar(GtkApplication *app, gpointer d) {
  (void)d;
  GtkWidget *w = gtk_application_window_new(app);
  gtk_window_set_default_size(GTK_WINDOW(w), 1280, 820);
  GtkWidget *v = webkit_web_view_new();
  g_signal_connect(v, "load-changed", G_CALLBACK(cargado), NULL);
  gtk_window_set_child(GTK_WINDOW(w), v);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(v), "<!doctype html><title>vacía</title>", "about:blank");
  gtk_window_present(GTK_WINDOW(w));
}

int main(int argc, char **argv) {
  (void)argc;
  GtkApplication *app = gtk_application_new("org.example.VentanaVacia", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "activate", G_CALLBACK(activar), NULL);
  char *args[] = {argv[0], NULL};
  return g_application_run(G_APPLICATION(app), 1, args);
}
