#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// Who receives the lines of a count file as they are read: the window that
// opened the count reader (a goods entry, a physical count). The reader
// knows nothing of what it does with them.
class IOyenteConteo {
 public:
  virtual ~IOyenteConteo() = default;
  // Once, before the first line.
  virtual void Iniciado() {}
  // Once a line, in the file's order; RenglonActual is 1 for the first.
  // Setting TodoOK to false refuses the line and stops the reading.
  virtual void Progreso(qint32& NumeroRenglones, qint32& RenglonActual, QString& Item, QString& Deposito,
                        QString& Area, QString& Unidad, Monto& Cuenta, bool& TodoOK) = 0;
  // Once, after the last line or when the reading stopped.
  virtual void Finalizado(bool& ConExito) { (void)ConExito; }
};
