#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "SolicitudReporte.h"

// What each numbered report takes from its callers: the names and kinds of
// the values the program's windows and services send it. The data builder
// of a report takes exactly these, and a run refuses any other value before
// a query is composed. A number nobody sends values to takes none.
class DeclaracionesReportes {
 public:
  // The declaration of report `numero` (0-131); an empty one, which takes
  // nothing, for a number no caller sends values to or out of range.
  static const DeclaracionParametros& De(qint16 numero);
  // The same by a report's module and key: "REPORTES" and "REPORTES_" with
  // the number written without leading zeros; an empty declaration for any
  // other key. A data builder's Declaracion answers with this.
  static const DeclaracionParametros& DeClave(const QString& modulo, const QString& clave);
  // The numbers whose callers send values.
  static QList<qint16> ConValores();
};
