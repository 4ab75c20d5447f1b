#include "RamasReporte2.h"

#include <QDebug>

#include "querybuilder/RamaReporte1.h"

RamasReporte2& RamasReporte2::Global() {
  static RamasReporte2 ramas;
  return ramas;
}

bool RamasReporte2::Registrar(const QList<int>& claves, std::shared_ptr<RamaReporte1> rama) {
  const int prueba = TablaPruebasReporte2::PruebaDeClaves(claves);
  if (prueba == 0 || !rama) {
    qWarning().noquote() << "reportes: ninguna entrada del constructor II tiene las claves" << claves;
    return false;
  }
  ramas_[static_cast<size_t>(prueba - 1)] = std::move(rama);
  return true;
}

void RamasReporte2::Retirar(const RamaReporte1* rama) {
  for (auto& r : ramas_)
    if (r.get() == rama) r.reset();
}

void RamasReporte2::Vaciar() {
  for (auto& r : ramas_) r.reset();
}

std::shared_ptr<RamaReporte1> RamasReporte2::Rama(int prueba) const {
  if (prueba < 1 || prueba > TablaPruebasReporte2::kPruebas) return nullptr;
  return ramas_[static_cast<size_t>(prueba - 1)];
}
