// The settlement record (acta de finiquito): the severance amounts of the same
// inputs, the parties, place and date, the release paragraph and two signatures.
#pragma once

#include <optional>
#include <string>

#include "core/json_util.hpp"
#include "core/tasas.hpp"
#include "labour/liquidacion.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct DatosFiniquito {
  std::string empleador;
  std::string rucEmpleador;
  std::string trabajador;
  std::string cedula;
  std::string cargo;
  std::string ciudad;
  std::string fecha;
  double sueldo = 0;
  std::string fechaIngreso;
  std::string fechaSalida;
  std::string motivo{codigo::despidoIntempestivo};
  std::string region{codigo::sierraOriente};
  bool periodoPrueba = false;
  bool decimosMensualizados = false;
  bool fondosMensualizados = false;
  double diasVacacionesGozados = 0;
  std::string firmaEmpleador;  // PNG data URLs, "" when unsigned
  std::string firmaTrabajador;
  // The rates a saved record was computed with, so a reprint shows its own
  // amounts; records saved before they were kept have none.
  std::optional<TasasLegales> tasas;
};

template <class R>
  requires Es<R, DatosFiniquito>
void campos(R& r, auto&& f) {
  f("empleador", r.empleador);
  f("rucEmpleador", r.rucEmpleador);
  f("trabajador", r.trabajador);
  f("cedula", r.cedula);
  f("cargo", r.cargo);
  f("ciudad", r.ciudad);
  f("fecha", r.fecha);
  f("sueldo", r.sueldo);
  f("fechaIngreso", r.fechaIngreso);
  f("fechaSalida", r.fechaSalida);
  f("motivo", r.motivo);
  f("region", r.region);
  f("periodoPrueba", r.periodoPrueba);
  f("decimosMensualizados", r.decimosMensualizados);
  f("fondosMensualizados", r.fondosMensualizados);
  f("diasVacacionesGozados", r.diasVacacionesGozados);
  f("firmaEmpleador", r.firmaEmpleador);
  f("firmaTrabajador", r.firmaTrabajador);
  f("tasas", r.tasas);
}

// The severance inputs of the record: a settlement record never carries the
// reinforced-protection lines.
DatosLiquidacion liquidacionDeFiniquito(const DatosFiniquito& d);

std::string textoActa(const DatosFiniquito& d);

// Throws ErrorMotor where calcularLiquidacion does.
pdf::Documento pdfActaFiniquito(const DatosFiniquito& d, const TasasLegales& t);

}  // namespace rendopak
