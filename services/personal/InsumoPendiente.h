#pragma once
#include <QString>

#include <optional>

#include "numeros/Monto.h"

// An unpaid supply line of a valid service order, as the supplies payment
// window lists it.
struct InsumoPendiente {
  qint32 id = 0;
  qint32 idOrden = 0;
  QString Personal;
  QString Paciente;
  QString idItem;
  QString Descripcion;
  Monto Cant;
  std::optional<Monto> CostoUnitario;
  std::optional<Monto> Total;
  bool CostoFinal = false;
};
