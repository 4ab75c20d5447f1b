#include "seriales/AlmacenSeriales.h"

#include <QSet>
#include <QSqlError>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"
#include "servicios/IRenglonSeriales.h"
#include "servicios/SerialEnExistencia.h"

namespace {

OpcionesSQL callar() {
  OpcionesSQL o;
  o.avisarError = false;
  return o;
}

// The sale's set is the collection itself (ColeccionSerialesVenta); any
// other set holds no serials to store.
clsRenglonSeriales* coleccion(IRenglonSeriales& seriales) { return dynamic_cast<clsRenglonSeriales*>(&seriales); }

// Why a store of the collection failed, with what the database said.
QString porque(clsDB& db, const clsRenglonSeriales& c, const QString& porOmision) {
  QString m = c.Motivo().isEmpty() ? porOmision : c.Motivo();
  const QString error = db.UltimoError().text().trimmed();
  if (!error.isEmpty() && !m.contains(error)) m += QStringLiteral(": ") + error;
  return m;
}

}  // namespace

QString AlmacenSeriales::DepositoExterno(const QString& dbExterno, const QString& deposito) {
  if (dbExterno.isEmpty()) return deposito;
  return (dbExterno + QLatin1Char(':') + deposito).right(25).trimmed();
}

bool AlmacenSeriales::GuardarRenglonVenta(clsDB& db, IRenglonSeriales& seriales, qint32 renglon, qint64 idMovimiento,
                                          bool cerrarCiclo, qint32 idVenta, const QString& inventario,
                                          const QString& usuario, QString& motivo) {
  clsRenglonSeriales* c = coleccion(seriales);
  if (!c) {
    motivo = MensajeNoDisponible();
    return false;
  }
  c->EstablecerDBSQL(&db, nullptr);
  c->EstablecerInventarioUsuario(inventario, usuario);
  // A sale's lines store as a sale, whatever the set was last shown as.
  c->OrigenFormulario(DocumentoSerial::kVenta);
  if (cerrarCiclo && !EnExistencia(db, *c, renglon, motivo)) return false;
  const qint32 id = static_cast<qint32>(idMovimiento);
  // A sold unit leaves every draft sale that held it first, then its row
  // closes its stay in stock.
  const bool ok = (!cerrarCiclo || idVenta <= 0 || c->AgregarRenglonSeriales(id, renglon, true, idVenta, {}, {})) &&
                  c->AgregarRenglonSeriales(id, renglon, cerrarCiclo, 0, {}, {});
  if (!ok) motivo = porque(db, *c, QStringLiteral("No se pudieron guardar los seriales."));
  return ok;
}

bool AlmacenSeriales::EnExistencia(clsDB& db, const clsRenglonSeriales& c, qint32 renglon, QString& motivo) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool mariadb = s.SintaxisSQL() == esSQL_MySQL;
  for (const typeRenglonSeriales& e : c.Renglones()) {
    if (e.Renglon != renglon || e.Cantidad < 1) continue;
    for (qint32 k = 1; k <= e.CantidadSeriales(); ++k) {
      const typeSerial& x = e.Slot(k);
      // Only a serial the entry found in stock is held to it: one let
      // through by the user's exemption was never there.
      if (x.Serial.isEmpty() || x.Estado != EstadoSerial::kOK || x.Faltante) continue;
      QString sql = QStringLiteral("SELECT S.idMovimientoInventario ") + SerialEnExistencia::DesdeDonde(s) +
                    QStringLiteral(" AND S.Serial = ? AND S.idItemCompuesto = ?");
      QVariantList v{x.Serial, e.idItem};
      const QString deposito = x.Deposito.isEmpty() ? e.Deposito : x.Deposito;
      if (!deposito.isEmpty()) {
        sql += QStringLiteral(" AND S.DepositoActual = ?");
        v << deposito;
      }
      // The rows the sale closes are locked until its commit: another
      // station selling the same unit waits, then finds it gone.
      if (mariadb) sql += QStringLiteral(" FOR UPDATE");
      clsRecordset rs;
      if (!db.AbrirRsParam(rs, sql, v, {.soloAvance = true, .avisarError = false})) {
        motivo = QStringLiteral("No se pudo verificar el serial ") + x.Serial + QStringLiteral(": ") +
                 db.UltimoError().text();
        return false;
      }
      if (rs.Eof()) {
        motivo = QStringLiteral("Conflicto de concurrencia: el serial ") + x.Serial + QStringLiteral(" del artículo ") +
                 e.idItem + QStringLiteral(" ya no está en existencia") +
                 (deposito.isEmpty() ? QString() : QStringLiteral(" en el depósito ") + deposito) +
                 QStringLiteral(".");
        return false;
      }
    }
  }
  return true;
}

void AlmacenSeriales::AdoptarGuardado(IRenglonSeriales& seriales) {
  if (clsRenglonSeriales* c = coleccion(seriales)) c->AdoptarGuardado();
}

void AlmacenSeriales::DescartarGuardado(IRenglonSeriales& seriales) {
  if (clsRenglonSeriales* c = coleccion(seriales)) c->DescartarGuardado();
}

