// The agenda: the clients, products and workers a business types again and again,
// kept so that documents can be filled from them. Each kind's fields with their
// labels, in the order the agenda's form shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_util.hpp"
#include "labour/liquidacion.hpp"

namespace rendopak {

struct ClienteAgenda {
  std::string id;
  std::string nombre;
  std::string identificacion;  // C.I. or RUC
  std::string direccion;
  std::string telefono;
  std::string email;
};

template <class R>
  requires Es<R, ClienteAgenda>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("nombre", r.nombre);
  f("identificacion", r.identificacion);
  f("direccion", r.direccion);
  f("telefono", r.telefono);
  f("email", r.email);
}

struct ProductoAgenda {
  std::string id;
  std::string nombre;
  std::string descripcion;
  double precio = 0;
  bool iva = true;  // whether VAT is charged on it
};

template <class R>
  requires Es<R, ProductoAgenda>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("nombre", r.nombre);
  f("descripcion", r.descripcion);
  f("precio", r.precio);
  f("iva", r.iva);
}

struct TrabajadorAgenda {
  std::string id;
  std::string nombre;
  std::string cedula;
  std::string cargo;
  double sueldo = 0;
  std::string fechaIngreso;
  std::string region{codigo::sierraOriente};
};

template <class R>
  requires Es<R, TrabajadorAgenda>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("nombre", r.nombre);
  f("cedula", r.cedula);
  f("cargo", r.cargo);
  f("sueldo", r.sueldo);
  f("fechaIngreso", r.fechaIngreso);
  f("region", r.region);
}

// One field of an agenda form. `tipo`: "texto", "identificacion" (checked by the
// validator), "telefono", "email", "numero", "fecha", "si-no" or "region".
struct CampoAgenda {
  std::string key;
  std::string label;
  std::string tipo;
};

template <class R>
  requires Es<R, CampoAgenda>
void campos(R& r, auto&& f) {
  f("key", r.key);
  f("label", r.label);
  f("tipo", r.tipo);
}

struct SeccionAgenda {
  std::string id;        // "clientes", "productos", "trabajadores"
  std::string titulo;    // "Clientes"
  std::string singular;  // "cliente"
  std::string guardarEn;  // the save toast's button: "Guardar en clientes"
  std::vector<CampoAgenda> campos;
};

template <class R>
  requires Es<R, SeccionAgenda>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("titulo", r.titulo);
  f("singular", r.singular);
  f("guardarEn", r.guardarEn);
  f("campos", r.campos);
}

const std::vector<SeccionAgenda>& seccionesAgenda();

// Why a C.I./RUC would not pass the validator, in its own words; "" for an empty
// field or a valid cédula or RUC. A warning only: the entry is kept either way.
std::string avisoIdentificacion(std::string_view numero);

}  // namespace rendopak
