// The tools of documents/, one group per tool: quotation, catalogue, receipt,
// collection letter, promissory note, contract and letter. The amount in
// figures and words and the place-and-date line serve several of them.
#include "documents/carta.hpp"
#include "documents/catalogo.hpp"
#include "documents/cobro.hpp"
#include "documents/contrato.hpp"
#include "documents/emisor.hpp"
#include "documents/monto_documento.hpp"
#include "documents/pagare.hpp"
#include "documents/piezas_carta.hpp"
#include "documents/proforma.hpp"
#include "documents/recibo.hpp"
#include "registro.hpp"

namespace rendopak {

void registrarDocumentos(Registro& r) {
  r.funcion("totalesProforma", totalesProforma);
  r.funcion("proponerNumero", proponerNumero);
  r.funcion("lineasEmisor", lineasEmisor);
  r.pdf("pdfProforma", pdfProforma);

  r.funcion("contactoEmisor", contactoEmisor);
  r.pdf("pdfCatalogo", pdfCatalogo);

  r.funcion("montoDocumento", montoDocumento);
  r.funcion("lugarYFecha", lugarYFecha);

  r.funcion("fraseRecibo", fraseRecibo);
  r.funcion("conceptoRecibo", conceptoRecibo);
  r.funcion("conceptoPagoProforma", conceptoPagoProforma);
  r.funcion("formatosRecibo", formatosRecibo);
  r.pdf("pdfRecibo", pdfRecibo);

  r.funcion("tituloCobro", tituloCobro);
  r.funcion("parrafosCobro", parrafosCobro);
  r.funcion("tonosCobro", tonosCobro);
  r.pdf("pdfCobro", pdfCobro);

  r.funcion("parrafosPagare", parrafosPagare);
  r.pdf("pdfPagare", pdfPagare);

  r.funcion("tiposContrato", tiposContrato);
  r.funcion("ordinalesClausula", ordinalesClausula);
  r.funcion("tipoContrato", tipoContrato);
  r.funcion("textoContrato", textoContrato);
  r.pdf("pdfContrato", pdfContrato);

  r.funcion("tituloCarta", tituloCarta);
  r.funcion("parrafosCarta", parrafosCarta);
  r.funcion("tiposCarta", tiposCarta);
  r.pdf("pdfCarta", pdfCarta);
}

}  // namespace rendopak
