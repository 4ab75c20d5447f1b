/*
 * Builds the header values of a new goods document from a supplier code or from an existing
 * purchase. The functions that start a document fill a local Nuevo and copy it to the caller's on
 * success, so a false result leaves the caller's value as it was. ParaPedido builds on
 * ParaProveedor, which finds the supplier before it reads the credit days, while DesdeCompra takes
 * its dates from the purchase. Nothing is kept between calls.
 */
#include "mercancia/InicioDocumentoMercancia.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "compras/LecturaCompra.h"
#include "mercancia/LecturaEncabezadoMercancia.h"

namespace {

// The system's own supplier, which every batch without one uses.
const QString kProveedorDEF = QStringLiteral("DEF");

// False means that the query failed; a supplier that is not there gives true with existe false, so
// that ParaProveedor can report the two cases differently. An empty code is not looked up.
bool leerProveedor(clsDB& db, const QString& codigo, QString& nombre, bool& existe) {
  existe = false;
  nombre.clear();
  if (codigo.isEmpty()) return true;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idProveedor, Descripcion FROM Proveedores WHERE idProveedor = ?"),
                       {db.Sintaxis().ValorStrg(codigo, false)}, {.soloAvance = true, .avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  existe = true;
  nombre = rs.Texto(QStringLiteral("Descripcion"));
  return true;
}

}  // namespace

// Trimming comes before the cut, so leading spaces do not use up part of the 12 characters.
QString InicioDocumentoMercancia::NormalizarCodigo(const QString& codigo) {
  return codigo.trimmed().toUpper().left(kLargoCodigo);
}

QString InicioDocumentoMercancia::NombreProveedor(clsDB& db, const QString& codigo) {
  QString nombre;
  bool existe = false;
  // The result is not looked at: a failed query leaves the name empty, just like an unknown
  // supplier.
  leerProveedor(db, NormalizarCodigo(codigo), nombre, existe);
  return nombre;
}

QDateTime InicioDocumentoMercancia::VencePorCredito(clsDB& db, const QString& codigo, const QDateTime& fecha) {
  // Only the supplier's own terms are read: no company filter applies.
  const qint32 dias = LecturaCompra(db, QString(), QString()).DiasCreditoProveedor(NormalizarCodigo(codigo));
  return fecha.addDays(dias);
}

bool InicioDocumentoMercancia::ParaProveedor(clsDB& db, const QString& codigo, const QDateTime& ahora, Nuevo& nuevo,
                                             QString& error) {
  error.clear();
  const QString c = NormalizarCodigo(codigo);
  QString nombre;
  bool existe = false;
  if (!leerProveedor(db, c, nombre, existe)) {
    error = db.UltimoError().text();
    return false;
  }
  // The default supplier is accepted even without a row in the table, and its name is then empty.
  // An empty code also ends here, with its own message.
  if (!existe && c != kProveedorDEF) {
    error = c.isEmpty() ? QStringLiteral("Debe indicar el proveedor.")
                        : QStringLiteral("El proveedor ") + c + QStringLiteral(" no existe.");
    return false;
  }
  Nuevo n;
  n.idProveedor = c;
  n.NombreProveedor = nombre;
  n.FechaDoc = ahora;
  n.Vence = VencePorCredito(db, c, ahora);
  nuevo = n;
  return true;
}

bool InicioDocumentoMercancia::ParaPedido(clsDB& db, const QString& proveedor, const QString& pedido,
                                          const QDateTime& ahora, Nuevo& nuevo, QString& error) {
  Nuevo n;
  // ParaProveedor has already filled error when it fails, and nuevo has not been touched.
  if (!ParaProveedor(db, proveedor, ahora, n, error)) return false;
  n.NumeroPedido = pedido.trimmed();
  n.PedidoFijo = true;
  n.ConservarRenglones = true;
  nuevo = n;
  return true;
}

bool InicioDocumentoMercancia::DesdeCompra(clsDB& db, qint32 idCompra, const QDateTime& ahora, Nuevo& nuevo,
                                           QString& error) {
  error.clear();
  LecturaEncabezadoMercancia::CompraOrigen compra;
  if (!LecturaEncabezadoMercancia::LeerCompraOrigen(db, idCompra, compra)) {
    error = QStringLiteral("La compra ") + QString::number(idCompra) + QStringLiteral(" no existe.");
    return false;
  }
  Nuevo n;
  // The purchase's supplier is taken even when it is missing from the
  // supplier table now: the purchase names it.
  n.idProveedor = NormalizarCodigo(compra.idProveedor);
  n.NombreProveedor = NombreProveedor(db, n.idProveedor);
  // FechaDoc must be set before Vence, which falls back on it. A purchase without a due date falls
  // due on the document's date, with no credit days added.
  n.FechaDoc = compra.FechaFactura.isValid() ? compra.FechaFactura : ahora;
  n.Vence = compra.Vencimiento.isValid() ? compra.Vencimiento : n.FechaDoc;
  n.Documento = compra.Documento;
  n.NumeroControl = compra.NumeroControl;
  n.NumeroPedido = compra.NumeroPedido;
  n.idCompraOrigen = compra.idCompra;
  nuevo = n;
  return true;
}
