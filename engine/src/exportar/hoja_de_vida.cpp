// Résumé: record, shown content, PDF layouts and LaTeX source.
#include "registro.hpp"
#include "utilities/cv.hpp"

namespace rendopak {

// registrarUtilidades repeats these ten entries in the same order; a change here has to be copied
// there.
void registrarHojaDeVida(Registro& r) {
  r.funcion("plantillasCv", plantillasCv);
  r.funcion("separarComas", separarComas);
  r.funcion("separarLineas", separarLineas);
  r.funcion("direccionEnlace", direccionEnlace);
  r.funcion("contenidoHojaDeVida", contenidoHojaDeVida);
  r.funcion("lineaHabilidades", lineaHabilidades);
  r.funcion("lineaCertificacion", lineaCertificacion);
  // Goes through pdf rather than funcion, the route that pdfHorasExtra and the other document
  // builders take.
  r.pdf("pdfHojaDeVida", pdfHojaDeVida);
  r.funcion("escaparLatex", escaparLatex);
  r.funcion("latexHojaDeVida", latexHojaDeVida);
}

}  // namespace rendopak
