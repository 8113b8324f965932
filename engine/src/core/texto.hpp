// Spanish text helpers: blanks, the empty mark and the case table. UTF-8 in and
// out; case changes cover only the Latin-1 range (all that Helvetica prints).
#pragma once

#include <string>
#include <string_view>

namespace rendopak {

// What an empty text field shows in previews and PDFs.
inline constexpr std::string_view VACIO = "—";

// Drops blanks at both ends: the same set as JavaScript's trim (ASCII blanks,
// no-break space, the Unicode spaces, line and paragraph separators, BOM).
std::string_view recortar(std::string_view texto);
// Every run of blanks becomes one space; the ends are trimmed.
std::string plegarEspacios(std::string_view texto);
// VACIO when the text is empty or only blanks; the text itself otherwise.
std::string oVacio(std::string_view texto);
// VACIO only when the text is empty; a text of blanks stays as typed.
inline std::string oGuion(std::string_view texto) { return texto.empty() ? std::string(VACIO) : std::string(texto); }

// Case of Latin-1 letters (a–z, à–þ except ÷); anything else passes unchanged,
// including bytes that are not valid UTF-8.
std::string mayusculas(std::string_view texto);
std::string minusculas(std::string_view texto);

}  // namespace rendopak
