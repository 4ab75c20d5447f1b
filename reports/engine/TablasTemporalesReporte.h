#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

class clsZelReportes;

// The temporary report tables as the report service uses them: a new
// instance id for the rows a run writes into a table, and the removal of
// the rows of the instances a service object handed out when it ends. The
// computed report tables install their own; until then ids are issued here
// (unique over every station) and there are no rows to remove.
class TablasTemporalesReporte {
 public:
  virtual ~TablasTemporalesReporte() = default;

  virtual QString NuevaInstancia(clsZelReportes& reportes, const QString& tabla);
  // The rows of those instances (table, instance) go.
  virtual void Liberar(clsZelReportes& reportes, const QList<QPair<QString, QString>>& instancias);
  // The rows left by runs whose program was stopped go (at the object's
  // start and after each run).
  virtual void Purgar(clsZelReportes& reportes);
  // The serial texts of a sale's document lines (reports 1, 17-20), written
  // under a new instance of the service object: that instance, or empty
  // when nothing was written, and the document then prints without
  // serials. Nothing is written until the computed report tables install
  // theirs.
  virtual QString rTemp_MovimientoInventarioSeriales(clsZelReportes& reportes, qint32 idVenta);
};
