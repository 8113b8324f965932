// Ready-written customer messages for WhatsApp.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"

namespace rendopak {

struct DatosMensaje {
  std::string cliente;
  std::string negocio;
  nlohmann::json monto = "";  // as typed
  std::string concepto;
  std::string fecha;  // YYYY-MM-DD, inserted as it is
  std::string link;
};

template <class R>
  requires Es<R, DatosMensaje>
void campos(R& r, auto&& f) {
  f("cliente", r.cliente);
  f("negocio", r.negocio);
  f("monto", r.monto);
  f("concepto", r.concepto);
  f("fecha", r.fecha);
  f("link", r.link);
}

struct PlantillaMensaje {
  std::string id;
  std::string etiqueta;
  std::string icono;  // icon name of the line set
  std::vector<std::string> campos;  // the fields it shows, in order
};

template <class R>
  requires Es<R, PlantillaMensaje>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("etiqueta", r.etiqueta);
  f("icono", r.icono);
  f("campos", r.campos);
}

// In display order; the first is chosen on opening.
std::vector<PlantillaMensaje> plantillasMensaje();

// The template's text for the data; ErrorMotor for an unknown id.
std::string textoMensaje(std::string_view id, const DatosMensaje& d);

}  // namespace rendopak
