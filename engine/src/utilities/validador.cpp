/*
 * Judges Ecuadorian cédula and RUC numbers from their digits and explains the verdict in readable
 * lines. The third digit picks the rule: 0-5 follows the cédula's modulo 10 check, 6 and 9 a
 * weighted modulo 11 one, and 7 and 8 match none. validarCedula and validarRuc give a plain yes or
 * no, while pasosValidacion runs the same helpers on a number that may still be half typed. The
 * private helpers index digits without checking, so callers test length and characters first.
 * Province names are found by position, so the table's order matters.
 */
#include "utilities/validador.hpp"

#include <algorithm>

namespace rendopak {

const std::vector<Provincia>& provinciasEcuador() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. Codes 01 to 24 must sit at indexes 0 to 23 and code 30 must stay last: provinciaDe
  // relies on both.
  static const std::vector<Provincia> p = {
      {"01", "Azuay"},     {"02", "Bolívar"},          {"03", "Cañar"},
      {"04", "Carchi"},    {"05", "Cotopaxi"},         {"06", "Chimborazo"},
      {"07", "El Oro"},    {"08", "Esmeraldas"},       {"09", "Guayas"},
      {"10", "Imbabura"},  {"11", "Loja"},             {"12", "Los Ríos"},
      {"13", "Manabí"},    {"14", "Morona Santiago"},  {"15", "Napo"},
      {"16", "Pastaza"},   {"17", "Pichincha"},        {"18", "Tungurahua"},
      {"19", "Zamora Chinchipe"}, {"20", "Galápagos"}, {"21", "Sucumbíos"},
      {"22", "Orellana"},  {"23", "Santo Domingo de los Tsáchilas"},
      {"24", "Santa Elena"},
      // Not a province: the code of Ecuadorians registered at a consulate abroad.
      {"30", "Ecuatorianos registrados en el exterior"}};
  return p;
}

