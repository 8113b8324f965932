/*
 * Turns a list of income and expense movements into totals, monthly figures, chart geometry, a
 * PDF, a CSV and a spreadsheet, and reads CSV files back into movements. Periods are resolved to
 * ISO dates first, and movements are then chosen by comparing those texts. Where the two sides are
 * told apart, "ingreso" is income and any other type counts as an expense; the CSV reader is
 * stricter and accepts just the two words. The chart is computed in its own units, and the PDF
 * scales it to the page.
 */
#include "utilities/caja.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "core/aritmetica.hpp"
#include "core/fechas.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/imagenes.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/tabla.hpp"
#include "pdf/unidades.hpp"
#include "utilities/zip.hpp"

namespace rendopak {

// The balance is rounded from the unrounded sums, so it can differ by a cent from the two rounded
// totals: 10.004 in and 5.006 out give 10.00, 5.01 and a balance of 5.00, not 4.99.
TotalesCaja resumirCaja(const std::vector<Movimiento>& movimientos) {
  double ingresos = 0, gastos = 0;
  for (const Movimiento& m : movimientos) (m.tipo == "ingreso" ? ingresos : gastos) += aNumero(m.monto);
  return {redondear2(ingresos), redondear2(gastos), redondear2(ingresos - gastos)};
}

// Picks movements by date prefix, so "2026-03" takes that month and an empty `mes` takes the whole
// list. Newest come first; ISO dates sort correctly as text, and the stable sort keeps the list's
// order within a day.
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
  // Nine digits at most, so the sum below cannot overflow. A sign is refused like any other
  // non-digit, which keeps -1 free to mean "not a number".
  if (s.empty() || s.size() > 9) return -1;
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// Splits at the first hyphen: "2026-03" gives month index 2 and the year 2026. Without a hyphen
// the whole text is read as the year; if the year is not a number, the month's name stands alone.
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
  // leerCsvCaja takes this apostrophe off again, so a concept such as "-10% promo" comes back as
  // typed. Both places must list the same four characters.
  if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@')) r += '\'';
  for (char c : s) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + '"';
}

}  // namespace

// Columns stand in the order leerCsvCaja reads them, and it knows the header by its first cell.
// The newline goes before each row, so the file does not end in one.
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

namespace {

// The months' chart as vectors, on the page's 182 mm, then the monthly summary.
void mesesEnPdf(pdf::Documento& d, pdf::Flujo& f, const std::vector<MesCaja>& meses) {
  // The chart's own units are scaled so that its width fills 182 mm; X and Y then shift it to the
  // left margin and to the reserved top. One scale serves both axes, which keeps the proportions.
  const GraficoCaja g = graficoCaja(meses);
  const double escala = 182.0 / g.ancho;
  // Reserves the chart's full height at once, so it moves whole to a new page instead of being
  // cut.
  const double y0 = f.reservar(g.alto * escala);
  const auto X = [&](double x) { return 14 + x * escala; };
  const auto Y = [&](double y) { return y0 + y * escala; };
  {
    pdf::GuardaEstilo e(d);
    d.grosorLinea(0.2);
    d.colorTrazo(214, 204, 184);
    d.tamano(7);
    d.colorTexto(87, 83, 78);
    for (const MarcaGrafico& m : g.marcas) {
      d.linea(X(g.izquierda), Y(m.y), X(g.derecha), Y(m.y));
      // Labels of huge figures shrink to the room left of the axis.
      pdf::textoQueCabe(d, m.texto, X(g.izquierda) - 1.5, Y(m.y) + 1, X(g.izquierda) - 1.5 - 10, pdf::Alineacion::Derecha);
    }
    for (const BarraGrafico& b : g.barras) {
      if (b.ingreso) d.colorRelleno(21, 128, 61);
      else d.colorRelleno(185, 28, 28);
      // A month with no amount has a bar of height 0, which is left out.
      if (b.alto > 0) d.rect(X(b.x), Y(b.y), b.ancho * escala, b.alto * escala);
    }
    d.colorTrazo(180, 83, 9);
    d.grosorLinea(0.6);
    // Joins each point to the one before it, so a single month would draw no line.
    for (std::size_t i = 1; i < g.balance.size(); ++i)
      d.linea(X(g.balance[i - 1].x), Y(g.balance[i - 1].y), X(g.balance[i].x), Y(g.balance[i].y));
    for (const EtiquetaGrafico& m : g.meses) d.texto(m.texto, X(m.x), Y(g.alto - 8), pdf::Alineacion::Centro);
  }
  // The cursor was only reserved, not moved, while drawing; this puts it 6 mm below the chart.
  f.continuarEn(Y(g.alto) + 6);
  pdf::GuardaEstilo e(d);
  d.tamano(9.5);
  const std::array<std::pair<const char*, double>, 3> columnas{{{"Ingresos", 110}, {"Gastos", 150}, {"Balance", 194}}};
  {
    const double y = f.reservar();
    d.colorTexto(12, 35, 64);
    d.texto("Mes", 16, y);
    for (const auto& [titulo, x] : columnas) d.texto(titulo, x, y, pdf::Alineacion::Derecha);
    f.avanzar(5.5);
  }
  d.colorTexto(0);
  // Each figure keeps to its column (smaller, then cut) however large it is.
  constexpr double kAnchoCifra = 36;
  for (const MesCaja& m : meses) {
    const double y = f.reservar();
    // The label may use 110 − 36 − 2 − 16 = 56 mm: from x 16 to 2 mm short of the widest figure in
    // the first column.
    d.texto(pdf::ajustarLinea(d, m.etiqueta, columnas[0].second - kAnchoCifra - 2 - 16), 16, y);
    const std::array<double, 3> v{m.ingresos, m.gastos, m.balance};
    for (std::size_t i = 0; i < 3; ++i)
      pdf::textoQueCabe(d, dinero(v[i]), columnas[i].second, y, kAnchoCifra, pdf::Alineacion::Derecha);
    f.avanzar(5.5);
  }
  f.avanzar(4);
}

}  // namespace

