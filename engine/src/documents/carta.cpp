/*
 * Builds a resignation or notice letter as a PDF from one record. The title and paragraphs come
 * from plain text functions that need no PDF, and pdfCarta lays them out from top to bottom with
 * one flow cursor: place and date, title, addressee, body and signature, with the page footer
 * last. Each block starts from where the previous one left the cursor, so their order matters.
 */
#include "documents/carta.hpp"

#include <algorithm>

#include "core/formato.hpp"
#include "core/texto.hpp"
#include "documents/piezas_carta.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

namespace {
constexpr std::string_view kDesahucio = "desahucio";
}  // namespace

std::string tituloCarta(const DatosCarta& c) {
  // Any code other than kDesahucio, even an empty one, gives the resignation title; parrafosCarta
  // falls back the same way, so title and text agree.
  return c.tipo == kDesahucio ? "AVISO DE DESAHUCIO" : "RENUNCIA VOLUNTARIA";
}

std::vector<Opcion> tiposCarta() {
  return {{"renuncia", "Renuncia voluntaria"}, {std::string(kDesahucio), "Aviso de desahucio"}};
}

std::vector<std::string> parrafosCarta(const DatosCarta& c) {
  std::string yo = oGuion(c.trabajador);
  if (!c.cedula.empty()) yo += ", con cédula de identidad N.º " + c.cedula;
  // The clause brings its own comma and both openings add the full stop after it, so an empty date
  // still leaves a complete sentence. A text that is no real date is inserted as typed.
  const std::string ultimo = c.ultimoDia.empty() ? "" : ", siendo mi último día de labores el " + fechaLarga(c.ultimoDia);
  const std::string inicio = "Yo, " + yo + ", que me desempeño como " + oGuion(c.cargo) + " en " + oGuion(c.empresa) +
                             ", por medio de la presente ";
  std::vector<std::string> r;
  if (c.tipo == kDesahucio)
    r.push_back(inicio +
                "notifico mi decisión de dar por terminada la relación laboral mediante desahucio, conforme a lo "
                "establecido en el Código del Trabajo" +
                ultimo + ".");
  else
    r.push_back(inicio + "comunico mi decisión de renunciar voluntariamente al cargo que vengo ocupando" + ultimo + ".");
  if (!c.motivo.empty()) r.push_back("El motivo de esta decisión es: " + c.motivo + ".");
  r.push_back("Quedo a disposición para coordinar la entrega de mis funciones y los trámites de salida correspondientes.");
  if (c.agradecimiento) r.push_back("Agradezco la oportunidad y la confianza brindadas durante este tiempo.");
  return r;
}

pdf::Documento pdfCarta(const DatosCarta& c) {
  pdf::Documento d = pdf::crearPdf();
  pdf::Flujo f(d, 24);
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10);
    d.colorTexto(0);
    f.parrafo(lugarYFecha(c.ciudad, c.fecha),
              {.x = 14, .ancho = 182, .interlineado = 5, .alineacion = pdf::Alineacion::Derecha});
    // The title starts at 40 or lower: with the cursor at 29 both values give 40, and at 34 it
    // moves down to 45.
    f.continuarEn(std::max(40.0, f.y() + 11));
    d.tamano(13);
    d.fuente(pdf::Estilo::Negrita);
    f.parrafo(tituloCarta(c), {.x = 14, .ancho = 182, .interlineado = 6, .alineacion = pdf::Alineacion::Centro});
    // The 6 taken off equals the title's line spacing, so change both together.
    f.avanzar(16 - 6);
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(11);
    d.colorTexto(0);
    const pdf::Parrafo direccion{.x = 14, .ancho = 182, .interlineado = 6};
    if (!c.representante.empty()) f.parrafo("Señor(a) " + c.representante, direccion);
    f.parrafo(oGuion(c.empresa), direccion);
    f.parrafo("Presente.-", direccion);
    f.avanzar(12 - 6);
    // The 11 repeats the font size set for this block.
    for (const std::string& p : parrafosCarta(c)) parrafoDeCarta(f, p, 11);
  }
  const std::string leyenda = c.cedula.empty() ? "" : "C.I. " + c.cedula;
  firmaDeCarta(f, {.antes = "Atentamente,",
                   .antesBajoCursor = 18,
                   .reglaBajoCursor = 26,
                   .imagen = c.firma,
                   .nombre = c.trabajador.empty() ? "—" : c.trabajador,
                   .estiloNombre = pdf::Estilo::Normal,
                   .leyenda = leyenda});
  pdf::piePagina(d);
  return d;
}

}  // namespace rendopak
