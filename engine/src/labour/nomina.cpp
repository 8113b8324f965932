/*
 * Computes one employee's monthly pay statement and draws it as a PDF. calcularNomina turns the
 * entered amounts and the legal rates into rows for income, deductions and employer provisions,
 * each rounded to cents before it is added, so the printed rows add up to the printed totals.
 * pdfNomina recomputes nothing: it lays out the rows it is given, passing one Flujo down the page
 * so that each block starts where the previous one ended. fechaDelPeriodo stands apart and turns a
 * typed period into a date.
 */
#include "labour/nomina.hpp"

#include <algorithm>
#include <cstdio>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

namespace {

// The rows are already rounded; rounding the sum again removes binary residue such as 0.1 + 0.2.
// An empty list gives 0.
double suma(const std::vector<Rubro>& v) {
  double s = 0;
  for (const Rubro& r : v) s += r.valor;
  return redondear2(s);
}

std::string porcentaje(double x) { return numeroCorto(x) + "%"; }

}  // namespace

std::string fechaDelPeriodo(const std::string& periodo) {
  // Trimming and lower-casing let " Diciembre 2026 " match a month name. That text gives month 12
  // and year 2026, hence "2026-12-01".
  const std::string t = minusculas(recortar(periodo));
  int anio = 0, mes = 0;
  // "2026-12"
  if (t.size() == 7 && t[4] == '-' && std::sscanf(t.c_str(), "%4d-%2d", &anio, &mes) == 2) {
  } else {
    const auto nombres = nombresMes();
    for (std::size_t i = 0; i < nombres.size() && mes == 0; ++i)
      if (t.rfind(nombres[i], 0) == 0) mes = static_cast<int>(i) + 1;
    // The year is the run of digits at the end of the text. It must be exactly four long, so
    // "diciembre 26" gives "" and stoi cannot fail or overflow.
    const auto p = t.find_last_not_of("0123456789");
    const std::string cifras = p == std::string::npos ? t : t.substr(p + 1);
    if (mes == 0 || cifras.size() != 4) return "";
    anio = std::stoi(cifras);
  }
  // Catches what the numeric form lets through, such as "2026-13" or year 0000.
  if (mes < 1 || mes > 12 || anio < 1) return "";
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-01", anio, mes);
  return b;
}

// The order of each operation is the one the official worked figures follow
// (the employee's share multiplies by the rate over 100; the employer's lines
// multiply first and divide afterwards).
ResultadoNomina calcularNomina(const DatosNomina& d, const TasasLegales& t) {
  ResultadoNomina r;
  // Tests the rounded amount, so 0.004 adds no row, while a negative amount does.
  const auto opcional = [](std::vector<Rubro>& v, const char* concepto, double x) {
    if (redondear2(x) != 0) v.push_back({concepto, redondear2(x)});
  };
  r.ingresos.push_back({"Sueldo", redondear2(d.sueldo)});
  opcional(r.ingresos, "Horas extra", d.horasExtra);
  opcional(r.ingresos, "Otros ingresos", d.otrosIngresos);
  r.totalIngresos = suma(r.ingresos);

  // The base is all income, overtime and other income included. With 1000 of income and a rate of
  // 10, the share is 100 and, without other deductions, the net is 900.
  const double aporte = redondear2(r.totalIngresos * (t.iessPersonal / 100));
  r.deducciones.push_back({"Aporte IESS (" + porcentaje(t.iessPersonal) + ")", aporte});
  opcional(r.deducciones, "Anticipos", d.anticipos);
  opcional(r.deducciones, "Otros descuentos", d.otrosDescuentos);
  r.totalDeducciones = suma(r.deducciones);
  r.neto = redondear2(r.totalIngresos - r.totalDeducciones);

  const double bruto = r.totalIngresos;
  r.provisiones.push_back({"Décimo tercero", redondear2(bruto / 12)});
  // Depends on the base wage in the rates and not on this employee's pay, unlike the other
  // provisions.
  r.provisiones.push_back({"Décimo cuarto", redondear2(t.sbu / 12)});
  if (d.fondosReserva)
    r.provisiones.push_back(
        {"Fondos de reserva (" + porcentaje(t.fondosReserva) + ")", redondear2((bruto * t.fondosReserva) / 100)});
  r.provisiones.push_back(
      {"Aporte patronal IESS (" + porcentaje(t.iessPatronal) + ")", redondear2((bruto * t.iessPatronal) / 100)});
  r.provisiones.push_back({"Vacaciones", redondear2(bruto / 24)});
  return r;
}