// Prints the totals it is given without adding up the movements again, so the caller must pass
// figures that belong to the same list. The chart and monthly summary appear from two months on.
pdf::Documento pdfCajaPeriodo(const std::vector<Movimiento>& movimientos, std::string_view periodo,
                              const TotalesCaja& t, const std::vector<MesCaja>& meses) {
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
  if (meses.size() > 1) mesesEnPdf(d, f, meses);
  {
    pdf::GuardaEstilo g(d);
    // Set before measuring: the wrapping and widths below depend on the current size, and the rows
    // must be drawn in the size they were measured in.
    d.tamano(9.5);
    d.colorTexto(0);
    // Rows are measured in one pass and drawn in a second, because the table needs the first row's
    // height to keep it on the same page as the header.
    std::vector<std::vector<std::string>> conceptos;
    std::vector<pdf::FilaTabla> filas;
    for (const Movimiento& m : movimientos) {
      // Capped at the column's width, since a wider amount is fitted to that width when it is
      // drawn.
      const double anchoMonto = std::min(d.anchoTexto(dinero(aNumero(m.monto))), kAnchoMonto);
      // An income amount may reach left into the concept's space. At 30 mm wide the concept must
      // end at 150 − 30 − 3 = 117 instead of 124; up to 23 mm nothing changes. Expenses sit far to
      // the right and leave the limit alone.
      const double finConcepto = m.tipo == "ingreso" ? std::min(kFinConcepto, 150 - anchoMonto - 3) : kFinConcepto;
      conceptos.push_back(d.dividirTexto(oGuion(m.concepto), finConcepto - 46));
      // A single line gives the usual 6.5 height. Two lines have baselines at 4.5 and about 8.35,
      // and a height of about 10.35.
      filas.push_back(pdf::filaDeLineas(conceptos.back().size(), 4.5, kPasoConcepto, kAltoFila - 4.5));
    }
    // An empty list still draws the header, with room for one blank line asked for below it.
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
        // At most 28 mm from x 16, which ends 2 mm before the concept at 46.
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
    // The 26 is the block's full height: 4 above the first total, 10 down to the box and 12 for
    // the box itself. Change them together, or the box may pass the limit.
    const double y = f.reservar(26) + 4;
    d.tamano(10.5);
    d.colorTexto(0);
    for (const auto& [etiqueta, valor, base] :
         {std::tuple{"Total ingresos", t.ingresos, y}, std::tuple{"Total gastos", t.gastos, y + 6}}) {
      d.texto(etiqueta, 120, base);
      // What is left of the 74 mm between label and right edge, less the label and a 3 mm gap.
      const double libre = 194 - 120 - d.anchoTexto(etiqueta) - 3;
      pdf::textoQueCabe(d, dinero(valor), 194, base, libre, pdf::Alineacion::Derecha);
    }
    pdf::cajaTotal(d, "BALANCE", dinero(t.balance), y + 10);
  }

  pdf::piePagina(d);
  return d;
}

