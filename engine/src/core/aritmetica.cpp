#include "core/aritmetica.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/texto.hpp"

namespace rendopak {

double redondear2(double x) {
  if (!std::isfinite(x)) return 0;
  // From 2^52 on every double is whole; x * 100 / 100 could drift by one unit there.
  if (std::fabs(x) >= 4503599627370496.0) return x;
  const double p = x * 100;
  // p − floor(p) is exact, so the half is judged on the stored product itself.
  const double f = std::floor(p);
  const double n = (p - f >= 0.5) ? f + 1 : f;
  return n / 100 + 0.0;  // + 0.0 turns −0 into 0
}

namespace {

bool esDigito(char c) { return c >= '0' && c <= '9'; }

// Whole decimal number: sign, digits with optional fraction after a point, optional exponent.
bool esDecimal(std::string_view s) {
  std::size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < n && esDigito(s[i])) ++i, ++digitos;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && esDigito(s[i])) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < n && esDigito(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == n;
}

}  // namespace

double aNumero(const nlohmann::json& v) {
  double x = 0;
  if (v.is_number()) {
    x = v.get<double>();
  } else if (v.is_boolean()) {
    x = v.get<bool>() ? 1 : 0;
  } else if (v.is_string()) {
    const std::string t(recortar(v.get_ref<const std::string&>()));
    // Checked first: strtod alone would also take "inf", "nan", hex and "12abc".
    if (!esDecimal(t)) return 0;
    x = std::strtod(t.c_str(), nullptr);
  }
  // Overflowing texts ("1e999") and non-finite numbers would print as NaN or Infinity.
  return std::isfinite(x) ? x + 0.0 : 0;
}

std::string numeroCorto(double x) {
  if (!std::isfinite(x) || x == 0) return "0";
  // Shortest precision that reads back to the same double, in scientific form…
  char buf[40];
  for (int p = 1; p <= 17; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, x);
    if (std::strtod(buf, nullptr) == x) break;
  }
  // …then written out plainly: "d.ddde±xx" → digits and a decimal exponent.
  std::string s(buf);
  std::string out;
  std::size_t i = 0;
  if (s[0] == '-') out += '-', i = 1;
  const std::size_t e = s.find('e');
  std::string digitos;
  for (std::size_t k = i; k < e; ++k)
    if (s[k] != '.') digitos += s[k];
  while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
  const long exp = std::strtol(s.c_str() + e + 1, nullptr, 10);
  const long ent = exp + 1;  // digits before the point
  const long n = static_cast<long>(digitos.size());
  if (ent <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-ent), '0');
    out += digitos;
  } else if (ent >= n) {
    out += digitos;
    out.append(static_cast<std::size_t>(ent - n), '0');
  } else {
    out += digitos.substr(0, static_cast<std::size_t>(ent));
    out += '.';
    out += digitos.substr(static_cast<std::size_t>(ent));
  }
  return out;
}

}  // namespace rendopak
