#pragma once
#include "engine/TablasTemporalesReporte.h"

// The report service's temporary tables on the computed report tables: ids
// only for the tables of the family (any other name gets none), the rows
// of a service object's runs deleted by their ids when it ends, the rows
// older than a day purged at its start and after each run, and the fills
// the report builders ask of it.
class TablasTemporalesZel : public TablasTemporalesReporte {
 public:
  QString NuevaInstancia(clsZelReportes& reportes, const QString& tabla) override;
  void Liberar(clsZelReportes& reportes, const QList<QPair<QString, QString>>& instancias) override;
  void Purgar(clsZelReportes& reportes) override;
  // The sale's serial rows under an instance registered with the service
  // object before the first row, in the layout the service read at its
  // creation (DOCMODOSER).
  QString rTemp_MovimientoInventarioSeriales(clsZelReportes& reportes, qint32 idVenta) override;

  // Installs it as the report service's temporary tables.
  static void Instalar();
};
