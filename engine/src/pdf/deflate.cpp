// zlib-format deflate with dynamic Huffman codes: hash-chain matching, greedy.
// stb's compressor writes fixed codes only, which leaves text and image streams
// noticeably larger and spends long on runs; this one is small and fast enough.
#include "pdf/deflate.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <vector>

namespace rendopak::pdf {

namespace {

// Limits of the deflate format: a match is 3 to 258 bytes long and starts at most 32768 bytes
// back. The values after these three are tuning; they trade speed against size and leave the
// output format unchanged.
constexpr int kVentana = 32768;
constexpr int kMinimo = 3;
constexpr int kMaximo = 258;
constexpr int kCadena = 32;        // candidates tried per position
constexpr int kInsertarHasta = 32;  // longer matches skip indexing their inside (runs)
constexpr int kBitsHash = 15;

// Smallest length covered by each of the symbols 257 to 285, with the count of extra bits at the
// same index of kExtraLargo. Length 20 falls on index 12 (base 19): symbol 269, then 2 extra bits
// holding 1.
constexpr std::array<std::uint16_t, 29> kBaseLargo = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kExtraLargo = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The same scheme for distances: 100 falls on index 13 (base 97), so 5 extra bits hold 3.
constexpr std::array<std::uint16_t, 30> kBaseDist = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                     33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kExtraDist = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Order in which the lengths of the code-length code are sent. Lengths that are seldom used come
// last, so trailing zeros can be cut off.
constexpr std::array<std::uint8_t, 19> kOrdenLongitudes = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Searches from the top so that 258 gets index 28 with no extra bits, while 257 gets index 27 with
// extra value 30. Needs largo >= 3, or the index would drop below zero.
int codigoLargo(int largo) {
  int c = 28;
  while (kBaseLargo[static_cast<std::size_t>(c)] > largo) --c;
  return c;
}

// Needs d >= 1 for the same reason.
int codigoDistancia(int d) {
  int c = 29;
  while (kBaseDist[static_cast<std::size_t>(c)] > d) --c;
  return c;
}

// Packs values starting at the least significant bit, as deflate requires. Fewer than 8 bits wait
// in acumulado between calls, so the 64-bit buffer has ample room for the next value. valor must
// have no bits set above its lowest n, because they would mix into the value that follows.
struct Escritor {
  std::string out;
  std::uint64_t acumulado = 0;
  int bits = 0;
  void poner(std::uint32_t valor, int n) {
    acumulado |= static_cast<std::uint64_t>(valor) << bits;
    bits += n;
    while (bits >= 8) {
      out += static_cast<char>(acumulado & 0xFF);
      acumulado >>= 8;
      bits -= 8;
    }
  }
  // Pads the last partial byte with zero bits, so that the checksum can follow on a byte boundary.
  void terminar() {
    if (bits > 0) out += static_cast<char>(acumulado & 0xFF);
    acumulado = 0;
    bits = 0;
  }
};

// Code lengths of a Huffman code for these frequencies, none longer than `limite`.
std::vector<std::uint8_t> longitudes(std::vector<std::uint32_t> frecuencias, int limite) {
  // Builds the Huffman tree with a min-heap, takes each leaf's depth as its length, and starts
  // over with halved frequencies if one is too deep. Halving rounds up, so a used symbol stays at
  // 1 or more and keeps its code. Repeated halving evens out the weights until the tree fits: 286
  // equal weights need a depth of 9. Unused symbols keep length 0.
  std::vector<std::uint8_t> lon(frecuencias.size(), 0);
  while (true) {
    std::vector<int> simbolos;
    for (std::size_t i = 0; i < frecuencias.size(); ++i)
      if (frecuencias[i]) simbolos.push_back(static_cast<int>(i));
    if (simbolos.empty()) return lon;
    if (simbolos.size() == 1) {
      lon[static_cast<std::size_t>(simbolos[0])] = 1;
      return lon;
    }
    struct Nodo {
      int izquierdo, derecho;
    };
    std::vector<Nodo> nodos;
    using Par = std::pair<std::uint64_t, int>;  // weight, node; ties go by node, so the result is fixed
    std::priority_queue<Par, std::vector<Par>, std::greater<>> cola;
    for (int s : simbolos) {
      // A leaf holds -1 on the left and its symbol on the right; an inner node holds two indexes
      // into nodos.
      nodos.push_back({-1, s});
      cola.push({frecuencias[static_cast<std::size_t>(s)], static_cast<int>(nodos.size()) - 1});
    }
    while (cola.size() > 1) {
      const Par a = cola.top();
      cola.pop();
      const Par b = cola.top();
      cola.pop();
      nodos.push_back({a.second, b.second});
      cola.push({a.first + b.first, static_cast<int>(nodos.size()) - 1});
    }
    // The one entry left in the queue is the root. An explicit stack replaces recursion.
    std::vector<std::pair<int, int>> pila = {{cola.top().second, 0}};
    int maximo = 0;
    while (!pila.empty()) {
      const auto [n, profundidad] = pila.back();
      pila.pop_back();
      const Nodo& nodo = nodos[static_cast<std::size_t>(n)];
      if (nodo.izquierdo < 0) {
        lon[static_cast<std::size_t>(nodo.derecho)] = static_cast<std::uint8_t>(profundidad);
        maximo = std::max(maximo, profundidad);
      } else {
        pila.push_back({nodo.izquierdo, profundidad + 1});
        pila.push_back({nodo.derecho, profundidad + 1});
      }
    }
    if (maximo <= limite) return lon;
    // Too deep: flatten the frequencies and build again.
    for (auto& f : frecuencias)
      if (f) f = (f + 1) / 2;
  }
}

// Canonical codes, bit-reversed for the least-significant-first bit order.
std::vector<std::uint16_t> codigos(const std::vector<std::uint8_t>& lon) {
  // Counts the codes of each length, derives the first code of each length, then numbers the
  // symbols in order. The decoder rebuilds the same codes from the lengths alone, so this
  // numbering must not change. Lengths {2, 1, 2} give the codes 10, 0 and 11, stored reversed as
  // 01, 0 and 11.
  std::array<int, 16> cuenta{};
  for (auto l : lon)
    if (l) ++cuenta[l];
  std::array<int, 16> siguiente{};
  int codigo = 0;
  for (int b = 1; b < 16; ++b) {
    codigo = (codigo + cuenta[static_cast<std::size_t>(b - 1)]) << 1;
    siguiente[static_cast<std::size_t>(b)] = codigo;
  }
  std::vector<std::uint16_t> c(lon.size(), 0);
  for (std::size_t i = 0; i < lon.size(); ++i) {
    if (!lon[i]) continue;
    int v = siguiente[lon[i]]++, r = 0;
    for (int k = 0; k < lon[i]; ++k) r = (r << 1) | ((v >> k) & 1);
    c[i] = static_cast<std::uint16_t>(r);
  }
  return c;
}

struct Ficha {
  std::uint16_t largo;  // 0 for a literal
  std::uint16_t valor;  // the literal byte or the distance
};

std::vector<Ficha> buscarCoincidencias(const unsigned char* d, std::size_t n) {
  // cabeza maps a hash of three bytes to the latest position that had it, and previo links each
  // indexed position to the one before it with the same hash. Following the links visits
  // candidates from nearest to farthest.
  std::vector<Ficha> fichas;
  fichas.reserve(n / 2 + 16);
  // Tables kept between calls: most streams are small, and fresh large tables cost more
  // to clear and fault in than the matching itself. previo is written before it is read.
  thread_local std::vector<std::int32_t> cabeza, previo;
  // Sizes the hash table to the input, between 256 and 32768 entries, so a small stream clears
  // little: 1000 bytes use 10 bits, or 1024 entries.
  int bits = 8;
  while (bits < kBitsHash && (std::size_t{1} << bits) < n) ++bits;
  cabeza.assign(std::size_t{1} << bits, -1);
  if (previo.size() < n) previo.resize(n);
  const auto hash = [&](std::size_t i) {
    const std::uint32_t v = (std::uint32_t{d[i]} << 16) | (std::uint32_t{d[i + 1]} << 8) | d[i + 2];
    return (v * 2654435761u) >> (32 - bits);
  };
  const auto indexar = [&](std::size_t i) {
    const auto h = hash(i);
    previo[i] = cabeza[h];
    cabeza[h] = static_cast<std::int32_t>(i);
  };
  std::size_t i = 0;
  while (i < n) {
    int mejor = 0, distancia = 0;
    // The hash reads three bytes, so the last two positions are neither looked up nor indexed.
    if (i + kMinimo <= n) {
      const int tope = static_cast<int>(std::min<std::size_t>(kMaximo, n - i));
      std::int32_t c = cabeza[hash(i)];
      // Distances grow along the chain, so the first candidate outside the window ends the search.
      // A later one must be strictly longer to win, which leaves the nearest among equals.
      for (int intentos = kCadena; c >= 0 && static_cast<std::size_t>(i - static_cast<std::size_t>(c)) <= kVentana && intentos > 0;
           --intentos, c = previo[static_cast<std::size_t>(c)]) {
        const unsigned char* a = d + c;
        const unsigned char* b = d + i;
        // A longer match has to agree at offset mejor, so one comparison discards most candidates.
        // The read stays within the data because the search stops once mejor reaches tope.
        if (a[mejor] != b[mejor]) continue;
        int l = 0;
        while (l < tope && a[l] == b[l]) ++l;
        if (l > mejor) {
          mejor = l;
          distancia = static_cast<int>(i - static_cast<std::size_t>(c));
          if (l == tope) break;
        }
      }
      // Done after the search, or the position would find itself at distance 0.
      indexar(i);
    }
    if (mejor >= kMinimo) {
      fichas.push_back({static_cast<std::uint16_t>(mejor), static_cast<std::uint16_t>(distancia)});
      // Index inside short matches; of a long one (a run) only its end, which keeps the
      // next match close by (short distances cost fewer bits).
      for (int k = mejor <= kInsertarHasta ? 1 : mejor - kMinimo; k < mejor; ++k)
        if (i + static_cast<std::size_t>(k) + kMinimo <= n) indexar(i + static_cast<std::size_t>(k));
      i += static_cast<std::size_t>(mejor);
    } else {
      fichas.push_back({0, d[i]});
      ++i;
    }
  }
  return fichas;
}

// A code-length code must be complete, so every alphabet gets at least two symbols.
void alMenosDos(std::vector<std::uint32_t>& frecuencias) {
  // Without any match, for instance, distance symbols 0 and 1 get frequency 1 and a one-bit code
  // each, though neither is written.
  int usados = 0;
  for (auto f : frecuencias) usados += f != 0;
  for (std::size_t i = 0; usados < 2 && i < frecuencias.size(); ++i)
    if (frecuencias[i] == 0) frecuencias[i] = 1, ++usados;
}

std::uint32_t adler32(const unsigned char* d, std::size_t n) {
  // The modulo is put off for 5552 bytes, the longest stretch for which b cannot overflow 32 bits.
  std::uint32_t a = 1, b = 0;
  while (n > 0) {
    const std::size_t trozo = std::min<std::size_t>(n, 5552);
    for (std::size_t i = 0; i < trozo; ++i) {
      a += d[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
    d += trozo;
    n -= trozo;
  }
  return (b << 16) | a;
}

}  // namespace

// Matching runs over the whole input first, because the codes depend on the symbol counts and must
// precede the data. Everything goes into a single block. Empty input still gives a valid stream
// holding just the end-of-block symbol.
std::string comprimirZlib(std::string_view datos) {
  const auto* d = reinterpret_cast<const unsigned char*>(datos.data());
  const std::size_t n = datos.size();
  const auto fichas = buscarCoincidencias(d, n);

  std::vector<std::uint32_t> frecL(286, 0), frecD(30, 0);
  for (const Ficha& f : fichas) {
    if (f.largo == 0) {
      ++frecL[f.valor];
    } else {
      ++frecL[static_cast<std::size_t>(257 + codigoLargo(f.largo))];
      ++frecD[static_cast<std::size_t>(codigoDistancia(f.valor))];
    }
  }
  // The end-of-block symbol is written once and needs a code like the others.
  frecL[256] = 1;
  alMenosDos(frecL);
  alMenosDos(frecD);
  const auto lonL = longitudes(frecL, 15), lonD = longitudes(frecD, 15);
  const auto codL = codigos(lonL), codD = codigos(lonD);

  std::size_t hlit = 286, hdist = 30;
  while (hlit > 257 && lonL[hlit - 1] == 0) --hlit;
  while (hdist > 1 && lonD[hdist - 1] == 0) --hdist;
  // Both tables form one sequence, so a run of equal lengths may cross from the first into the
  // second.
  std::vector<std::uint8_t> secuencia(lonL.begin(), lonL.begin() + static_cast<std::ptrdiff_t>(hlit));
  secuencia.insert(secuencia.end(), lonD.begin(), lonD.begin() + static_cast<std::ptrdiff_t>(hdist));

  // The code lengths themselves, run-length coded with symbols 16, 17 and 18.
  struct Simbolo {
    std::uint8_t s, extra;
  };
  std::vector<Simbolo> rle;
  for (std::size_t i = 0; i < secuencia.size();) {
    const std::uint8_t v = secuencia[i];
    std::size_t r = 1;
    while (i + r < secuencia.size() && secuencia[i + r] == v) ++r;
    std::size_t resto = r;
    // For 140 zeros: symbol 18 covers 138 (extra 127) and the remaining two are written singly.
    if (v == 0) {
      while (resto >= 11) {
        const std::size_t k = std::min<std::size_t>(resto, 138);
        rle.push_back({18, static_cast<std::uint8_t>(k - 11)});
        resto -= k;
      }
      if (resto >= 3) {
        rle.push_back({17, static_cast<std::uint8_t>(resto - 3)});
        resto = 0;
      }
    } else {
      // Symbol 16 repeats the previous length, so the value itself goes first. Eight fives become
      // 5, a repeat of six (extra 3) and one more 5.
      rle.push_back({v, 0});
      --resto;
      while (resto >= 3) {
        const std::size_t k = std::min<std::size_t>(resto, 6);
        rle.push_back({16, static_cast<std::uint8_t>(k - 3)});
        resto -= k;
      }
    }
    for (; resto > 0; --resto) rle.push_back({v, 0});
    i += r;
  }
  std::vector<std::uint32_t> frecC(19, 0);
  for (const auto& s : rle) ++frecC[s.s];
  alMenosDos(frecC);
  // At most 7, because each of these lengths is sent in 3 bits.
  const auto lonC = longitudes(frecC, 7);
  const auto codC = codigos(lonC);
  std::size_t hclen = 19;
  while (hclen > 4 && lonC[kOrdenLongitudes[hclen - 1]] == 0) --hclen;

  Escritor w;
  w.out.reserve(n / 3 + 64);
  // zlib header: deflate with a 32 KB window, and a second byte that makes the pair a multiple of
  // 31.
  w.out += '\x78';
  w.out += '\x9C';
  w.poner(1, 1);  // final block
  w.poner(2, 2);  // dynamic codes
  w.poner(static_cast<std::uint32_t>(hlit - 257), 5);
  w.poner(static_cast<std::uint32_t>(hdist - 1), 5);
  w.poner(static_cast<std::uint32_t>(hclen - 4), 4);
  for (std::size_t k = 0; k < hclen; ++k) w.poner(lonC[kOrdenLongitudes[k]], 3);
  for (const auto& s : rle) {
    w.poner(codC[s.s], lonC[s.s]);
    if (s.s == 16) w.poner(s.extra, 2);
    if (s.s == 17) w.poner(s.extra, 3);
    if (s.s == 18) w.poner(s.extra, 7);
  }
  // Must classify lengths and distances exactly as the counting loop did, or a symbol without a
  // code could come up.
  for (const Ficha& f : fichas) {
    if (f.largo == 0) {
      w.poner(codL[f.valor], lonL[f.valor]);
      continue;
    }
    const int cl = codigoLargo(f.largo), cd = codigoDistancia(f.valor);
    const auto sl = static_cast<std::size_t>(257 + cl);
    w.poner(codL[sl], lonL[sl]);
    w.poner(static_cast<std::uint32_t>(f.largo - kBaseLargo[static_cast<std::size_t>(cl)]), kExtraLargo[static_cast<std::size_t>(cl)]);
    w.poner(codD[static_cast<std::size_t>(cd)], lonD[static_cast<std::size_t>(cd)]);
    w.poner(static_cast<std::uint32_t>(f.valor - kBaseDist[static_cast<std::size_t>(cd)]), kExtraDist[static_cast<std::size_t>(cd)]);
  }
  w.poner(codL[256], lonL[256]);
  w.terminar();
  // Taken over the uncompressed bytes and stored most significant byte first, unlike the bit
  // stream before it.
  const std::uint32_t suma = adler32(d, n);
  for (int k = 3; k >= 0; --k) w.out += static_cast<char>((suma >> (8 * k)) & 0xFF);
  // A member is not moved implicitly on return; without std::move the whole output would be
  // copied.
  return std::move(w.out);
}

std::uint32_t crc32(std::string_view datos) {
  // Built once, on first use, for the bit-reversed polynomial, so each input byte costs one
  // lookup.
  static const auto tabla = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Starts from all ones and inverts at the end; empty input therefore gives 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : datos) c = tabla[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace rendopak::pdf
