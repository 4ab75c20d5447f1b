/*
 * Default behaviour for the temporary report tables: it issues ids but writes and removes no rows.
 */
#include "TablasTemporalesReporte.h"

#include <QUuid>

QString TablasTemporalesReporte::NuevaInstancia(clsZelReportes&, const QString&) {
  // Gives 32 upper-case hexadecimal digits; tabla plays no part.
  return QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-')).toUpper();
}

void TablasTemporalesReporte::Liberar(clsZelReportes&, const QList<QPair<QString, QString>>&) {}

void TablasTemporalesReporte::Purgar(clsZelReportes&) {}

QString TablasTemporalesReporte::rTemp_MovimientoInventarioSeriales(clsZelReportes&, qint32) { return {}; }