pdf::Documento pdfCaja(const std::vector<Movimiento>& movimientos, std::string_view periodo, const TotalesCaja& t) {
  // No months are passed, so the document has neither chart nor monthly summary.
  return pdfCajaPeriodo(movimientos, periodo, t, {});
}

namespace {

// Text for XML: the five specials escaped, control characters XML cannot hold left out.
std::string xml(std::string_view t) {
  std::string r;
  for (char c : t) {
    // Where char is signed, the bytes of accented letters are negative; without this cast the
    // control-character test would drop them.
    const auto u = static_cast<unsigned char>(c);
    if (c == '&') r += "&amp;";
    else if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else if (c == '"') r += "&quot;";
    else if (u >= 0x20 || c == '\t' || c == '\n') r += c;
  }
  return r;
}

// Styles of the sheet's cells, by their index in styles.xml.
enum Estilo { kNormal = 0, kFechaCelda = 1, kMoneda = 2, kNegrita = 3, kMonedaNegrita = 4 };

void celdaTextoXlsx(std::string& s, std::string_view ref, std::string_view t, Estilo e = kNormal) {
  // Inline text spares the workbook a shared strings part, and xml:space keeps spaces at either
  // end of a concept.
  s += "<c r=\"" + std::string(ref) + "\" s=\"" + std::to_string(e) + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
       xml(t) + "</t></is></c>";
}

// Writes the value beside the formula, when there is one, so a reader that does not calculate
// still has a figure to show.
void celdaNumero(std::string& s, std::string_view ref, double v, Estilo e, std::string_view formula = {}) {
  s += "<c r=\"" + std::string(ref) + "\" s=\"" + std::to_string(e) + "\">";
  if (!formula.empty()) s += "<f>" + std::string(formula) + "</f>";
  s += "<v>" + numeroCorto(v) + "</v></c>";
}

constexpr std::string_view kCabeceraXml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kEspacioHoja = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kEspacioRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Days since 1899-12-30: the spreadsheet's date serial.
constexpr std::int64_t kSerial1970 = 25569;

}  // namespace

