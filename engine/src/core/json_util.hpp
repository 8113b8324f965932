// Lenient reading of record fields as the pages hold them: a missing or
// mistyped field never fails, it reads as "", false, 0 or an empty list.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/aritmetica.hpp"

namespace rendopak {

// The field's value, or null when `obj` is not an object or lacks it.
inline const nlohmann::json& campo(const nlohmann::json& obj, std::string_view nombre) {
  static const nlohmann::json nulo = nullptr;
  if (!obj.is_object()) return nulo;
  const auto it = obj.find(nombre);
  return it == obj.end() ? nulo : *it;
}

// Text field; "" when missing or not a text.
inline std::string texto(const nlohmann::json& obj, std::string_view nombre) {
  const auto& v = campo(obj, nombre);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// Switch; true only for the value true.
inline bool booleano(const nlohmann::json& obj, std::string_view nombre) {
  const auto& v = campo(obj, nombre);
  return v.is_boolean() && v.get<bool>();
}

// Amount or count through aNumero: a number, a numeric text, "" or missing (0).
inline double numero(const nlohmann::json& obj, std::string_view nombre) { return aNumero(campo(obj, nombre)); }

// List field; an empty list when missing or not a list.
inline const nlohmann::json& lista(const nlohmann::json& obj, std::string_view nombre) {
  static const nlohmann::json vacia = nlohmann::json::array();
  const auto& v = campo(obj, nombre);
  return v.is_array() ? v : vacia;
}

}  // namespace rendopak