namespace {

bool digitos(std::string_view s, std::size_t n) {
  // With n = 0 an empty text passes, which callers have to allow for.
  return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int cifra(std::string_view s, std::size_t i) { return s[i] - '0'; }

constexpr int kExterior = 30;

// 1..24 or 30 from the first two digits, else 0.
int codigoProvincia(std::string_view s) {
  const std::string_view p = s.substr(0, 2);
  // The empty text is refused first because digitos would accept it. A lone digit counts by
  // itself, so "1" gives 1, while "25" gives 0.
  if (p.empty() || !digitos(p, p.size())) return 0;
  const int n = p.size() == 1 ? cifra(p, 0) : cifra(p, 0) * 10 + cifra(p, 1);
  return (n >= 1 && n <= 24) || n == kExterior ? n : 0;
}

// Steps 4 and 5 of the cédula: the check digit alone.
bool verificadorCedula(std::string_view s) {
  static constexpr int pesos[] = {2, 1, 2, 1, 2, 1, 2, 1, 2};
  int suma = 0;
  // A product above 9 loses 9, the same as adding its two digits: 7 × 2 = 14 counts 5. For
  // 0100000009 the sum is 1 and the expected digit 10 - 1 = 9; the outer % 10 below turns a 10
  // into 0.
  for (int i = 0; i < 9; ++i) {
    const int p = cifra(s, i) * pesos[i];
    suma += p > 9 ? p - 9 : p;
  }
  return (10 - suma % 10) % 10 == cifra(s, 9);
}

const std::vector<int> kPesosPublica = {3, 2, 7, 6, 5, 4, 3, 2};
const std::vector<int> kPesosPrivada = {4, 3, 2, 7, 6, 5, 4, 3, 2};

// The RUC's check digit by its kind, leaving out the establishment suffix.
bool verificadorRuc(std::string_view s) {
  // Needs at least ten digits. The check digit sits at index 8 for kind 6, whose suffix takes four
  // digits, and at index 9 for the others.
  const int d = cifra(s, 2);
  if (d <= 5) return verificadorCedula(s.substr(0, 10));
  if (d == 6) {
    const int c = digitoModulo11(s, kPesosPublica);
    return c != -1 && c == cifra(s, 8);
  }
  if (d == 9) {
    const int c = digitoModulo11(s, kPesosPrivada);
    return c != -1 && c == cifra(s, 9);
  }
  return false;
}

std::string sufijoEsperado(int d) { return d == 6 ? "0001" : "001"; }

}  // namespace

std::string provinciaDe(std::string_view numero) {
  const int n = codigoProvincia(numero);
  if (n == 0) return "";
  return n == kExterior ? provinciasEcuador().back().nombre : provinciasEcuador()[n - 1].nombre;
}

std::string tipoContribuyente(const nlohmann::json& digito) {
  int d = -1;
  if (digito.is_number_integer()) d = digito.get<int>();
  else if (digito.is_number()) {
    const double x = digito.get<double>();
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. 6.0 counts as 6; 6.5 leaves d at -1 and ends as "No reconocido".
    if (x >= 0 && x <= 9 && x == static_cast<int>(x)) d = static_cast<int>(x);
  } else if (digito.is_string() && digitos(digito.get_ref<const std::string&>(), 1))
    d = digito.get_ref<const std::string&>()[0] - '0';
  if (d >= 0 && d <= 5) return "Persona natural";
  if (d == 6) return "Sociedad pública";
  if (d == 9) return "Sociedad privada o extranjera";
  return "No reconocido";
}

bool validarCedula(std::string_view s) {
  return digitos(s, 10) && codigoProvincia(s) != 0 && cifra(s, 2) <= 5 && verificadorCedula(s);
}

int digitoModulo11(std::string_view s, const std::vector<int>& pesos) {
  if (s.size() < pesos.size() || !digitos(s.substr(0, pesos.size()), pesos.size())) return -1;
  int suma = 0;
  for (std::size_t i = 0; i < pesos.size(); ++i) suma += cifra(s, i) * pesos[i];
  // r runs from 1 to 11. With the private weights 179000000 sums 4 + 21 + 18 = 43, 43 % 11 is 10,
  // and the digit is 1.
  const int r = 11 - suma % 11;
  return r == 11 ? 0 : r == 10 ? -1 : r;
}

bool validarRuc(std::string_view s) {
  if (!digitos(s, 13) || codigoProvincia(s) == 0) return false;
  const int d = cifra(s, 2);
  if (d == 7 || d == 8) return false;
  if (!s.ends_with(sufijoEsperado(d))) return false;
  return d <= 5 ? validarCedula(s.substr(0, 10)) : verificadorRuc(s);
}

std::vector<PasoValidacion> pasosValidacion(std::string_view numero, std::string_view tipo) {
  std::vector<PasoValidacion> v;
  const std::string n(numero);
  // An empty number passes here and still ends with no lines, as it meets none of the length tests
  // below; a single non-digit drops the whole explanation.
  if (!digitos(n, n.size())) return v;
  const bool ruc = tipo == "ruc";
  const std::size_t largo = ruc ? 13 : 10;
  if (n.size() >= 2) {
    const std::string p = provinciaDe(n), d12 = n.substr(0, 2);
    const std::string texto = p.empty()                             ? "no corresponde a una provincia (01-24)"
                              : codigoProvincia(n) == kExterior ? p
                                                                : "provincia de " + p;
    v.push_back({!p.empty(), "Dígitos 1-2 (" + d12 + "): " + texto});
  }
  if (n.size() >= 3) {
    const int d = cifra(n, 2);
    const std::string d3(1, n[2]);
    if (!ruc)
      v.push_back({d <= 5, "Dígito 3 (" + d3 + "): " +
                               (d <= 5 ? std::string("persona natural") : "no válido para cédula (debe ser 0-5)")});
    else {
      const std::string t = tipoContribuyente(d);
      v.push_back({t != "No reconocido", "Dígito 3 (" + d3 + "): " + t});
    }
  }
  if (ruc && n.size() == 13) {
    const int d = cifra(n, 2);
    const std::string esperado = sufijoEsperado(d), final = n.substr(13 - esperado.size());
    const bool ok = final == esperado;
    v.push_back({ok, "Termina en " + final + ": establecimiento " + (ok ? "correcto" : "inesperado")});
  }
  if (n.size() == largo) {
    // The check digit itself: the province, kind and suffix have lines of their own,
    // and the verdict box gives the whole answer.
    const bool ok = ruc ? verificadorRuc(n) : verificadorCedula(n);
    v.push_back({ok, std::string("Dígito verificador: ") + (ok ? "correcto" : "incorrecto")});
  }
  return v;
}

}  // namespace rendopak
