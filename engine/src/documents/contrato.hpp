// Reference contracts (employment, lease, professional services, confidentiality):
// kinds with their fields, the clauses and the PDF with both signatures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct CampoContrato {
  std::string key;
  std::string label;
  std::optional<std::string> tipo;  // "number" or "date"; none for plain text
};

template <class R>
  requires Es<R, CampoContrato>
void campos(R& r, auto&& f) {
  f("key", r.key);
  f("label", r.label);
  f("tipo", r.tipo);
}

struct TipoContrato {
  std::string id;
  std::string label;
  std::string titulo;
  std::string rolA, rolB;
  std::string denominacionA, denominacionB;  // with the article that agrees: "LA PARTE RECEPTORA"
  std::string etiquetaA, etiquetaB;          // on the form: "Parte receptora"
  std::vector<CampoContrato> campos;
};

template <class R>
  requires Es<R, TipoContrato>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("label", r.label);
  f("titulo", r.titulo);
  f("rolA", r.rolA);
  f("rolB", r.rolB);
  f("denominacionA", r.denominacionA);
  f("denominacionB", r.denominacionB);
  f("etiquetaA", r.etiquetaA);
  f("etiquetaB", r.etiquetaB);
  f("campos", r.campos);
}

struct ParteContrato {
  std::string nombre;
  std::string id;  // C.I./RUC number
};

template <class R>
  requires Es<R, ParteContrato>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("id", r.id);
}

struct DatosContrato {
  std::string tipo{"trabajo"};
  ParteContrato parteA, parteB;
  std::string ciudad;
  std::string fecha;
  nlohmann::json extra = nlohmann::json::object();  // the kind's fields by key, as typed
  std::string firmaA, firmaB;
};

template <class R>
  requires Es<R, DatosContrato>
void campos(R& r, auto&& f) {
  f("tipo", r.tipo);
  f("parteA", r.parteA);
  f("parteB", r.parteB);
  f("ciudad", r.ciudad);
  f("fecha", r.fecha);
  f("extra", r.extra);
  f("firmaA", r.firmaA);
  f("firmaB", r.firmaB);
}

struct ClausulaContrato {
  std::string t;  // "PRIMERA. OBJETO"
  std::string d;
};

template <class R>
  requires Es<R, ClausulaContrato>
void campos(R& r, auto&& f) {
  f("t", r.t);
  f("d", r.d);
}

struct TextoContrato {
  std::string titulo;
  std::string comparecientes;
  std::vector<ClausulaContrato> clausulas;
  std::string cierre;
};

template <class R>
  requires Es<R, TextoContrato>
void campos(R& r, auto&& f) {
  f("titulo", r.titulo);
  f("comparecientes", r.comparecientes);
  f("clausulas", r.clausulas);
  f("cierre", r.cierre);
}

const std::vector<TipoContrato>& tiposContrato();
std::vector<std::string> ordinalesClausula();
// The employment contract when no kind has this id: a record's kind is taken
// whole (title, roles and clauses), never mixed.
const TipoContrato& tipoContrato(std::string_view id);
TextoContrato textoContrato(const DatosContrato& c);
pdf::Documento pdfContrato(const DatosContrato& c);

}  // namespace rendopak
