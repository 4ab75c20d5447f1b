#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

// What the stock look-ups read of the serials of one document line: how
// many the line needs (the size of its quantity), whether they are all
// there, and the serials entered so far, each with the state the serial
// dialog's check left on it (0 accepted).
struct RenglonSeriales {
  struct Entrada {
    QString Serial;
    qint32 Estado = 0;
  };
  qint32 CantidadRequerida = 0;
  bool Completo = false;
  QList<Entrada> Seriales;
};
