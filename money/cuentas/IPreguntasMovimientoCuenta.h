#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The questions the changes of one account movement and the statement
// reports put to the user, always before any transaction. Yes/no
// questions and messages go through the program's message service; these
// are the dialogs of their own.
class IPreguntasMovimientoCuenta {
 public:
  virtual ~IPreguntasMovimientoCuenta() = default;

  // The pick-one list over `sql` (key, description): false when the user
  // cancelled or the query gave nothing, else the chosen key. A query of
  // one row is taken without being shown.
  virtual bool ElegirDeLista(clsDB& db, const QString& sql, const QString& prompt, QString& clave) = 0;
  // The date dialog, proposing the day of `fecha`; false when cancelled,
  // else the chosen day in `fecha`.
  virtual bool PedirFecha(QDateTime& fecha, const QString& prompt) = 0;
  // The option box: the option chosen (1 based), 0 for none.
  virtual qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) = 0;
  // The element picker over the first column of `sql`: false when the
  // user cancelled or there was nothing to choose, else true with the
  // chosen key, empty when the user left it unspecified.
  virtual bool PedirElemento(clsDB& db, const QString& campoClave, const QString& sql, const QString& titulo,
                             const QString& prompt, QString& clave) = 0;
};
