// Referential severance settlement under the Código del Trabajo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/fechas.hpp"
#include "core/tasas.hpp"

namespace rendopak {

struct DatosLiquidacion {
  double sueldo = 0;
  std::string fechaIngreso;
  std::string fechaSalida;
  std::string motivo;
  std::string region = "sierra_oriente";
  std::string proteccion = "ninguna";
  bool periodoPrueba = false;
  bool decimosMensualizados = false;
  bool fondosMensualizados = false;
  double diasVacacionesGozados = 0;
};

struct Rubro {
  std::string concepto;
  double valor = 0;
};

struct TiempoServicio {
  int anios = 0;
  int meses = 0;
  int dias = 0;
  long long totalDias = 0;
};

struct ResultadoLiquidacion {
  std::vector<Rubro> rubros;
  double total = 0;
  TiempoServicio tiempo;
  std::vector<std::string> notas;
};

// Above this monthly salary the amounts would lose their cents (or overflow).
inline constexpr double sueldoMaximo = 1e9;

// Lenient reading of the form record as the page or the store holds it.
DatosLiquidacion leerDatosLiquidacion(const nlohmann::json& j);
nlohmann::json aJson(const DatosLiquidacion& d);
nlohmann::json aJson(const ResultadoLiquidacion& r);
nlohmann::json aJson(const TiempoServicio& t);

// A real YYYY-MM-DD date, or ErrorMotor naming the field.
Fecha fechaObligatoria(std::string_view texto, std::string_view campo);

TiempoServicio medirTiempoServicio(const Fecha& ingreso, const Fecha& salida);
Fecha inicioDecimoTercero(const Fecha& salida);
Fecha inicioDecimoCuarto(const Fecha& salida, std::string_view region);

// Throws ErrorMotor for a salary not above 0 or above sueldoMaximo, a date that
// is not real, or an exit not later than the entry.
ResultadoLiquidacion calcularLiquidacion(const DatosLiquidacion& d, const TasasLegales& t = tasasVigentes());

// The code itself when it has no label.
std::string etiquetaMotivo(std::string_view codigo);
std::string motivoEnTexto(std::string_view codigo);

}  // namespace rendopak
