#include "documents/proforma.hpp"

#include <algorithm>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/tabla.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

TotalesProforma totalesProforma(const std::vector<ItemProforma>& items, bool conIva, double tasaIva) {
  TotalesProforma t;
  double suma = 0;
  for (const ItemProforma& i : items) {
    t.importes.push_back(redondear2(aNumero(i.cantidad) * aNumero(i.precio)));
    suma += t.importes.back();
  }
  t.subtotal = redondear2(suma);
  t.iva = conIva ? redondear2(t.subtotal * tasaIva / 100) : 0;
  t.total = redondear2(t.subtotal + t.iva);
  t.tasaIva = tasaIva;
  return t;
}

namespace {

// The quantity as the user left it.
std::string cantidadEscrita(const nlohmann::json& c) {
  if (c.is_null()) return "0";
  if (c.is_string()) return c.get<std::string>();
  if (c.is_number()) return numeroCorto(aNumero(c));
  return "0";
}

// The text wrapped to `ancho`, at most `maximo` lines, the last one ending in "…"
// when more would follow.
std::vector<std::string> lineasHasta(const pdf::Documento& d, std::string_view texto, double ancho, std::size_t maximo) {
  auto lineas = d.dividirTexto(texto, ancho);
  if (lineas.size() > maximo) {
    lineas.resize(maximo);
    lineas.back() = pdf::ajustarLinea(d, lineas.back() + " …", ancho);
  }
  return lineas;
}

// Rows and notes stop here: the footer starts below.
constexpr double kLimite = pdf::kLimiteConPie;
// The table's columns: descriptions from x 16 to 116; quantity, price and line
// amount right-aligned on 134, 164 and 194, 4 mm apart.
constexpr double kFinDescripcion = 116, kCantidad = 134, kPrecio = 164, kImporte = 194;
constexpr double kAnchoCantidad = 14, kAnchoMonto = 26;
// Where the signature image starts when it stands on the page of the content.
constexpr double kFirmaArriba = 232;

}  // namespace

