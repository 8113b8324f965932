/*
 * Registers the PDF helpers that callers use directly, beside the document builders of the tools.
 * Two of them need an adapter first: the image size arrives as a pair and leaves as a
 * MedidasImagen, and the separate link constants are gathered into one map.
 */
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/json_util.hpp"
#include "pdf/firma_compacta.hpp"
#include "pdf/imagenes.hpp"
#include "pdf/kit.hpp"
#include "pdf/muestra.hpp"
#include "registro.hpp"

namespace rendopak {

namespace {

std::optional<MedidasImagen> medidasImagen(std::string_view dataUrl) {
  // The pdf:: qualifier is needed: the bare name would find this adapter, not the function it
  // wraps.
  const auto m = pdf::medidasImagen(dataUrl);
  if (!m) return std::nullopt;
  return MedidasImagen{m->first, m->second};
}

// The keys are what callers look up. A std::map iterates in key order, so the order written here
// does not survive.
std::map<std::string, std::string> enlacesPdf() {
  return {{"webFabricante", pdf::webFabricante},
          {"enlaceCodigoTrabajo", pdf::enlaceCodigoTrabajo},
          {"enlaceLeyDiscapacidades", pdf::enlaceLeyDiscapacidades},
          {"enlaceIess", pdf::enlaceIess}};
}

}  // namespace

void registrarPdf(Registro& r) {
  r.funcion("medidasImagen", medidasImagen);
  r.funcion("enlacesPdf", enlacesPdf);
  r.funcion("nombresArchivoPdf", pdf::nombresArchivoPdf);
  r.funcion("nombreArchivoPdf", pdf::nombreArchivoPdf);
  r.funcion("firmaCompacta", pdf::firmaCompacta);
  r.pdf("pdfMuestra", pdf::pdfMuestra);
}

}  // namespace rendopak
