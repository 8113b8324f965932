/*
 * Prices a month's overtime and prints it. calcularHorasExtra walks a table of overtime kinds,
 * prices each kind that has hours and adds up the rounded lines. pdfHorasExtra draws that finished
 * result without recalculating, so screen and paper agree when both use the same result.
 */
#include "labour/horas_extra.hpp"

#include <array>
#include <string_view>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

namespace {

// Ties a printed label to the DatosHorasExtra member that holds its hours and to its surcharge in
// percent. A new kind needs a field there and a row in kTipos, whose array size must grow too.
struct Tipo {
  std::string_view concepto;
  double DatosHorasExtra::*horas;
  int recargo;
};

const std::array<Tipo, 3> kTipos{{
    {"Suplementarias diurnas (06:00–24:00)", &DatosHorasExtra::suplementariasDiurnas, 50},
    {"Suplementarias nocturnas (24:00–06:00)", &DatosHorasExtra::suplementariasNocturnas, 100},
    {"Extraordinarias (fines de semana/feriados)", &DatosHorasExtra::extraordinarias, 100},
}};

}  // namespace

ResultadoHorasExtra calcularHorasExtra(const DatosHorasExtra& d) {
  ResultadoHorasExtra r;
  const double hora = d.sueldo / 240;
  double suma = 0;
  for (const Tipo& t : kTipos) {
    const double horas = d.*t.horas;
    // Written as a negation so that NaN hours are skipped as well as zero and negative ones.
    if (!(horas > 0)) continue;
    // Uses the unrounded hour: a salary of 500 gives 2.0833, and 10 hours at +50% come to 31.25,
    // where a rounded 2.08 would give 31.20. The 100.0 matters too, since integer division would
    // turn 50 / 100 into 0.
    const double valor = redondear2(horas * hora * (1 + t.recargo / 100.0));
    r.lineas.push_back({std::string(t.concepto), horas, t.recargo, valor});
    suma += valor;
  }
  // Adds the rounded lines, so the total matches what a reader gets by adding the printed amounts.
  r.total = redondear2(suma);
  r.valorHora = redondear2(hora);
  return r;
}

// The salary is a separate argument because the result doesn't carry it.
pdf::Documento pdfHorasExtra(const ResultadoHorasExtra& r, double sueldo) {
  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Horas extra");
  pdf::Flujo f(d, 32);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(110);
    f.renglon("Sueldo: " + dinero(sueldo) + ".    Valor hora: " + dinero(r.valorHora), {.interlineado = 11});
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    int i = 0;
    for (const LineaHoraExtra& l : r.lineas) {
      const std::string etiqueta =
          l.concepto + " (" + numeroCorto(l.horas) + "h, +" + numeroCorto(l.recargo) + "%)";
      pdf::filaCebra(d, etiqueta, dinero(l.valor), f.reservar(), i++);
      f.avanzar(7);
    }
  }
  f.avanzar(5);
  f.continuarEn(pdf::cajaTotal(d, "Total a pagar", dinero(r.total), f.reservar(17)));
  {
    pdf::GuardaEstilo g(d);
    // One reservation covers both lines, drawn at y + 4 and y + 9, so they share a single base
    // position.
    const double y = f.reservar(9);
    d.tamano(8);
    d.colorTexto(120);
    d.texto("Base: Art. 55 del Código del Trabajo (Ecuador). Referencial; verifica con tu rol de pagos.", 14, y + 4);
    d.colorTexto(180, 83, 9);
    d.textoConEnlace("Leer el Código del Trabajo", 14, y + 9, pdf::enlaceCodigoTrabajo);
  }
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