namespace {

// A concept at the left and its amount at the right of one row; a long concept
// gives way to the amount.
void fila(pdf::Documento& d, std::string_view concepto, double valor, double y) {
  // Measured with the font in force, so callers set style and size first. The concept gets the 178
  // mm between the margins less the amount and a 4 mm gap, never below zero.
  const std::string monto = dinero(valor);
  d.texto(pdf::ajustarLinea(d, concepto, std::max(0.0, 194 - 16 - d.anchoTexto(monto) - 4)), 16, y);
  d.texto(monto, 194, y, pdf::Alineacion::Derecha);
}

void seccion(pdf::Flujo& f, const char* titulo, const std::vector<Rubro>& lineas, double total) {
  pdf::Documento& d = f.documento();
  pdf::GuardaEstilo g(d);
  // The title stays with the first row.
  double y = f.reservar(7 + 6.5);
  d.colorRelleno(12, 35, 64);
  d.colorTexto(255);
  d.tamano(9.5);
  d.rect(14, y, 182, 7);
  d.texto(titulo, 16, y + 5);
  f.avanzar(7);

  d.tamano(10);
  d.colorTexto(0);
  int i = 0;
  for (const Rubro& r : lineas) {
    y = f.reservar(6.5);
    // Shades the second, fourth and later even rows; the band goes down before the text so it does
    // not cover it.
    if (i++ % 2 == 1) {
      d.colorRelleno(245, 244, 241);
      d.rect(14, y, 182, 6.5);
    }
    fila(d, r.concepto, r.valor, y + 4.5);
    f.avanzar(6.5);
  }
  y = f.reservar(5);
  d.fuente(pdf::Estilo::Negrita);
  fila(d, "Total", total, y + 5);
  // Advances 11 mm although 5 were reserved, which leaves a gap before the next block.
  f.avanzar(11);
}

}  // namespace

pdf::Documento pdfNomina(const DatosNomina& datos, const ResultadoNomina& r) {
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Rol de pagos");
  pdf::Flujo f(d, 32);

  const pdf::EstiloTexto periodo{10, pdf::Estilo::Normal, {120, 120, 120}};
  const pdf::EstiloTexto negro{10, pdf::Estilo::Normal, {0, 0, 0}};
  const std::string textoPeriodo = "Periodo: " + oGuion(datos.periodo);
  std::string empleado = "Empleado: " + oGuion(datos.empleado);
  if (!datos.cargo.empty()) empleado += " (" + datos.cargo + ")";
  // The period shares the first line, whichever it is, when it fits beside it.
  if (!datos.empresa.empty()) {
    pdf::parrafoConDerecha(f, datos.empresa, negro, textoPeriodo, periodo, {.interlineado = 5});
    pdf::parrafoConDerecha(f, empleado, negro, "", periodo, {.interlineado = 5, .despues = 5});
  } else {
    pdf::parrafoConDerecha(f, empleado, negro, textoPeriodo, periodo, {.interlineado = 5, .despues = 5});
  }

  seccion(f, "INGRESOS", r.ingresos, r.totalIngresos);
  seccion(f, "DEDUCCIONES", r.deducciones, r.totalDeducciones);

  // The box is drawn straight on the document, so the flow has to be told where it ended.
  f.continuarEn(pdf::cajaTotal(d, "NETO A RECIBIR", dinero(r.neto), f.reservar(17)));

  {
    pdf::GuardaEstilo g(d);
    d.tamano(8.5);
    d.colorTexto(120);
    d.texto("Provisiones / costo del empleador (informativo)", 14, f.reservar(7 + 4.5) + 2);
    f.avanzar(7);
    d.tamano(9);
    d.colorTexto(0);
    for (const Rubro& p : r.provisiones) {
      fila(d, p.concepto, p.valor, f.reservar());
      f.avanzar(4.5);
    }
  }

  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
