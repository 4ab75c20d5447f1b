#pragma once
// 128-bit intermediates for amount arithmetic and formatting, so products and
// scaled quotients of 64-bit amounts are exact before they are rounded.
#include <cstdint>

namespace entero_ancho {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// n / d rounded half to even (d != 0).
inline i128 dividirMitadPar(i128 n, i128 d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  i128 q = n / d;
  const i128 r = n % d;
  const i128 r2 = (r < 0 ? -r : r) * 2;
  if (r2 > d || (r2 == d && (q % 2) != 0)) q += (n < 0) ? -1 : 1;
  return q;
}

inline u128 dividirMitadPar(u128 n, u128 d) {
  u128 q = n / d;
  const u128 r2 = (n % d) * 2;
  if (r2 > d || (r2 == d && (q & 1) != 0)) ++q;
  return q;
}

inline u128 potencia10(int e) {
  u128 p = 1;
  while (e-- > 0) p *= 10;
  return p;
}

inline bool cabeEn64(i128 v) { return v >= INT64_MIN && v <= INT64_MAX; }

}  // namespace entero_ancho
