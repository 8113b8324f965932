// The cash book: entries of money in and out, a month at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fechas.hpp"
#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct Movimiento {
  std::string tipo{"ingreso"};  // "ingreso"; anything else is an expense
  std::string fecha;            // YYYY-MM-DD
  std::string concepto;
  nlohmann::json monto = 0;  // as typed
  std::string id;
};

template <class R>
  requires Es<R, Movimiento>
void campos(R& r, auto&& f) {
  f("tipo", r.tipo);
  f("fecha", r.fecha);
  f("concepto", r.concepto);
  f("monto", r.monto);
  f("id", r.id);
}

struct TotalesCaja {
  double ingresos = 0;
  double gastos = 0;
  double balance = 0;
};

template <class R>
  requires Es<R, TotalesCaja>
void campos(R& r, auto&& f) {
  f("ingresos", r.ingresos);
  f("gastos", r.gastos);
  f("balance", r.balance);
}

TotalesCaja resumirCaja(const std::vector<Movimiento>& movimientos);

// The entries whose date begins with `mes` (YYYY-MM; "" keeps all), latest date
// first; entries of one date keep the list's order.
std::vector<Movimiento> movimientosDelMes(const std::vector<Movimiento>& lista, std::string_view mes);

// A period of the book: its first and last dates (inclusive), its label and the
// key that names its files.
struct PeriodoCaja {
  std::string desde;     // YYYY-MM-DD; "" when the range is not complete
  std::string hasta;     // YYYY-MM-DD
  std::string etiqueta;  // "Marzo 2026", "Enero a marzo de 2026", "Año 2026", "Del 5 de enero al 10 de febrero de 2026"
  std::string clave;     // "2026-03", "2026-T1", "2026", "2026-01-05-a-2026-02-10"
};

template <class R>
  requires Es<R, PeriodoCaja>
void campos(R& r, auto&& f) {
  f("desde", r.desde);
  f("hasta", r.hasta);
  f("etiqueta", r.etiqueta);
  f("clave", r.clave);
}

// `tipo`: "este-mes", "mes-anterior", "trimestre" and "anio" are today's; "mes" is
// the month `desde` names (YYYY-MM; today's when it names none); "rango" runs
// from `desde` to `hasta` (either order), incomplete while one is not a date.
PeriodoCaja periodoCaja(std::string_view tipo, Fecha hoy, std::string_view desde, std::string_view hasta);

// The entries dated from `desde` to `hasta` (YYYY-MM-DD, inclusive), latest date
// first; entries of one date keep the list's order. None for an incomplete range.
std::vector<Movimiento> movimientosDelPeriodo(const std::vector<Movimiento>& lista, std::string_view desde,
                                              std::string_view hasta);

struct MesCaja {
  std::string mes;       // YYYY-MM
  std::string etiqueta;  // "Marzo 2026"
  std::string corta;     // "Mar"
  double ingresos = 0;
  double gastos = 0;
  double balance = 0;
};

template <class R>
  requires Es<R, MesCaja>
void campos(R& r, auto&& f) {
  f("mes", r.mes);
  f("etiqueta", r.etiqueta);
  f("corta", r.corta);
  f("ingresos", r.ingresos);
  f("gastos", r.gastos);
  f("balance", r.balance);
}

// Every month from `desde` to `hasta` (at most 120), with the totals of its entries.
std::vector<MesCaja> resumenMensual(const std::vector<Movimiento>& movimientos, std::string_view desde,
                                    std::string_view hasta);

// The monthly chart's shapes in a 600 × 220 drawing (y down): an income and an
// expense bar per month, the balance as a line through the months' middles,
// the amount marks of the axis and the months' short names.
struct BarraGrafico {
  double x = 0, y = 0, ancho = 0, alto = 0;
  bool ingreso = true;
};
struct PuntoGrafico {
  double x = 0, y = 0;
};
struct MarcaGrafico {
  double y = 0;
  std::string texto;
};
struct EtiquetaGrafico {
  double x = 0;
  std::string texto;
};
struct GraficoCaja {
  double ancho = 600, alto = 220;
  double izquierda = 0, derecha = 0;  // the plot's sides
  double cero = 0;                    // y of the zero line
  std::vector<BarraGrafico> barras;
  std::vector<PuntoGrafico> balance;
  std::vector<MarcaGrafico> marcas;
  std::vector<EtiquetaGrafico> meses;
};

template <class R>
  requires Es<R, BarraGrafico>
void campos(R& r, auto&& f) {
  f("x", r.x);
  f("y", r.y);
  f("ancho", r.ancho);
  f("alto", r.alto);
  f("ingreso", r.ingreso);
}
template <class R>
  requires Es<R, PuntoGrafico>
void campos(R& r, auto&& f) {
  f("x", r.x);
  f("y", r.y);
}
template <class R>
  requires Es<R, MarcaGrafico>
void campos(R& r, auto&& f) {
  f("y", r.y);
  f("texto", r.texto);
}
template <class R>
  requires Es<R, EtiquetaGrafico>
void campos(R& r, auto&& f) {
  f("x", r.x);
  f("texto", r.texto);
}
template <class R>
  requires Es<R, GraficoCaja>
void campos(R& r, auto&& f) {
  f("ancho", r.ancho);
  f("alto", r.alto);
  f("izquierda", r.izquierda);
  f("derecha", r.derecha);
  f("cero", r.cero);
  f("barras", r.barras);
  f("balance", r.balance);
  f("marcas", r.marcas);
  f("meses", r.meses);
}

GraficoCaja graficoCaja(const std::vector<MesCaja>& meses);

// "Marzo 2026" for "2026-03"; "" for "".
std::string etiquetaMes(std::string_view mes);

// The CSV text of the shown entries (no byte-order mark: the download adds it).
std::string csvCaja(const std::vector<Movimiento>& movimientos);

// The entries as a spreadsheet (.xlsx bytes): dates as dates, amounts as numbers
// in a dollar format under Ingreso or Gasto, then the totals and the balance as
// formulas carrying the engine's figures.
std::string xlsxCaja(const std::vector<Movimiento>& movimientos, std::string_view periodo);
// The same file as a data URL, for the page to download.
std::string xlsxCajaDataUrl(const std::vector<Movimiento>& movimientos, std::string_view periodo);

// One line of an imported CSV: the entry it gives, or why it cannot be read.
struct FilaImportada {
  int linea = 0;  // 1-based, in the file
  Movimiento movimiento;
  std::string motivo;      // "" when the line reads
  bool duplicado = false;  // same date, kind, concept and amount as a kept entry or an earlier line
};

template <class R>
  requires Es<R, FilaImportada>
void campos(R& r, auto&& f) {
  f("linea", r.linea);
  f("movimiento", r.movimiento);
  f("motivo", r.motivo);
  f("duplicado", r.duplicado);
}

// Reads a CSV from the kit or a spreadsheet: comma or semicolon between cells,
// decimal point or comma, dates as YYYY-MM-DD or DD/MM/YYYY, an optional header;
// each line's entry (no id) or its reason in Spanish. Blank lines are skipped.
std::vector<FilaImportada> leerCsvCaja(std::string_view texto, const std::vector<Movimiento>& existentes);

pdf::Documento pdfCaja(const std::vector<Movimiento>& movimientos, std::string_view periodo, const TotalesCaja& t);
// The same statement for a period of several months: first the months' chart (vectors) and summary.
pdf::Documento pdfCajaPeriodo(const std::vector<Movimiento>& movimientos, std::string_view periodo,
                              const TotalesCaja& t, const std::vector<MesCaja>& meses);

}  // namespace rendopak
