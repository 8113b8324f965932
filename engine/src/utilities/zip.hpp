// A small zip writer for the spreadsheet file: every member deflated with the
// PDF writer's compressor, fixed timestamps so the same content gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rendopak {

// The archive of (name, content) members, in order.
std::string archivoZip(const std::vector<std::pair<std::string, std::string>>& miembros);

}  // namespace rendopak
