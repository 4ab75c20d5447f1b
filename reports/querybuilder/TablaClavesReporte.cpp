/*
 * Finds report tests by key text, by exact set of numbers or by test number, scanning in table
 * order.
 */
#include "TablaClavesReporte.h"

#include <algorithm>

#include "engine/ConstructorDatosReporte.h"

int TablaClavesReporte::PruebaDeClave(const QString& clave) const {
  for (const Prueba& p : pruebas_)
    for (int n : p.claves)
      if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return p.numero;
  return 0;
}

int TablaClavesReporte::PruebaDeClaves(const QList<int>& numeros) const {
  QList<int> buscadas = numeros;
  std::sort(buscadas.begin(), buscadas.end());
  for (const Prueba& p : pruebas_) {
    // Sorted copies are compared, so {60, 58} matches {58, 60}, but {58} alone does not.
    QList<int> propias = p.claves;
    std::sort(propias.begin(), propias.end());
    if (propias == buscadas) return p.numero;
  }
  return 0;
}

QList<int> TablaClavesReporte::ClavesDePrueba(int prueba) const {
  // Test n must sit at index n - 1.
  if (prueba < 1 || prueba > Cantidad()) return {};
  return pruebas_[static_cast<size_t>(prueba - 1)].claves;
}