void AlmacenSeriales::EmpezarCarga(IRenglonSeriales& seriales) {
  if (clsRenglonSeriales* c = coleccion(seriales)) {
    c->Limpiar();
    c->OrigenFormulario(DocumentoSerial::kVenta);
    c->ModoEdicion(true);
  }
}

bool AlmacenSeriales::CargarRenglonVenta(clsDB& db, IRenglonSeriales& seriales, qint32 renglon, qint64 idMovimiento,
                                         const QString& idItem, const QString& descripcion, qint32 cantidad,
                                         const QString& deposito, QString& motivo) {
  clsRenglonSeriales* c = coleccion(seriales);
  if (!c) return true;
  c->EstablecerDBSQL(&db, nullptr);
  if (c->CargarRenglonSeriales(static_cast<qint32>(idMovimiento), renglon, idItem, descripcion, cantidad, deposito))
    return true;
  motivo = porque(db, *c, QStringLiteral("No se pudieron leer los seriales del renglón %1.").arg(renglon));
  return false;
}

bool AlmacenSeriales::DeshacerCiclosVenta(clsDB& db, qint32 idVenta, QString& motivo) {
  // The cycles the sale's sold lines closed; its returns opened none and
  // are left as they are.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT DISTINCT S.idCiclo FROM MovimientoInventario_Seriales_A S INNER JOIN "
                                      "MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                                      "WHERE M.idVenta = ? AND M.Tipo = 2 AND M.Cant > 0 AND S.idCiclo IS NOT NULL"),
                       {idVenta}, {.avisarError = false})) {
    motivo = QStringLiteral("No se pudieron leer los seriales de la venta.");
    return false;
  }
  QList<qint32> ciclos;
  for (; !rs.Eof(); rs.MoveNext()) ciclos << rs.Entero(QStringLiteral("idCiclo"));
  if (clsRenglonSeriales::LiberarCiclos(db, ciclos)) return true;
  motivo = QStringLiteral("No se pudieron devolver a la existencia los seriales de la venta.");
  return false;
}

bool AlmacenSeriales::GuardarMovimiento(clsDB& db, const SerialesMovimiento& m, QString& motivo) {
  if (m.Seriales.isEmpty()) return true;
  // A collection of the document's kind with the one line, written at once
  // and thrown away: the document keeps its serials itself.
  clsRenglonSeriales c(std::unique_ptr<IVentanaSeriales>{});
  c.EstablecerDBSQL(&db, nullptr);
  c.OrigenFormulario(m.Origen);
  c.EstablecerInventarioUsuario(m.Inventario, {});
  c.AgregarRenglon(m.idItem, 1, m.Descripcion, static_cast<qint32>(m.Seriales.size()), m.idDeposito, {}, false);
  // Each serial takes the alternates beside it.
  for (qsizetype k = 0; k < m.Seriales.size(); ++k)
    c.InsertarSerial(1, m.Seriales.at(k).trimmed(), m.idDeposito,
                     k < m.Alternos.size() ? m.Alternos.at(k) : QStringList());
  if (c.AgregarRenglonSeriales(static_cast<qint32>(m.idMovimiento), 1, m.CerrarCiclo, 0, m.DBExterno, m.Inventario))
    return true;
  motivo = porque(db, c, QStringLiteral("No se pudieron guardar los seriales."));
  return false;
}

bool AlmacenSeriales::TrasladarDepositos(clsDB& db, const QString& inventario, const QString& idItem,
                                         const QStringList& seriales, const QString& origen, const QString& destino,
                                         const QString& dbExterno, QString& motivo) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Only this item's rows of this inventory that brought the serial into
  // stock in the source (open entries and sale returns): the rows of other
  // items, other branches and the transfers' own rows stay as they are.
  const QString sql =
      QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET DepositoActual = ? WHERE Serial = ? AND "
                     "idItemCompuesto = ? AND Inv = ? AND DepositoActual = ? AND idCiclo IS NULL AND Faltante = ") +
      s.sFalse() +
      QStringLiteral(" AND idMovimientoInventario IN (SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE "
                     "Valido = ") +
      s.sTrue() + QStringLiteral(" AND (Anulado IS NULL OR Anulado = ") + s.sFalse() +
      QStringLiteral(") AND (Tipo = 0 OR (Tipo = 2 AND Cant < 0)))");
  const QString objetivo = DepositoExterno(dbExterno, destino);
  QSet<QString> hechos;
  for (const QString& bruto : seriales) {
    const QString serial = bruto.trimmed();
    // The same serial twice is one move, not two.
    if (hechos.contains(serial.toUpper())) continue;
    hechos.insert(serial.toUpper());
    qint32 n = 0;
    if (!db.EjecutarSQLParam(sql, &n, {objetivo, serial, idItem, s.ValorStrg(inventario, false), origen}, callar())) {
      motivo = QStringLiteral("No se pudo trasladar el serial ") + serial + QStringLiteral(".");
      return false;
    }
    if (n < 1) {
      motivo = QStringLiteral("El serial ") + serial + QStringLiteral(" del artículo ") + idItem +
               QStringLiteral(" no está en existencia en el depósito ") + origen + QStringLiteral(".");
      return false;
    }
  }
  return true;
}
