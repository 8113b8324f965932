// The résumé (hoja de vida): the record the form builds, what its views show of
// it, its PDF in four layouts and its LaTeX source.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_util.hpp"
#include "pdf/documento.hpp"

namespace rendopak {

struct ExperienciaCv {
  std::string cargo;
  std::string empresa;
  std::string periodo;
  std::string descripcion;
};

template <class R>
  requires Es<R, ExperienciaCv>
void campos(R& r, auto&& f) {
  f("cargo", r.cargo);
  f("empresa", r.empresa);
  f("periodo", r.periodo);
  f("descripcion", r.descripcion);
}

struct EducacionCv {
  std::string titulo;
  std::string institucion;
  std::string periodo;
};

template <class R>
  requires Es<R, EducacionCv>
void campos(R& r, auto&& f) {
  f("titulo", r.titulo);
  f("institucion", r.institucion);
  f("periodo", r.periodo);
}

// `items`: the skills as typed, separated by commas.
struct HabilidadesCv {
  std::string categoria;
  std::string items;
};

template <class R>
  requires Es<R, HabilidadesCv>
void campos(R& r, auto&& f) {
  f("categoria", r.categoria);
  f("items", r.items);
}

struct ProyectoCv {
  std::string nombre;
  std::string enlace;  // as typed
  std::string descripcion;
};

template <class R>
  requires Es<R, ProyectoCv>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("enlace", r.enlace);
  f("descripcion", r.descripcion);
}

struct CertificacionCv {
  std::string nombre;
  std::string entidad;
  std::string anio;  // as typed
};

template <class R>
  requires Es<R, CertificacionCv>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("entidad", r.entidad);
  f("anio", r.anio);
}

// The form as it stands: every list entry copied, blanks included; the views
// decide what to leave out (contenidoHojaDeVida).
struct HojaDeVida {
  std::string plantilla{"clasica"};
  std::string nombre;
  std::string profesion;
  std::string telefono;
  std::string email;
  std::string ciudad;
  std::string web;
  std::string perfil;
  std::vector<ExperienciaCv> experiencia;
  std::vector<EducacionCv> educacion;
  std::vector<HabilidadesCv> habilidades;
  std::vector<std::string> idiomas;
  std::vector<ProyectoCv> proyectos;
  std::vector<CertificacionCv> certificaciones;
  std::vector<std::string> publicaciones;
};

template <class R>
  requires Es<R, HojaDeVida>
void campos(R& r, auto&& f) {
  f("plantilla", r.plantilla);
  f("nombre", r.nombre);
  f("profesion", r.profesion);
  f("telefono", r.telefono);
  f("email", r.email);
  f("ciudad", r.ciudad);
  f("web", r.web);
  f("perfil", r.perfil);
  f("experiencia", r.experiencia);
  f("educacion", r.educacion);
  f("habilidades", r.habilidades);
  f("idiomas", r.idiomas);
  f("proyectos", r.proyectos);
  f("certificaciones", r.certificaciones);
  f("publicaciones", r.publicaciones);
}

struct PlantillaCv {
  std::string id;
  std::string etiqueta;
};

template <class R>
  requires Es<R, PlantillaCv>
void campos(R& r, auto&& f) {
  f("id", r.id);
  f("etiqueta", r.etiqueta);
}

// The four layouts in button order.
std::vector<PlantillaCv> plantillasCv();

// Split at every comma, each piece trimmed, empty pieces dropped.
std::vector<std::string> separarComas(std::string_view texto);

// The publications field: one per line, trimmed, empty lines dropped.
std::vector<std::string> separarLineas(std::string_view texto);

// The address a project's link opens, or "" when it is not one: only http,
// https and mailto are links; a text without a scheme gets "https://".
std::string direccionEnlace(std::string_view enlace);

// ---- shown content ---------------------------------------------------------------

// A skill group with something to show; `categoria` trimmed, "" for a plain list.
struct GrupoHabilidadesCv {
  std::string categoria;
  std::vector<std::string> habilidades;
};

template <class R>
  requires Es<R, GrupoHabilidadesCv>
void campos(R& r, auto&& f) {
  f("categoria", r.categoria);
  f("habilidades", r.habilidades);
}

// A project with a name or a description; `direccion` from direccionEnlace.
struct ProyectoMostrado {
  std::string nombre;
  std::string descripcion;
  std::string enlace;
  std::string direccion;
};

template <class R>
  requires Es<R, ProyectoMostrado>
void campos(R& r, auto&& f) {
  f("nombre", r.nombre);
  f("descripcion", r.descripcion);
  f("enlace", r.enlace);
  f("direccion", r.direccion);
}

// What the preview, the PDF and the LaTeX writer show, in one place. Texts are
// as typed; an empty list or `perfil` means the section is left out.
struct ContenidoHojaDeVida {
  std::vector<std::string> contactos;  // telefono, email, ciudad, web; blanks left out
  std::string perfil;                  // "" when there is none
  std::vector<ExperienciaCv> experiencia;  // every entry, blanks too
  std::vector<EducacionCv> educacion;      // every entry, blanks too
  std::vector<ProyectoMostrado> proyectos;
  std::vector<std::string> publicaciones;
  std::vector<GrupoHabilidadesCv> habilidades;
  std::vector<CertificacionCv> certificaciones;  // those with a name
  std::vector<std::string> idiomas;
};

template <class R>
  requires Es<R, ContenidoHojaDeVida>
void campos(R& r, auto&& f) {
  f("contactos", r.contactos);
  f("perfil", r.perfil);
  f("experiencia", r.experiencia);
  f("educacion", r.educacion);
  f("proyectos", r.proyectos);
  f("publicaciones", r.publicaciones);
  f("habilidades", r.habilidades);
  f("certificaciones", r.certificaciones);
  f("idiomas", r.idiomas);
}

ContenidoHojaDeVida contenidoHojaDeVida(const HojaDeVida& cv);

// "Backend: Go, SQL"; just the skills without a category.
std::string lineaHabilidades(const GrupoHabilidadesCv& g);
// "AWS Cloud Practitioner, Amazon (2024)".
std::string lineaCertificacion(const CertificacionCv& c);

// ---- PDF -------------------------------------------------------------------------

// The résumé in its layout ("clasica" for an unknown one), A4, "Tu nombre"
// without a name; long texts wrap and nothing leaves the page.
pdf::Documento pdfHojaDeVida(const HojaDeVida& cv);

// ---- LaTeX -----------------------------------------------------------------------

// LaTeX's special characters written as text (a backslash is exactly
// "\textbackslash{}"); characters T1 fonts cannot typeset (emoji, CJK) are left
// out, so the file always compiles.
std::string escaparLatex(std::string_view texto);
// The whole .tex file, LF line ends; the layout choice plays no part.
std::string latexHojaDeVida(const HojaDeVida& cv);

}  // namespace rendopak
