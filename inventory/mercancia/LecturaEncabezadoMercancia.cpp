/*
 * Reads the header of a goods entry or exit, finds the purchase linked to it and formats some of
 * its fields as panel texts. One flag, entrada, selects the table, its key and the way purchases
 * refer to the document. Leer and LeerCompraOrigen fill a local structure and copy it out at the
 * end, so a failure leaves the caller's as it was. The Panel methods work from fields already read
 * and do not touch the database.
 */
#include "mercancia/LecturaEncabezadoMercancia.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"

namespace {

// The common library's default date mask.
const QString kMascaraFecha = QStringLiteral("dd-mmm-yy Hh:Nn");

QString fechaPanel(const QDateTime& f) {
  return f.isValid() ? FormatoValores::formatear(f, kMascaraFecha) : QString();
}

}  // namespace

QString EncabezadoMercanciaLeido::PanelCreado() const { return fechaPanel(FechaCreacion); }
// The flag decides, not the date: a validation date on a document not yet carried out is not
// shown.
QString EncabezadoMercanciaLeido::PanelValidado() const {
  return DocumentoRealizado ? fechaPanel(FechaValidacion) : QStringLiteral("N/A");
}
QString EncabezadoMercanciaLeido::PanelAnulado() const {
  return DocumentoAnulado ? QStringLiteral("Si") : QStringLiteral("N/A");
}
QString EncabezadoMercanciaLeido::PanelImagenes() const { return TieneImagen ? QStringLiteral("Si") : QStringLiteral("No"); }
// The cut to ten characters comes first, then line breaks become points. The pair \r\n must be
// replaced before the single characters, or it would give two points. A note of Uno, a line break
// and Dos shows as Uno.Dos... and an empty note as three points.
QString EncabezadoMercanciaLeido::PanelNotas() const {
  QString una = Observaciones.left(10);
  una.replace(QStringLiteral("\r\n"), QStringLiteral("."));
  una.replace(QLatin1Char('\n'), QLatin1Char('.'));
  una.replace(QLatin1Char('\r'), QLatin1Char('.'));
  return una + QStringLiteral("...");
}
QString EncabezadoMercanciaLeido::PanelCompra() const {
  return idCompraVinculada > 0 ? QString::number(idCompraVinculada) : QString();
}

// This name and the one from Clave are joined into the SQL text because a bound value cannot stand
// for a table or column. Both are fixed literals; the document number is bound.
QString LecturaEncabezadoMercancia::Tabla(bool entrada) {
  return entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia");
}
QString LecturaEncabezadoMercancia::Clave(bool entrada) {
  return entrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso");
}

