/*
 * Answers three questions about stored sales and items, one query each, on the caller's
 * connection. Read errors are not announced by the query; each method turns them into its own
 * cautious or neutral answer: nothing, "has a document", or 0. Only the fiscal document check can
 * speak to the user.
 */
#include "cobros/ChequeosVenta.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

std::optional<bool> ChequeosVenta::VentaAnulada(qint32 idVenta) {
  clsRecordset rs;
  // The annulled flag is part of the filter, so an unknown sale answers false just like one that
  // is not annulled.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ? AND Anulado = ?"),
                        {idVenta, 1}, {.avisarError = false}))
    return std::nullopt;
  return !rs.Eof();
}

bool ChequeosVenta::VentaTieneDocumentoFiscal(qint32 idVenta, bool avisar, bool soloNotaCredito,
                                              bool soloImpresoraFiscal) {
  QString sql = QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND ");
  // The parentheses matter: AND binds tighter than OR, so without them the idVenta and printer
  // conditions would each apply to only one of the two kinds.
  sql += soloNotaCredito ? QStringLiteral("(Tipo = 6)") : QStringLiteral("(Tipo = 0 OR Tipo = 6)");
  if (soloImpresoraFiscal) sql += QStringLiteral(" AND SerialImpresoraFiscal IS NOT NULL");
  clsRecordset rs;
  const bool leido = db_.AbrirRsParam(rs, sql, {idVenta}, {.avisarError = false});
  // Eof is looked at only after a successful read; the message below then tells a document found
  // from a check that failed.
  const bool tiene = !leido || !rs.Eof();
  if (tiene && avisar)
    ServicioMensajes::MsgBox(leido ? TextoYaTieneDocumentoFiscal()
                                   : QStringLiteral("No se pudo comprobar si esta venta ya tiene un documento fiscal."),
                             vb::Exclamation, Seguridad::NombreProducto());
  return tiene;
}

qint32 ChequeosVenta::MaxCantidadRenglonVenta(const QString& idItem) {
  clsRecordset rs;
  // The inner join gives no row for an item without a matching department, which ends in 0 just as
  // a NULL maximum does.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Departamentos.MaxCantidadRenglonVenta FROM Departamentos INNER JOIN "
                                       "Items ON Departamentos.idDepartamento = Items.idDepartamento WHERE "
                                       "Items.idItem = ?"),
                        {idItem}, {.avisarError = false}) ||
      rs.Eof() || rs.EsNulo(QStringLiteral("MaxCantidadRenglonVenta")))
    return 0;
  return rs.Entero(QStringLiteral("MaxCantidadRenglonVenta"));
}
