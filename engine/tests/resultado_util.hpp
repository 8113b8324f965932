// Checks shared by the tests of tools whose results are plain figures.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "registro.hpp"

namespace prueba_resultado {

using rendopak::json;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline json llamarCon(const char* nombre, json args) { return rendopak::llamar(nombre, args); }

// No figure of a result may be non-finite or −0.
inline void sinValoresRaros(const json& r) {
  for (const auto& [k, v] : r.items()) {
    if (!v.is_number()) continue;
    const double x = v.get<double>();
    EXPECT_TRUE(std::isfinite(x)) << k;
    EXPECT_FALSE(x == 0 && std::signbit(x)) << k;
  }
}

}  // namespace prueba_resultado