bool LecturaEncabezadoMercancia::Leer(clsDB& db, bool entrada, qint32 id, EncabezadoMercanciaLeido& e,
                                      QString& error) {
  error.clear();
  const QString t = Tabla(entrada);
  const QString k = Clave(entrada);
  clsRecordset rs;
  // The LEFT JOIN keeps a document whose supplier is missing from Proveedores; its supplier name
  // then has no value. The alias tells that name apart from the columns that T.* brings.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT T.*, P.Descripcion AS NombreProveedorLeido FROM ") + t +
                           QStringLiteral(" T LEFT JOIN Proveedores P ON P.idProveedor = T.idProveedor WHERE T.") + k +
                           QStringLiteral(" = ?"),
                       {id}, {.soloAvance = true, .avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  if (rs.Eof()) {
    error = QStringLiteral("El documento ") + QString::number(id) + QStringLiteral(" no existe.");
    return false;
  }
  EncabezadoMercanciaLeido r;
  r.EsEntrada = entrada;
  r.id = rs.Valor(k).toInt();
  r.RWVS = rs.Valor(QStringLiteral("RWVS")).toInt();
  r.idCompania = rs.Texto(QStringLiteral("idCompania"));
  r.idSedeCompania = rs.Texto(QStringLiteral("idSedeCompania"));
  r.Inv = rs.Texto(QStringLiteral("Inv"));
  r.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  r.NombreProveedor = rs.Texto(QStringLiteral("NombreProveedorLeido"));
  r.Documento = rs.Texto(QStringLiteral("Documento"));
  r.NumeroControl = rs.Texto(QStringLiteral("NumeroControl"));
  r.NumeroPedido = rs.Texto(QStringLiteral("NumeroPedido"));
  r.FechaDoc = rs.FechaHora(QStringLiteral("FechaDoc"));
  r.Vence = rs.FechaHora(QStringLiteral("Vence"));
  r.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
  r.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  r.Observaciones = rs.Texto(QStringLiteral("Observaciones"));
  r.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
  r.Categoria = rs.Texto(QStringLiteral("Categoria"));
  r.DocumentoRealizado = rs.Logico(QStringLiteral("MovimientoRealizado"));
  // Having an origin transfer is what counts, whatever its number, so the test is for null.
  r.DocumentoDeTraslado = !rs.EsNulo(QStringLiteral("idTrasladoOrigen"));
  r.idMovimientoAnulado = rs.Valor(QStringLiteral("idMovimientoAnulado")).toInt();
  // Either sign is enough: the flag itself or a reference in idMovimientoAnulado. The number read
  // just above cannot replace the null test, since a null and a stored 0 both end as 0.
  r.DocumentoAnulado = rs.Logico(QStringLiteral("Anulado")) || !rs.EsNulo(QStringLiteral("idMovimientoAnulado"));
  r.Borrador = rs.Logico(QStringLiteral("Borrador"));
  r.TieneImagen = rs.Logico(QStringLiteral("TieneImagen"));
  r.RenglonesArchivados = rs.Logico(QStringLiteral("RenglonesArchivados"));
  r.Importado = rs.Valor(QStringLiteral("CotizarEn")).toInt() == 1;
  r.MonedaExtranjeraUtilizada = rs.Texto(QStringLiteral("MonedaExtranjeraUtilizada"));
  r.vwebPuntoDestino = rs.Texto(QStringLiteral("vwebPuntoDestino"));
  r.PedidoVWEBCompleto = rs.Logico(QStringLiteral("vwebCompleto"));
  // The column is read only when the result has it; otherwise the field keeps its default.
  if (rs.ExisteCampo(QStringLiteral("vwebUltimaConexion")))
    r.vwebUltimaConexion = rs.FechaHora(QStringLiteral("vwebUltimaConexion"));
  r.CargosImponibles = rs.MontoCampo(QStringLiteral("CargosImponibles"));
  r.CargosNoImponibles = rs.MontoCampo(QStringLiteral("CargosNoImponibles"));
  r.OtroDescuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  r.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  r.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  r.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  r.TipoEntrada = rs.Valor(QStringLiteral("TipoEntrada")).toInt();
  r.idIngresoProductos = rs.Valor(QStringLiteral("idIngresoProductos")).toInt();
  r.idMovProd = rs.Valor(QStringLiteral("idMovProd")).toInt();
  // Closed before CompraVinculada runs its own queries on the same connection.
  rs.Close();
  r.idCompraVinculada = CompraVinculada(db, entrada, id);
  e = r;
  return true;
}

// Looks first in ComprasInventario, where Tipo is 0 for entries and 1 for exits, and then in the
// Compras column that refers to the document. With several purchases the lowest number is
// returned. A query that fails counts as one without rows, so 0 can come from either.
qint32 LecturaEncabezadoMercancia::CompraVinculada(clsDB& db, bool entrada, qint32 id) {
  clsRecordset rs;
  if (db.AbrirRsParam(rs,
                      QStringLiteral("SELECT idCompra FROM ComprasInventario WHERE Tipo = ? AND idMovimiento = ? "
                                     "ORDER BY idCompra"),
                      {entrada ? 0 : 1, id}, {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof())
    return rs.Valor(QStringLiteral("idCompra")).toInt();
  // The same recordset serves the second query, so it is closed first, whether the first one came
  // back empty or failed.
  rs.Close();
  if (db.AbrirRsParam(rs,
                      QStringLiteral("SELECT idCompra FROM Compras WHERE ") +
                          (entrada ? QStringLiteral("idEntrada") : QStringLiteral("idSalida")) +
                          QStringLiteral(" = ? ORDER BY idCompra"),
                      {id}, {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof())
    return rs.Valor(QStringLiteral("idCompra")).toInt();
  return 0;
}

bool LecturaEncabezadoMercancia::LeerCompraOrigen(clsDB& db, qint32 idCompra, CompraOrigen& compra) {
  // Numbers of zero or less mean no purchase and are answered without a query.
  if (idCompra <= 0) return false;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idCompra, idProveedor, Documento, NumeroControl, NumeroPedido, "
                                      "FechaFactura, Vencimiento FROM Compras WHERE idCompra = ?"),
                       {idCompra}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  CompraOrigen c;
  c.idCompra = rs.Valor(QStringLiteral("idCompra")).toInt();
  c.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  c.Documento = rs.Texto(QStringLiteral("Documento"));
  c.NumeroControl = rs.Texto(QStringLiteral("NumeroControl"));
  c.NumeroPedido = rs.Texto(QStringLiteral("NumeroPedido"));
  c.FechaFactura = rs.FechaHora(QStringLiteral("FechaFactura"));
  c.Vencimiento = rs.FechaHora(QStringLiteral("Vencimiento"));
  compra = c;
  return true;
}
