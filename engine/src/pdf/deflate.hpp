// zlib-format compression for the PDF's Flate streams, and the CRC-32 that PNG
// chunks and zip members carry beside deflated data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rendopak::pdf {

std::string comprimirZlib(std::string_view datos);

std::uint32_t crc32(std::string_view datos);

}  // namespace rendopak::pdf
