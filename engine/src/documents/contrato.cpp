/*
 * Defines the kinds of contract, turns a filled-in record into titled clauses and sets them as a
 * PDF with two signatures. The record's kind id selects an entry of a fixed table, and that entry
 * supplies the title, the party names and the branch of clauses. Values typed for the kind travel
 * in a JSON object and are read by key, so the keys in the table and those in textoContrato must
 * match. pdfContrato only lays out what textoContrato returns, then signs the end and numbers the
 * pages.
 */
#include "documents/contrato.hpp"

#include <cmath>

#include "core/aritmetica.hpp"
#include "core/formato.hpp"
#include "core/texto.hpp"
#include "documents/monto_documento.hpp"
#include "pdf/flujo.hpp"
#include "pdf/kit.hpp"

namespace rendopak {

namespace {

// These three differ only in the type given to the form field; plain text carries none.
CampoContrato texto(const char* key, const char* label) { return {key, label, std::nullopt}; }
CampoContrato numero(const char* key, const char* label) { return {key, label, "number"}; }
CampoContrato fecha(const char* key, const char* label) { return {key, label, "date"}; }

// "EMPLEADOR" → "Empleador", "PARTE DIVULGANTE" → "Parte divulgante".
std::string etiquetaRol(const std::string& rol) {
  // The first byte is kept from the original and the rest comes from the lowercase copy. A role
  // must therefore be non-empty, since substr(1) throws on an empty text, and begin with an
  // unaccented letter, since an accented one takes two bytes in UTF-8.
  std::string r = minusculas(rol);
  return rol.substr(0, 1) + r.substr(1);
}

// The braces fill TipoContrato by position, so their order must follow its declaration. "LA" and
// "PARTE RECEPTORA" give the name "LA PARTE RECEPTORA".
TipoContrato tipo(const char* id, const char* label, const char* titulo, const char* rolA, const char* rolB,
                  const char* articuloA, const char* articuloB, std::vector<CampoContrato> campos) {
  return {id,
          label,
          titulo,
          rolA,
          rolB,
          std::string(articuloA) + " " + rolA,
          std::string(articuloB) + " " + rolB,
          etiquetaRol(rolA),
          etiquetaRol(rolB),
          std::move(campos)};
}

// A field as the clauses print it: text trimmed, a number in plain digits, "" when empty.
std::string valorCampo(const nlohmann::json& extra, const char* key) {
  const nlohmann::json& v = campo(extra, key);
  // The trimmed view points into the temporary string that get returns, so it is copied before
  // that temporary ends.
  if (v.is_string()) return std::string(recortar(v.get<std::string>()));
  if (v.is_number()) return numeroCorto(aNumero(v));
  // Null, booleans, lists and objects count as empty.
  return {};
}

// A money field: whole dollars as typed ("500"), an amount with cents with both
// decimals, to the cent ("520.50"); a text that is not a number as typed.
std::string montoCampo(const nlohmann::json& extra, const char* key) {
  const std::string v = valorCampo(extra, key);
  const double x = aNumero(v);  // 0 for a text that is not a number
  // A text that is not a number gives 0, which equals its own floor, so it leaves here unchanged,
  // as "500" does. For "520.50" the floor is 520, so it goes on to be formatted.
  if (x == std::floor(x)) return v;
  // Drops the leading "$ ", because the clauses write "USD " in front instead.
  return dinero(x).substr(2);
}

}  // namespace

// Built on the first call and kept for the life of the program, so references to its entries stay
// valid. The first entry is also the fallback of tipoContrato, so reordering the list changes what
// an unknown id becomes. A new kind needs its own branch in textoContrato too.
const std::vector<TipoContrato>& tiposContrato() {
  static const std::vector<TipoContrato> tipos = {
      tipo("trabajo", "Trabajo", "CONTRATO INDIVIDUAL DE TRABAJO", "EMPLEADOR", "TRABAJADOR", "EL", "EL",
           {texto("cargo", "Cargo"), numero("sueldo", "Sueldo mensual (USD)"),
            texto("jornada", "Jornada (ej. 40 horas semanales)"), texto("plazo", "Plazo (ej. indefinido, eventual)"),
            fecha("inicio", "Fecha de inicio")}),
      tipo("arriendo", "Arriendo", "CONTRATO DE ARRENDAMIENTO", "ARRENDADOR", "ARRENDATARIO", "EL", "EL",
           {texto("inmueble", "Inmueble (dirección)"), texto("destino", "Destino (vivienda, local, etc.)"),
            numero("canon", "Canon mensual (USD)"), numero("meses", "Plazo (meses)"),
            numero("garantia", "Garantía (USD)")}),
      tipo("servicios", "Servicios", "CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES", "CONTRATANTE", "PRESTADOR",
           "EL", "EL",
           {texto("objeto", "Servicio a prestar"), numero("honorarios", "Honorarios (USD)"),
            texto("plazo", "Plazo o entrega")}),
      tipo("nda", "Confidencialidad", "ACUERDO DE CONFIDENCIALIDAD", "PARTE DIVULGANTE", "PARTE RECEPTORA", "LA",
           "LA",
           {texto("objeto", "Sobre qué es la información confidencial"),
            texto("duracion", "Duración de la confidencialidad (ej. 2 años)")}),
  };
  return tipos;
}

// textoContrato indexes this list without a bounds check. The longest contract has six clauses and
// there are eight ordinals; a contract with more than eight needs a longer list first.
std::vector<std::string> ordinalesClausula() {
  return {"PRIMERA", "SEGUNDA", "TERCERA", "CUARTA", "QUINTA", "SEXTA", "SÉPTIMA", "OCTAVA"};
}

// The comparison is exact, so a different case or a stray space also ends in the fallback.
const TipoContrato& tipoContrato(std::string_view id) {
  for (const TipoContrato& t : tiposContrato())
    if (t.id == id) return t;
  return tiposContrato().front();
}

// Builds the text in reading order: the parties, the clauses of the kind, then the closing.
// Missing values print the empty mark, so an incomplete record still gives a whole document with
// visible gaps.
TextoContrato textoContrato(const DatosContrato& c) {
  const TipoContrato& k = tipoContrato(c.tipo);
  const auto plano = [&](const char* key) { return oVacio(valorCampo(c.extra, key)); };
  const auto usd = [&](const char* key) {
    const std::string v = montoCampo(c.extra, key);
    // The empty case is settled before "USD " is added, so the mark stands alone without a
    // currency.
    return v.empty() ? std::string(VACIO) : "USD " + v;
  };
  const auto enFecha = [](const std::string& v) {
    return recortar(v).empty() ? std::string(VACIO) : fechaLarga(recortar(v));
  };
  const auto parte = [](const ParteContrato& p) {
    const std::string_view id = recortar(p.id);
    // The identity phrase appears only when there is a number, while a missing name still prints
    // the mark.
    return oVacio(recortar(p.nombre)) + (id.empty() ? "" : ", con C.I./RUC " + std::string(id));
  };
  const std::string ciudad = oVacio(recortar(c.ciudad));

  TextoContrato t;
  t.titulo = k.titulo;
  t.comparecientes = "Comparecen, por una parte, " + parte(c.parteA) +
                     ", a quien en adelante se le denominará \"" + k.denominacionA + "\"; y, por otra parte, " +
                     parte(c.parteB) + ", a quien en adelante se le denominará \"" + k.denominacionB +
                     "\". Las partes, libre y voluntariamente, acuerdan celebrar el presente " + minusculas(k.titulo) +
                     ", contenido en las siguientes cláusulas:";

  std::vector<std::pair<std::string, std::string>> cl;
  // Branches on the id of the entry found, not on the record's own text, so an unknown kind gets
  // the employment clauses along with the employment title.
  if (k.id == "trabajo") {
    cl = {{"OBJETO", "El TRABAJADOR se obliga a prestar sus servicios lícitos y personales bajo relación de dependencia "
                     "en el cargo de " + plano("cargo") +
                         ", cumpliendo las funciones propias del mismo y las disposiciones del EMPLEADOR."},
          {"JORNADA", "La jornada de trabajo será de " + plano("jornada") +
                          ", conforme a lo establecido en el Código del Trabajo."},
          {"REMUNERACIÓN", "El TRABAJADOR percibirá una remuneración mensual de " + usd("sueldo") +
                               ", más los beneficios de ley (décimo tercero, décimo cuarto, vacaciones y aportes al "
                               "IESS)."},
          {"PLAZO E INICIO", "El presente contrato es a " + plano("plazo") + " y rige a partir del " +
                                 enFecha(valorCampo(c.extra, "inicio")) +
                                 ". Podrá pactarse un período de prueba de hasta noventa días conforme a la ley."},
          {"LUGAR", "El trabajo se prestará en la ciudad de " + ciudad + "."},
          {"LEGISLACIÓN", "En todo lo no previsto, las partes se sujetan al Código del Trabajo del Ecuador y a la "
                          "competencia de las autoridades laborales."}};
  } else if (k.id == "arriendo") {
    // The lease runs from the date of the contract itself; it has no start field of its own,
    // unlike the employment contract.
    cl = {{"OBJETO", "EL ARRENDADOR da en arrendamiento a EL ARRENDATARIO el inmueble ubicado en " + plano("inmueble") +
                         ", que será destinado a " + plano("destino") + "."},
          {"CANON", "El canon de arrendamiento es de " + usd("canon") +
                        " mensuales, que EL ARRENDATARIO pagará por mensualidades anticipadas."},
          {"PLAZO", "El plazo del arrendamiento es de " + plano("meses") + " meses, contados a partir del " +
                        enFecha(c.fecha) + "."},
          {"GARANTÍA", "EL ARRENDATARIO entrega la suma de " + usd("garantia") +
                           " en calidad de garantía, que será devuelta al término del contrato si no existieren "
                           "valores pendientes ni daños."},
          {"SERVICIOS Y CUIDADO", "Los servicios básicos corren por cuenta de EL ARRENDATARIO, salvo acuerdo en "
                                  "contrario. EL ARRENDATARIO cuidará el inmueble y lo devolverá en el estado en que lo "
                                  "recibió."},
          {"LEGISLACIÓN", "Las partes se someten a la Ley de Inquilinato y al Código Civil del Ecuador."}};
  } else if (k.id == "servicios") {
    cl = {{"OBJETO", "EL PRESTADOR se obliga a prestar a favor de EL CONTRATANTE los siguientes servicios: " +
                         plano("objeto") + "."},
          {"HONORARIOS", "EL CONTRATANTE pagará por los servicios la suma de " + usd("honorarios") +
                             ", contra entrega y emisión del comprobante correspondiente."},
          {"PLAZO", "Los servicios se ejecutarán en el siguiente plazo: " + plano("plazo") + "."},
          {"INDEPENDENCIA", "Entre las partes no existe relación de dependencia laboral. EL PRESTADOR actúa de forma "
                            "autónoma, con sus propios medios, y asume sus obligaciones tributarias."},
          {"LEGISLACIÓN", "Las partes se someten al Código Civil del Ecuador."}};
  } else {
    // The confidentiality agreement takes the last branch, so any kind in the table without a
    // branch above would get these clauses.
    cl = {{"OBJETO", "Las partes intercambiarán información confidencial relacionada con: " + plano("objeto") + "."},
          {"CONFIDENCIALIDAD", k.denominacionB +
                                   " se obliga a mantener la información en estricta reserva y a no divulgarla a "
                                   "terceros ni usarla para fines distintos a los acordados."},
          {"DURACIÓN", "La obligación de confidencialidad se mantendrá durante " + plano("duracion") +
                           ", incluso después de terminada la relación entre las partes."},
          {"EXCEPCIONES", "No se considera confidencial la información que sea de dominio público o que la parte "
                          "receptora ya conociera lícitamente antes de su divulgación."},
          {"LEGISLACIÓN", "Las partes se someten al Código Civil del Ecuador."}};
  }
  const auto ordinales = ordinalesClausula();
  // Numbers the clauses by position, so index 0 with "OBJETO" becomes "PRIMERA. OBJETO" and moving
  // a clause renumbers the rest.
  for (std::size_t i = 0; i < cl.size(); ++i) t.clausulas.push_back({ordinales[i] + ". " + cl[i].first, cl[i].second});
  t.cierre = "Para constancia de lo acordado, las partes suscriben el presente documento en " + ciudad + ", el " +
             enFecha(c.fecha) + ".";
  return t;
}

// Looks the kind up again for the names under the signatures; textoContrato uses the same lookup,
// so they match the names in the text.
pdf::Documento pdfContrato(const DatosContrato& c) {
  const TipoContrato& k = tipoContrato(c.tipo);
  const TextoContrato t = textoContrato(c);
  pdf::Documento d = pdf::crearPdf();
  // Running text stops at 280: a line needs 8 below its baseline there.
  pdf::Flujo f(d, 22, 280, 22);
  const pdf::Parrafo cuerpo{.x = 16, .ancho = 178, .interlineado = 5.2, .reservaLinea = 8};
  {
    pdf::GuardaEstilo g(d);
    d.colorTexto(12, 35, 64);
    d.fuente(pdf::Estilo::Negrita);
    d.tamano(15);
    f.parrafo(t.titulo, {.x = 16, .ancho = 178, .interlineado = 7, .alineacion = pdf::Alineacion::Centro});
    f.continuarEn(f.y() + 3);
  }
  {
    pdf::GuardaEstilo g(d);
    d.tamano(10.5);
    d.colorTexto(40);
    f.parrafo(t.comparecientes, cuerpo);
    f.avanzar(4);
    for (const ClausulaContrato& cl : t.clausulas) {
      // A heading never ends a page: it keeps its first body line with it.
      const double y = f.reservar(5.5 + 8);
      d.fuente(pdf::Estilo::Negrita);
      d.colorTexto(12, 35, 64);
      // The heading is drawn directly on the document, so it is cut to one line of 178 here and
      // the cursor is advanced by hand below. Bold is set first so that fitting and drawing share
      // a font.
      d.texto(pdf::ajustarLinea(d, cl.t, 178), 16, y);
      f.avanzar(5.5);
      d.fuente(pdf::Estilo::Normal);
      d.colorTexto(40);
      // Amounts stand in the clause bodies, so the sign and figure are joined before the text is
      // wrapped.
      f.parrafo(montosUnidos(cl.d), cuerpo);
      f.avanzar(3);
    }
    f.avanzar(4);
    f.parrafo(t.cierre, cuerpo);
  }
  // Keeps the block on one page: the rule lies 24 below the cursor, the name 5 lower and the
  // legend 4.5 more, 33.5 in all, which fits in 40.
  f.reservar(40);
  const std::string nombreA = oVacio(recortar(c.parteA.nombre));
  const std::string nombreB = oVacio(recortar(c.parteB.nombre));
  pdf::bloqueFirma(f, {.columnas = {{.imagen = c.firmaA, .x1 = 14, .x2 = 74, .nombre = nombreA, .leyenda = k.denominacionA},
                                    {.imagen = c.firmaB, .x1 = 136, .x2 = 196, .nombre = nombreB, .leyenda = k.denominacionB}},
                       .alineacion = pdf::Alineacion::Centro,
                       .reglaBajoCursor = 24,
                       .colorRegla = {120, 120, 120},
                       .estiloNombre = {9.5, pdf::Estilo::Negrita, {40, 40, 40}},
                       .nombreBajoRegla = 5,
                       .estiloLeyenda = {8.5, pdf::Estilo::Normal, {110, 110, 110}},
                       .leyendaBajoNombre = 4.5});
  {
    pdf::GuardaEstilo g(d);
    d.tamano(7);
    d.colorTexto(150);
    // Drawn once, after the signatures, at 290, below the 280 where running text stops.
    d.texto("Documento referencial generado con RendoPak. No sustituye asesoría legal.", 105, 290,
            pdf::Alineacion::Centro);
  }
  // Runs after all the content, when the number of pages is final.
  pdf::numerarPaginas(d, 196, 290, pdf::Alineacion::Derecha);
  return d;
}

}  // namespace rendopak
