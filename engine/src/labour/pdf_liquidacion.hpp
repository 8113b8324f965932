#pragma once

#include <nlohmann/json.hpp>

#include "pdf/documento.hpp"

namespace rendopak {

// The one-page (rarely longer) severance PDF. `resultado` is read leniently as
// given; when it is not a record it is computed from `datos`.
pdf::Documento pdfLiquidacion(const nlohmann::json& resultado, const nlohmann::json& datos);

}  // namespace rendopak
