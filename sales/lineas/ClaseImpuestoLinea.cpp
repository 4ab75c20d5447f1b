/*
 * Picks a line's tax class; only kDelItem causes a look-up, so a forced 0 stays class 0.
 */
#include "lineas/ClaseImpuestoLinea.h"

#include "clsRecordset.h"
#include "lineas/IConsultasRenglon.h"

qint32 ClaseImpuestoLinea::DeColumna(const QVariant& claseI) { return clsRecordset::EnteroDe(claseI); }

qint32 ClaseImpuestoLinea::DeLinea(qint32 forzada, IConsultasRenglon& consultas, const QString& idItem) {
  return forzada == kDelItem ? consultas.ClaseImpuestoItem(idItem) : forzada;
}
