#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The cash side of a cash sale's VAT withholding changed after the fact:
// the difference (withheld before less withheld now) enters the
// workstation's register when positive and leaves it when negative, as one
// cash movement written in the caller's transaction after the register's
// lock was taken. The sales module installs it; until then nothing can be
// posted and the change is refused.
class ICajaRetencionVenta {
 public:
  virtual ~ICajaRetencionVenta() = default;
  // False with the reason (a closed register, a failed statement).
  virtual bool AsentarDiferencia(clsDB& db, qint32 idVenta, const Monto& diferencia, QString& motivo) = 0;

  static QString NoDisponible() {
    return QString::fromUtf8("La caja de ventas no está disponible en esta instalación.");
  }
};
