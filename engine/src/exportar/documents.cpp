#include "documents/catalogo.hpp"
#include "documents/emisor.hpp"
#include "documents/proforma.hpp"
#include "registro.hpp"

namespace rendopak {

void registrarDocumentos(Registro& r) {
  r.funcion("totalesProforma", totalesProforma);
  r.funcion("proponerNumero", proponerNumero);
  r.pdf("pdfProforma", pdfProforma);
  r.pdf("pdfCatalogo", pdfCatalogo);
}

}  // namespace rendopak
