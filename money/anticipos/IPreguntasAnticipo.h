#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The cashier's choices when handing out an advance or a voucher: which of
// the two, and the customer or employee it is for. Asked before anything
// is written.
class IPreguntasAnticipo {
 public:
  virtual ~IPreguntasAnticipo() = default;

  // The option box: the alternative chosen (1 based), 0 when cancelled.
  virtual qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) = 0;
  // The touch search of `modo`: false when cancelled, else the code and
  // its description.
  virtual bool Buscar(qint32 modo, QString& codigo, QString& descripcion) = 0;
  // Why the choice cannot go on (an exclamation box).
  virtual void Avisar(const QString& texto) = 0;
};
