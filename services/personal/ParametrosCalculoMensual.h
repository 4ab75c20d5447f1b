#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// What one monthly commission run works on: the company, the kind of
// beneficiary and the base (their list positions, as stored), the month,
// and who runs it and when (the server's clock at the start of the run).
struct ParametrosCalculoMensual {
  QString idCompania;
  qint16 TipoBeneficiario = 0;
  qint16 Sobre = 0;
  qint32 Anno = 0;
  qint32 Mes = 0;
  QString GeneradoPor;
  QDateTime FechaGeneracion;
};
