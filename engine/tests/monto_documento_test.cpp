// The amount the signed documents state: figures and words from one rounded
// value, so they never disagree.
#include <gtest/gtest.h>

#include <vector>

#include "registro.hpp"

using rendopak::json;
using rendopak::llamar;

namespace {

// Sends amounts through the registered montoDocumento call and checks the figures and the words it
// returns side by side, so a rounding that differed between the two would show up on the same row.
TEST(MontoDocumento, CifrasYLetrasDicenLoMismo) {
  struct Caso {
    json monto;
    const char* cifras;
    const char* letras;
  };
  // 2.675 is stored as a double slightly below that value, so plain two-decimal printing would
  // give 2.67; the half cent must still go up to 2.68. Text counts as zero, and 1e12 keeps its
  // figures but has no words.
  for (const auto& c : std::vector<Caso>{{120, "$ 120.00", "ciento veinte con 00/100 dólares"},
                                         {1.115, "$ 1.12", "un con 12/100 dólares"},
                                         {0.015, "$ 0.02", "cero con 02/100 dólares"},
                                         {2.675, "$ 2.68", "dos con 68/100 dólares"},
                                         {1000000.005, "$ 1000000.01", "un millón con 01/100 dólares"},
                                         {"abc", "$ 0.00", "cero con 00/100 dólares"},
                                         {1e12, "$ 1000000000000.00", ""}}) {
    const json m = llamar("montoDocumento", json::array({c.monto}));
    EXPECT_EQ(m["cifras"], c.cifras) << c.monto;
    EXPECT_EQ(m["letras"], c.letras) << c.monto;
  }
}

}  // namespace
