/*
 * Finds which entry of builder II a report key, or a set of key numbers, belongs to by scanning
 * one fixed list built on first use. The lookups give the entry's number, or 0 when nothing
 * matches, and ClavesDePrueba goes back from that number to the keys.
 */
#include "TablaPruebasReporte2.h"

#include <algorithm>

#include "engine/ConstructorDatosReporte.h"

// An entry's number is its place plus one, and ClavesDePrueba counts on it: entry 29 is read at
// index 28.
const std::vector<TablaPruebasReporte2::Prueba>& TablaPruebasReporte2::Pruebas() {
  static const std::vector<Prueba> pruebas = {
      {1, {53}},
      {2, {119}},
      {3, {118}},
      {4, {117}},
      {5, {49}},
      {6, {99}},
      {7, {93}},
      {8, {92}},
      {9, {89, 87, 90, 88}},
      {10, {84}},
      {11, {91}},
      {12, {106}},
      {13, {120, 80, 82, 81, 115, 121}},
      {14, {78, 79, 114}},
      {15, {74, 75}},
      {16, {73}},
      {17, {85}},
      {18, {97}},
      {19, {86}},
      {20, {94}},
      {21, {95}},
      {22, {96}},
      {23, {101}},
      {24, {38}},
      {25, {102}},
      {26, {103}},
      {27, {104}},
      {28, {105}},
      {29, {108, 109}},
      {30, {107}},
      {31, {110}},
      {32, {112}},
      {33, {116}},
      {34, {122}},
      {35, {123}},
  };
  return pruebas;
}

int TablaPruebasReporte2::PruebaDeClave(const QString& clave) {
  for (const Prueba& p : Pruebas())
    for (int n : p.claves)
      if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return p.numero;
  return 0;
}

int TablaPruebasReporte2::PruebaDeClaves(const QList<int>& numeros) {
  QList<int> buscadas = numeros;
  std::sort(buscadas.begin(), buscadas.end());
  for (const Prueba& p : Pruebas()) {
    // Sorted copies are compared, so {109, 108} finds entry 29 while {108} alone finds none and
    // gives 0.
    QList<int> propias = p.claves;
    std::sort(propias.begin(), propias.end());
    if (propias == buscadas) return p.numero;
  }
  return 0;
}

QList<int> TablaPruebasReporte2::ClavesDePrueba(int prueba) {
  if (prueba < 1 || prueba > kPruebas) return {};
  return Pruebas()[static_cast<size_t>(prueba - 1)].claves;
}
