// zlib-format compression for the PDF's Flate streams.
#pragma once

#include <string>
#include <string_view>

namespace rendopak::pdf {

std::string comprimirZlib(std::string_view datos);

}  // namespace rendopak::pdf
