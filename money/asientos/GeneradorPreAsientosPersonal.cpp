#include <QVariant>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool GeneradorPreAsientos::AgregarGastosPersonal(qint32& NumeroAsiento) {
  progreso_->ApagarProgreso();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Advances are booked by their own step. Each movement gives both lines
  // of its entry from its one row.
  clsRecordset rs;
  if (!abrirFuente(rs,
                   sqlMovimientosCuenta(
                       QStringLiteral("M.idCuenta = ? AND M.idCompania = ? AND M.Valido = ") + s.sTrue() +
                           QStringLiteral(" AND M.Anulado = ") + s.sFalse() +
                           QStringLiteral(" AND M.idOrigenMovimientoCuenta <> ? AND ") +
                           CondicionFechasPeriodo(QStringLiteral("M.Fecha")),
                       QString()),
                   {s.ValorStrg(QStringLiteral("PERSONAL"), false), s.ValorStrg(periodo_.idCompania, false),
                    s.ValorStrg(QStringLiteral("ADELANTO"), false)},
                   QStringLiteral("los movimientos del personal")))
    return false;

  const qint32 total = rs.RecordCount();
  qint32 hechos = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    typeTipoHecho hecho{QStringLiteral("PL"), rs.Texto(QStringLiteral("idOrigenMovimientoCuenta"))};
    ++NumeroAsiento;
    progreso_->NotificarProgreso(true, total, ++hechos, QString());
    // The expense on the debit side and what is owed to the member of
    // staff on the credit side, both from the same movement: lines 2 and 3.
    QString concepto;
    qint32 NumeroSubAsiento = 1;
    if (!lineaMovimientoCuenta(rs, NumeroAsiento, NumeroSubAsiento, hecho, true, false, QString(), QString(),
                               QString(), 0, QString(), concepto))
      return false;
    hecho.idTipo = QStringLiteral("CXPER");
    if (!lineaMovimientoCuenta(rs, NumeroAsiento, NumeroSubAsiento, hecho, true, false, QString(), QString(),
                               QString(), 1, QString(), concepto))
      return false;
  }
  return true;
}
