#include "esquema.hpp"

#include <algorithm>
#include <concepts>
#include <string_view>
#include <type_traits>

#include "core/error.hpp"
#include "core/opcion.hpp"
#include "core/tasas.hpp"
#include "documents/catalogo.hpp"
#include "documents/carta.hpp"
#include "documents/cobro.hpp"
#include "documents/contrato.hpp"
#include "documents/emisor.hpp"
#include "documents/monto_documento.hpp"
#include "documents/pagare.hpp"
#include "documents/proforma.hpp"
#include "documents/recibo.hpp"
#include "labour/finiquito.hpp"
#include "labour/horas_extra.hpp"
#include "labour/liquidacion.hpp"
#include "labour/nomina.hpp"
#include "pdf/imagenes.hpp"
#include "pdf/muestra.hpp"
#include "utilities/agenda.hpp"
#include "utilities/caja.hpp"
#include "utilities/calculadoras.hpp"
#include "utilities/calendario.hpp"
#include "utilities/cv.hpp"
#include "utilities/precio.hpp"
#include "utilities/qr.hpp"
#include "utilities/validador.hpp"
#include "utilities/whatsapp.hpp"

namespace rendopak {

namespace {

using Nombres = std::vector<std::pair<std::type_index, std::string>>;

// One line of the table: the record's type and the one name the site knows it by.
struct Alta {
  std::string nombre;
  std::type_index tipo;
  std::vector<CampoEsquema> (*describir)(const Nombres&);
  nlohmann::json (*porDefecto)();
};

template <class T>
TipoCampo tipoDe(const Nombres& nombres) {
  if constexpr (std::same_as<T, double>) {
    return {Clase::Numero, {}, {}};
  } else if constexpr (std::same_as<T, bool>) {
    return {Clase::Booleano, {}, {}};
  } else if constexpr (Entero<T>) {
    return {Clase::Entero, {}, {}};
  } else if constexpr (std::same_as<T, std::string>) {
    return {Clase::Texto, {}, {}};
  } else if constexpr (std::same_as<T, nlohmann::json>) {
    return {Clase::Json, {}, {}};
  } else if constexpr (esLista<T> || esOpcional<T>) {
    return {esLista<T> ? Clase::Lista : Clase::Opcional, {}, {tipoDe<typename T::value_type>(nombres)}};
  } else if constexpr (ConCampos<T>) {
    // A nested record must have its line in the table: the site has no other name for it.
    const auto it = std::find_if(nombres.begin(), nombres.end(), [](const auto& n) { return n.first == typeid(T); });
    if (it == nombres.end()) throw ErrorMotor(std::string("registro sin nombre en el esquema: ") + typeid(T).name());
    return {Clase::Registro, it->second, {}};
  } else {
    static_assert(!sizeof(T), "un campo de un tipo que el esquema no sabe describir");
  }
}

template <class T>
Alta alta(std::string nombre) {
  return Alta{
      std::move(nombre), typeid(T),
      [](const Nombres& nombres) {
        std::vector<CampoEsquema> v;
        T r{};
        campos(r, [&](const char* campo, auto& miembro) {
          v.push_back({campo, tipoDe<std::remove_cvref_t<decltype(miembro)>>(nombres)});
        });
        return v;
      },
      [] { return nlohmann::json(T{}); }};
}

// Every record an export reads or writes, once, by the name the site uses.
std::vector<Alta> tabla() {
  return {
      alta<Opcion>("Opcion"),
      alta<TasasLegales>("TasasLegales"),
      alta<CifrasAnio>("CifrasAnio"),
      alta<CifrasEnFecha>("CifrasEnFecha"),
      alta<ErrorCifra>("ErrorCifra"),
      alta<MedidasImagen>("MedidasImagen"),
      alta<pdf::FilaMuestra>("FilaMuestra"),
      alta<pdf::TotalMuestra>("TotalMuestra"),
      alta<pdf::DatosMuestra>("DatosMuestra"),
      // Labour
      alta<DatosLiquidacion>("DatosLiquidacion"),
      alta<Rubro>("Rubro"),
      alta<TiempoServicio>("TiempoServicio"),
      alta<ResultadoLiquidacion>("ResultadoLiquidacion"),
      alta<OpcionesLiquidacion>("OpcionesLiquidacion"),
      alta<DatosFiniquito>("DatosFiniquito"),
      alta<DatosNomina>("DatosNomina"),
      alta<ResultadoNomina>("ResultadoNomina"),
      alta<DatosHorasExtra>("DatosHorasExtra"),
      alta<LineaHoraExtra>("LineaHoraExtra"),
      alta<ResultadoHorasExtra>("ResultadoHorasExtra"),
      // Documents
      alta<EmisorDocumento>("EmisorDocumento"),
      alta<ClienteProforma>("ClienteProforma"),
      alta<ItemProforma>("ItemProforma"),
      alta<DatosProforma>("DatosProforma"),
      alta<TotalesProforma>("TotalesProforma"),
      alta<ProductoCatalogo>("ProductoCatalogo"),
      alta<DatosCatalogo>("DatosCatalogo"),
      alta<MontoDocumento>("MontoDocumento"),
      alta<DatosRecibo>("DatosRecibo"),
      alta<DatosCobro>("DatosCobro"),
      alta<DatosPagare>("DatosPagare"),
      alta<CampoContrato>("CampoContrato"),
      alta<TipoContrato>("TipoContrato"),
      alta<ParteContrato>("ParteContrato"),
      alta<DatosContrato>("DatosContrato"),
      alta<ClausulaContrato>("ClausulaContrato"),
      alta<TextoContrato>("TextoContrato"),
      alta<DatosCarta>("DatosCarta"),
      // Utilities
      alta<Movimiento>("Movimiento"),
      alta<TotalesCaja>("TotalesCaja"),
      alta<PeriodoCaja>("PeriodoCaja"),
      alta<FilaImportada>("FilaImportada"),
      alta<MesCaja>("MesCaja"),
      alta<BarraGrafico>("BarraGrafico"),
      alta<PuntoGrafico>("PuntoGrafico"),
      alta<MarcaGrafico>("MarcaGrafico"),
      alta<EtiquetaGrafico>("EtiquetaGrafico"),
      alta<GraficoCaja>("GraficoCaja"),
      alta<ResultadoIva>("ResultadoIva"),
      alta<RepartoUtilidades>("RepartoUtilidades"),
      alta<CuotaPrestamo>("CuotaPrestamo"),
      alta<PrecioVenta>("PrecioVenta"),
      alta<Provincia>("Provincia"),
      alta<PasoValidacion>("PasoValidacion"),
      alta<ClienteAgenda>("ClienteAgenda"),
      alta<ProductoAgenda>("ProductoAgenda"),
      alta<TrabajadorAgenda>("TrabajadorAgenda"),
      alta<CampoAgenda>("CampoAgenda"),
      alta<SeccionAgenda>("SeccionAgenda"),
      // Communication
      alta<Obligacion>("Obligacion"),
      alta<ItemFeriado>("ItemFeriado"),
      alta<DiaDelAnio>("DiaDelAnio"),
      alta<GrupoFeriado>("GrupoFeriado"),
      alta<VencimientoSri>("VencimientoSri"),
      alta<FechaObligacion>("FechaObligacion"),
      alta<ObligacionProxima>("ObligacionProxima"),
      alta<DatosQr>("DatosQr"),
      alta<DatosMensaje>("DatosMensaje"),
      alta<PlantillaMensaje>("PlantillaMensaje"),
      // Résumé
      alta<ExperienciaCv>("ExperienciaCv"),
      alta<EducacionCv>("EducacionCv"),
      alta<HabilidadesCv>("HabilidadesCv"),
      alta<ProyectoCv>("ProyectoCv"),
      alta<CertificacionCv>("CertificacionCv"),
      alta<HojaDeVida>("HojaDeVida"),
      alta<PlantillaCv>("PlantillaCv"),
      alta<GrupoHabilidadesCv>("GrupoHabilidadesCv"),
      alta<ProyectoMostrado>("ProyectoMostrado"),
      alta<ContenidoHojaDeVida>("ContenidoHojaDeVida"),
  };
}

std::string tipoTs(const TipoCampo& t) {
  switch (t.clase) {
    case Clase::Numero:
    case Clase::Entero:
      return "number";
    case Clase::Texto:
      return "string";
    case Clase::Booleano:
      return "boolean";
    case Clase::Json:
      return "Json";
    case Clase::Registro:
      return t.registro;
    case Clase::Lista: {
      const std::string e = tipoTs(t.elemento.at(0));
      return e.find(' ') == std::string::npos ? e + "[]" : "(" + e + ")[]";
    }
    case Clase::Opcional:
      return tipoTs(t.elemento.at(0)) + " | null";
  }
  return "unknown";
}

}  // namespace

const std::vector<RegistroEsquema>& esquema() {
  static const std::vector<RegistroEsquema> e = [] {
    const std::vector<Alta> t = tabla();
    Nombres nombres;
    for (const auto& a : t) {
      const bool repetido = std::any_of(nombres.begin(), nombres.end(),
                                        [&](const auto& n) { return n.first == a.tipo || n.second == a.nombre; });
      if (repetido) throw ErrorMotor("registro dos veces en el esquema: " + a.nombre);
      nombres.emplace_back(a.tipo, a.nombre);
    }
    std::vector<RegistroEsquema> v;
    for (const auto& a : t) v.push_back(RegistroEsquema{a.nombre, a.tipo, a.describir(nombres), a.porDefecto});
    return v;
  }();
  return e;
}

std::string esquemaTypeScript() {
  std::string s =
      "// Generated by `rendopak-engine --esquema` from the engine's field lists, written by\n"
      "// `make esquema` (part of `make site`). Do not edit: change the record in the engine.\n"
      "\n"
      "/** A value the engine keeps as the JSON it was given (an amount as typed, fields by key). */\n"
      "export type Json = null | boolean | number | string | Json[] | { [clave: string]: Json };\n";
  for (const auto& r : esquema()) {
    s += "\nexport interface " + r.nombre + " {\n";
    for (const auto& c : r.campos) {
      // The engine writes an empty optional as null and reads a missing one as empty.
      const bool opcional = c.tipo.clase == Clase::Opcional;
      s += "\t" + c.nombre + (opcional ? "?: " : ": ") + tipoTs(c.tipo) + ";\n";
    }
    s += "}\n";
  }
  return s;
}

}  // namespace rendopak
