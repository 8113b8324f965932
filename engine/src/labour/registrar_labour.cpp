/*
 * Publishes the severance functions by name in the Registro, as callables that take a JSON array
 * of arguments. Each entry reads its arguments by position, calls the plain C++ function and turns
 * the result back into JSON, or hands over a PDF document. Dates pass through fechaArg, so they
 * are checked before any calculation starts.
 */
#include "labour/liquidacion.hpp"
#include "labour/pdf_liquidacion.hpp"
#include "registro.hpp"

namespace rendopak {

namespace {

// An argument that is not a string becomes "", so what happens to it is decided by whoever
// receives the text.
std::string textoArg(const json& args, std::size_t i) {
  const json& v = argumento(args, i);
  return v.is_string() ? v.get<std::string>() : std::string();
}

Fecha fechaArg(const json& args, std::size_t i, std::string_view campo) {
  return fechaObligatoria(textoArg(args, i), campo);
}

}  // namespace

void registrarLabour(Registro& r) {
  r.agregar("calcularLiquidacion", [](const json& args) {
    return aJson(calcularLiquidacion(leerDatosLiquidacion(argumento(args, 0)), leerTasas(argumento(args, 1))));
  });
  r.agregar("diasEntre", [](const json& args) {
    return json(diasEntre(fechaArg(args, 0, "La fecha inicial"), fechaArg(args, 1, "La fecha final")));
  });
  r.agregar("medirTiempoServicio", [](const json& args) {
    const Fecha ingreso = fechaArg(args, 0, "La fecha de ingreso");
    const Fecha salida = fechaArg(args, 1, "La fecha de salida");
    // Checked before measuring; equal dates pass.
    if (salida < ingreso) throw ErrorMotor("La fecha de salida no puede ser anterior a la de ingreso.");
    return aJson(medirTiempoServicio(ingreso, salida));
  });
  r.agregar("inicioDecimoTercero", [](const json& args) {
    return json(textoFecha(inicioDecimoTercero(fechaArg(args, 0, "La fecha de salida"))));
  });
  r.agregar("inicioDecimoCuarto", [](const json& args) {
    return json(textoFecha(inicioDecimoCuarto(fechaArg(args, 0, "La fecha de salida"), textoArg(args, 1))));
  });
  r.agregar("etiquetaMotivo", [](const json& args) { return json(etiquetaMotivo(textoArg(args, 0))); });
  r.agregar("motivoEnTexto", [](const json& args) { return json(motivoEnTexto(textoArg(args, 0))); });
  r.agregarPdf("pdfLiquidacion",
               [](const json& args) { return pdfLiquidacion(argumento(args, 0), argumento(args, 1)); });
}

}  // namespace rendopak
