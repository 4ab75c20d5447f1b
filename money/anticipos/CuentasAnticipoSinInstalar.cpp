/*
 * Answers both kinds of advance with the same notice and makes no use of the person, amount or
 * concept it is given.
 */
#include "anticipos/CuentasAnticipoSinInstalar.h"

#include "caja/IDialogosCaja.h"

QString CuentasAnticipoSinInstalar::Texto() {
  return QStringLiteral("El cobro de abonos y vales desde la caja no está disponible en esta instalación.");
}

void CuentasAnticipoSinInstalar::AdelantoCliente(const QString&, const Monto&, const QString&) {
  dialogos_.Avisar(Texto(), QStringLiteral("Caja"));
}

void CuentasAnticipoSinInstalar::AdelantoPersonal(const QString&, const Monto&, const QString&) {
  dialogos_.Avisar(Texto(), QStringLiteral("Caja"));
}
