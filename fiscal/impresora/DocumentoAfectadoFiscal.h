#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The invoice a credit note refers to, as the printer prints it on the
// credit note. Without one: number 0, today's date, the rest empty.
struct DocumentoAfectadoFiscal {
  qint32 Numero = 0;
  QString Prefijo;
  QDateTime Fecha = QDateTime(QDate::currentDate(), QTime(0, 0));
  QString SerialIF;
  Monto MontoTotal;
};
