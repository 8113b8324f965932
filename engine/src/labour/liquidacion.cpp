/*
 * Calculates a severance settlement and supplies the texts that go with its codes.
 * calcularLiquidacion validates the input, measures the service time, adds the proportional items,
 * and then lets trial period, reason and protection decide the indemnities and notes. Each item is
 * rounded as it is added, and the total is the sum of those rounded items. The constant tables
 * serve both the label lookups and the form's options, so a code and its wording change in one
 * place. Nothing is kept between calls.
 */
#include "labour/liquidacion.hpp"

#include <algorithm>
#include <cmath>

#include "core/aritmetica.hpp"
#include "core/error.hpp"

namespace rendopak {

namespace {

// Every amount passes here once: a non-finite intermediate would otherwise be
// rounded to a silent 0.
double monto(double x) {
  if (!std::isfinite(x)) throw ErrorMotor("Los datos dan un monto fuera de rango.");
  return redondear2(x);
}

const char* const notaP =
    "Período de prueba (primeros 90 días, Art. 15): el despido no genera indemnización (Art. 188) ni "
    "bonificación (Art. 185); solo se pagan los rubros proporcionales.";
const char* const notaE =
    "Maternidad/lactancia: el despido es ineficaz (Art. 195.1). Si la trabajadora no se reintegra, recibe una "
    "indemnización adicional de 1 año de remuneración (Art. 195.3), sumada a la general por despido.";
const char* const notaS =
    "Dirigente sindical (Art. 187): el despido es ineficaz (Art. 195.1). Si no se reintegra, indemnización "
    "adicional de 1 año de remuneración (Art. 195.3), sumada a la general.";
const char* const notaL =
    "Persona con discapacidad o a cargo de una: indemnización adicional de 18 meses de la mejor remuneración "
    "(Art. 51, Ley Orgánica de Discapacidades), adicional a la del Código del Trabajo. Aquí se calcula sobre el "
    "sueldo ingresado.";
const char* const notaR =
    "Renuncia voluntaria: solo se pagan los rubros proporcionales (décimos, vacaciones y fondos de reserva). No "
    "hay indemnización (Art. 188) ni bonificación por desahucio (Art. 185).";
const char* const notaX =
    "La protección reforzada (despido ineficaz Art. 195.3 / discapacidad LOD Art. 51) solo se añade cuando hay un "
    "despido intempestivo fuera del período de prueba. Con la situación actual no se incluye esa indemnización "
    "especial.";
const char* const notaT =
    "Plazo: el empleador tiene 15 días desde la terminación para pagar la liquidación y registrar el acta de "
    "finiquito en el SUT (Acuerdo Ministerial MDT-2025-053). Si no ubica al trabajador, 15 días más para "
    "consignarla.";

// aniosIniciados picks the wording and mesesIndemnizacion supplies the number. 2 years print the
// fixed 3-payment text, 7 years print 7 remuneraciones, and 30 years print 25, because the caller
// has already applied the cap.
std::string notaD(int mesesIndemnizacion, int aniosIniciados) {
  const std::string meses = aniosIniciados <= 3
                                ? std::string("3 remuneraciones (hasta 3 años de servicio)")
                                : std::to_string(mesesIndemnizacion) + " remuneraciones (1 por año, tope 25)";
  return "Despido intempestivo (Art. 188): " + meses +
         ", más la bonificación del Art. 185 (25% de la remuneración por cada año completo).";
}

// causa opens the sentence, so it must come capitalised.
std::string notaB(const std::string& causa) {
  return causa +
         ": solo bonificación del Art. 185 (25% de la remuneración por cada año completo). No genera "
         "indemnización por despido (Art. 188).";
}

// One table per vocabulary: the code, and every text that goes with it.
struct Motivo {
  std::string_view codigo;
  const char* etiqueta;  // headings and PDF lines
  const char* enTexto;   // inside a sentence
  const char* opcion;    // the form's select
};

// The order of the rows is the order of the form's select, since opcionesLiquidacion copies them
// as they stand.
constexpr Motivo kMotivos[] = {
    {codigo::despidoIntempestivo, "Despido intempestivo", "despido intempestivo", "Despido intempestivo"},
    {codigo::desahucio, "Desahucio", "desahucio", "Desahucio (renuncia con aviso)"},
    {codigo::renuncia, "Renuncia voluntaria", "renuncia voluntaria", "Renuncia voluntaria"},
    {codigo::mutuoAcuerdo, "Mutuo acuerdo", "mutuo acuerdo", "Mutuo acuerdo"},
};

struct Codigo {
  std::string_view codigo;
  const char* opcion;
};

constexpr Codigo kRegiones[] = {
    {codigo::sierraOriente, "Sierra / Oriente"},
    {codigo::costaGalapagos, "Costa / Galápagos"},
};

constexpr Codigo kProtecciones[] = {
    {codigo::ninguna, "Ninguna"},
    {codigo::embarazoLactancia, "Embarazo / lactancia"},
    {codigo::dirigenteSindical, "Dirigente sindical"},
    {codigo::discapacidad, "Persona con discapacidad (o a cargo)"},
};

// Null means an unknown code, which callers must check. The pointer leads into a constant table,
// so it stays valid for the whole run.
const Motivo* buscarMotivo(std::string_view c) {
  for (const auto& m : kMotivos)
    if (c == m.codigo) return &m;
  return nullptr;
}

// Service as a fractional number of months, with days as thirtieths to match the 30-day borrowing
// in medirTiempoServicio: 1 year, 2 months and 15 days give 14.5.
double mesesDeServicio(const TiempoServicio& t) { return t.anios * 12.0 + t.meses + t.dias / 30.0; }

}  // namespace

// Subtracts the dates field by field and then borrows. Equal dates are accepted and give zeros.
// totalDias comes from diasEntre, not from the other three fields, so it must not be rebuilt from
// them.
TiempoServicio medirTiempoServicio(const Fecha& ingreso, const Fecha& salida) {
  if (salida < ingreso) throw ErrorMotor("La fecha de salida no puede ser anterior a la de ingreso.");
  TiempoServicio t;
  t.totalDias = diasEntre(ingreso, salida);
  int anios = salida.anio - ingreso.anio;
  int meses = salida.mes - ingreso.mes;
  int dias = salida.dia - ingreso.dia;
  // A borrowed month always counts 30 days, whatever its real length.
  if (dias < 0) {
    // Days are settled before months because this borrow can push the months below zero. From
    // 2023-11-20 to 2024-03-05 the differences are 1 year, -8 months and -15 days; they become -9
    // months and 15 days, then 0 years, 3 months and 15 days.
    meses -= 1;
    dias += 30;
  }
  if (meses < 0) {
    anios -= 1;
    meses += 12;
  }
  t.anios = anios;
  t.meses = meses;
  t.dias = dias;
  return t;
}

Fecha inicioDecimoTercero(const Fecha& salida) {
  // The period opens on 1 December. An exit on 2024-12-15 belongs to the one begun on 2024-12-01,
  // and an exit on 2024-11-30 to the one begun on 2023-12-01.
  return Fecha{salida.mes == 12 ? salida.anio : salida.anio - 1, 12, 1};
}

Fecha inicioDecimoCuarto(const Fecha& salida, std::string_view region) {
  // Costa and Galápagos count from March; any other code, even an unknown one, counts from August.
  // With March, an exit on 2025-02-10 falls in the period begun on 2024-03-01.
  const int mesInicio = region == codigo::costaGalapagos ? 3 : 8;
  return Fecha{salida.mes >= mesInicio ? salida.anio : salida.anio - 1, mesInicio, 1};
}

namespace {

// A décimo pays one twelfth of the period's pay per month worked in it, so a
// whole period never pays more than a month's amount.
double mesesDelPeriodo(const Fecha& desde, const Fecha& salida) {
  // From 1 August to 31 July the measure is 11 months and 30 days, which is already exactly 12.
  return std::min(12.0, mesesDeServicio(medirTiempoServicio(desde, salida)));
}

}  // namespace

ResultadoLiquidacion calcularLiquidacion(const DatosLiquidacion& d, const TasasLegales& t) {
  // The negated test also rejects NaN, which a plain <= 0 would let through.
  if (!(d.sueldo > 0)) throw ErrorMotor("El sueldo debe ser mayor que 0.");
  if (d.sueldo > sueldoMaximo) throw ErrorMotor("El sueldo es demasiado alto para calcular.");
  const Fecha ingreso = fechaObligatoria(d.fechaIngreso, "La fecha de ingreso");
  const Fecha salida = fechaObligatoria(d.fechaSalida, "La fecha de salida");
  // Stricter than medirTiempoServicio, which accepts equal dates: a settlement needs at least one
  // day of service.
  if (!(salida > ingreso)) throw ErrorMotor("La fecha de salida debe ser posterior a la de ingreso.");

  const double sueldo = d.sueldo;
  ResultadoLiquidacion r;
  r.tiempo = medirTiempoServicio(ingreso, salida);
  const double totalDias = static_cast<double>(r.tiempo.totalDias);

  if (!d.decimosMensualizados) {
    // Counts from the entry date when the worker joined after the period began. Entry on
    // 2024-03-01 and exit on 2024-08-31 make 6 months, so a salary of 600 gives 300.
    const Fecha desde13 = std::max(inicioDecimoTercero(salida), ingreso);
    r.rubros.push_back({"Décimo tercero proporcional", monto(sueldo * mesesDelPeriodo(desde13, salida) / 12)});
    const Fecha desde14 = std::max(inicioDecimoCuarto(salida, d.region), ingreso);
    // Based on t.sbu, not on the worker's salary, so two workers with the same dates and region
    // get the same amount.
    r.rubros.push_back({"Décimo cuarto proporcional", monto(t.sbu * mesesDelPeriodo(desde14, salida) / 12)});
  }

  // Negative days taken would raise the entitlement; they count as none.
  const double gozados = std::max(0.0, d.diasVacacionesGozados);
  // 15 days for 360 days of service, in proportion below that and no more above it. 180 days give
  // 7.5; with 2 taken, 5.5 remain, and a salary of 600, or 20 a day, yields 110.
  const double derecho = 15 * std::min(totalDias, 360.0) / 360;
  const double pendientes = std::max(0.0, derecho - gozados);
  // Added even when nothing is pending, so the item shows as 0 instead of disappearing.
  r.rubros.push_back({"Vacaciones no gozadas", monto(sueldo / 30 * pendientes)});

  // Service months as the stay itself is measured: exactly one year leaves nothing.
  const double mesesFondos = mesesDeServicio(r.tiempo) - 12;
  // Only the months beyond the first year count: 1 year and 6 months of service leave 6.
  // fondosReserva is a percentage, hence the division by 100.
  if (!d.fondosMensualizados && mesesFondos > 0)
    r.rubros.push_back({"Fondos de reserva", monto(sueldo * t.fondosReserva / 100 * mesesFondos)});

  const int aniosCompletos = r.tiempo.anios;
  // A started year counts as a whole one for the indemnity, while the bonus uses complete years
  // only. 3 years and 1 day are 4 started and 3 complete.
  const int aniosIniciados = aniosCompletos + (r.tiempo.meses > 0 || r.tiempo.dias > 0 ? 1 : 0);
  // Worked out ahead of the branches because two of them use it. A salary of 600 and 3 complete
  // years give 450; under one year it is 0.
  const double bonificacion = monto(sueldo * 0.25 * aniosCompletos);
  const bool despido = d.motivo == codigo::despidoIntempestivo;

  // Tested before the reason, so a trial period rules out indemnity and bonus whatever the reason
  // is.
  if (d.periodoPrueba) {
    r.notas.push_back(notaP);
  } else if (despido) {
    // At least 3 salaries and at most 25: 2 years give 3, 3 years and 1 day give 4, 30 years give
    // 25. notaD words its text by the same limit of 3, so the two must change together.
    const int meses = aniosIniciados <= 3 ? 3 : std::min(25, aniosIniciados);
    r.rubros.push_back({"Indemnización por despido (Art. 188)", monto(sueldo * meses)});
    r.rubros.push_back({"Bonificación por desahucio (Art. 185)", bonificacion});
    r.notas.push_back(notaD(meses, aniosIniciados));
    // The protections exclude one another, so at most one extra indemnity is added, on top of the
    // general one above.
    if (d.proteccion == codigo::embarazoLactancia || d.proteccion == codigo::dirigenteSindical) {
      r.rubros.push_back({"Despido ineficaz — 1 año (Art. 195.3)", monto(sueldo * 12)});
      r.notas.push_back(d.proteccion == codigo::embarazoLactancia ? notaE : notaS);
    } else if (d.proteccion == codigo::discapacidad) {
      r.rubros.push_back({"Discapacidad — 18 meses (LOD Art. 51)", monto(sueldo * 18)});
      r.notas.push_back(notaL);
    }
  } else if (d.motivo == codigo::desahucio || d.motivo == codigo::mutuoAcuerdo) {
    r.rubros.push_back({"Bonificación por desahucio (Art. 185)", bonificacion});
    r.notas.push_back(notaB(d.motivo == codigo::desahucio ? "Desahucio" : "Mutuo acuerdo"));
  } else {
    // Catches resignation and also any code not handled above, including the empty default of
    // motivo: the proportional items stay and the resignation note is added.
    r.notas.push_back(notaR);
  }

  // Tells the reader that the protection selected had no effect on the amounts, instead of
  // dropping it silently.
  if (d.proteccion != codigo::ninguna && (!despido || d.periodoPrueba)) r.notas.push_back(notaX);
  // The deadline applies to each outcome, so it is added outside the branches and closes the
  // notes.
  r.notas.push_back(notaT);

  double suma = 0;
  for (const auto& x : r.rubros) suma += x.valor;
  // Adds the rounded items, so the printed lines add up to the total; monto also throws if the sum
  // is not finite.
  r.total = monto(suma);
  // Kept with the result so that it shows which legal figures produced the amounts.
  r.vigencia = t.vigencia;
  return r;
}

std::string etiquetaMotivo(std::string_view codigo) {
  const Motivo* m = buscarMotivo(codigo);
  return m ? m->etiqueta : std::string(codigo);
}

std::string motivoEnTexto(std::string_view codigo) {
  const Motivo* m = buscarMotivo(codigo);
  return m ? m->enTexto : std::string(codigo);
}

OpcionesLiquidacion opcionesLiquidacion() {
  OpcionesLiquidacion o;
  // The table's string views and literals are copied into Opcion entries, so the form receives the
  // codes that calcularLiquidacion compares against.
  for (const auto& m : kMotivos) o.motivos.push_back({std::string(m.codigo), m.opcion});
  for (const auto& r : kRegiones) o.regiones.push_back({std::string(r.codigo), r.opcion});
  for (const auto& p : kProtecciones) o.protecciones.push_back({std::string(p.codigo), p.opcion});
  return o;
}

}  // namespace rendopak
