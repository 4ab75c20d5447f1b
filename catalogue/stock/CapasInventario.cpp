#include "stock/CapasInventario.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString CapasInventario::kCapaPredeterminada = QStringLiteral("DEF");

bool CapasInventario::existe(const QString& sql, const QVariantList& valores, bool& leido) {
  clsRecordset rs;
  leido = db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true});
  return leido && !rs.Eof();
}

bool CapasInventario::CompletarCapa(const QString& item, const QString& inventario, const QString& unidad,
                                    QString& capa) {
  if (capa.isEmpty()) capa = kCapaPredeterminada;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vItem = s.ValorStrg(item, false);
  const QVariant vInv = s.ValorStrg(inventario, false);
  const QVariant vUnidad = s.ValorStrg(unidad, false);
  const QVariant vCapa = s.ValorStrg(capa, false);
  // Each row is written only where it is missing, so that a row already
  // there never fails a statement of the caller's transaction.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) SELECT ?, IU.idItem, IU.idUnidad "
                         "FROM ItemsUnidades IU WHERE IU.idItem = ? AND IU.idUnidad = ? AND NOT EXISTS (SELECT 1 "
                         "FROM ItemsUnidadesInv U2 WHERE U2.Inv = ? AND U2.idItem = IU.idItem AND U2.idUnidad = "
                         "IU.idUnidad)"),
          nullptr, {vInv, vItem, vUnidad, vInv}))
    return false;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) SELECT U.Inv, "
                         "U.idItem, U.idUnidad, ? FROM ItemsUnidadesInv U WHERE U.Inv = ? AND U.idItem = ? AND "
                         "U.idUnidad = ? AND NOT EXISTS (SELECT 1 FROM ItemsUnidadesInvCapas C2 WHERE C2.Inv = U.Inv "
                         "AND C2.idItem = U.idItem AND C2.idUnidad = U.idUnidad AND C2.ItemCapaCodigo = ?)"),
          nullptr, {vCapa, vInv, vItem, vUnidad, vCapa}))
    return false;
  bool leido = false;
  return existe(QStringLiteral("SELECT 1 FROM ItemsUnidadesInvCapas WHERE Inv = ? AND idItem = ? AND idUnidad = ? "
                               "AND ItemCapaCodigo = ?"),
                {vInv, vItem, vUnidad, vCapa}, leido);
}

bool CapasInventario::ActualizarCosto(const QString& item, const QString& unidad, const QString& inventario,
                                      const QString& capa, const Monto& costo,
                                      const typeCostoImportacion& importacion, bool actualizarUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vItem = s.ValorStrg(item, false);
  const QVariant vInv = s.ValorStrg(inventario, false);
  const QVariant vUnidad = s.ValorStrg(unidad, false);
  // The previous cost is assigned first: MariaDB assigns from left to right
  // and would otherwise keep the new one.
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoAnterior = CostoActual, CostoActual = ?, "
                         "Ext_CostoUnitarioCIF = ?, CostoTasaDeCambio = ?, CostoMoneda = ? WHERE Inv = ? AND "
                         "idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"),
          &n,
          {QVariant::fromValue(costo), QVariant::fromValue(importacion.Ext_CostoUnitario),
           QVariant::fromValue(importacion.Ext_FactorCambioDEF), s.ValorStrg(importacion.Ext_Moneda, true), vInv,
           vItem, vUnidad, s.ValorStrg(capa, false)}) ||
      n < 1)
    return false;
  if (!actualizarUnidad) return true;
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoAnterior = CostoActual, CostoActual "
                                             "= ? WHERE Inv = ? AND idItem = ? AND idUnidad = ?"),
                              nullptr, {QVariant::fromValue(costo), vInv, vItem, vUnidad});
}
