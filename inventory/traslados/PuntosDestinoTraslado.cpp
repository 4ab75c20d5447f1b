/*
 * Answers two questions about the points a transfer request may go to: which ones to offer and
 * which inventory stands behind one of them. The list comes from one forward-only read; the single
 * lookup is handed on to IngresoDesdeTraslado.
 */
#include "traslados/PuntosDestinoTraslado.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/IngresoDesdeTraslado.h"

QString PuntosDestinoTraslado::Punto::Texto() const {
  return Descripcion + QStringLiteral(" (") + idPunto + QLatin1Char(')');
}

bool PuntosDestinoTraslado::Llenar(clsDB& db, QList<Punto>& puntos) {
  puntos.clear();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // A point without a branch still shows: approving towards it is refused
  // with its reason.
  clsRecordset rs;
  // The left join keeps a point whose branch has no match, with a null inventory. The list was
  // cleared before, so a failed read returns it empty.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT P.idPunto, P.Descripcion, CS.Inv FROM Puntos P LEFT JOIN CompaniasSede "
                                      "CS ON CS.idCompania = P.idCompania AND CS.idCompaniaSede = P.idSedeCompania "
                                      "WHERE P.PtoVelmoraRecibePedidosInventario = ") +
                           s.sTrue() + QStringLiteral(" ORDER BY P.idPunto"),
                       {}, {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    puntos << Punto{rs.Texto(QStringLiteral("idPunto")), rs.Texto(QStringLiteral("Descripcion")),
                    rs.Texto(QStringLiteral("Inv"))};
  return true;
}

QString PuntosDestinoTraslado::InventarioDePunto(clsDB& db, const QString& idPunto) {
  // No point chosen gives an empty inventory without a query.
  if (idPunto.isEmpty()) return {};
  return IngresoDesdeTraslado::InventarioDePunto(db, idPunto);
}
