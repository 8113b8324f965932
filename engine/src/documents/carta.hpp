// The resignation or notice (desahucio) letter from an employee to the employer.
#pragma once

#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "core/opcion.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

// Values for one letter. The text fields may be empty: the letter then prints a dash for the
// worker, post or company, and leaves out the clauses for the identity number, last day and
// reason.
struct DatosCarta {
  std::string tipo{"renuncia"};
  std::string trabajador;
  std::string cedula;
  std::string cargo;
  std::string empresa;
  std::string representante;
  std::string ciudad;
  std::string fecha;
  std::string ultimoDia;
  std::string motivo;
  bool agradecimiento = true;  // a record without it counts as true
  std::string firma;
};

// Reads and writes the record under these keys; a member not listed here would be neither stored
// nor restored.
template <class R>
  requires Es<R, DatosCarta>
void campos(R& r, auto&& f) {
  f("tipo", r.tipo);
  f("trabajador", r.trabajador);
  f("cedula", r.cedula);
  f("cargo", r.cargo);
  f("empresa", r.empresa);
  f("representante", r.representante);
  f("ciudad", r.ciudad);
  f("fecha", r.fecha);
  f("ultimoDia", r.ultimoDia);
  f("motivo", r.motivo);
  f("agradecimiento", r.agradecimiento);
  f("firma", r.firma);
}

std::string tituloCarta(const DatosCarta& c);
std::vector<std::string> parrafosCarta(const DatosCarta& c);
std::vector<Opcion> tiposCarta();
pdf::Documento pdfCarta(const DatosCarta& c);

}  // namespace rendopak