// Builds the sheet as text and packs it with the parts a workbook needs. Rows 1 and 2 hold title
// and period, row 4 the headings, and movements start at row 5. Totals are computed here from the
// same list, unlike in the PDF.
std::string xlsxCaja(const std::vector<Movimiento>& movimientos, std::string_view periodo) {
  const TotalesCaja t = resumirCaja(movimientos);
  std::string hoja = std::string(kCabeceraXml) + "<worksheet xmlns=\"" + std::string(kEspacioHoja) + "\">";
  // Freezes the four rows above the data; ySplit and topLeftCell must follow if the first data row
  // moves. The schema also fixes the order sheetViews, cols, sheetData.
  hoja += "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"4\" topLeftCell=\"A5\" activePane=\"bottomLeft\" "
          "state=\"frozen\"/></sheetView></sheetViews>";
  hoja += "<cols><col min=\"1\" max=\"1\" width=\"12\" customWidth=\"1\"/><col min=\"2\" max=\"2\" width=\"10\" "
          "customWidth=\"1\"/><col min=\"3\" max=\"3\" width=\"48\" customWidth=\"1\"/><col min=\"4\" max=\"5\" "
          "width=\"15\" customWidth=\"1\"/></cols><sheetData>";
  hoja += "<row r=\"1\">";
  celdaTextoXlsx(hoja, "A1", "Caja: ingresos y gastos", kNegrita);
  hoja += "</row><row r=\"2\">";
  celdaTextoXlsx(hoja, "A2", "Periodo: " + std::string(periodo));
  hoja += "</row><row r=\"4\">";
  const std::array<std::pair<const char*, const char*>, 5> cabeceras{
      {{"A4", "Fecha"}, {"B4", "Tipo"}, {"C4", "Concepto"}, {"D4", "Ingreso"}, {"E4", "Gasto"}}};
  for (const auto& [ref, texto] : cabeceras) celdaTextoXlsx(hoja, ref, texto, kNegrita);
  hoja += "</row>";
  std::size_t fila = 5;
  for (const Movimiento& m : movimientos) {
    const std::string n = std::to_string(fila);
    hoja += "<row r=\"" + n + "\">";
    // A readable date is stored as a serial number, so the spreadsheet can sort and calculate with
    // it: 1970-01-01 becomes 25569. An unreadable one is kept as text, and an empty one gets no
    // cell.
    if (const auto f = leerFecha(m.fecha))
      celdaNumero(hoja, "A" + n, static_cast<double>(diaCivil(*f) + kSerial1970), kFechaCelda);
    else if (!m.fecha.empty())
      celdaTextoXlsx(hoja, "A" + n, m.fecha);
    const bool ingreso = m.tipo == "ingreso";
    celdaTextoXlsx(hoja, "B" + n, ingreso ? "Ingreso" : "Gasto");
    celdaTextoXlsx(hoja, "C" + n, m.concepto);
    // The amount goes in one of two columns and the other cell is left out, which SUM ignores.
    celdaNumero(hoja, (ingreso ? "D" : "E") + n, aNumero(m.monto), kMoneda);
    hoja += "</row>";
    ++fila;
  }
  // Totals as formulas over the rows, with the engine's figures as the values shown before recalculation.
  const std::string ultima = std::to_string(fila - 1), total = std::to_string(fila + 1),
                    balance = std::to_string(fila + 2);
  // With three movements in rows 5 to 7, `fila` ends at 8: the sums cover 5 to 7, totals go in row
  // 9 and the balance in row 10. With no movements the range would be D5:D4 and take in the
  // heading, so the totals are plain values.
  const bool hayFilas = !movimientos.empty();
  hoja += "<row r=\"" + total + "\">";
  celdaTextoXlsx(hoja, "C" + total, "Totales", kNegrita);
  celdaNumero(hoja, "D" + total, t.ingresos, kMonedaNegrita, hayFilas ? "SUM(D5:D" + ultima + ")" : "");
  celdaNumero(hoja, "E" + total, t.gastos, kMonedaNegrita, hayFilas ? "SUM(E5:E" + ultima + ")" : "");
  hoja += "</row><row r=\"" + balance + "\">";
  celdaTextoXlsx(hoja, "C" + balance, "Balance", kNegrita);
  celdaNumero(hoja, "D" + balance, t.balance, kMonedaNegrita, "D" + total + "-E" + total);
  hoja += "</row></sheetData></worksheet>";

  // The entries of cellXfs are found by position and must keep the order of the Estilo enum:
  // normal, date, money, bold, bold money. The first two fills are the ones spreadsheets reserve,
  // which is why an unused grey pattern is listed.
  const std::string estilos =
      std::string(kCabeceraXml) + "<styleSheet xmlns=\"" + std::string(kEspacioHoja) +
      "\"><numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/><numFmt numFmtId=\"165\" "
      "formatCode=\"&quot;$&quot;#,##0.00;\\-&quot;$&quot;#,##0.00\"/></numFmts>"
      "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name "
      "val=\"Calibri\"/></font></fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
      "patternType=\"gray125\"/></fill></fills>"
      "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
      "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
      "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
      "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
      "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
      "<xf numFmtId=\"165\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" "
      "applyFont=\"1\"/></cellXfs>"
      "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";
  const std::string tipos =
      std::string(kCabeceraXml) +
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
      "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
      "<Override PartName=\"/xl/styles.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>";
  const std::string relaciones =
      std::string(kCabeceraXml) +
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"xl/workbook.xml\"/></Relationships>";
  // The sheet's r:id must match an Id in relacionesLibro. fullCalcOnLoad asks the spreadsheet to
  // work out the formulas on opening.
  const std::string libro = std::string(kCabeceraXml) + "<workbook xmlns=\"" + std::string(kEspacioHoja) +
                            "\" xmlns:r=\"" + std::string(kEspacioRel) +
                            "\"><sheets><sheet name=\"Caja\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                            "<calcPr calcId=\"191029\" fullCalcOnLoad=\"1\"/></workbook>";
  const std::string relacionesLibro =
      std::string(kCabeceraXml) +
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"" + std::string(kEspacioRel) + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" Type=\"" + std::string(kEspacioRel) + "/styles\" Target=\"styles.xml\"/></Relationships>";
  // The paths here must agree with those in the content types and the relationships; a mismatch
  // leaves a workbook that spreadsheets refuse or offer to repair.
  return archivoZip({{"[Content_Types].xml", tipos},
                     {"_rels/.rels", relaciones},
                     {"xl/workbook.xml", libro},
                     {"xl/_rels/workbook.xml.rels", relacionesLibro},
                     {"xl/worksheets/sheet1.xml", hoja},
                     {"xl/styles.xml", estilos}});
}

