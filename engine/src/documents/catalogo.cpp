#include "documents/catalogo.hpp"

#include <algorithm>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"
#include "pdf/tabla.hpp"
#include "pdf/unidades.hpp"

namespace rendopak {

namespace {

// A row whose top lies below 272 starts a new page (a row of 11 ends by 283).
constexpr double kLimite = pdf::kLimiteConPie;
constexpr double kAltoFila = 11;
// Lines of a name (bold 10 pt) and of a description (8.5 pt) at 1.15 × their size.
constexpr double kPasoNombre = 10 * pdf::kInterlineado / pdf::kPt;
constexpr double kPasoDescripcion = 8.5 * pdf::kInterlineado / pdf::kPt;
// A price wider than this gets smaller rather than squeeze the name to nothing.
constexpr double kAnchoPrecio = 60;

}  // namespace

pdf::Documento pdfCatalogo(const DatosCatalogo& c) {
  pdf::Documento d = pdf::crearPdf();
  bandaConLogo(d, mayusculas(recortar(c.titulo).empty() ? "Lista de precios" : c.titulo), c.emisor.logo);
  pdf::Flujo f(d, 32, kLimite);

  // Business name, then the contact line; the date stands on the last line's
  // baseline at the right, so the last block leaves room for it. Three lines of
  // name and two of contact at most: the header never pushes the list off the page.
  {
    pdf::GuardaEstilo g(d);
    std::string contacto;
    for (const std::string& s : contactoEmisor(c.emisor)) contacto += (contacto.empty() ? "" : "   ") + s;
    d.tamano(9);
    // The date is typed text too: fitted, so it can neither leave the page nor squeeze the header to nothing.
    const std::string fecha = pdf::ajustarLinea(d, c.fecha, 60);
    const double anchoFecha = d.anchoTexto(fecha);
    const double conFecha = std::max(0.0, 182 - (anchoFecha > 0 ? anchoFecha + 4 : 0));

    d.tamano(12);
    d.colorTexto(0);
    const auto nombre = pdf::lineasAcotadas(d, oVacio(c.emisor.nombre), contacto.empty() ? conFecha : 182, 3);
    double y = 32;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
      if (i > 0) y += 5;
      d.texto(nombre[i], 14, y);
    }
    if (!contacto.empty()) {
      d.tamano(9);
      d.colorTexto(90);
      const auto lineas = pdf::lineasAcotadas(d, contacto, conFecha, 2);
      y += 5;
      for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0) y += 4;
        d.texto(lineas[i], 14, y);
      }
    }
    d.tamano(9);
    d.colorTexto(150);
    d.texto(fecha, 196, y, pdf::Alineacion::Derecha);
    f.continuarEn(y + 9);
  }

  // Names wrap beside their price, descriptions below them across the row.
  {
    pdf::GuardaEstilo g(d);
    d.colorTexto(0);
    struct Producto {
      std::string precio;
      std::vector<std::string> nombre, descripcion;
    };
    std::vector<Producto> productos;
    std::vector<pdf::FilaTabla> filas;
    for (const ProductoCatalogo& p : c.items) {
      Producto x;
      x.precio = dinero(aNumero(p.precio));
      d.tamano(10);
      d.fuente(pdf::Estilo::Normal);
      const double anchoPrecio = std::min(d.anchoTexto(x.precio), kAnchoPrecio);
      d.fuente(pdf::Estilo::Negrita);
      x.nombre = d.dividirTexto(oVacio(p.nombre), 194 - anchoPrecio - 4 - 16);
      pdf::FilaTabla fila = pdf::filaDeLineas(x.nombre.size(), 5, kPasoNombre, 2);
      if (!p.descripcion.empty()) {
        d.tamano(8.5);
        d.fuente(pdf::Estilo::Normal);
        x.descripcion = d.dividirTexto(p.descripcion, 194 - 16);
        double y = fila.bases.back() + 4.5;
        for (std::size_t i = 0; i < x.descripcion.size(); ++i, y += kPasoDescripcion) fila.bases.push_back(y);
        fila.alto = fila.bases.back() + 1.5;
      }
      // Rows break where an 11 mm row would.
      fila.reserva = kAltoFila;
      productos.push_back(std::move(x));
      filas.push_back(std::move(fila));
    }
    pdf::Tabla tabla(f, {{"Producto / servicio", 16}, {"Precio", 194, pdf::Alineacion::Derecha}},
                     filas.empty() ? pdf::filaDeLineas(1, 5, kPasoNombre, kAltoFila - 5) : filas.front());
    for (std::size_t i = 0; i < productos.size(); ++i) {
      const Producto& x = productos[i];
      tabla.fila(filas[i], [&](std::size_t linea, double y) {
        if (linea < x.nombre.size()) {
          d.tamano(10);
          d.colorTexto(0);
          d.fuente(pdf::Estilo::Negrita);
          d.texto(x.nombre[linea], 16, y);
          if (linea > 0) return;
          d.fuente(pdf::Estilo::Normal);
          pdf::textoQueCabe(d, x.precio, 194, y, kAnchoPrecio, pdf::Alineacion::Derecha);
          return;
        }
        d.tamano(8.5);
        d.colorTexto(120);
        d.fuente(pdf::Estilo::Normal);
        d.texto(x.descripcion[linea - x.nombre.size()], 16, y);
      });
    }
  }

  if (!c.notas.empty()) {
    pdf::GuardaEstilo g(d);
    d.tamano(9);
    d.colorTexto(80);
    f.avanzar(6);
    // A line whose baseline would pass 280 starts a new page at 20.
    f.parrafo("Notas: " + c.notas, {.x = 14, .ancho = 182, .interlineado = 5, .reservaLinea = kLimite - 280});
  }

  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
