#include "core/aritmetica.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rendopak {

double redondear2(double x) {
  if (!std::isfinite(x)) return 0;
  const double p = x * 100;
  const double r = std::floor(p + 0.5);  // half toward +infinity
  // floor(p + 0.5) can overshoot when p + 0.5 itself rounds up (p just below a half).
  const double n = (r - p > 0.5) ? r - 1 : r;
  return n / 100;
}

namespace {

bool esEspacio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Whole decimal number: sign, digits with optional fraction after a point, optional exponent.
bool esDecimal(const std::string& s) {
  std::size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digitos;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exp;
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
    const auto& s = v.get_ref<const std::string&>();
    std::size_t a = 0, b = s.size();
    while (a < b && esEspacio(s[a])) ++a;
    while (b > a && esEspacio(s[b - 1])) --b;
    std::string t = s.substr(a, b - a);
    if (!esDecimal(t)) return 0;
    x = std::strtod(t.c_str(), nullptr);
  }
  // Overflowing texts and non-finite values would print as NaN or Infinity.
  return std::isfinite(x) ? x : 0;
}

std::string numeroCorto(double x) {
  if (!std::isfinite(x)) return "0";
  if (x == 0) return "0";
  char buf[40];
  for (int p = 1; p <= 17; ++p) {
    std::snprintf(buf, sizeof buf, "%.*g", p, x);
    if (std::strtod(buf, nullptr) == x) break;
  }
  return buf;
}

}  // namespace rendopak
