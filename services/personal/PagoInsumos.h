#pragma once
#include <QList>
#include <QString>

// A payment to a provider for the ticked supply lines.
struct PagoInsumos {
  QString idCompania;
  QString RealizadoPor;
  QString idProveedor;
  QString Detalles;
  QList<qint32> Insumos;
};
