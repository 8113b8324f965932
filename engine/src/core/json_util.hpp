// Lenient reading of records as the pages and the store hold them: a missing or
// mistyped field never fails, it keeps its default.
//
// A record lists its fields once, for both directions:
//
//   struct Rubro { std::string concepto; double valor = 0; };
//   template <class R> requires Es<R, Rubro>
//   void campos(R& r, auto&& f) { f("concepto", r.concepto); f("valor", r.valor); }
//
// and then reads itself with `j.get<Rubro>()` / `leerValor(j, r)` and writes
// itself with `json j = r;` (the from_json/to_json hooks below, found by ADL).
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// ---- records -----------------------------------------------------------------

// For a record's field list: R is the record, const or not.
template <class R, class T>
concept Es = std::same_as<std::remove_const_t<R>, T>;

namespace detalle {
struct VisitanteNulo {
  template <class M>
  void operator()(const char*, M&) const {}
};
}  // namespace detalle

// A type with a field list.
template <class T>
concept ConCampos = requires(T& t) { campos(t, detalle::VisitanteNulo{}); };

template <class T>
concept Entero = std::integral<T> && !std::same_as<T, bool>;

// Each reader leaves `x` as it is when the value is absent (null) or of the
// wrong kind, so a member keeps its default.
inline void leerValor(const nlohmann::json& v, nlohmann::json& x) { x = v; }
inline void leerValor(const nlohmann::json& v, double& x) {
  if (!v.is_null()) x = aNumero(v);
}
template <Entero T>
void leerValor(const nlohmann::json& v, T& x);
inline void leerValor(const nlohmann::json& v, std::string& x) {
  if (v.is_string()) x = v.get<std::string>();
}
inline void leerValor(const nlohmann::json& v, bool& x) {
  if (v.is_boolean()) x = v.get<bool>();
}
template <ConCampos T>
void leerValor(const nlohmann::json& v, T& x);
template <class T>
void leerValor(const nlohmann::json& v, std::vector<T>& x);
template <class T>
void leerValor(const nlohmann::json& v, std::optional<T>& x);

template <ConCampos T>
void from_json(const nlohmann::json& j, T& r);
template <ConCampos T>
void to_json(nlohmann::json& j, const T& r);

// Whole numbers through aNumero too, cut toward 0 and held to the type's range.
template <Entero T>
void leerValor(const nlohmann::json& v, T& x) {
  if (v.is_null()) return;
  const double d = aNumero(v);
  // The range ends as doubles: the maximum of a 64-bit type rounds up past it.
  constexpr double menor = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double mayor = static_cast<double>(std::numeric_limits<T>::max());
  if (d <= menor) x = std::numeric_limits<T>::min();
  else if (d >= mayor) x = std::numeric_limits<T>::max();
  else x = static_cast<T>(d);
}

template <ConCampos T>
void leerValor(const nlohmann::json& v, T& x) {
  from_json(v, x);
}

// A list only from a list; each element read on its own (a non-object element
// of a list of records reads as a default record).
template <class T>
void leerValor(const nlohmann::json& v, std::vector<T>& x) {
  if (!v.is_array()) return;
  x.clear();
  x.reserve(v.size());
  for (const auto& e : v) {
    T t{};
    leerValor(e, t);
    x.push_back(std::move(t));
  }
}

// Nothing for null, and for a record or text given as something else.
template <class T>
void leerValor(const nlohmann::json& v, std::optional<T>& x) {
  x.reset();
  if (v.is_null()) return;
  if constexpr (ConCampos<T>) {
    if (!v.is_object()) return;
  } else if constexpr (std::same_as<T, std::string>) {
    if (!v.is_string()) return;
  }
  T t{};
  leerValor(v, t);
  x = std::move(t);
}

template <class T>
nlohmann::json escribirValor(const T& x) {
  return nlohmann::json(x);
}
template <class T>
nlohmann::json escribirValor(const std::optional<T>& x) {
  return x ? escribirValor(*x) : nlohmann::json(nullptr);
}

// Starts from the record's defaults: what is missing keeps them.
template <ConCampos T>
void from_json(const nlohmann::json& j, T& r) {
  r = T{};
  if (!j.is_object()) return;
  campos(r, [&j](const char* nombre, auto& miembro) { leerValor(campo(j, nombre), miembro); });
}

template <ConCampos T>
void to_json(nlohmann::json& j, const T& r) {
  j = nlohmann::json::object();
  campos(r, [&j](const char* nombre, const auto& miembro) { j[nombre] = escribirValor(miembro); });
}

}  // namespace rendopak
