#include "utilities/zip.hpp"

#include "pdf/deflate.hpp"

namespace rendopak {

namespace {

// Little-endian, as zip wants.
void le(std::string& s, std::uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

constexpr std::uint32_t kFechaDos = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

}  // namespace

std::string archivoZip(const std::vector<std::pair<std::string, std::string>>& miembros) {
  std::string zip, central;
  for (const auto& miembro : miembros) {
    // Named, not bound: clang 14 lets no lambda capture a structured binding.
    const std::string& nombre = miembro.first;
    const std::string& datos = miembro.second;
    // The zlib stream less its two-byte header and four-byte checksum is the raw deflate zip stores.
    const std::string z = pdf::comprimirZlib(datos);
    const std::string_view crudo = std::string_view(z).substr(2, z.size() - 6);
    const auto crc = pdf::crc32(datos);
    const auto desplazamiento = static_cast<std::uint32_t>(zip.size());
    const auto cabecera = [&](std::string& s, bool enCentral) {
      le(s, enCentral ? 0x02014b50u : 0x04034b50u, 4);
      if (enCentral) le(s, 20, 2);  // made by
      le(s, 20, 2);                 // version needed
      le(s, 1u << 11, 2);           // names in UTF-8
      le(s, 8, 2);                  // deflate
      le(s, 0, 2);                  // time
      le(s, kFechaDos, 2);
      le(s, crc, 4);
      le(s, static_cast<std::uint32_t>(crudo.size()), 4);
      le(s, static_cast<std::uint32_t>(datos.size()), 4);
      le(s, static_cast<std::uint32_t>(nombre.size()), 2);
      le(s, 0, 2);  // extra
      if (enCentral) {
        le(s, 0, 2);  // comment
        le(s, 0, 2);  // disk
        le(s, 0, 2);  // internal attributes
        le(s, 0, 4);  // external attributes
        le(s, desplazamiento, 4);
      }
      s += nombre;
    };
    cabecera(zip, false);
    zip.append(crudo);
    cabecera(central, true);
  }
  const auto inicioCentral = static_cast<std::uint32_t>(zip.size());
  zip += central;
  le(zip, 0x06054b50u, 4);
  le(zip, 0, 2);
  le(zip, 0, 2);
  le(zip, static_cast<std::uint32_t>(miembros.size()), 2);
  le(zip, static_cast<std::uint32_t>(miembros.size()), 2);
  le(zip, static_cast<std::uint32_t>(central.size()), 4);
  le(zip, inicioCentral, 4);
  le(zip, 0, 2);
  return zip;
}

}  // namespace rendopak
