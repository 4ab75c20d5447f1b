#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The choice among a few options that the statement asks before an
// operation starts (never inside a transaction). The windows' library gives
// the dialog; tests script it.
class IPreguntasEstadoCuenta {
 public:
  virtual ~IPreguntasEstadoCuenta() = default;
  // 1 to the number of options, 0 when nothing was chosen; `predeterminada`
  // is preselected.
  virtual qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) = 0;
};
