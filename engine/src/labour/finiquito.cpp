/*
 * Turns a settlement record into a printable document. The record is first reduced to severance
 * inputs, calcularLiquidacion works out the amounts, and the page is then drawn from top to
 * bottom: parties, period, amounts, total, release paragraph and signatures. One Flujo carries the
 * vertical position through these blocks, so their order in the code is their order on paper. No
 * amount is computed here; the figures printed come from the calculation's result.
 */
#include "labour/finiquito.hpp"

#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

// The record's own tasas are not copied. calcularLiquidacion takes the rates as a separate
// argument, so whoever calls pdfActaFiniquito chooses between saved and current rates.
DatosLiquidacion liquidacionDeFiniquito(const DatosFiniquito& d) {
  DatosLiquidacion l;
  l.sueldo = d.sueldo;
  l.fechaIngreso = d.fechaIngreso;
  l.fechaSalida = d.fechaSalida;
  l.motivo = d.motivo;
  l.region = d.region;
  // With ninguna the calculation adds neither a special indemnity nor the note saying that one was
  // left out.
  l.proteccion = std::string(codigo::ninguna);
  l.periodoPrueba = d.periodoPrueba;
  l.decimosMensualizados = d.decimosMensualizados;
  l.fondosMensualizados = d.fondosMensualizados;
  l.diasVacacionesGozados = d.diasVacacionesGozados;
  return l;
}

// Uses the in-sentence form of the reason, since it falls mid-sentence; a code that isn't in the
// table is printed as it stands.
std::string textoActa(const DatosFiniquito& d) {
  return "El TRABAJADOR declara haber recibido del EMPLEADOR, a entera satisfacción, los valores detallados en la "
         "presente acta por concepto de liquidación de haberes por la terminación de la relación laboral mediante " +
         motivoEnTexto(d.motivo) +
         ". En consecuencia, las partes declaran no tener reclamo alguno pendiente entre sí y se otorgan el más "
         "amplio y total finiquito. Documento referencial; no reemplaza el Acta de Finiquito del Sistema Único de "
         "Trabajo (SUT) del Ministerio del Trabajo.";
}

pdf::Documento pdfActaFiniquito(const DatosFiniquito& datos, const TasasLegales& t) {
  // Calculated before the document is created, so bad input throws before anything is drawn.
  const ResultadoLiquidacion r = calcularLiquidacion(liquidacionDeFiniquito(datos), t);

  pdf::Documento d = pdf::crearPdf();
  pdf::bandaTitulo(d, "Acta de finiquito");
  pdf::Flujo f(d, 32);

  {
    const pdf::EstiloTexto lugar{9, pdf::Estilo::Normal, {120, 120, 120}};
    const pdf::EstiloTexto partes{10, pdf::Estilo::Normal, {0, 0, 0}};
    const pdf::Parrafo renglon{.interlineado = 5};
    std::string empleador = "Empleador: " + oGuion(datos.empleador);
    // An empty RUC takes its label away with it, whereas the party's name always prints, through
    // oGuion when empty. The worker's ID below follows the same rule.
    if (!datos.rucEmpleador.empty()) empleador += "  RUC: " + datos.rucEmpleador;
    std::string trabajador = "Trabajador: " + oGuion(datos.trabajador);
    if (!datos.cedula.empty()) trabajador += "  C.I.: " + datos.cedula;
    // No date leaves the place and its comma, without a trailing blank that
    // would push the comma off the right edge.
    std::string lugarFecha = oGuion(datos.ciudad) + ",";
    if (!datos.fecha.empty()) lugarFecha += " " + fechaLarga(datos.fecha);
    // The place and date share the employer's line only when both fit.
    pdf::parrafoConDerecha(f, empleador, partes, lugarFecha, lugar, renglon);
    // Nothing goes on the right here; the same helper is used so that the three lines share one
    // spacing.
    pdf::parrafoConDerecha(f, trabajador, partes, "", lugar, renglon);
    pdf::parrafoConDerecha(f, "Cargo: " + oGuion(datos.cargo), partes, "", lugar, renglon);
  }
  {
    // The guard lives until the closing brace, so size and colour changes belong inside this
    // block, after it.
    pdf::GuardaEstilo g(d);
    d.tamano(9);
    d.colorTexto(110);
    const TiempoServicio& s = r.tiempo;
    // The dates print as entered, but the length comes from the calculation. From 2023-01-15 to
    // 2024-03-10 it reads 1a 1m 25d, because the missing 5 days borrow a 30-day month.
    f.parrafo("Periodo: " + datos.fechaIngreso + " a " + datos.fechaSalida + " (" + std::to_string(s.anios) + "a " +
                  std::to_string(s.meses) + "m " + std::to_string(s.dias) + "d). Motivo: " +
                  etiquetaMotivo(datos.motivo) + ".",
              {.interlineado = 4.5, .despues = 4.5});
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    int i = 0;
    for (const Rubro& rubro : r.rubros) {
      // reservar gives the row its position and avanzar then steps past it; without that step the
      // rows would print over each other. The counter i only drives the striping.
      pdf::filaCebra(d, rubro.concepto, dinero(rubro.valor), f.reservar(), i++);
      f.avanzar(7);
    }
  }
  f.avanzar(5);
  // cajaTotal returns where the content after the box goes, and continuarEn moves the flow there.
  // The release text would otherwise start from the old position.
  f.continuarEn(pdf::cajaTotal(d, "Total a recibir", dinero(r.total), f.reservar(17)));
  {
    pdf::GuardaEstilo g(d);
    d.tamano(9);
    d.colorTexto(60);
    // A line whose baseline would fall below 248 starts a new page at 20 (room for the signatures).
    f.parrafo(textoActa(datos), {.x = 14, .ancho = 182, .interlineado = 4.8, .reservaLinea = 35});
  }

  // The two columns mirror each other around 105, the middle of the text column that runs from 14
  // to 196: 32 to 88 on the left, 122 to 178 on the right. Each side falls back to a dash on its
  // own when its name is empty, so the rule never stands without a line under it.
  pdf::bloqueFirma(f, {.columnas = {{.imagen = datos.firmaEmpleador,
                                     .x1 = 32,
                                     .x2 = 88,
                                     .nombre = datos.empleador.empty() ? "—" : datos.empleador,
                                     .leyenda = "EMPLEADOR"},
                                    {.imagen = datos.firmaTrabajador,
                                     .x1 = 122,
                                     .x2 = 178,
                                     .nombre = datos.trabajador.empty() ? "—" : datos.trabajador,
                                     .leyenda = "TRABAJADOR"}},
                       .alineacion = pdf::Alineacion::Centro,
                       .reglaBajoCursor = 22,
                       .colorRegla = {120, 120, 120},
                       .estiloNombre = {9.5, pdf::Estilo::Negrita, {40, 40, 40}},
                       .nombreBajoRegla = 5,
                       .estiloLeyenda = {8.5, pdf::Estilo::Normal, {110, 110, 110}},
                       .leyendaBajoNombre = 4.5});

  // Comes last, once the paragraph and the signatures can no longer add pages.
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
