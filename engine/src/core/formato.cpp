#include "core/formato.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/fechas.hpp"

namespace rendopak {

const std::array<std::string, 12>& nombresMes() {
  static const std::array<std::string, 12> m{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                             "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  return m;
}

const std::array<std::string, 12>& nombresMesTitulo() {
  static const std::array<std::string, 12> m{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  return m;
}

// ---------------------------------------------------------------- words

namespace {

const char* const UNIDADES[] = {"",      "uno",    "dos",    "tres",      "cuatro",     "cinco",     "seis",
                                "siete", "ocho",   "nueve",  "diez",      "once",       "doce",      "trece",
                                "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve", "veinte"};
const char* const VEINTES[] = {"veinte",       "veintiuno",   "veintidós",  "veintitrés", "veinticuatro",
                               "veinticinco",  "veintiséis",  "veintisiete", "veintiocho", "veintinueve"};
const char* const DECENAS[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
const char* const CENTENAS[] = {"",           "ciento",      "doscientos", "trescientos", "cuatrocientos",
                                "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

// Each function appends whole words; the spaces are settled at the end.
void w2(unsigned k, std::vector<std::string>& p) {
  if (k <= 20) {
    if (k) p.emplace_back(UNIDADES[k]);
  } else if (k < 30) {
    p.emplace_back(VEINTES[k - 20]);
  } else {
    p.emplace_back(DECENAS[k / 10]);
    if (k % 10) p.emplace_back("y"), p.emplace_back(UNIDADES[k % 10]);
  }
}

void w3(unsigned k, std::vector<std::string>& p) {
  if (k == 100) return p.emplace_back("cien"), void();
  if (k / 100) p.emplace_back(CENTENAS[k / 100]);
  w2(k % 100, p);
}

// Below one million.
void hastaMillon(unsigned k, std::vector<std::string>& p) {
  const unsigned t = k / 1000, r = k % 1000;
  if (t == 1) p.emplace_back("mil");
  else if (t > 1) w3(t, p), p.emplace_back("mil");
  w3(r, p);
}

// Below 10^12: the millions count is itself written below one million.
void palabras(std::uint64_t n, std::vector<std::string>& p) {
  const auto m = static_cast<unsigned>(n / 1000000), r = static_cast<unsigned>(n % 1000000);
  if (m == 1) p.emplace_back("un"), p.emplace_back("millón");
  else if (m > 1) hastaMillon(m, p), p.emplace_back("millones");
  hastaMillon(r, p);
}

// Half up on a non-negative double.
double redondearMitadArriba(double v) {
  const double f = std::floor(v);
  return v - f >= 0.5 ? f + 1 : f;
}

}  // namespace

std::string montoEnLetras(double x) {
  if (!std::isfinite(x)) x = 0;
  const bool negativo = x < 0;
  const double a = std::fabs(x);
  if (a >= MONTO_EN_LETRAS_LIMITE) return "";
  double n = std::floor(a);
  double c = redondearMitadArriba((a - n) * 100);
  if (c >= 100) n += 1, c = 0;
  if (n >= MONTO_EN_LETRAS_LIMITE) return "";

  std::vector<std::string> p;
  if (negativo && (n > 0 || c > 0)) p.emplace_back("menos");
  if (n == 0) p.emplace_back("cero");
  else palabras(static_cast<std::uint64_t>(n), p);
  // Before the noun "uno" shortens: whole words only.
  for (auto& w : p) {
    if (w == "veintiuno") w = "veintiún";
    else if (w == "uno") w = "un";
  }
  std::string out;
  for (const auto& w : p) {
    if (w.empty()) continue;
    if (!out.empty()) out += ' ';
    out += w;
  }
  char cent[8];
  std::snprintf(cent, sizeof cent, "%02d", static_cast<int>(c));
  return out + " con " + cent + "/100 dólares";
}

// ---------------------------------------------------------------- dates

namespace {

// A run of 1..9 ASCII digits as a number; -1 for anything else.
long parteNumerica(std::string_view s) {
  if (s.empty() || s.size() > 9) return -1;
  long v = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return -1;
    v = v * 10 + (ch - '0');
  }
  return v;
}

}  // namespace

std::string fechaLarga(std::string_view texto) {
  long partes[3];
  std::size_t ini = 0;
  for (int i = 0; i < 3; ++i) {
    if (ini > texto.size()) return std::string(texto);
    std::size_t fin = texto.find('-', ini);
    if (fin == std::string_view::npos) fin = texto.size();
    partes[i] = parteNumerica(texto.substr(ini, fin - ini));
    ini = fin + 1;
  }
  const long anio = partes[0], mes = partes[1], dia = partes[2];
  // Missing, zero or not a number, and also impossible dates (month 13, 31 February):
  // shown as typed rather than as a date that does not exist.
  if (anio < 1 || anio > 9999 || mes < 1 || mes > 12 || dia < 1 ||
      dia > diasDelMes(static_cast<int>(anio), static_cast<int>(mes)))
    return std::string(texto);
  return std::to_string(dia) + " de " + nombresMes()[static_cast<std::size_t>(mes - 1)] + " de " +
         std::to_string(anio);
}

// ---------------------------------------------------------------- money

namespace {

// |x| as whole-part digits and two decimals, rounded half away from zero on the
// exact stored value. The only exact halves a double can hold at the third
// decimal are odd multiples of 1/8 (…125, …375, …625, …875); everything else is
// rounded correctly by printf, whose exact conversion cannot meet a tie there.
struct Centavos {
  bool negativo;
  std::string entero;
  std::string decimales;
};

Centavos centavos(double x) {
  if (!std::isfinite(x)) x = 0;
  const double a = std::fabs(x);
  const double ocho = a * 8;
  const bool empate = ocho < 9007199254740992.0 && ocho == std::floor(ocho) && std::fmod(ocho, 2) == 1;
  char buf[400];
  std::snprintf(buf, sizeof buf, empate ? "%.3f" : "%.2f", a);
  std::string s(buf);
  if (empate) {
    // "…d5" is exact here: drop the 5 and add one cent, carrying to the left.
    s.pop_back();
    std::size_t i = s.size();
    while (i > 0) {
      char& d = s[--i];
      if (d == '.') continue;
      if (d < '9') { ++d; break; }
      d = '0';
      if (i == 0) s.insert(s.begin(), '1');
    }
  }
  const std::size_t punto = s.find('.');
  Centavos c{false, s.substr(0, punto), s.substr(punto + 1)};
  c.negativo = x < 0 && s.find_first_not_of("0.") != std::string::npos;
  return c;
}

}  // namespace

std::string dinero(double x) {
  const Centavos c = centavos(x);
  return std::string("$ ") + (c.negativo ? "-" : "") + c.entero + "." + c.decimales;
}

std::string dineroPantalla(double x) {
  const Centavos c = centavos(x);
  std::string grupos;
  const std::size_t n = c.entero.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grupos += '.';
    grupos += c.entero[i];
  }
  return std::string("$") + (c.negativo ? "-" : "") + grupos + "," + c.decimales;
}

std::string tamanoDatos(double bytes) {
  if (!std::isfinite(bytes) || bytes < 0) bytes = 0;
  constexpr double KB = 1024, MB = KB * 1024, GB = MB * 1024;
  char buf[400];  // the largest double in gigabytes has 299 digits
  if (bytes < MB - KB / 2) {
    const double kb = bytes > 0 ? std::max(1.0, std::round(bytes / KB)) : 0;
    std::snprintf(buf, sizeof buf, "%.0f KB", kb);
    return buf;
  }
  // One decimal: a size that rounds up to the next unit is shown in it ("1,0 GB", never "1024,0 MB").
  const bool gigas = std::round(bytes / MB * 10) / 10 >= 1024;
  std::snprintf(buf, sizeof buf, "%.1f %s", bytes / (gigas ? GB : MB), gigas ? "GB" : "MB");
  std::string s(buf);
  s[s.find('.')] = ',';
  return s;
}

std::string periodoMes(double anio, double mes) {
  if (!(mes >= 1 && mes <= 12 && mes == std::floor(mes)) || !(anio >= 1 && anio <= 9999 && anio == std::floor(anio)))
    return "";
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(anio));
  return nombresMesTitulo()[static_cast<std::size_t>(mes) - 1] + " " + buf;
}

}  // namespace rendopak
