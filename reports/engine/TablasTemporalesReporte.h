#pragma once
#include <QList>
#include <QPair>
#include <QString>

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
};
