#include "pdf/tabla.hpp"

#include <algorithm>

namespace rendopak::pdf {

FilaTabla filaDeLineas(std::size_t n, double primera, double paso, double abajo) {
  FilaTabla f;
  for (std::size_t i = 0; i < std::max<std::size_t>(n, 1); ++i) f.bases.push_back(primera + paso * static_cast<double>(i));
  f.alto = f.bases.back() + abajo;
  return f;
}

Tabla::Tabla(Flujo& f, std::vector<ColumnaTabla> columnas, const FilaTabla& primera)
    : f_(f), columnas_(std::move(columnas)) {
  // The first row's height, or a page's when it is taller: its start stays with the header.
  const double fila = std::min(std::max(primera.alto, primera.reserva), f.limite() - f.arriba() - kAltoEncabezado);
  encabezado(f.reservar(kAltoEncabezado + std::max(0.0, fila)));
  f.avanzar(kAltoEncabezado);
  anterior_ = f.alAbrirPagina([this] {
    if (anterior_) anterior_();
    encabezado(f_.y());
    f_.avanzar(kAltoEncabezado);
  });
}

Tabla::~Tabla() { f_.alAbrirPagina(std::move(anterior_)); }

void Tabla::encabezado(double y) {
  Documento& d = f_.documento();
  GuardaEstilo g(d);
  d.colorRelleno(12, 35, 64);
  d.rect(14, y, 182, kAltoEncabezado);
  d.colorTexto(255);
  d.fuente(Estilo::Normal);
  d.tamano(9);
  for (const ColumnaTabla& c : columnas_) d.texto(c.titulo, c.x, y + 5.5, c.alineacion);
}

void Tabla::fila(const FilaTabla& fila, const std::function<void(std::size_t, double)>& linea) {
  Documento& d = f_.documento();
  const bool sombra = filas_++ % 2 == 1;
  const auto sombrear = [&](double arriba, double abajo) {
    if (!sombra) return;
    GuardaEstilo g(d);
    d.colorRelleno(245, 244, 241);
    d.rect(14, arriba, 182, abajo - arriba);
  };
  if (fila.bases.empty()) {
    const double arriba = f_.reservar(std::max(fila.alto, fila.reserva));
    sombrear(arriba, arriba + fila.alto);
    f_.continuarEn(arriba + fila.alto);
    return;
  }
  const std::size_t n = fila.bases.size();
  const double bajoUltima = fila.alto - fila.bases.back();
  // A row that a new page would hold moves there whole; a taller one starts
  // here, with at least its first line, and is split.
  const double alto = std::max(fila.alto, fila.reserva);
  const double pagina = f_.limite() - f_.arriba() - kAltoEncabezado;
  double arriba = f_.reservar(alto <= pagina ? alto : fila.bases.front() + bajoUltima);
  for (std::size_t i = 0;;) {
    // This part's lines: those that end within the limit, at least one. A part
    // after a break starts as the row does.
    const double origen = arriba + fila.bases.front() - fila.bases[i];
    std::size_t fin = i + 1;
    while (fin < n && origen + fila.bases[fin] + bajoUltima <= f_.limite()) ++fin;
    const double abajo = origen + fila.bases[fin - 1] + bajoUltima;
    sombrear(arriba, abajo);
    for (std::size_t j = i; j < fin; ++j) linea(j, origen + fila.bases[j]);
    if (fin == n) {
      f_.continuarEn(abajo);
      return;
    }
    f_.nuevaPagina();
    arriba = f_.y();
    i = fin;
  }
}

}  // namespace rendopak::pdf
