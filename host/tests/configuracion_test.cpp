// The configuration takes its release number from the VERSION file.
#include "configuracion.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace rendopak;

TEST(Configuracion, VersionDelArchivoVersion) {
  std::ifstream f(RENDOPAK_VERSION_FILE);
  std::string linea;
  ASSERT_TRUE(std::getline(f, linea));
  EXPECT_EQ(configuracion.version, linea);
  const auto& n = configuracion.numeroVersion;
  EXPECT_EQ(std::to_string(n.mayor) + "." + std::to_string(n.menor) + "." + std::to_string(n.parche), linea);
}
