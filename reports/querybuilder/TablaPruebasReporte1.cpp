/*
 * Holds a fixed table that ties report numbers to numbered tests and answers lookups by key text,
 * by set of numbers or by test number. Every lookup reads the same static list, built on the first
 * call.
 */
#include "TablaPruebasReporte1.h"

#include <algorithm>

#include "engine/ConstructorDatosReporte.h"

const std::vector<TablaPruebasReporte1::Prueba>& TablaPruebasReporte1::Pruebas() {
  // A row's number must equal its position counted from 1, because ClavesDePrueba finds a test by
  // index and not by its number.
  static const std::vector<Prueba> pruebas = {
      {1, {72}},
      {2, {71}},
      {3, {77}},
      {4, {70}},
      {5, {68}},
      {6, {64, 76, 111, 113}},
      {7, {63, 66}},
      {8, {62}},
      {9, {61}},
      {10, {59}},
      {11, {58, 60, 98}},
      {12, {16, 54}},
      {13, {0, 13}},
      {14, {12, 55}},
      {15, {17, 20, 18, 19, 1}},
      {16, {36}},
      {17, {52}},
      {18, {2, 128, 35, 100}},
      {19, {67}},
      {20, {10}},
      {21, {4}},
      {22, {7}},
      {23, {8}},
      {24, {30}},
      {25, {57}},
      {26, {9}},
      {27, {3}},
      {28, {6}},
      {29, {69}},
      {30, {5}},
      {31, {21}},
      {32, {11}},
      {33, {22}},
      {34, {23, 24}},
      {35, {25}},
      {36, {26}},
      {37, {27}},
      {38, {28}},
      {39, {32, 46, 34}},
      {40, {33}},
      {41, {43}},
      {42, {37}},
      {43, {48}},
      {44, {39, 40}},
      {45, {41}},
      {46, {42}},
      {47, {44, 47}},
      {48, {56}},
  };
  return pruebas;
}

int TablaPruebasReporte1::PruebaDeClave(const QString& clave) {
  for (const Prueba& p : Pruebas())
    for (int n : p.claves)
      if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return p.numero;
  return 0;
}

int TablaPruebasReporte1::PruebaDeClaves(const QList<int>& numeros) {
  QList<int> buscadas = numeros;
  std::sort(buscadas.begin(), buscadas.end());
  for (const Prueba& p : Pruebas()) {
    // Copies are sorted so the table keeps its own order: {54, 16} gives test 12, while {16} alone
    // gives 0.
    QList<int> propias = p.claves;
    std::sort(propias.begin(), propias.end());
    if (propias == buscadas) return p.numero;
  }
  return 0;
}

QList<int> TablaPruebasReporte1::ClavesDePrueba(int prueba) {
  // kPruebas has to equal the number of rows, or the index below could pass the end. Test 15 reads
  // index 14.
  if (prueba < 1 || prueba > kPruebas) return {};
  return Pruebas()[static_cast<size_t>(prueba - 1)].claves;
}
