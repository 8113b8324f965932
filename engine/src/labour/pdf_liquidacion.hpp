#pragma once

#include <optional>

#include "labour/liquidacion.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

// The one-page (rarely longer) severance PDF. Without a result (the history
// page may pass only the record) it is computed from `datos`.
pdf::Documento pdfLiquidacion(const std::optional<ResultadoLiquidacion>& resultado, const DatosLiquidacion& datos);

}  // namespace rendopak
