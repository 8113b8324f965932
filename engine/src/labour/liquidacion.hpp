// Referential severance settlement under the Código del Trabajo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fechas.hpp"
#include "core/json_util.hpp"
#include "core/opcion.hpp"
#include "core/tasas.hpp"

namespace rendopak {

// The codes the form and the store use; each is written only here.
namespace codigo {
inline constexpr std::string_view despidoIntempestivo = "despido_intempestivo";
inline constexpr std::string_view desahucio = "desahucio";
inline constexpr std::string_view renuncia = "renuncia";
inline constexpr std::string_view mutuoAcuerdo = "mutuo_acuerdo";
inline constexpr std::string_view sierraOriente = "sierra_oriente";
inline constexpr std::string_view costaGalapagos = "costa_galapagos";
inline constexpr std::string_view ninguna = "ninguna";
inline constexpr std::string_view embarazoLactancia = "embarazo_lactancia";
inline constexpr std::string_view dirigenteSindical = "dirigente_sindical";
inline constexpr std::string_view discapacidad = "discapacidad";
}  // namespace codigo

struct DatosLiquidacion {
  double sueldo = 0;
  std::string fechaIngreso;
  std::string fechaSalida;
  std::string motivo;
  std::string region{codigo::sierraOriente};
  std::string proteccion{codigo::ninguna};
  bool periodoPrueba = false;
  bool decimosMensualizados = false;
  bool fondosMensualizados = false;
  double diasVacacionesGozados = 0;
  // The figures a saved severance was computed with, so a reprint equals it;
  // older records have none.
  std::optional<TasasLegales> tasas;
};

template <class R>
  requires Es<R, DatosLiquidacion>
void campos(R& r, auto&& f) {
  f("sueldo", r.sueldo);
  f("fechaIngreso", r.fechaIngreso);
  f("fechaSalida", r.fechaSalida);
  f("motivo", r.motivo);
  f("region", r.region);
  f("proteccion", r.proteccion);
  f("periodoPrueba", r.periodoPrueba);
  f("decimosMensualizados", r.decimosMensualizados);
  f("fondosMensualizados", r.fondosMensualizados);
  f("diasVacacionesGozados", r.diasVacacionesGozados);
  f("tasas", r.tasas);
}

struct Rubro {
  std::string concepto;
  double valor = 0;
};

template <class R>
  requires Es<R, Rubro>
void campos(R& r, auto&& f) {
  f("concepto", r.concepto);
  f("valor", r.valor);
}

struct TiempoServicio {
  int anios = 0;
  int meses = 0;
  int dias = 0;
  long long totalDias = 0;
};

template <class R>
  requires Es<R, TiempoServicio>
void campos(R& r, auto&& f) {
  f("anios", r.anios);
  f("meses", r.meses);
  f("dias", r.dias);
  f("totalDias", r.totalDias);
}

struct ResultadoLiquidacion {
  std::vector<Rubro> rubros;
  double total = 0;
  TiempoServicio tiempo;
  std::vector<std::string> notas;
  std::string vigencia;  // the year of the legal figures it was computed with
};

template <class R>
  requires Es<R, ResultadoLiquidacion>
void campos(R& r, auto&& f) {
  f("rubros", r.rubros);
  f("total", r.total);
  f("tiempo", r.tiempo);
  f("notas", r.notas);
  f("vigencia", r.vigencia);
}

// The severance form's selects, in the order shown.
struct OpcionesLiquidacion {
  std::vector<Opcion> motivos;
  std::vector<Opcion> regiones;
  std::vector<Opcion> protecciones;
};

template <class R>
  requires Es<R, OpcionesLiquidacion>
void campos(R& r, auto&& f) {
  f("motivos", r.motivos);
  f("regiones", r.regiones);
  f("protecciones", r.protecciones);
}

// Above this monthly salary the amounts would lose their cents (or overflow).
inline constexpr double sueldoMaximo = 1e9;

// ErrorMotor when the exit comes before the entry.
TiempoServicio medirTiempoServicio(const Fecha& ingreso, const Fecha& salida);
Fecha inicioDecimoTercero(const Fecha& salida);
Fecha inicioDecimoCuarto(const Fecha& salida, std::string_view region);

// Throws ErrorMotor for a salary not above 0 or above sueldoMaximo, a date that
// is not real, or an exit not later than the entry.
ResultadoLiquidacion calcularLiquidacion(const DatosLiquidacion& d, const TasasLegales& t = tasasVigentes());

// The code itself when it has no label.
std::string etiquetaMotivo(std::string_view codigo);
std::string motivoEnTexto(std::string_view codigo);
OpcionesLiquidacion opcionesLiquidacion();

}  // namespace rendopak
