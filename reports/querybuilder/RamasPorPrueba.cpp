/*
 * Keeps one slot per test of the table, sized once at construction. Registrar finds the slot by
 * key set, while Rama reads it by test number.
 */
#include "RamasPorPrueba.h"

#include <QDebug>

#include "RamaReporte1.h"
#include "TablaClavesReporte.h"

RamasPorPrueba::RamasPorPrueba(const TablaClavesReporte& tabla, QString constructor)
    : tabla_(tabla), constructor_(std::move(constructor)), ramas_(static_cast<size_t>(tabla.Cantidad())) {}

bool RamasPorPrueba::Registrar(const QList<int>& claves, std::shared_ptr<RamaReporte1> rama) {
  const int prueba = tabla_.PruebaDeClaves(claves);
  if (prueba == 0 || !rama) {
    qWarning().noquote() << "reportes: ninguna prueba del constructor" << constructor_ << "tiene las claves"
                         << claves;
    return false;
  }
  // Tests count from 1 and slots from 0, so test 3 is in slot 2.
  ramas_[static_cast<size_t>(prueba - 1)] = std::move(rama);
  return true;
}

void RamasPorPrueba::Retirar(const RamaReporte1* rama) {
  // No early exit: one branch may hold several tests.
  for (auto& r : ramas_)
    if (r.get() == rama) r.reset();
}

void RamasPorPrueba::Vaciar() {
  for (auto& r : ramas_) r.reset();
}

std::shared_ptr<RamaReporte1> RamasPorPrueba::Rama(int prueba) const {
  if (prueba < 1 || prueba > static_cast<int>(ramas_.size())) return nullptr;
  return ramas_[static_cast<size_t>(prueba - 1)];
}
