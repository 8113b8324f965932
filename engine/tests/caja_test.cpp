// The cash book: month totals and order, the month label, the CSV byte for byte
// and the report's rows, page breaks and totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_util.hpp"
#include "registro.hpp"
#include "pdf/imagenes.hpp"

using namespace prueba_pdf;
using rendopak::json;
using rendopak::llamar;

namespace {

// Builds one entry as the engine takes it. `monto` is json so a case can pass a number or a text
// such as "12.5". `id` is there even when left out, as "", so a whole-object comparison with an
// imported row also requires that row to carry an empty id.
json mov(const char* tipo, const char* fecha, const char* concepto, json monto, const char* id = "") {
  return {{"tipo", tipo}, {"fecha", fecha}, {"concepto", concepto}, {"monto", monto}, {"id", id}};
}

// Ids name the entries so the order can be checked. In the last totals case, 0.1 + 0.2 is
// 0.30000000000000004 as doubles, yet exactly 0.3 is expected, so the engine has to round its
// sums.
TEST(Caja, TotalesOrdenYEtiqueta) {
  // The store keeps the newest entry first.
  const json lista = {mov("gasto", "2026-03-02", "Insumos", 45.25, "c"), mov("ingreso", "2026-04-01", "Abril", 999, "x"),
                      mov("ingreso", "2026-03-31", "Venta", 30.5, "b"), mov("ingreso", "2026-03-02", "Venta", 100, "a")};
  // The stored order is c, x, b, a. April's x drops out, b (the 31st) moves to the front, and c
  // and a share the 2nd, so they must keep their relative order: a sort that is not stable could
  // swap them.
  const json marzo = llamar("movimientosDelMes", {lista, "2026-03"});
  std::vector<std::string> ids;
  for (const auto& m : marzo) ids.push_back(m["id"]);
  // Latest date first; one date keeps the store's order (the last added first).
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "c", "a"}));
  // 100 + 30.5 = 130.5 in, 45.25 out, 85.25 left. json::array wraps the list as the single
  // argument; with plain braces around one json value, the library may take the list itself as the
  // argument list.
  EXPECT_EQ(llamar("resumirCaja", json::array({marzo})), (json{{"ingresos", 130.5}, {"gastos", 45.25}, {"balance", 85.25}}));
  // An empty month filters nothing, so April's entry counts too.
  EXPECT_EQ(llamar("movimientosDelMes", {lista, ""}).size(), 4u);
  // Any kind but "ingreso" is an expense; an amount that is no number counts 0.
  EXPECT_EQ(llamar("resumirCaja", json::array({json{mov("otro", "2026-03-01", "x", "12.5"), mov("ingreso", "2026-03-01", "y", "abc"),
                                         mov("ingreso", "2026-03-01", "z", 0.1), mov("ingreso", "2026-03-01", "z", 0.2)}})),
            (json{{"ingresos", 0.3}, {"gastos", 12.5}, {"balance", -12.2}}));

  // An empty month gives an empty label, while a missing or zero month number falls back to
  // January instead of indexing outside the month names.
  for (const auto& [mes, etiqueta] : std::vector<std::pair<const char*, const char*>>{
           {"2026-03", "Marzo 2026"}, {"2026-12", "Diciembre 2026"}, {"", ""}, {"2026", "Enero 2026"}, {"2026-00", "Enero 2026"}})
    EXPECT_EQ(llamar("etiquetaMes", {mes}), etiqueta) << mes;
}

