#pragma once
#include <QList>
#include <QString>

class clsDB;

// The document numbering every branch starts with: one row of Correlativo
// per document kind of the default series, each at number 1.
class CorrelativosSede {
 public:
  struct Semilla {
    qint32 idDocumento;
    QString descripcion;
    bool requiereControl;
  };
  // The twelve kinds in the order they are written (there is no kind 10).
  static const QList<Semilla>& Semillas();

  // Replaces the branch's numbering by a fresh set. Runs inside the
  // caller's transaction when there is one; the first failure stops it (the
  // database object reports it) and the result is false.
  static bool CrearCorrelativosSede(clsDB& db, const QString& idCompania, const QString& idSede);
};
