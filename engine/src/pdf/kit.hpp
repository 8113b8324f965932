// The shared pieces every document is drawn with. Each leaves the drawing
// state as its last step says; generators rely on it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "pdf/documento.hpp"

namespace rendopak::pdf {

// Maker's web address (footer) and the legal texts the documents link to.
extern const char* const webFabricante;
extern const char* const enlaceCodigoTrabajo;
extern const char* const enlaceLeyDiscapacidades;
extern const char* const enlaceIess;

// The file name of each document by the key the site uses ("liquidacion" →
// "liquidacion-rendopak.pdf"); an unknown key is an ErrorMotor.
std::map<std::string, std::string> nombresArchivoPdf();
std::string nombreArchivoPdf(std::string_view clave);

Documento crearPdf();
// Texts that would not fit their place end in "…" (measured width), so a label
// never runs into its amount or off the page.

// Navy band 210 × 22 with the title; leaves text black, size 9, fill navy.
// With `reservaDerecha` the band's right end (that many mm from x 196) is
// left to the caller's logo: no brand name there, and the title stops short of it.
void bandaTitulo(Documento& d, std::string_view titulo, double reservaDerecha = 0);
// One row; odd indices shaded. Uses the caller's font and size.
void filaCebra(Documento& d, std::string_view etiqueta, std::string_view monto, double y, int indice);
// Amber box at x 116, y..y+12; leaves Helvetica normal, black, size 12. Returns y + 17.
double cajaTotal(Documento& d, std::string_view etiqueta, std::string_view monto, double y);
// Footer: "Generado con RendoPak." and the maker's address on the current
// (last) page; a document of more than one page also gets its page numbers.
void piePagina(Documento& d);
// "Página n de m" on every page, at (x, y) in 7 pt grey 150, when the document
// has more than one page; a one-page document is left as it is. The current
// page and the drawing state are left as they were.
void numerarPaginas(Documento& d, double x, double y, Alineacion a = Alineacion::Centro);

}  // namespace rendopak::pdf