// Today's date is passed in as the second argument, so the expected periods do not depend on the
// clock of the machine running the tests.
TEST(Caja, Periodos) {
  // `desde` has two uses: the first day for "rango", and the chosen YYYY-MM for "mes".
  struct Caso {
    const char* tipo;
    const char* desde;
    const char* hasta;
    json esperado;  // desde, hasta, etiqueta, clave
  };
  const auto p = [](const char* d, const char* h, const char* e, const char* c) {
    return json{{"desde", d}, {"hasta", h}, {"etiqueta", e}, {"clave", c}};
  };
  // Edge cases in the table: February ends on the 29th in 2024, "mes" without a month uses
  // today's, and a range given backwards is put in order. A range within one year names the year
  // once, one that crosses a year names it twice, and one without its end gives four empty texts.
  const Caso casos[] = {
      {"este-mes", "", "", p("2026-02-01", "2026-02-28", "Febrero 2026", "2026-02")},
      {"mes-anterior", "", "", p("2026-01-01", "2026-01-31", "Enero 2026", "2026-01")},
      {"trimestre", "", "", p("2026-01-01", "2026-03-31", "Enero a marzo de 2026", "2026-T1")},
      {"anio", "", "", p("2026-01-01", "2026-12-31", "Año 2026", "2026")},
      {"mes", "2024-02", "", p("2024-02-01", "2024-02-29", "Febrero 2024", "2024-02")},
      {"mes", "", "", p("2026-02-01", "2026-02-28", "Febrero 2026", "2026-02")},
      {"rango", "2026-02-10", "2026-01-05",
       p("2026-01-05", "2026-02-10", "Del 5 de enero al 10 de febrero de 2026", "2026-01-05-a-2026-02-10")},
      {"rango", "2025-12-24", "2026-01-02",
       p("2025-12-24", "2026-01-02", "Del 24 de diciembre de 2025 al 2 de enero de 2026", "2025-12-24-a-2026-01-02")},
      {"rango", "2026-01-05", "", p("", "", "", "")},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(llamar("periodoCaja", {c.tipo, "2026-02-14", c.desde, c.hasta}), c.esperado) << c.tipo << " " << c.desde;
  // The month before January has to step back a year as well.
  EXPECT_EQ(llamar("periodoCaja", {"mes-anterior", "2026-01-20", "", ""})["clave"], "2025-12");
  // November belongs to the quarter that starts in October, so the start is found from the quarter
  // and not by counting back from today.
  EXPECT_EQ(llamar("periodoCaja", {"trimestre", "2026-11-30", "", ""})["etiqueta"], "Octubre a diciembre de 2026");
}

// A year's entries: the period keeps its own days, the months add up to the
// period's totals, and the chart's bars and balance line sit on one scale.
TEST(Caja, ResumenMensualYGrafico) {
  // The two "fuera" entries lie one day before and one day after the year, so a bound that is off
  // by one day changes the count of three.
  const json lista = {mov("ingreso", "2026-01-31", "a", 1000), mov("gasto", "2026-01-02", "b", 400),
                      mov("gasto", "2026-03-15", "c", 250.5), mov("ingreso", "2025-12-31", "fuera", 9),
                      mov("ingreso", "2027-01-01", "fuera", 9)};
  const json anio = llamar("movimientosDelPeriodo", {lista, "2026-01-01", "2026-12-31"});
  ASSERT_EQ(anio.size(), 3u);
  // The March entry is stored after January's but comes out first: the period filter also sorts by
  // latest date.
  EXPECT_EQ(anio[0]["concepto"], "c");
  // Months without entries get a row too: only January and March have amounts, but the year gives
  // twelve rows. The chart relies on this to keep its positions by month.
  const json meses = llamar("resumenMensual", {anio, "2026-01-01", "2026-12-31"});
  ASSERT_EQ(meses.size(), 12u);
  // The whole numbers here match even if the engine returns doubles, because the json library
  // compares numbers by value across its numeric types.
  EXPECT_EQ(meses[0], (json{{"mes", "2026-01"}, {"etiqueta", "Enero 2026"}, {"corta", "Ene"}, {"ingresos", 1000},
                            {"gastos", 400}, {"balance", 600}}));
  EXPECT_EQ(meses[2]["balance"], -250.5);
  EXPECT_EQ(meses[11]["corta"], "Dic");
  double ingresos = 0, gastos = 0;
  // Summing the monthly rows again must give the totals worked out directly from the entries; an
  // entry lost or counted in two months would show up here.
  for (const json& m : meses) ingresos += m["ingresos"].get<double>(), gastos += m["gastos"].get<double>();
  const json t = llamar("resumirCaja", json::array({anio}));
  EXPECT_DOUBLE_EQ(ingresos, t["ingresos"].get<double>());
  EXPECT_DOUBLE_EQ(gastos, t["gastos"].get<double>());

  const json g = llamar("graficoCaja", json::array({meses}));
  // Each month has two bars, income at 2·m and expenses at 2·m + 1 with m counted from 0. Index 1
  // is therefore January's expenses and index 5 is March's.
  ASSERT_EQ(g["barras"].size(), 24u);
  ASSERT_EQ(g["balance"].size(), 12u);
  ASSERT_EQ(g["meses"].size(), 12u);
  // The height of the zero line. y grows downwards, so a positive balance lies at a smaller y than
  // this and a negative one at a larger y.
  const double cero = g["cero"];
  // Pixels per dollar from January's income bar; every other figure on the same scale.
  const double escala = g["barras"][0]["alto"].get<double>() / 1000;
  EXPECT_NEAR(g["barras"][1]["alto"].get<double>(), 400 * escala, 1e-9);
  EXPECT_NEAR(g["barras"][5]["alto"].get<double>(), 250.5 * escala, 1e-9);
  // January: 1000 − 400 = 600 above the line.
  EXPECT_NEAR(g["balance"][0]["y"].get<double>(), cero - 600 * escala, 1e-9);
  // March has expenses only, so its balance point falls 250.5 below the line.
  EXPECT_NEAR(g["balance"][2]["y"].get<double>(), cero + 250.5 * escala, 1e-9);
  // A bar's y is its top edge, so top plus height must land on the zero line.
  EXPECT_NEAR(g["barras"][0]["y"].get<double>() + g["barras"][0]["alto"].get<double>(), cero, 1e-9);
  EXPECT_NEAR(g["barras"][5]["y"].get<double>(), cero - 250.5 * escala, 1e-9);  // expenses grow up from zero too
  std::vector<std::string> marcas;
  for (const json& m : g["marcas"]) marcas.push_back(m["texto"]);
  // The scale has to cover −250.5 to 1000. Steps of 500 give four marks, the lowest rounded out to
  // −500, with a dot for thousands.
  EXPECT_EQ(marcas, (std::vector<std::string>{"$-500", "$0", "$500", "$1.000"}));
  // Without an end date there are no months to list, and the result is an empty list, not an
  // error.
  EXPECT_EQ(llamar("resumenMensual", {anio, "2026-01-05", ""}), json::array());
}

// Import: the kit's own file and a Spanish spreadsheet's read the same; each bad
// line says why; an entry already kept (or repeated in the file) is marked.
TEST(Caja, ImportarCsv) {
  // The second concept starts with "=", so the export puts an apostrophe before it. Reading the
  // file back must take that apostrophe off again, or a round trip would change the text.
  const json propio = llamar("csvCaja", json::array({json{mov("ingreso", "2026-03-05", "Venta \"especial\", mañana", 1234.5),
                                                          mov("gasto", "2026-03-04", "=1+1", 12.5)}}));
  // The same two entries as a spreadsheet might save them: semicolons, CRLF, a day-first date, a
  // capitalised kind, and 1.234,50 with dot for thousands and comma for decimals. The second line
  // mixes in an ISO date on purpose.
  const json hoja = "Fecha;Tipo;Concepto;Monto\r\n05/03/2026;Ingreso;\"Venta \"\"especial\"\", mañana\";1.234,50\r\n"
                    "2026-03-04;gasto;'=1+1;12,5\r\n";
  // The kit's own text gets a UTF-8 byte order mark in front, which the reader must skip to
  // recognise the first heading.
  for (const json& texto : {json("\xEF\xBB\xBF" + propio.get<std::string>()), hoja}) {
    const json filas = llamar("leerCsvCaja", {texto, json::array()});
    ASSERT_EQ(filas.size(), 2u) << texto;
    EXPECT_EQ(filas[0]["movimiento"], mov("ingreso", "2026-03-05", "Venta \"especial\", mañana", 1234.5)) << texto;
    EXPECT_EQ(filas[1]["movimiento"], mov("gasto", "2026-03-04", "=1+1", 12.5)) << texto;
    EXPECT_EQ(filas[1]["linea"], 3);
  }
  // There is no heading here, so the first line must be read as data. The blank second line gives
  // no row but still counts, which is why the expected lines jump from 1 to 3.
  const std::string malo =
      "2026-02-30,ingreso,Venta,10\n\n2026-03-01,préstamo,Venta,10\n2026-03-01,gasto,Luz,abc\n2026-03-01,gasto,Luz,-3\n"
      "2026-03-01,gasto,,3\n2026-03-01,gasto\n2026-03-01,gasto,Luz,18.40\n2026-03-01,gasto,Luz,18.4\n2026-03-02,ingreso,Caja,5\n";
  // The kept entry has its amount as the text "5.00" and an id, while the file says 5 and has
  // none. It must still count as the same entry, so the match is on the amount's value and leaves
  // the id out.
  const json filas = llamar("leerCsvCaja", {malo, json::array({mov("ingreso", "2026-03-02", "Caja", "5.00", "x")})});
  std::vector<std::string> motivos;
  std::vector<int> lineas;
  for (const json& f : filas) motivos.push_back(f["motivo"]), lineas.push_back(f["linea"]);
  EXPECT_EQ(lineas, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(motivos, (std::vector<std::string>{
                         "La fecha «2026-02-30» no es una fecha válida (AAAA-MM-DD o DD/MM/AAAA).",
                         "El tipo «préstamo» debe ser ingreso o gasto.",
                         "El monto «abc» no es un número mayor que 0.",
                         "El monto «-3» no es un número mayor que 0.",
                         "Falta el concepto.",
                         "Faltan columnas: se esperan fecha, tipo, concepto y monto.",
                         "",
                         "",
                         "",
                     }));
  EXPECT_EQ(filas[6]["duplicado"], false);
  EXPECT_EQ(filas[7]["duplicado"], true);  // the line before it
  EXPECT_EQ(filas[8]["duplicado"], true);  // already kept
}

// Pins the exact output: every field quoted, inner quotes doubled, LF between lines and none after
// the last. Concepts that start with =, - or @ get an apostrophe, while a "+" further in does not
// call for one. 1e21 is written out in full digits, not with an exponent.
TEST(Caja, CsvByteABytes) {
  const json movs = {mov("ingreso", "2026-03-05", "Venta \"especial\", mañana", 25),
                     mov("gasto", "2026-03-04", "=HYPERLINK(\"x\")", 12.5),
                     mov("gasto", "2026-03-03", "-5 de descuento", "7"),
                     mov("ingreso", "2026-03-02", "@suma +1", 1e21)};
  EXPECT_EQ(llamar("csvCaja", json::array({movs})).get<std::string>(),
            "\"Fecha\",\"Tipo\",\"Concepto\",\"Monto\"\n"
            "\"2026-03-05\",\"ingreso\",\"Venta \"\"especial\"\", mañana\",\"25\"\n"
            "\"2026-03-04\",\"gasto\",\"'=HYPERLINK(\"\"x\"\")\",\"12.5\"\n"
            "\"2026-03-03\",\"gasto\",\"'-5 de descuento\",\"7\"\n"
            "\"2026-03-02\",\"ingreso\",\"'@suma +1\",\"1000000000000000000000\"");
  // An empty book still exports its heading.
  EXPECT_EQ(llamar("csvCaja", json::array({json::array()})), "\"Fecha\",\"Tipo\",\"Concepto\",\"Monto\"");
}

// The spreadsheet read back by openpyxl: dates are dates, amounts numbers in the
// dollar format under their kind's column, the totals formulas whose values
// equal the engine's; texts that look like formulas stay texts.
TEST(Caja, XlsxSeLeeConUnLectorReal) {
  // One entry has its amount as text and must come back as a number. The concept with <, > and &
  // checks the XML escaping, and the one without a date checks that no date is made up.
  const json movs = {mov("ingreso", "2026-03-31", "Venta \"especial\", <mañana> & más", "1250.5"),
                     mov("gasto", "2026-03-04", "=HYPERLINK(\"x\")", 12.35),
                     mov("ingreso", "2026-03-02", "Cobro", 0.1), mov("ingreso", "2026-03-02", "Cobro", 0.2),
                     mov("gasto", "", "Sin fecha", 7)};
  const std::string url = llamar("xlsxCaja", json::array({movs, "Marzo 2026"}));
  const std::string prefijo = "data:application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,";
  ASSERT_EQ(url.substr(0, prefijo.size()), prefijo);
  const std::string bytes = rendopak::pdf::bytesDataUrl(url).value();
  // Zip files begin with "PK"; checking it first separates a broken container from a broken sheet.
  ASSERT_EQ(bytes.substr(0, 2), "PK");
  // A separate Python process opens the saved file and prints what it found as JSON.
  // RENDOPAK_TEST_DATA must be a string literal, since it is joined to its neighbours at compile
  // time.
  const auto leido = ejecutar("/usr/bin/python3 " RENDOPAK_TEST_DATA "/leer_xlsx.py " + guardar(bytes, ".xlsx"));
  ASSERT_EQ(leido.estado, 0) << leido.texto;
  const json hoja = json::parse(leido.texto);
  // Cells are keyed by address, such as "D5". This view is const, and reading a missing key with
  // [] is not allowed there, so absent cells are tested with contains.
  const json& c = hoja["celdas"];
  EXPECT_EQ(hoja["hoja"], "Caja");
  EXPECT_EQ(c["A2"]["valor"], "Periodo: Marzo 2026");
  const std::vector<std::string> cabecera{"Fecha", "Tipo", "Concepto", "Ingreso", "Gasto"};
  for (std::size_t i = 0; i < cabecera.size(); ++i) EXPECT_EQ(c[std::string(1, char('A' + i)) + "4"]["valor"], cabecera[i]);
  // `columna` is the letter of the column the amount belongs in: D for income, E for expenses.
  struct Fila {
    const char* fecha;
    const char* tipo;
    const char* concepto;
    const char* columna;
    double monto;
  };
  const Fila esperadas[] = {{"2026-03-31", "Ingreso", "Venta \"especial\", <mañana> & más", "D", 1250.5},
                            {"2026-03-04", "Gasto", "=HYPERLINK(\"x\")", "E", 12.35},
                            {"2026-03-02", "Ingreso", "Cobro", "D", 0.1},
                            {"2026-03-02", "Ingreso", "Cobro", "D", 0.2},
                            {"", "Gasto", "Sin fecha", "E", 7}};
  // The headings are in row 4, so five entries fill rows 5 to 9. Adding one moves the totals and
  // changes their SUM ranges below.
  int n = 5;
  for (const Fila& f : esperadas) {
    const std::string r = std::to_string(n++);
    if (*f.fecha) {
      EXPECT_EQ(c["A" + r]["valor"], f.fecha) << r;
      EXPECT_EQ(c["A" + r]["formato"], "dd/mm/yyyy") << r;
    } else {
      // A missing date must leave no cell at all, not an empty text or a zero date.
      EXPECT_FALSE(c.contains("A" + r)) << r;
    }
    EXPECT_EQ(c["B" + r]["valor"], f.tipo) << r;
    EXPECT_EQ(c["C" + r]["valor"], f.concepto) << r;
    // A null formula is the proof that "=HYPERLINK(…)" was stored as text.
    EXPECT_EQ(c["C" + r]["formula"], nullptr) << r;
    EXPECT_EQ(c[f.columna + r]["valor"], f.monto) << r;
    EXPECT_EQ(c[f.columna + r]["formato"], "\"$\"#,##0.00;\\-\"$\"#,##0.00") << r;
    // The other amount column must stay empty, or the entry would count on both sides of the
    // balance.
    EXPECT_FALSE(c.contains((*f.columna == 'D' ? "E" : "D") + r)) << r;
  }
  // One empty row, then the totals and the balance.
  const json t = llamar("resumirCaja", json::array({movs}));
  EXPECT_EQ(c["C11"]["valor"], "Totales");
  EXPECT_EQ(c["D11"]["formula"], "=SUM(D5:D9)");
  EXPECT_EQ(c["E11"]["formula"], "=SUM(E5:E9)");
  EXPECT_EQ(c["D12"]["formula"], "=D11-E11");
  // The formulas carry stored results as well, so a reader that does not recalculate shows the
  // same figures as the engine.
  EXPECT_EQ(c["D11"]["valor"], t["ingresos"]);
  EXPECT_EQ(c["E11"]["valor"], t["gastos"]);
  EXPECT_EQ(c["D12"]["valor"], t["balance"]);
  // 1250.8 of income less 19.35 of expenses, 1231.45.
  EXPECT_DOUBLE_EQ(t["balance"].get<double>(), 1250.5 + 0.1 + 0.2 - 12.35 - 7);
}

// The report is handed its totals instead of working them out, so they are computed here from the
// same entries.
std::string pdfDeCaja(const json& movs, const char* periodo = "Marzo 2026") {
  return rendopak::llamarPdf("pdfCaja", {movs, periodo, llamar("resumirCaja", json::array({movs}))});
}

// Row i has the amount i and ends its concept with i, and every third row is an expense. A row can
// thus be found by its number: row 1 prints 1.00 as income and row 3 prints 3.00 as an expense.
json filasCaja(int n, const char* concepto = "Venta") {
  json v = json::array();
  for (int i = 1; i <= n; ++i)
    v.push_back(mov(i % 3 == 0 ? "gasto" : "ingreso", "2026-03-10", (std::string(concepto) + " " + std::to_string(i)).c_str(), i));
  return v;
}

// The page and baseline of a row by its number ("Venta 36").
const Palabra& fila(const std::vector<Palabra>& ps, int n) {
  // The search needs the word "Venta" right before the number, so other figures on the page do not
  // match. The result refers into `ps`, which has to outlive it.
  const std::string t = std::to_string(n);
  for (std::size_t i = 1; i < ps.size(); ++i)
    if (ps[i].texto == t && ps[i - 1].texto == "Venta") return ps[i];
  // Throwing fails the test with the row's number, where a null result would have to be checked by
  // each caller.
  throw std::runtime_error("falta la fila " + t);
}

// A period of months: the chart drawn as vectors and the monthly summary come
// first, with the page's figures, then the entries and the totals.
TEST(PdfCaja, PeriodoConResumenMensualYGrafico) {
  // One or two entries a month, so each summary line can be worked out by hand: March is 30.50 −
  // 45.25 = −14.75, and the whole period 1030.50 − 445.25 = 585.25.
  const json movs = {mov("gasto", "2026-03-05", "Insumos", 45.25), mov("ingreso", "2026-03-02", "Marzo", 30.5),
                     mov("gasto", "2026-02-03", "Febrero", 400), mov("ingreso", "2026-01-10", "Enero", 1000)};
  const json meses = llamar("resumenMensual", {movs, "2026-01-01", "2026-03-31"});
  const std::string pdf = rendopak::llamarPdf(
      "pdfCajaPeriodo", {movs, "Enero a marzo de 2026", llamar("resumirCaja", json::array({movs})), meses});
  ASSERT_TRUE(qpdfValido(pdf));
  const std::string texto = textoExtraido(pdf);
  for (const char* l : {"Periodo: Enero a marzo de 2026", "Enero 2026 $ 1000.00 $ 0.00 $ 1000.00",
                        "Febrero 2026 $ 0.00 $ 400.00 $ -400.00", "Marzo 2026 $ 30.50 $ 45.25 $ -14.75", "$1.000",
                        "Ene Feb Mar", "2026-03-05 $ 45.25", "BALANCE $ 585.25"})
    EXPECT_NE(texto.find(l), std::string::npos) << l << "\n" << texto;
  // The summary stands above the entries.
  EXPECT_LT(texto.find("Marzo 2026 $"), texto.find("Insumos"));
  // Bars are filled rectangles: one per month with an amount, in the content stream.
  const auto cs = contenidos(pdf);
  ASSERT_FALSE(cs.empty());
  // A rough lower bound on the drawing commands of page one; it does not check any single bar.
  EXPECT_GE(cs[0].size(), 1000u);
}

// Absurd amounts in the monthly summary keep to their columns, as in the entries.
TEST(PdfCaja, PeriodoConMontosAbsurdos) {
  // Amounts of 12 and 16 digits before the decimal point, far wider than ordinary ones, to put
  // pressure on the column widths.
  const json movs = {mov("gasto", "2026-02-03", "Febrero", 1e15), mov("ingreso", "2026-01-10", "Enero", 999999999999.99)};
  const json meses = llamar("resumenMensual", {movs, "2026-01-01", "2026-02-28"});
  const std::string pdf =
      rendopak::llamarPdf("pdfCajaPeriodo", {movs, "Año 2026", llamar("resumirCaja", json::array({movs})), meses});
  ASSERT_TRUE(qpdfValido(pdf));
  EXPECT_EQ(fallosDeMaquetacion(palabras(pdf)), "");
}

TEST(PdfCaja, FilasColumnasYSaltoDePagina) {
  // 36 rows is one more than page one holds, the smallest list that breaks the page.
  const std::string pdf = pdfDeCaja(filasCaja(36));
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  // Rows are 6.5 high and start at 49, with the baseline 4.5 below the row's top: row 1 sits at
  // 53.5 and row 3 at 49 + 13 + 4.5 = 66.5. For amounts the x given is the right edge of the
  // column.
  comprobar(ps, {{"Periodo:", 1, 14, 32, 10},
                 {"Fecha", 1, 16, 46.5, 9},
                 {"Ingreso", 1, 150, 46.5, 9, true},
                 {"Gasto", 1, 194, 46.5, 9, true},
                 {"1.00", 1, 150, 53.5, 9.5, true},
                 {"3.00", 1, 194, 66.5, 9.5, true}});
  // 35 rows on page one; the 36th on page two under the table head, repeated at 20.
  EXPECT_EQ(fila(ps, 35).pagina, 1);
  // Row 35 starts 34 rows down: 49 + 221 + 4.5 = 274.5.
  EXPECT_NEAR(baseLinea(fila(ps, 35)), 49 + 34 * 6.5 + 4.5, 0.15);
  EXPECT_EQ(fila(ps, 36).pagina, 2);
  EXPECT_NEAR(baseLinea(fila(ps, 36)), 28 + 4.5, 0.15);
  std::vector<int> cabeceras;
  for (const auto& w : ps)
    if (w.texto == "Concepto") {
      cabeceras.push_back(w.pagina);
      EXPECT_NEAR(baseLinea(w), w.pagina == 1 ? 46.5 : 25.5, 0.15);
    }
  EXPECT_EQ(cabeceras, (std::vector<int>{1, 2}));
  // The 36th row is even: shaded, right under the head on page two.
  const auto paginas = contenidos(pdf);
  ASSERT_EQ(paginas.size(), 2u);
  bool sombra = false;
  // The shading is recognised by its top, height and fill colour together, since other rectangles
  // may be on the page.
  for (const Rect& r : rectangulos(paginas[1]))
    sombra |= std::abs(r.y - 28) < 0.05 && std::abs(r.h - 6.5) < 0.05 && r.color == "0.961 0.957 0.945 rg";
  EXPECT_TRUE(sombra);
  comprobar(ps, {{"Página", 1, -1, 287, 7}});
  EXPECT_NE(textoExtraido(pdf).find("Página 2 de 2"), std::string::npos);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
}

// The row counts sit on both sides of the places where the layout changes: 32 and 33 for the
// totals block, 35 and 36 for the rows themselves.
TEST(PdfCaja, LosTotalesSiempreCabenEnLaPagina) {
  // From 33 rows on the block would run into the footer: it moves to the next page whole.
  for (int n : {1, 30, 32, 33, 34, 35, 36, 74, 75}) {
    SCOPED_TRACE(n);
    const std::string pdf = pdfDeCaja(filasCaja(n));
    const auto ps = palabras(pdf);
    const Palabra* balance = buscar(ps, "BALANCE");
    ASSERT_TRUE(balance);
    // The footer's baseline is at 287, so the block has to end above 283 to stay clear of it.
    EXPECT_LT(balance->y2, 283);
    // The totals may move on to a later page than the last row, but never come before it.
    EXPECT_GE(balance->pagina, fila(ps, n).pagina);
    int totales = 0;
    for (const auto& w : ps)
      if (w.texto == "Total") {
        ++totales;
        EXPECT_EQ(w.pagina, balance->pagina);
      }
    // One "Total" for income and one for expenses; both on the balance's page shows that the block
    // was not split.
    EXPECT_EQ(totales, 2);
    int pies = 0;
    for (const auto& w : ps)
      if (w.texto == "Generado") {
        ++pies;
        EXPECT_EQ(w.pagina, balance->pagina);
      }
    EXPECT_EQ(pies, 1);
    EXPECT_EQ(fallosDeMaquetacion(ps), "");
  }
  // 75 entries: every amount's total is printed.
  const auto ps = palabras(pdfDeCaja(filasCaja(75)));
  const json t = llamar("resumirCaja", json::array({filasCaja(75)}));
  // The formatted amount starts with "$ ", which is cut off because the page's words are split at
  // spaces. For 75 rows the figures are 1875 in, 975 out and 900 left.
  for (const char* k : {"ingresos", "gastos", "balance"})
    EXPECT_TRUE(buscar(ps, rendopak::llamar("dinero", json::array({t[k]})).get<std::string>().substr(2))) << k;
}

// Concepts of 70, 200 and 600 characters wrap in their column: every word in
// order, the date and the amount on the row's first line, the totals whole.
TEST(PdfCaja, ConceptosLargosCompletos) {
  // Each concept starts with a different word, which the check further down uses to find its row;
  // a new one must keep that.
  const std::vector<std::string> conceptos = {"Compra de mesa de comedor de 6 puestos en madera con vidrio templado",
                                              "Abono " + textoLargo(200), "Pago " + textoLargo(600), "Venta"};
  json movs = json::array();
  std::vector<std::string> esperadas;
  for (std::size_t i = 0; i < conceptos.size(); ++i) {
    // Amounts are multiples of 10.25, with expenses at even positions: 10.25 + 30.75 = 41.00 out
    // and 20.50 + 41.00 = 61.50 in, leaving 20.50.
    movs.push_back(mov(i % 2 ? "ingreso" : "gasto", "2026-03-10", conceptos[i].c_str(), 10.25 * static_cast<double>(i + 1)));
    for (const auto& w : separar(conceptos[i])) esperadas.push_back(w);
  }
  const std::string pdf = pdfDeCaja(movs);
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // Reads just the words of the concept column at the table's type size. Equality with the full
  // list catches words that were lost, repeated or put in another order.
  EXPECT_EQ(enColumna(ps, 46, 124, 9.5), esperadas);
  // Each amount on the baseline of its concept's first word, right-aligned on its column.
  for (std::size_t i = 0; i < conceptos.size(); ++i) {
    SCOPED_TRACE(i);
    const Palabra* primera = buscar(ps, separar(conceptos[i]).front());
    ASSERT_TRUE(primera);
    const Palabra* monto = buscar(ps, rendopak::llamar("dinero", json::array({10.25 * static_cast<double>(i + 1)})).get<std::string>().substr(2));
    ASSERT_TRUE(monto);
    EXPECT_NEAR(baseLinea(*monto), baseLinea(*primera), 0.15);
    EXPECT_NEAR(monto->x2, i % 2 ? 150 : 194, 0.15);
  }
  const std::string texto = textoExtraido(pdf);
  for (const char* t : {"Total ingresos $ 61.50", "Total gastos $ 41.00", "BALANCE $ 20.50"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
}

TEST(PdfCaja, TextosLargosYMontosAbsurdos) {
  // 80 wide letters without a space: wrapping at spaces cannot fit this, so the word itself has to
  // be broken.
  const std::string largo(80, 'W');
  const json movs = {mov("ingreso", "2026-03-09", largo.c_str(), 1234567.89), mov("gasto", "2026-03-08", largo.c_str(), 1e15),
                     mov("ingreso", "2026-03-07", "", "abc"), mov("gasto", "2026-03-06", "Palabras cortas de un concepto muy largo que pasa de sesenta letras sin parar nunca", 5)};
  const std::string pdf = pdfDeCaja(movs, "Un periodo con un nombre larguísimo que no cabe en la línea de ninguna manera posible aunque se intente");
  ASSERT_TRUE(qpdfValido(pdf));
  const auto ps = palabras(pdf);
  EXPECT_EQ(fallosDeMaquetacion(ps), "");
  // The concept wraps before the income column, every letter kept; an empty one
  // shows the dash; a text amount prints as zero.
  std::string ws;
  for (const auto& w : ps)
    if (w.texto.starts_with("WWW")) {
      EXPECT_LT(w.x2, 125);
      ws += w.texto;
    }
  // Both long rows hold the same text, so their pieces joined in reading order must give it twice,
  // with no letter or hyphen lost or added.
  EXPECT_EQ(ws, largo + largo);
  EXPECT_TRUE(buscar(ps, "—"));
  EXPECT_TRUE(buscar(ps, "0.00"));
  const std::string texto = textoExtraido(pdf);
  // These look for the letters anywhere in the report, so a sample text containing "nan" or "inf",
  // such as "financiero", would make the check fail by itself.
  EXPECT_EQ(texto.find("nan"), std::string::npos);
  EXPECT_EQ(texto.find("inf"), std::string::npos);
}

}  // namespace
