// Naming of saved downloads: the suggested name, never overwriting an existing file.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace rendopak::descargas {

// A safe file name from the name the page suggested: no folders, no hidden or empty names.
std::string nombreSeguro(std::string_view sugerido);

// "x.pdf", then "x (1).pdf", "x (2).pdf"… the first name for which `existe` is false.
std::string nombreLibre(std::string_view nombre, const std::function<bool(const std::string&)>& existe);

}  // namespace rendopak::descargas
