#pragma once
#include <QDate>
#include <QString>

#include <optional>

#include "numeros/Monto.h"

// What the bonus dialog records: a quantity times an amount per unit for a
// person and a concept, in the company the user works in. Quantity and
// amount are empty when their boxes were.
struct NuevaBonificacion {
  QString idCompania;
  QString idPersonal;
  QString TipoBonificacion;
  QString Detalles;
  QDate Fecha;
  std::optional<qint32> Cant;
  // The amount per unit (column Monto).
  std::optional<Monto> MontoUnidad;
  // The amount per unit becomes the concept's proposal.
  bool GuardarMonto = false;
};
