#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rendopak {

// Rounds to cents: halves toward +infinity on the double product x * 100
// (0.125 → 0.13, −0.125 → −0.12, 1.005 → 1, 2.675 → 2.68). Non-finite gives 0;
// never returns −0.
double redondear2(double x);

// Lenient reading of any JSON value as a number; 0 for anything that is not one
// (absent, null, objects, lists, "1,5", "abc"). Texts must be wholly a decimal
// number (sign, digits, point, exponent) once surrounding blanks are dropped.
// Never returns NaN or an infinity: non-finite values read as 0.
double aNumero(const nlohmann::json& v);

// Shortest plain decimal text that reads back to the same double: a point,
// no grouping, no exponent, no trailing zeros (9.45, 15, 2.5, 0.0001).
// Non-finite gives "0".
std::string numeroCorto(double x);

}  // namespace rendopak
