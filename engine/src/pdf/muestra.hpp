// A page drawn with every piece of the kit and the flow, for trying the writer
// from the command line and for the fuzzer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak::pdf {

// So that nlohmann finds the record hooks for the records of this namespace too.
using rendopak::from_json;
using rendopak::to_json;

struct FilaMuestra {
  std::string concepto;
  std::string valor;
};

template <class R>
  requires Es<R, FilaMuestra>
void campos(R& r, auto&& f) {
  f("concepto", r.concepto);
  f("valor", r.valor);
}

struct TotalMuestra {
  std::string etiqueta;
  std::string monto;
};

template <class R>
  requires Es<R, TotalMuestra>
void campos(R& r, auto&& f) {
  f("etiqueta", r.etiqueta);
  f("monto", r.monto);
}

// Every field optional; `firma` is a data URL.
struct DatosMuestra {
  std::string titulo;
  std::vector<FilaMuestra> filas;
  std::optional<TotalMuestra> total;
  std::string firma;
  std::string nombre;
  std::string texto;
};

template <class R>
  requires Es<R, DatosMuestra>
void campos(R& r, auto&& f) {
  f("titulo", r.titulo);
  f("filas", r.filas);
  f("total", r.total);
  f("firma", r.firma);
  f("nombre", r.nombre);
  f("texto", r.texto);
}

Documento pdfMuestra(const DatosMuestra& m);

}  // namespace rendopak::pdf
