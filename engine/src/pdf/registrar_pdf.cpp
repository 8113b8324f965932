/*
 * Registers this group's exports under their names: image measurements, link addresses, file names
 * and a sample document. The first three answer with JSON and the last goes in as a PDF generator.
 * The sample is drawn straight from loose JSON with a hand-kept y that moves down the page, so the
 * order of its sections is the order on paper.
 */
#include <string>

#include "core/aritmetica.hpp"
#include "pdf/kit.hpp"
#include "registro.hpp"

namespace rendopak {

namespace {

// The file name of each document, by the key the site uses.
const std::pair<const char*, const char*> kNombresArchivo[] = {
    {"liquidacion", "liquidacion-rendopak.pdf"},   {"actaFiniquito", "acta-finiquito-rendopak.pdf"},
    {"rolDePagos", "rol-de-pagos-rendopak.pdf"},   {"horasExtra", "horas-extra-rendopak.pdf"},
    {"proforma", "proforma-rendopak.pdf"},         {"recibo", "recibo-rendopak.pdf"},
    {"contrato", "contrato-rendopak.pdf"},         {"carta", "carta-rendopak.pdf"},
    {"cartaCobro", "carta-cobro-rendopak.pdf"},    {"pagare", "pagare-rendopak.pdf"},
    {"catalogo", "catalogo-rendopak.pdf"},         {"caja", "caja-rendopak.pdf"},
    {"qr", "qr-rendopak.pdf"},                     {"hojaDeVida", "hoja-de-vida-rendopak.pdf"},
};

// Reads a field leniently: a value that is not an object, a missing key or a field that is not
// text gives "", so callers test for emptiness alone.
std::string texto(const json& o, const char* clave) {
  if (!o.is_object()) return {};
  const auto it = o.find(clave);
  if (it == o.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

// A page drawn with every piece of the kit: {titulo, filas: [{concepto, valor}],
// total: {etiqueta, monto}, firma (data URL), texto}; all optional.
pdf::Documento pdfMuestra(const json& args) {
  const json& d = argumento(args, 0);
  pdf::Documento doc = pdf::crearPdf();
  pdf::bandaTitulo(doc, texto(d, "titulo").empty() ? "Muestra" : texto(d, "titulo"));
  double y = 32;
  doc.tamano(11);
  // The contains test comes first because [] on a const json must not be given a missing key.
  if (d.is_object() && d.contains("filas") && d["filas"].is_array()) {
    int i = 0;
    for (const auto& f : d["filas"]) {
      pdf::filaCebra(doc, texto(f, "concepto"), texto(f, "valor"), y, i++);
      y += 7;
    }
  }
  if (d.is_object() && d.contains("total")) {
    y = pdf::cajaTotal(doc, texto(d["total"], "etiqueta"), texto(d["total"], "monto"), y + 2);
    doc.colorTexto(180, 83, 9);
    doc.tamano(9);
    doc.textoConEnlace("Leer el Código del Trabajo", 14, y, pdf::enlaceCodigoTrabajo);
    doc.colorTexto(0);
    y += 8;
  }
  const std::string firma = texto(d, "firma");
  // y moves down just when the image was drawn: 30 for its box and 6 of gap. Otherwise the text
  // takes its place.
  if (!firma.empty() && doc.imagen(firma, 14, y, 80, 30)) y += 36;
  const std::string cuerpo = texto(d, "texto");
  if (!cuerpo.empty()) {
    doc.tamano(11);
    // Line height in mm for 11 pt text at 1.15: 12.65 pt × 25.4 / 72 ≈ 4.46.
    const double paso = 11 * 1.15 * 25.4 / 72;
    for (const auto& l : doc.dividirTexto(cuerpo, 182)) {
      if (y > 280) {
        doc.nuevaPagina();
        y = 20;
      }
      doc.texto(l, 14, y);
      y += paso;
    }
  }
  pdf::piePagina(doc);
  return doc;
}

}  // namespace

void registrarPdf(Registro& r) {
  r.agregar("medidasImagen", [](const json& args) -> json {
    const json& url = argumento(args, 0);
    // Null tells the caller there are no measurements, whether the argument is not text or the
    // image could not be measured.
    if (!url.is_string()) return nullptr;
    const auto m = pdf::medidasImagen(url.get<std::string>());
    if (!m) return nullptr;
    return json{{"ancho", m->first}, {"alto", m->second}};
  });
  r.agregar("enlacesPdf", [](const json&) {
    return json{{"webFabricante", pdf::webFabricante},
                {"enlaceCodigoTrabajo", pdf::enlaceCodigoTrabajo},
                {"enlaceLeyDiscapacidades", pdf::enlaceLeyDiscapacidades},
                {"enlaceIess", pdf::enlaceIess}};
  });
  r.agregar("nombresArchivoPdf", [](const json&) {
    json o = json::object();
    for (const auto& [clave, nombre] : kNombresArchivo) o[clave] = nombre;
    return o;
  });
  r.agregarPdf("pdfMuestra", pdfMuestra);
}

}  // namespace rendopak