pdf::Documento pdfProforma(const DatosProforma& p, double tasaIva) {
  const TotalesProforma t = totalesProforma(p.items, p.conIva, tasaIva);
  pdf::Documento d = pdf::crearPdf();
  bandaConLogo(d, "PROFORMA", p.emisor.logo);
  pdf::Flujo f(d, 30, kLimite);

  {
    pdf::GuardaEstilo g(d);
    d.tamano(8);
    d.colorTexto(150);
    d.texto("Documento no tributario, no válido como comprobante autorizado por el SRI", 14, 30);
  }

  // Right column first: its width decides how much the issuer may take. Long
  // names wrap, up to three lines each, so the header always ends on page one.
  double finDerecha, finIzquierda;
  {
    pdf::GuardaEstilo g(d);
    d.tamano(9);
    d.colorTexto(0);
    const std::string numero = p.numero.empty() ? "" : "Nº: " + p.numero;
    const std::string fecha = "Fecha: " + p.fecha;
    const std::string cliente = "Cliente: " + oVacio(p.cliente.nombre);
    const double anchoDerecha =
        std::min({89.0, std::max({d.anchoTexto(numero), d.anchoTexto(fecha), d.anchoTexto(cliente)})});
    if (!numero.empty()) d.texto(pdf::ajustarLinea(d, numero, anchoDerecha), 196, 37, pdf::Alineacion::Derecha);
    d.texto(pdf::ajustarLinea(d, fecha, anchoDerecha), 196, 42, pdf::Alineacion::Derecha);
    double y = 47;
    for (const auto& l : lineasHasta(d, cliente, anchoDerecha, 3)) {
      d.texto(l, 196, y, pdf::Alineacion::Derecha);
      y += 4;
    }
    finDerecha = y;

    const double anchoIzquierda = 182 - anchoDerecha - 5;
    d.tamano(11);
    y = 37;
    for (const auto& l : lineasHasta(d, oVacio(p.emisor.nombre), anchoIzquierda, 3)) {
      d.texto(l, 14, y);
      y += 5;
    }
    d.tamano(9);
    d.colorTexto(90);
    for (const std::string& linea : lineasEmisor(p.emisor)) {
      for (const auto& l : lineasHasta(d, linea, anchoIzquierda, 3)) {
        d.texto(l, 14, y);
        y += 4;
      }
    }
    finIzquierda = y;
  }

  // The table: descriptions wrap in their column, the figures stand on the
  // row's first line, each column right-aligned on its edge.
  f.continuarEn(std::max({finIzquierda, finDerecha, 51.0}));
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(0);
    const double paso = 10 * pdf::kInterlineado / pdf::kPt;
    std::vector<std::vector<std::string>> descripciones;
    std::vector<pdf::FilaTabla> filas;
    for (const ItemProforma& item : p.items) {
      descripciones.push_back(d.dividirTexto(oVacio(item.descripcion), kFinDescripcion - 16));
      filas.push_back(pdf::filaDeLineas(descripciones.back().size(), 5, paso, 2));
    }
    pdf::Tabla tabla(f,
                     {{"Descripción", 16},
                      {"Cant.", kCantidad, pdf::Alineacion::Derecha},
                      {"Precio", kPrecio, pdf::Alineacion::Derecha},
                      {"Subtotal", kImporte, pdf::Alineacion::Derecha}},
                     filas.empty() ? pdf::filaDeLineas(1, 5, paso, 2) : filas.front());
    for (std::size_t i = 0; i < p.items.size(); ++i) {
      const ItemProforma& item = p.items[i];
      tabla.fila(filas[i], [&](std::size_t linea, double y) {
        d.texto(descripciones[i][linea], 16, y);
        if (linea > 0) return;
        // A huge figure gets smaller, never over its neighbour.
        pdf::textoQueCabe(d, cantidadEscrita(item.cantidad), kCantidad, y, kAnchoCantidad, pdf::Alineacion::Derecha);
        pdf::textoQueCabe(d, dinero(aNumero(item.precio)), kPrecio, y, kAnchoMonto, pdf::Alineacion::Derecha);
        pdf::textoQueCabe(d, dinero(t.importes[i]), kImporte, y, kAnchoMonto, pdf::Alineacion::Derecha);
      });
    }
  }

  // Totals and their box stay together.
  {
    pdf::GuardaEstilo g(d);
    const double alto = 4 + (p.conIva ? 12 : 7) + 12;
    double y = f.reservar(alto) + 4;
    d.tamano(10);
    d.colorTexto(0);
    const auto fila = [&](const std::string& etiqueta, double valor) {
      const std::string texto = pdf::ajustarLinea(d, etiqueta, 22);
      d.texto(texto, 150, y);
      pdf::textoQueCabe(d, dinero(valor), 194, y, 194 - 150 - d.anchoTexto(texto) - 2, pdf::Alineacion::Derecha);
      y += 5;
    };
    fila("Subtotal", t.subtotal);
    if (p.conIva) fila("IVA " + numeroCorto(t.tasaIva) + "%", t.iva);
    f.continuarEn(pdf::cajaTotal(d, "TOTAL", dinero(t.total), y + 2));
  }

  if (!p.notas.empty()) {
    pdf::GuardaEstilo g(d);
    d.tamano(9);
    d.colorTexto(80);
    f.avanzar(4);
    f.parrafo("Notas: " + p.notas, {.x = 14, .ancho = 182});
  }

  if (!p.firma.empty()) {
    // Its place on the page when the content ends above it; else the top of a new page.
    if (f.y() <= kFirmaArriba) f.continuarEn(kFirmaArriba);
    else f.nuevaPagina();
    pdf::bloqueFirma(f, {.columnas = {{.imagen = p.firma,
                                       .x1 = 120,
                                       .x2 = 196,
                                       .nombre = p.emisor.nombre.empty() ? "—" : p.emisor.nombre,
                                       .leyenda = "Firma autorizada"}},
                         .alineacion = pdf::Alineacion::Centro,
                         .reglaBajoCursor = 20,
                         .colorRegla = {120, 120, 120},
                         .estiloNombre = {9, pdf::Estilo::Normal, {80, 80, 80}},
                         .nombreBajoRegla = 5,
                         .estiloLeyenda = {9, pdf::Estilo::Normal, {80, 80, 80}},
                         .leyendaBajoNombre = 4});
  }

  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
