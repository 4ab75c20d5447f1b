#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One entry of the list of stored monthly runs: the rows of one concept
// that one run stored for a company, beneficiary kind, base and month.
struct CalculoMensualListado {
  QString idCompania;
  qint16 TipoBeneficiario = 0;
  qint16 Sobre = 0;
  qint32 Anno = 0;
  qint32 Mes = 0;
  QString Concepto;
  QString GeneradoPor;
  QDateTime FechaGeneracion;
};
