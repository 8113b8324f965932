// The cash book: entries of money in and out, a month at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// "Marzo 2026" for "2026-03"; "" for "".
std::string etiquetaMes(std::string_view mes);

// The CSV text of the shown entries (no byte-order mark: the download adds it).
std::string csvCaja(const std::vector<Movimiento>& movimientos);

pdf::Documento pdfCaja(const std::vector<Movimiento>& movimientos, std::string_view periodo, const TotalesCaja& t);

}  // namespace rendopak
