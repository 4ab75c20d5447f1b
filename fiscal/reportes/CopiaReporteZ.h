#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

// The plain-text copy of a range of Z reports read from the fiscal memory
// (Epson / PnP): 40 columns, the totals by rate and the returns. The
// printer sends amounts as whole hundredths in its reply fields.
class CopiaReporteZ {
 public:
  static constexpr qint32 kNumeroReporte = 64;
  static QString Titulo() { return QStringLiteral("Copia Reporte Fiscal Z"); }

  // campos holds reply fields 1 onwards (a missing field counts as zero).
  static clsTextoPlanoLongitudFija Armar(qint32 desde, qint32 hasta, const QStringList& campos);
  // A field's amount: its digits as hundredths; zero when not a number.
  static Monto Importe(const QString& campo);
};
