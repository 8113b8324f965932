// The records the engine reads and writes, described from their field lists so
// that the site's types come from the same place as the JSON (`--esquema`).
#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json_util.hpp"

namespace rendopak {

enum class Clase { Numero, Entero, Texto, Booleano, Lista, Opcional, Registro, Json };

struct TipoCampo {
  Clase clase = Clase::Json;
  std::string registro;              // the nested record's name
  std::vector<TipoCampo> elemento;   // what a list or an optional holds (one)
};

struct CampoEsquema {
  std::string nombre;
  TipoCampo tipo;
};

struct RegistroEsquema {
  std::string nombre;
  std::type_index tipo;
  std::vector<CampoEsquema> campos;
  nlohmann::json (*porDefecto)();  // a default-constructed record, written
};

template <class T>
inline constexpr bool esLista = false;
template <class T>
inline constexpr bool esLista<std::vector<T>> = true;
template <class T>
inline constexpr bool esOpcional = false;
template <class T>
inline constexpr bool esOpcional<std::optional<T>> = true;

// The records a value of type T is made of at its top: T itself, or what its
// list or optional holds. An export lists these so a test can find any it
// reads or writes that the schema lacks.
template <class T>
void registrosDe(std::vector<std::type_index>& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (esLista<U> || esOpcional<U>) registrosDe<typename U::value_type>(v);
  else if constexpr (ConCampos<U>) v.emplace_back(typeid(U));
}

// Every registered record, in the order of the table.
const std::vector<RegistroEsquema>& esquema();

// The TypeScript source the site imports: one interface per record.
std::string esquemaTypeScript();

}  // namespace rendopak
