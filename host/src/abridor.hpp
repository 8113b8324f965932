// Scripts the host places in every page before the page's own scripts.
#pragma once
#include <string_view>

namespace rendopak::abridor {

// Name of the script world and of the message handler the opener talks through.
inline constexpr std::string_view mundo = "rendopak";
inline constexpr std::string_view manejador = "rendopak";

// The link opener: sends outside links that open in a new window (or with Ctrl/Shift)
// to the host, which hands them to the user's default application.
extern const char* const scriptAbridor;

// Marks, in the page's own world, that the page runs inside the desktop program.
extern const char* const scriptPresencia;

// Schemes the host opens with the default application.
bool esquemaExterno(std::string_view uri);

}  // namespace rendopak::abridor
