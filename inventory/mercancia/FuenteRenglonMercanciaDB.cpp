/*
 * Answers the look-ups of the line entry over one db_: the item row and its units are read here
 * with forward-only queries, the rest goes to the code, cost, import and balance helpers. Both
 * queries open with avisarError off, so a failure shows only in what the method returns. Nothing
 * is kept between calls.
 */
#include "FuenteRenglonMercanciaDB.h"

#include "balanza/Balanza.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "codigos/ResolucionCodigoItem.h"
#include "precios/CostosItem.h"
#include "stock/CostosImportacion.h"

void FuenteRenglonMercanciaDB::ResolverCodigo(CodigoItemResuelto& r, const QString& inventario) {
  ResolucionCodigoItem::ResolverCodigoItem(r, inventario, nullptr, false, false, &db_);
}

QString FuenteRenglonMercanciaDB::AcomodarCodigo(const QString& codigo) {
  return ReglasCampos::acomodarCodigo(codigo, ResolucionCodigoItem::ObtenerLongitudCodigoItem(&db_));
}

// NoEncontrado also covers a stored item that the filter leaves out, such as a hidden one. item is
// filled only on Encontrado; the other two results leave it untouched.
IFuenteRenglonMercancia::Lectura FuenteRenglonMercanciaDB::LeerItem(const QString& idItem, Item& item) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Only simple, inventoried, visible items that are not serial-tracked
  // composites become lines here.
  const QString sql = QStringLiteral(
                          "SELECT idItem, Descripcion, idPatron, RequiereSeriales FROM Items WHERE idItem = ? AND "
                          "Inventariar = %1 AND TipoItem = 0 AND RequiereSerialesCompuesto = %2 AND Oculto = %2")
                          .arg(s.sTrue(), s.sFalse());
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(idItem, false)}, {.soloAvance = true, .avisarError = false}))
    return Lectura::Error;
  if (rs.Eof()) return Lectura::NoEncontrado;
  item.idItem = rs.Texto(QStringLiteral("idItem"));
  item.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  item.idPatron = rs.EsNulo(QStringLiteral("idPatron")) ? QString() : rs.Texto(QStringLiteral("idPatron")).trimmed();
  // A Null flag counts as no serials. A stored one is compared with the engine's own value for
  // true.
  item.RequiereSeriales = !rs.EsNulo(QStringLiteral("RequiereSeriales")) &&
                          rs.Entero(QStringLiteral("RequiereSeriales")) == s.BoolOLEDBRs(true);
  return Lectura::Encontrado;
}

// A failed query and an item without units both give an empty list; the caller cannot tell them
// apart.
QStringList FuenteRenglonMercanciaDB::Unidades(const QString& idItem) {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal DESC, "
                                       "idUnidad"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}, {.soloAvance = true, .avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idUnidad"));
  return r;
}

bool FuenteRenglonMercanciaDB::Costo(RegistroCosto& r) { return CostosItem(db_).CostoItem(r); }

typeCostoImportacion FuenteRenglonMercanciaDB::CostoImportacion(const QString& idItem, const QString& unidad,
                                                                const QString& capa, const QString& inventario) {
  return CostosImportacion::CostoImportacionItem(idItem, unidad, capa, db_, inventario);
}

bool FuenteRenglonMercanciaDB::CantidadSegunModo(const QString& idItem, const QString& unidad, Monto& cantidad,
                                                 DatosModoCantidad& modo) {
  // Needed as an argument only: its value is dropped, and the caller gets the result, cantidad and
  // modo.
  bool fijada = false;
  return Balanza(db_, dialogos_).ObtenerCantidadSegunModo(idItem, unidad, cantidad, fijada, Monto(), modo);
}
