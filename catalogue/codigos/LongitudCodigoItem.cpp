/*
 * Reads LONGITEM from Valores, keeps the answer in g_longitud, where 0 means not read yet, and
 * hands the reading to ResolucionCodigoItem as a function.
 */
#include "codigos/LongitudCodigoItem.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "codigos/ResolucionCodigoItem.h"
#include "nucleo/Core.h"

namespace {
qint32 g_longitud = 0;
}

qint32 LongitudCodigoItem::ObtenerLongitudCodigoItem(clsDB* db) {
  if (g_longitud > 0) return g_longitud;
  clsDB* d = db ? db : Core::BaseDatosAplicacion();
  if (!d || !d->EstaAbierta()) return kCorta;
  clsRecordset rs;
  if (!d->AbrirRs(rs, QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = ") +
                          d->Sintaxis().Strg(QStringLiteral("LONGITEM"), false)))
    return kCorta;
  const qint32 v = rs.Eof() ? kCorta : rs.Entero(QStringLiteral("ValorLargo"));
  // A stored 16 counts as 14, and so does a missing row; both are kept, unlike the early returns
  // above, which leave 0.
  g_longitud = v == kLarga ? kLarga : kCorta;
  return g_longitud;
}

void LongitudCodigoItem::Olvidar() { g_longitud = 0; }

void LongitudCodigoItem::Instalar() {
  ResolucionCodigoItem::EstablecerLongitudCodigoItem([](clsDB& db) { return ObtenerLongitudCodigoItem(&db); });
}
