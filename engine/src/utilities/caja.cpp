#include "utilities/caja.hpp"

#include <algorithm>
#include <cmath>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

TotalesCaja resumirCaja(const std::vector<Movimiento>& movimientos) {
  double ingresos = 0, gastos = 0;
  for (const Movimiento& m : movimientos) (m.tipo == "ingreso" ? ingresos : gastos) += aNumero(m.monto);
  return {redondear2(ingresos), redondear2(gastos), redondear2(ingresos - gastos)};
}

std::vector<Movimiento> movimientosDelMes(const std::vector<Movimiento>& lista, std::string_view mes) {
  std::vector<Movimiento> v;
  for (const Movimiento& m : lista)
    if (std::string_view(m.fecha).starts_with(mes)) v.push_back(m);
  std::stable_sort(v.begin(), v.end(), [](const Movimiento& a, const Movimiento& b) { return a.fecha > b.fecha; });
  return v;
}

namespace {

// A whole number of digits, or -1.
long long entero(std::string_view s) {
  if (s.empty() || s.size() > 9) return -1;
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string etiquetaMes(std::string_view mes) {
  if (mes.empty()) return "";
  const auto guion = mes.find('-');
  const long long anio = entero(mes.substr(0, guion));
  const long long m = guion == std::string_view::npos ? -1 : entero(mes.substr(guion + 1));
  // A month the picker cannot give (missing, 0, 13) reads as January rather than a blank.
  const std::string& nombre = nombresMesTitulo()[m >= 1 && m <= 12 ? m - 1 : 0];
  return anio < 0 ? nombre : nombre + " " + std::to_string(anio);
}

namespace {

// Quoted, quotes doubled. A text that a spreadsheet would run as a formula
// gets a leading apostrophe, which the spreadsheet shows as plain text.
std::string celdaTexto(std::string_view s) {
  std::string r = "\"";
  if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@')) r += '\'';
  for (char c : s) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + '"';
}

}  // namespace

std::string csvCaja(const std::vector<Movimiento>& movimientos) {
  std::string csv = "\"Fecha\",\"Tipo\",\"Concepto\",\"Monto\"";
  for (const Movimiento& m : movimientos) {
    csv += '\n';
    csv += celdaTexto(m.fecha) + ',' + celdaTexto(m.tipo) + ',' + celdaTexto(m.concepto) + ',';
    csv += '"' + numeroCorto(aNumero(m.monto)) + '"';
  }
  return csv;
}

namespace {

constexpr double kAltoFila = 6.5;
// A row whose top passes 276 starts a new page: the rows end by 282.5.
constexpr double kLimiteFilas = 282.5;
// The amounts' columns: ingreso right at 150, gasto right at 194, each up to this wide.
constexpr double kAnchoMonto = 40;
// Concepts stop short of the ingreso column.
constexpr double kFinConcepto = 124;

}  // namespace

pdf::Documento pdfCaja(const std::vector<Movimiento>& movimientos, std::string_view periodo, const TotalesCaja& t) {
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Caja: ingresos y gastos");

  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(110);
    d.texto(pdf::ajustarLinea(d, "Periodo: " + std::string(periodo), 182), 14, 32);
  }

  {
    pdf::GuardaEstilo g(d);
    d.colorRelleno(12, 35, 64);
    d.rect(14, 41, 182, 8);
    d.colorTexto(255);
    d.tamano(9);
    d.texto("Fecha", 16, 46.5);
    d.texto("Concepto", 46, 46.5);
    d.texto("Ingreso", 150, 46.5, pdf::Alineacion::Derecha);
    d.texto("Gasto", 194, 46.5, pdf::Alineacion::Derecha);
  }

  pdf::Flujo f(d, 49, kLimiteFilas);
  {
    pdf::GuardaEstilo g(d);
    int i = 0;
    for (const Movimiento& m : movimientos) {
      const double y = f.reservar(kAltoFila);
      if (i++ % 2 == 1) {
        d.colorRelleno(245, 244, 241);
        d.rect(14, y, 182, kAltoFila);
      }
      d.tamano(9.5);
      d.colorTexto(0);
      const double base = y + 4.5;
      d.texto(pdf::ajustarLinea(d, m.fecha, 28), 16, base);
      const bool ingreso = m.tipo == "ingreso";
      const std::string monto = dinero(aNumero(m.monto));
      const double anchoMonto = std::min(d.anchoTexto(monto), kAnchoMonto);
      const double finConcepto = ingreso ? std::min(kFinConcepto, 150 - anchoMonto - 3) : kFinConcepto;
      d.texto(pdf::ajustarLinea(d, oGuion(m.concepto), finConcepto - 46), 46, base);
      pdf::textoQueCabe(d, monto, ingreso ? 150 : 194, base, kAnchoMonto, pdf::Alineacion::Derecha);
      f.avanzar(kAltoFila);
    }
  }

  // Totals and the balance box stay together, on a new page when they do not fit
  // above the footer.
  {
    pdf::GuardaEstilo g(d);
    const double y = f.reservar(26) + 4;
    d.tamano(10.5);
    d.colorTexto(0);
    for (const auto& [etiqueta, valor, base] :
         {std::tuple{"Total ingresos", t.ingresos, y}, std::tuple{"Total gastos", t.gastos, y + 6}}) {
      d.texto(etiqueta, 120, base);
      const double libre = 194 - 120 - d.anchoTexto(etiqueta) - 3;
      pdf::textoQueCabe(d, dinero(valor), 194, base, libre, pdf::Alineacion::Derecha);
    }
    pdf::cajaTotal(d, "BALANCE", dinero(t.balance), y + 10);
  }

  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
