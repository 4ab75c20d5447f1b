/*
 * Reads versions from two kinds of text and orders them. Both readers trim the text and share
 * TresNumeros, then differ in what they accept after the third number; text that does not fit
 * gives nullopt, not a partial version.
 */
#include "VersionPaquete.h"

#include <cctype>
#include <tuple>

namespace {
std::string Recortar(const std::string& t) {
  size_t a = 0, b = t.size();
  while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
  return t.substr(a, b - a);
}

// Three dot-separated whole numbers at the start; resto: what follows.
std::optional<VersionPaquete> TresNumeros(const std::string& t, std::string& resto) {
  VersionPaquete v;
  long* partes[] = {&v.Major, &v.Minor, &v.Revision};
  size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= t.size() || t[i] != '.') return std::nullopt;
      ++i;
    }
    const size_t inicio = i;
    long valor = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
      // Nine digits at most, leading zeros included, keep valor at 999999999 or less, which fits
      // even a 32-bit long.
      if (i - inicio >= 9) return std::nullopt;
      valor = valor * 10 + (t[i] - '0');
      ++i;
    }
    // A missing number, as in "1..2", is refused, not read as 0.
    if (i == inicio) return std::nullopt;
    *partes[p] = valor;
  }
  resto = t.substr(i);
  return v;
}
}  // namespace

std::optional<VersionPaquete> VersionPaquete::DeLineaVersion(const std::string& texto) {
  const std::string t = Recortar(texto);
  const std::string inicio = "Velmora ";
  // A text shorter than the prefix simply compares unequal.
  if (t.compare(0, inicio.size(), inicio) != 0) return std::nullopt;
  std::string resto;
  auto v = TresNumeros(t.substr(inicio.size()), resto);
  if (!v || !resto.empty()) return std::nullopt;
  return v;
}

std::optional<VersionPaquete> VersionPaquete::DeVersionDebian(const std::string& texto) {
  const std::string t = Recortar(texto);
  std::string resto;
  auto v = TresNumeros(t, resto);
  if (!v) return std::nullopt;
  // "0.11.1328-1" passes, while "0.11.1328.4" is refused. An epoch such as "1:" has already failed
  // in TresNumeros, which wants a dot there.
  if (!resto.empty() && resto[0] != '-' && resto[0] != '~' && resto[0] != '+') return std::nullopt;
  return v;
}

bool VersionPaquete::MasRecienteQue(const VersionPaquete& o) const {
  // Compared as numbers from left to right: 0.11.0 is newer than 0.9.5. Equal versions give false,
  // so main refuses to install the same one again.
  return std::tie(Major, Minor, Revision) > std::tie(o.Major, o.Minor, o.Revision);
}

std::string VersionPaquete::Texto() const {
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
}
