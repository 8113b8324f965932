// Money, dates and amounts in words as documents and screens show them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rendopak {

// January first.
const std::array<std::string, 12>& nombresMes();        // "enero" … "diciembre"
const std::array<std::string, 12>& nombresMesTitulo();  // "Enero" … "Diciembre"

// Largest whole-dollar amount that montoEnLetras writes out: up to
// "novecientos noventa y nueve mil novecientos noventa y nueve millones …".
inline constexpr double MONTO_EN_LETRAS_LIMITE = 1e12;  // exclusive

// An amount in Spanish words: "mil doscientos treinta y cuatro con 56/100 dólares".
// Thousands of millions continue the millions ("mil millones", "dos mil
// quinientos millones"). A negative amount starts with "menos " (unless it
// rounds to zero cents). From one billion (10^12) on, where a double can no
// longer be trusted to the cent, the result is "" and documents print the
// empty mark instead of a wrong amount. Non-finite reads as 0.
std::string montoEnLetras(double x);

// "2026-07-08" → "8 de julio de 2026". A text that is not year-month-day of
// positive whole numbers forming a real date (1 ≤ year ≤ 9999) comes back unchanged.
std::string fechaLarga(std::string_view texto);

// "$ 1234.50", "$ -10.00": two decimals, rounded half away from zero on the
// exact stored value (1.005 is stored below the half: "$ 1.00"). Never "-0.00";
// non-finite prints "$ 0.00".
std::string dinero(double x);

// On-screen style: "$1.234,50", "$0,00", "$-0,50"; same rounding as dinero.
std::string dineroPantalla(double x);

// The room stored data takes, as screens show it: "0 KB", "12 KB" (whole kilobytes, any
// non-empty size at least 1 KB), "1,2 MB", "3,4 GB" (one decimal), counting 1024 per step.
// Negative or non-finite reads as 0.
std::string tamanoDatos(double bytes);

// "Julio 2026"; "" when the month is not 1..12 or the year not 1..9999 (whole numbers).
std::string periodoMes(double anio, double mes);

}  // namespace rendopak
