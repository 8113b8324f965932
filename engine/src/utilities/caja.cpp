#include "utilities/caja.hpp"

#include <algorithm>
#include <cmath>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/tabla.hpp"
#include "pdf/unidades.hpp"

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
// A concept's lines, 9.5 pt at 1.15 × the size.
constexpr double kPasoConcepto = 9.5 * pdf::kInterlineado / pdf::kPt;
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

  // Concepts wrap in their column; the date and the amount stand on the row's first line.
  pdf::Flujo f(d, 41, kLimiteFilas);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(9.5);
    d.colorTexto(0);
    std::vector<std::vector<std::string>> conceptos;
    std::vector<pdf::FilaTabla> filas;
    for (const Movimiento& m : movimientos) {
      const double anchoMonto = std::min(d.anchoTexto(dinero(aNumero(m.monto))), kAnchoMonto);
      const double finConcepto = m.tipo == "ingreso" ? std::min(kFinConcepto, 150 - anchoMonto - 3) : kFinConcepto;
      conceptos.push_back(d.dividirTexto(oGuion(m.concepto), finConcepto - 46));
      filas.push_back(pdf::filaDeLineas(conceptos.back().size(), 4.5, kPasoConcepto, kAltoFila - 4.5));
    }
    pdf::Tabla tabla(f,
                     {{"Fecha", 16},
                      {"Concepto", 46},
                      {"Ingreso", 150, pdf::Alineacion::Derecha},
                      {"Gasto", 194, pdf::Alineacion::Derecha}},
                     filas.empty() ? pdf::filaDeLineas(1, 4.5, kPasoConcepto, kAltoFila - 4.5) : filas.front());
    for (std::size_t i = 0; i < movimientos.size(); ++i) {
      const Movimiento& m = movimientos[i];
      tabla.fila(filas[i], [&](std::size_t linea, double y) {
        d.texto(conceptos[i][linea], 46, y);
        if (linea > 0) return;
        d.texto(pdf::ajustarLinea(d, m.fecha, 28), 16, y);
        pdf::textoQueCabe(d, dinero(aNumero(m.monto)), m.tipo == "ingreso" ? 150 : 194, y, kAnchoMonto,
                          pdf::Alineacion::Derecha);
      });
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
