// Placeholder until the writer lands: keeps the registry linkable.
#include "pdf/documento.hpp"

namespace rendopak::pdf {

struct Documento::Estado {};
Documento::Documento() : e_(std::make_unique<Estado>()) {}
Documento::~Documento() = default;
Documento::Documento(Documento&&) noexcept = default;
Documento& Documento::operator=(Documento&&) noexcept = default;
void Documento::imprimirAlAbrir() {}
std::string Documento::bytes() const { return {}; }

}  // namespace rendopak::pdf
