#include "RamasReporte1.h"

#include <QDebug>

#include "RamaReporte1.h"

RamasReporte1& RamasReporte1::Global() {
  static RamasReporte1 ramas;
  return ramas;
}

bool RamasReporte1::Registrar(const QList<int>& claves, std::shared_ptr<RamaReporte1> rama) {
  const int prueba = TablaPruebasReporte1::PruebaDeClaves(claves);
  if (prueba == 0 || !rama) {
    qWarning().noquote() << "reportes: ninguna prueba del constructor I tiene las claves" << claves;
    return false;
  }
  ramas_[static_cast<size_t>(prueba - 1)] = std::move(rama);
  return true;
}

void RamasReporte1::Retirar(const RamaReporte1* rama) {
  for (auto& r : ramas_)
    if (r.get() == rama) r.reset();
}

void RamasReporte1::Vaciar() {
  for (auto& r : ramas_) r.reset();
}

std::shared_ptr<RamaReporte1> RamasReporte1::Rama(int prueba) const {
  if (prueba < 1 || prueba > TablaPruebasReporte1::kPruebas) return nullptr;
  return ramas_[static_cast<size_t>(prueba - 1)];
}
