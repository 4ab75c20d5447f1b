/*
 * Reads and, when needed, creates the Cantidades row that holds an item's stock for one inventory,
 * warehouse, unit and lot. One query fetches the item's kind together with its quantity, and only
 * a plain article without a row goes on to an insert; a duplicate-key failure there falls back to
 * one more read. The other queries change nothing and give the same answer for a failed read as
 * for an absent row.
 */
#include "stock/ExistenciasInventario.h"

#include <QSqlQuery>
#include <QVariant>

#include "RestriccionesSQL.h"
#include "stock/LecturaVigente.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "ServiciosCompania.h"
#include "stock/CapasInventario.h"
#include "stock/UnidadesInventario.h"

// clave must hold inventory, warehouse, unit, lot and item in that order: the placeholders are
// positional and the item is the last one, in the outer WHERE. A missing item yields no record at
// all, so the lambda never runs and itemExiste stays false, while the return value only tells
// whether the query worked.
bool ExistenciasInventario::leer(const QVariantList& clave, qint32& tipoItem, bool& itemExiste, bool& encontrada,
                                 Monto& cantidad) {
  // The item and its row in one keyed read, its values taken straight from
  // the statement: every posting line asks this, and the kind is only
  // needed when the row is missing. Cantidad is never Null in a row, so a
  // Null tells that there is none.
  itemExiste = encontrada = false;
  // 0 is also kArticulo, so an item that does not exist looks like a plain article unless
  // itemExiste is checked too.
  tipoItem = 0;
  return db_
      .SentenciaReutilizable(QStringLiteral(
          "SELECT I.TipoItem, (SELECT C.Cantidad FROM Cantidades C WHERE C.Inv = ? AND C.idDeposito = ? AND "
          "C.idItem = I.idItem AND C.idUnidad = ? AND C.ItemCapaCodigo = ?) AS Cantidad FROM Items I WHERE "
          "I.idItem = ?"))
      .Recorrer(clave, [&](const QSqlQuery& q) {
        itemExiste = true;
        tipoItem = clsRecordset::EnteroDe(q.value(0));
        const QVariant c = q.value(1);
        encontrada = !c.isNull();
        if (encontrada) cantidad = clsRecordset::MontoDe(c);
      });
}

bool ExistenciasInventario::RegistroExistenciaOK(const QString& idItem, const QString& idDeposito, qint32& tipoItem,
                                                 QString& unidad, const QString& inv, const QString& capa,
                                                 Monto& cantidad) {
  // Zeroed before the first return, since the composite path hands this value back as its answer.
  cantidad = Monto();
  tipoItem = 0;
  if (unidad.isEmpty()) {
    unidad = UnidadesInventario(db_).UnidadPrincipalItem(idItem);
    if (unidad.isEmpty()) return false;
  }
  const QString lote = capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The order leer binds. The INSERT and the second read name the item third, hence their
  // clave[0], [1], [4], [2], [3].
  const QVariantList clave{s.ValorStrg(inv, false), s.ValorStrg(idDeposito, false), s.ValorStrg(unidad, false),
                           s.ValorStrg(lote, false), s.ValorStrg(idItem, false)};
  bool itemExiste = false;
  bool encontrada = false;
  if (!leer(clave, tipoItem, itemExiste, encontrada, cantidad)) return false;
  if (encontrada) return true;
  // Has to precede the next test, which would turn a composite into a failure.
  if (tipoItem == kCompuesto) return true;
  if (tipoItem != kArticulo || !itemExiste) return false;

  // Asked only once a row is about to be made, so the usual case of an existing row costs a single
  // query.
  const bool principal = EsUnidadPrincipalItem(idItem, unidad);
  qint32 n = 0;
  // avisarError is off because a duplicate key is an expected outcome, sorted out below; any other
  // failure returns false.
  if (db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, Cantidad, idUnidad, "
                                          "EsUnidadPrincipal, ItemCapaCodigo) VALUES (?, ?, ?, 0, ?, ") +
                               s.Logico(principal) + QStringLiteral(", ?)"),
                           &n, {clave[0], clave[1], clave[4], clave[2], clave[3]}, {.avisarError = false}))
    return n == 1;
  // Another station made the row between the read and the insert: it is
  // there, so its quantity is the answer.
  if (RestriccionesSQL::Clasificar(db_.UltimoError(), s.SintaxisSQL() == esSQL_MySQL) !=
      RestriccionesSQL::Tipo::YaExiste)
    return false;
  // Under snapshot isolation a plain SELECT can miss a row committed after the transaction's first
  // read, so this one carries the dialect's suffix from LecturaVigente, which ExistenciaUnidadCapa
  // does not use.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = ? "
                                       "AND idUnidad = ? AND ItemCapaCodigo = ?") +
                            LecturaVigente::Sufijo(s),
                        {clave[0], clave[1], clave[4], clave[2], clave[3]}, {.soloAvance = true}) ||
      rs.Eof())
    return false;
  cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
  return true;
}

// A result of 0 does not tell a missing row or a failed read from a stored 0; a caller that must
// know the difference needs RegistroExistenciaOK.
Monto ExistenciasInventario::ExistenciaUnidadCapa(const QString& idItem, const QString& unidad,
                                                  const QString& idDeposito, const QString& capa,
                                                  const QString& inv) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString inventario = inv.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().Inv : inv;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = ? "
                                       "AND idUnidad = ? AND ItemCapaCodigo = ?"),
                        {s.ValorStrg(inventario, false), s.ValorStrg(idDeposito, false), s.ValorStrg(idItem, false),
                         s.ValorStrg(unidad, false),
                         s.ValorStrg(capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa, false)},
                        {.soloAvance = true}) ||
      rs.Eof())
    return Monto();
  return rs.MontoCampo(QStringLiteral("Cantidad"));
}

// The 0 of a missing item equals kArticulo, so this result alone does not prove that the item
// exists.
qint32 ExistenciasInventario::LeerTipoItem(const QString& idItem) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}, {.soloAvance = true}) ||
      rs.Eof())
    return 0;
  return rs.Entero(QStringLiteral("TipoItem"));
}

// False also stands for a failed read. RegistroExistenciaOK stores the answer in the
// EsUnidadPrincipal column of the row it creates.
bool ExistenciasInventario::EsUnidadPrincipalItem(const QString& idItem, const QString& unidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT 1 FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ? AND "
                                         "EsPrincipal = ") +
                              s.sTrue(),
                          {s.ValorStrg(idItem, false), s.ValorStrg(unidad, false)}, {.soloAvance = true}) &&
         !rs.Eof();
}

// The literal 1 in the query is kCompuesto: a composite passes even with Inventariar off.
bool ExistenciasInventario::EsItemInventariable(const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT 1 FROM Items WHERE idItem = ? AND (Inventariar = ") + s.sTrue() +
                              QStringLiteral(" OR TipoItem = 1)"),
                          {s.ValorStrg(idItem, false)}, {.soloAvance = true}) &&
         !rs.Eof();
}
