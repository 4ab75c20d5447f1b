#include "seriales/SerialesExistenciaDB.h"

#include <QSet>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "servicios/SerialEnExistencia.h"

bool SerialesExistenciaDB::Disponibles(clsDB& db, const QString& inventario, QList<Serial>& seriales,
                                       QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT S.idItemCompuesto, S.DepositoActual, S.Serial ") +
                           SerialEnExistencia::DesdeDonde(s) +
                           QStringLiteral(" AND S.Inv = ? AND S.DepositoActual IS NOT NULL ORDER BY M.Fecha, "
                                          "M.idMovimientoInventario, S.Serial"),
                       {s.ValorStrg(inventario, false)}, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("No se pudieron leer los seriales en existencia: ") + db.UltimoError().text();
    return false;
  }
  QList<Serial> leidos;
  // A serial is one unit however many open rows it has; serials compare
  // without case, as the database compares them.
  QSet<QString> vistos;
  for (; !rs.Eof(); rs.MoveNext()) {
    Serial x;
    x.idItem = rs.Texto(QStringLiteral("idItemCompuesto"));
    x.idDeposito = rs.Texto(QStringLiteral("DepositoActual"));
    x.Numero = rs.Texto(QStringLiteral("Serial"));
    const QString clave = x.idItem.toUpper() + QChar(u'\x1f') + x.Numero.toUpper();
    if (vistos.contains(clave)) continue;
    vistos.insert(clave);
    leidos << x;
  }
  seriales = leidos;
  return true;
}
