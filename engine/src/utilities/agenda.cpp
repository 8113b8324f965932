/*
 * Holds the fixed description of the agenda's sections and words the warning for an identification
 * number. The sections are one shared table built on first use. The warning leaves the checking to
 * the validator and adds a length test before it, so its steps run on 10 or 13 digits alone.
 */
#include "utilities/agenda.hpp"

#include <algorithm>

#include "utilities/validador.hpp"

namespace rendopak {

const std::vector<SeccionAgenda>& seccionesAgenda() {
  static const std::vector<SeccionAgenda> s{
      {"clientes",
       "Clientes",
       "cliente",
       "Guardar en clientes",
       {{"nombre", "Nombre o razón social", "texto"},
        {"identificacion", "C.I./RUC", "identificacion"},
        {"direccion", "Dirección", "texto"},
        {"telefono", "Teléfono", "telefono"},
        {"email", "Correo electrónico", "email"}}},
      {"productos",
       "Productos y servicios",
       "producto o servicio",
       "Guardar en productos",
       {{"nombre", "Nombre", "texto"},
        {"descripcion", "Descripción", "texto"},
        {"precio", "Precio (USD)", "numero"},
        {"iva", "Grava IVA", "si-no"}}},
      {"trabajadores",
       "Trabajadores",
       "trabajador",
       "Guardar en trabajadores",
       {{"nombre", "Nombre", "texto"},
        {"cedula", "Cédula", "identificacion"},
        {"cargo", "Cargo", "texto"},
        {"sueldo", "Sueldo mensual (USD)", "numero"},
        {"fechaIngreso", "Fecha de ingreso", "fecha"},
        {"region", "Región", "region"}}},
  };
  return s;
}

std::string avisoIdentificacion(std::string_view numero) {
  const std::string n(numero);
  if (n.empty()) return "";
  // Compared by hand with '0' to '9', so spaces, hyphens and accented bytes fail whatever the
  // locale.
  const bool soloDigitos = std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!soloDigitos || (n.size() != 10 && n.size() != 13))
    return "Una cédula tiene 10 dígitos y un RUC 13, sin espacios ni guiones.";
  const bool ruc = n.size() == 13;
  // The length has already chosen the kind: 13 digits go to the RUC check and 10 to the cédula
  // check.
  if (ruc ? validarRuc(n) : validarCedula(n)) return "";
  // The validator's first failed check, as its page explains it.
  for (const auto& p : pasosValidacion(n, ruc ? "ruc" : "cedula"))
    if (!p.ok) return (ruc ? "RUC no válido. " : "Cédula no válida. ") + p.texto;
  // Reached if the validator rejects the number but none of its steps is marked as failed.
  return ruc ? "RUC no válido." : "Cédula no válida.";
}

}  // namespace rendopak
