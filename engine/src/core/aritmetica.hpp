#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rendopak {

// Rounds to cents: halves toward +infinity on the double product x * 100.
double redondear2(double x);

// Lenient reading of any JSON value as a number; 0 for anything that is not one.
// Never returns NaN or an infinity.
double aNumero(const nlohmann::json& v);

// Shortest decimal text that reads back to the same double (9.45, 15, 2.5).
std::string numeroCorto(double x);

}  // namespace rendopak
