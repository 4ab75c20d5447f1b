/*
 * Each list comes from a query whose first column is gathered as text by one shared helper. A
 * failed read therefore comes out as nullopt, while a query that finds no rows gives an empty
 * list.
 */
#include "bancos/OpcionesDialogosBancos.h"

#include <QSqlQuery>
#include <QVariant>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

OpcionesDialogosBancos::OpcionesDialogosBancos(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

std::optional<QStringList> OpcionesDialogosBancos::codigos(const QString& sql, const QVariantList& valores) {
  QStringList r;
  if (!db_.SentenciaReutilizable(sql).Recorrer(valores, [&r](const QSqlQuery& q) { r << q.value(0).toString(); }))
    return std::nullopt;
  return r;
}

std::optional<QStringList> OpcionesDialogosBancos::CuentasCompania(bool soloRecibenCaja) {
  if (soloRecibenCaja) {
    auto caja = codigos(QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ? AND RecibeDesdeCaja = ") +
                            db_.Sintaxis().sTrue() + QStringLiteral(" ORDER BY idCB"),
                        {sesion_.idCompania});
    // A failed read is handed back as it is, without trying the full list. Just an empty result
    // goes on to the query below: with accounts A and B, neither receiving cash, both are offered.
    if (!caja || !caja->isEmpty()) return caja;
  }
  return codigos(QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ? ORDER BY idCB"),
                 {sesion_.idCompania});
}

std::optional<QStringList> OpcionesDialogosBancos::ErogacionesActivas() {
  return codigos(QStringLiteral("SELECT idErogacion FROM ErogacionBancos WHERE Activo = ") + db_.Sintaxis().sTrue() +
                     QStringLiteral(" ORDER BY idErogacion"),
                 {});
}
