#include "documents/catalogo.hpp"

#include <algorithm>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

namespace {

// A row whose top lies below 272 starts a new page (the tallest row, 11, ends by 283).
constexpr double kLimite = 283;
constexpr double kAltoFila = 11;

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
    for (const std::string* s : {&c.emisor.telefono, &c.emisor.email, &c.emisor.direccion})
      if (!s->empty()) contacto += (contacto.empty() ? "" : "   ") + *s;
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

  {
    pdf::GuardaEstilo g(d);
    const double y = f.reservar(8 + kAltoFila);
    d.colorRelleno(12, 35, 64);
    d.rect(14, y, 182, 8);
    d.colorTexto(255);
    d.tamano(9);
    d.texto("Producto / servicio", 16, y + 5.5);
    d.texto("Precio", 194, y + 5.5, pdf::Alineacion::Derecha);
    f.avanzar(8);
  }

  {
    pdf::GuardaEstilo g(d);
    int i = 0;
    for (const ProductoCatalogo& p : c.items) {
      const double alto = p.descripcion.empty() ? 7 : 11;
      const double y = f.reservar(kAltoFila);
      if (i++ % 2 == 1) {
        d.colorRelleno(245, 244, 241);
        d.rect(14, y, 182, alto);
      }
      d.tamano(10);
      d.colorTexto(0);
      const std::string precio = dinero(aNumero(p.precio));
      d.fuente(pdf::Estilo::Normal);
      const double anchoPrecio = d.anchoTexto(precio);
      d.fuente(pdf::Estilo::Negrita);
      d.texto(pdf::ajustarLinea(d, oVacio(p.nombre), std::max(0.0, 194 - anchoPrecio - 4 - 16)), 16, y + 5);
      d.fuente(pdf::Estilo::Normal);
      d.texto(precio, 194, y + 5, pdf::Alineacion::Derecha);
      if (!p.descripcion.empty()) {
        d.tamano(8.5);
        d.colorTexto(120);
        d.texto(pdf::ajustarLinea(d, p.descripcion, 194 - 16), 16, y + 9.5);
      }
      f.avanzar(alto);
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
