// The command-line contract: known name, unknown name, bad JSON.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Salida {
  int estado;
  std::string texto;
};

Salida ejecutar(const std::string& args, const std::string& entrada) {
  // Writing with '%s' adds no newline, so an empty entrada reaches the program as truly empty
  // input. The single quotes keep JSON's double quotes intact, so entrada itself must hold no
  // single quote. A pipeline reports the status of its last command, here the program under test,
  // and 2>&1 puts its error text into texto.
  const std::string cmd = "printf '%s' '" + entrada + "' | " RENDOPAK_CLI " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int st = pclose(p);
  return {WEXITSTATUS(st), out};
}

TEST(Cli, NombreConocidoDevuelveJson) {
  auto s = ejecutar("tasasLegales", "[]");
  EXPECT_EQ(s.estado, 0);
  EXPECT_NE(s.texto.find("\"sbu\":482"), std::string::npos) << s.texto;
  EXPECT_NE(s.texto.find("\"vigencia\":\"2026\""), std::string::npos);
}

TEST(Cli, ListaIncluyeLosNombres) {
  auto s = ejecutar("--list", "");
  EXPECT_EQ(s.estado, 0);
  EXPECT_NE(s.texto.find("tasasLegales\n"), std::string::npos);
}

TEST(Cli, NombreDesconocidoSaleCon2) {
  auto s = ejecutar("noExiste", "[]");
  EXPECT_EQ(s.estado, 2);
  EXPECT_NE(s.texto.find("desconocida"), std::string::npos);
}

TEST(Cli, JsonMalFormadoSaleCon2) {
  // An unclosed array, valid JSON that is an object, empty input and a bare word must all end
  // alike.
  for (const char* malo : {"[1,", "{\"a\":1}", "", "hola"}) {
    auto s = ejecutar("tasasLegales", malo);
    EXPECT_EQ(s.estado, 2) << malo;
    EXPECT_NE(s.texto.find("lista JSON"), std::string::npos) << malo;
  }
}

}  // namespace