std::string xlsxCajaDataUrl(const std::vector<Movimiento>& movimientos, std::string_view periodo) {
  return pdf::dataUrlBase64(xlsxCaja(movimientos, periodo),
                            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
}

namespace {

// The month is padded to two digits, "2026-03", because month keys are compared and sorted as
// text.
std::string textoMes(int anio, int mes) {
  return std::to_string(anio) + (mes < 10 ? "-0" : "-") + std::to_string(mes);
}

// "5 de enero", with " de 2026" when asked.
std::string diaDeMes(const Fecha& f, bool conAnio) {
  std::string t = std::to_string(f.dia) + " de " + nombresMes()[static_cast<std::size_t>(f.mes - 1)];
  return conAnio ? t + " de " + std::to_string(f.anio) : t;
}

PeriodoCaja periodoMesCaja(int anio, int mes) {
  const Fecha ultimo{anio, mes, diasDelMes(anio, mes)};
  return {textoFecha(Fecha{anio, mes, 1}), textoFecha(ultimo), etiquetaMes(textoMes(anio, mes)), textoMes(anio, mes)};
}

}  // namespace

// Resolves a kind of period to first day, last day, label and a short form of the period. An
// unknown kind gives the current month, while a range with an unreadable end gives an empty
// period, which movimientosDelPeriodo answers with no movements.
PeriodoCaja periodoCaja(std::string_view tipo, Fecha hoy, std::string_view desde, std::string_view hasta) {
  if (tipo == "mes") {
    // Cutting at seven characters lets `desde` be a month or a full date: "2026-03" and
    // "2026-03-15" both become 2026-03-01. If it cannot be read, today's month is used.
    if (const auto f = leerFecha(std::string(desde.substr(0, 7)) + "-01")) return periodoMesCaja(f->anio, f->mes);
    return periodoMesCaja(hoy.anio, hoy.mes);
  }
  if (tipo == "mes-anterior") return hoy.mes == 1 ? periodoMesCaja(hoy.anio - 1, 12) : periodoMesCaja(hoy.anio, hoy.mes - 1);
  if (tipo == "trimestre") {
    // August gives t = 2 and primero = 7: from 1 July to 30 September, ending in "T3". The month
    // lists start at index 0, so primero + 1 is the quarter's third month.
    const int t = (hoy.mes - 1) / 3, primero = t * 3 + 1;
    const std::string a = std::to_string(hoy.anio);
    return {textoFecha(Fecha{hoy.anio, primero, 1}), textoFecha(Fecha{hoy.anio, primero + 2, diasDelMes(hoy.anio, primero + 2)}),
            nombresMesTitulo()[static_cast<std::size_t>(primero - 1)] + " a " +
                nombresMes()[static_cast<std::size_t>(primero + 1)] + " de " + a,
            a + "-T" + std::to_string(t + 1)};
  }
  if (tipo == "anio") {
    const std::string a = std::to_string(hoy.anio);
    return {a + "-01-01", a + "-12-31", "Año " + a, a};
  }
  if (tipo == "rango") {
    auto d = leerFecha(desde), h = leerFecha(hasta);
    if (!d || !h) return {};
    // Ends given in reverse are swapped rather than refused.
    if (*h < *d) std::swap(d, h);
    // The year is said once when both ends share it, as in "Del 5 de enero al 3 de marzo de 2026",
    // and at both ends otherwise. A single day gets its own wording.
    const std::string etiqueta =
        *d == *h ? "El " + diaDeMes(*d, true)
                 : "Del " + diaDeMes(*d, d->anio != h->anio) + " al " + diaDeMes(*h, true);
    return {textoFecha(*d), textoFecha(*h), etiqueta, textoFecha(*d) + "-a-" + textoFecha(*h)};
  }
  return periodoMesCaja(hoy.anio, hoy.mes);
}

// Both ends are included. Dates are compared as ISO text on their first ten characters, so
// anything after the day does not push a movement of the last day out. An empty end selects
// nothing.
std::vector<Movimiento> movimientosDelPeriodo(const std::vector<Movimiento>& lista, std::string_view desde,
                                              std::string_view hasta) {
  std::vector<Movimiento> v;
  if (desde.empty() || hasta.empty()) return v;
  for (const Movimiento& m : lista) {
    const std::string_view f = std::string_view(m.fecha).substr(0, 10);
    if (f >= desde && f <= hasta) v.push_back(m);
  }
  std::stable_sort(v.begin(), v.end(), [](const Movimiento& a, const Movimiento& b) { return a.fecha > b.fecha; });
  return v;
}

// Gives one entry per month from `desde` to `hasta`, with zeros where nothing happened so the
// chart has no gaps. Whole months are counted: the days of the two ends are not applied here, so
// the list should already be filtered.
std::vector<MesCaja> resumenMensual(const std::vector<Movimiento>& movimientos, std::string_view desde,
                                    std::string_view hasta) {
  const auto d = leerFecha(desde), h = leerFecha(hasta);
  if (!d || !h || *h < *d) return {};
  std::vector<MesCaja> meses;
  // Stops at 120 months, which bounds the work for a range typed over centuries.
  for (int a = d->anio, m = d->mes; (a < h->anio || (a == h->anio && m <= h->mes)) && meses.size() < 120;) {
    const std::string clave = textoMes(a, m);
    const std::string& nombre = nombresMesTitulo()[static_cast<std::size_t>(m - 1)];
    meses.push_back({clave, etiquetaMes(clave), nombre.substr(0, 3), 0, 0, 0});
    if (++m > 12) m = 1, ++a;
  }
  // Sums are kept unrounded apart from the entries, so each figure, the balance included, is
  // rounded once at the end.
  std::vector<double> ingresos(meses.size()), gastos(meses.size());
  for (const Movimiento& mov : movimientos) {
    const std::string_view f = mov.fecha;
    if (f.size() < 7 || meses.empty()) continue;
    const std::string_view clave = f.substr(0, 7);
    // Compared with the last month listed rather than with `hasta`, so movements past the
    // 120-month cap are skipped too.
    if (clave < meses.front().mes || clave > meses.back().mes) continue;
    for (std::size_t i = 0; i < meses.size(); ++i)
      if (meses[i].mes == clave) (mov.tipo == "ingreso" ? ingresos : gastos)[i] += aNumero(mov.monto);
  }
  for (std::size_t i = 0; i < meses.size(); ++i) {
    meses[i].ingresos = redondear2(ingresos[i]);
    meses[i].gastos = redondear2(gastos[i]);
    meses[i].balance = redondear2(ingresos[i] - gastos[i]);
  }
  return meses;
}

namespace {

// A round step (1, 2 or 5 × 10^k) that splits `alcance` into at most five parts.
double pasoRedondo(double alcance) {
  // Written as a negation so that NaN also takes this exit; the logarithm below needs a positive,
  // finite value.
  if (!(alcance > 0) || !std::isfinite(alcance)) return 1;
  // For 1200 the ideal part is 240, so base is 100. Steps of 100 and 200 would need 12 and 6
  // parts; 500 needs 2.4 and is taken.
  const double base = std::pow(10.0, std::floor(std::log10(alcance / 5)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (alcance / (m * base) <= 5) return m * base;
  return 10 * base;
}

// "$1.200" for whole amounts, "$0,50" otherwise.
std::string montoEje(double v) {
  std::string t = dineroPantalla(v);
  if (t.size() > 3 && t.compare(t.size() - 3, 3, ",00") == 0) t.resize(t.size() - 3);
  return t;
}

}  // namespace

// Computes the chart's geometry without drawing it: axis marks, two bars per month and the balance
// points. y grows downwards, with 10 units left free above the plot and 26 below it for the
// months' names.
GraficoCaja graficoCaja(const std::vector<MesCaja>& meses) {
  GraficoCaja g;
  g.izquierda = 64;
  g.derecha = g.ancho - 8;
  const double arriba = 10, abajo = g.alto - 26;
  // Amounts past a thousand million million are drawn at that size: the scale stays finite.
  const auto acotar = [](double v) { return std::isfinite(v) ? std::clamp(v, -1e15, 1e15) : 0.0; };
  // Both start at 0, so the zero line is always inside the scale, even when every figure has the
  // same sign.
  double maximo = 0, minimo = 0;
  for (const MesCaja& m : meses) {
    for (double v : {m.ingresos, m.gastos, m.balance}) {
      maximo = std::max(maximo, acotar(v));
      minimo = std::min(minimo, acotar(v));
    }
  }
  const double paso = pasoRedondo(maximo - minimo);
  // Rounds the ends outwards to whole steps: 1200 and −300 give a step of 500 and a scale from
  // −500 to 1500. The top is at least one step, so with no amounts the scale is 0 to 1 and the
  // division in y has no zero below it.
  const double tope = std::max(paso, std::ceil(maximo / paso) * paso), piso = std::floor(minimo / paso) * paso;
  const auto y = [&](double v) {
    const double c = std::clamp(acotar(v), piso, tope);
    return abajo - (c - piso) / (tope - piso) * (abajo - arriba);
  };
  g.cero = y(0);
  // Each mark is worked out from i, so errors do not add up. The half step of tolerance keeps the
  // top mark when rounding puts it slightly past `tope`, and the limit on i ends the loop in any
  // case.
  for (int i = 0; piso + i * paso <= tope + paso / 2 && i <= 10; ++i)
    g.marcas.push_back({y(piso + i * paso), montoEje(piso + i * paso)});
  if (meses.empty()) return g;
  const double hueco = (g.derecha - g.izquierda) / static_cast<double>(meses.size());
  // Two bars of at most 34% of the month's slot leave a space between months; with few months they
  // stop growing at 18 units.
  const double barra = std::min(hueco * 0.34, 18.0);
  // With many months only some names fit: every n-th, so each keeps some 34 units.
  const std::size_t cada = static_cast<std::size_t>(std::ceil(34 / hueco));
  for (std::size_t i = 0; i < meses.size(); ++i) {
    const MesCaja& m = meses[i];
    const double centro = g.izquierda + hueco * (static_cast<double>(i) + 0.5);
    for (const auto& [valor, ingreso] : {std::pair{m.ingresos, true}, std::pair{m.gastos, false}}) {
      // The bar runs between the value and the zero line, whichever is higher, so a negative
      // amount hangs below zero with a positive height.
      const double yv = y(valor);
      const double x = ingreso ? centro - barra - 1 : centro + 1;
      g.barras.push_back({x, std::min(yv, g.cero), barra, std::abs(g.cero - yv), ingreso});
    }
    g.balance.push_back({centro, y(m.balance)});
    // Past twelve months a name can repeat, so the year's last two digits are added: "2025-01"
    // contributes "25".
    if (i % cada == 0) g.meses.push_back({centro, meses.size() > 12 ? m.corta + " " + m.mes.substr(2, 2) : m.corta});
  }
  return g;
}

namespace {

// The cells of one line: quotes kept around separators, doubled quotes as one.
std::vector<std::string> celdasCsv(std::string_view linea, char sep) {
  // Starts with one cell, so a line without separators still gives one. The line "Pago ""A"", 1",5
  // gives the cells Pago "A", 1 and 5.
  std::vector<std::string> celdas(1);
  bool comillas = false;
  for (std::size_t i = 0; i < linea.size(); ++i) {
    const char c = linea[i];
    if (comillas) {
      if (c == '"' && i + 1 < linea.size() && linea[i + 1] == '"') celdas.back() += '"', ++i;
      else if (c == '"') comillas = false;
      else celdas.back() += c;
    } else if (c == '"') {
      comillas = true;
    } else if (c == sep) {
      celdas.emplace_back();
    } else {
      celdas.back() += c;
    }
  }
  // Trimming comes last and also removes spaces that stood inside the quotes.
  for (std::string& c : celdas) c = std::string(recortar(c));
  return celdas;
}

// "1.234,56", "1,234.56", "12,5" and "12.5": the last mark is the decimal one.
std::optional<double> montoCsv(std::string t) {
  // Spaces go first, so "$ 12,50" loses its sign in the next step too.
  std::erase(t, ' ');
  if (t.starts_with('$')) t.erase(0, 1);
  const auto coma = t.rfind(','), punto = t.rfind('.');
  // For "1.234,56" the comma comes last, so points are removed and the comma becomes the decimal
  // point: 1234.56. A lone mark counts as decimal, so "1.234" is read as 1.234.
  const char miles = coma != std::string::npos && (punto == std::string::npos || coma > punto) ? '.' : ',';
  std::erase(t, miles);
  std::replace(t.begin(), t.end(), ',', '.');
  if (t.empty()) return std::nullopt;
  // strtod would also accept "inf", "nan" or "1e5"; this lets through just digits, points and
  // minus signs.
  for (char c : t)
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-') return std::nullopt;
  char* fin = nullptr;
  const double v = std::strtod(t.c_str(), &fin);
  // Text left over after the number, as in "1.2.3" or "5-3", means it is not an amount.
  if (fin != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> fechaCsv(const std::string& t) {
  if (leerFecha(t)) return t;
  // DD/MM/YYYY
  if (t.size() == 10 && t[2] == '/' && t[5] == '/') {
    // "05/03/2026" becomes "2026-03-05"; leerFecha then refuses days that do not exist.
    const std::string iso = t.substr(6, 4) + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
    if (leerFecha(iso)) return iso;
  }
  return std::nullopt;
}

// Two movements are the same when date, type, concept and amount to the cent agree. The \x1f
// between fields keeps the end of one from being taken for the start of the next.
std::string claveDuplicado(const Movimiento& m) {
  return m.fecha + '\x1f' + (m.tipo == "ingreso" ? "i" : "g") + '\x1f' + m.concepto + '\x1f' +
         numeroCorto(redondear2(aNumero(m.monto)));
}

}  // namespace

// Returns an entry for each line that is neither blank nor the header, and does not throw away bad
// ones: `motivo` says why a line cannot be used and is empty when it can.
std::vector<FilaImportada> leerCsvCaja(std::string_view texto, const std::vector<Movimiento>& existentes) {
  // A byte order mark would stick to the first cell, and the "Fecha" header would not be
  // recognised.
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  std::vector<std::string> lineas;
  {
    std::string actual;
    bool comillas = false;
    for (char c : texto) {
      // A doubled quote flips the state twice and leaves it as it was, so a newline inside a
      // quoted concept does not end the line.
      if (c == '"') comillas = !comillas;
      if ((c == '\n') && !comillas) {
        lineas.push_back(actual);
        actual.clear();
      } else if (c != '\r' || comillas) {
        actual += c;
      }
    }
    // Adds the last line even without a final newline. It also guarantees one element, so front()
    // below is valid for an empty text.
    lineas.push_back(actual);
  }
  const std::string& primera = lineas.front();
  // The first line decides the separator for the whole file; on a tie the comma is used.
  const char sep = std::count(primera.begin(), primera.end(), ';') > std::count(primera.begin(), primera.end(), ',') ? ';' : ',';
  std::set<std::string> vistos;
  for (const Movimiento& m : existentes) vistos.insert(claveDuplicado(m));
  std::vector<FilaImportada> filas;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (recortar(lineas[i]).empty()) continue;
    const auto c = celdasCsv(lineas[i], sep);
    // Checked on the first line alone, so a later row starting with "fecha" is reported as an
    // invalid date.
    if (i == 0 && !c.empty() && minusculas(c[0]) == "fecha") continue;
    FilaImportada f;
    // Counted from 1, header and blank lines included. A line break inside quotes does not start a
    // new number.
    f.linea = static_cast<int>(i + 1);
    if (c.size() < 4) {
      f.motivo = "Faltan columnas: se esperan fecha, tipo, concepto y monto.";
      filas.push_back(std::move(f));
      continue;
    }
    const auto fecha = fechaCsv(c[0]);
    const std::string tipo = minusculas(c[1]);
    const auto monto = montoCsv(c[3]);
    // The checks run in column order except that the concept comes last, and just the first
    // failure is reported.
    if (!fecha) f.motivo = "La fecha «" + c[0] + "» no es una fecha válida (AAAA-MM-DD o DD/MM/AAAA).";
    else if (tipo != "ingreso" && tipo != "gasto") f.motivo = "El tipo «" + c[1] + "» debe ser ingreso o gasto.";
    else if (!monto || *monto <= 0) f.motivo = "El monto «" + c[3] + "» no es un número mayor que 0.";
    else if (c[2].empty()) f.motivo = "Falta el concepto.";
    if (f.motivo.empty()) {
      // The kit's own CSV puts an apostrophe before a concept a spreadsheet would run.
      std::string concepto = c[2];
      if (concepto.size() > 1 && concepto[0] == '\'' && std::string_view("=+-@").find(concepto[1]) != std::string_view::npos)
        concepto.erase(0, 1);
      f.movimiento = Movimiento{tipo, *fecha, concepto, *monto, ""};
      // insert reports false when the key is already there, so a row repeated within the file is
      // marked as well as one already in `existentes`. It is still returned, for the caller to
      // decide.
      f.duplicado = !vistos.insert(claveDuplicado(f.movimiento)).second;
    }
    filas.push_back(std::move(f));
  }
  return filas;
}

}  // namespace rendopak
