#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rendopak {

// Legal figures of the year. The only place where they are written.
struct TasasLegales {
  std::string _nota;
  std::string vigencia;
  double sbu;
  double iva;            // percent
  double iessPersonal;   // percent
  double iessPatronal;   // percent
  double fondosReserva;  // percent
};

const TasasLegales& tasasVigentes();

nlohmann::json aJson(const TasasLegales& t);
// Reads a rates record as a caller passed it; missing or null gives the
// built-in record, missing fields keep their built-in value.
TasasLegales leerTasas(const nlohmann::json& j);

}  // namespace rendopak
