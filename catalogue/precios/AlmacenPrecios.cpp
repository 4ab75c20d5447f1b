/*
 * Writes one row of Precios under its five-column key and moves the replaced price into the
 * previous-price columns. GuardarPrecio tries an UPDATE first and passes to InsertarOActualizar,
 * an insert that turns into an update on a key conflict, when the UPDATE does not report one row.
 * Neither opens a transaction, so grouping the price with other writes is up to the caller.
 */
#include "precios/AlmacenPrecios.h"

#include <QVariant>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// A blank lot is stored as "DEF". Both statements take the key from here, so they address the same
// row.
QString capa(const FilaPrecio& f) { return f.ItemCapaCodigo.trimmed().isEmpty() ? QStringLiteral("DEF") : f.ItemCapaCodigo; }

// No fixed margin becomes a null value that clears the column. It is used just when escribirMargen
// is set; otherwise the stored margin stays as it is.
QVariant margen(const FilaPrecio& f) { return f.MargenFijado ? QVariant::fromValue(*f.MargenFijado) : QVariant(); }

}  // namespace

AlmacenPrecios::Resultado AlmacenPrecios::GuardarPrecio(clsDB& db, const FilaPrecio& f, bool avisarError) {
  const QVariant precio = QVariant::fromValue(f.Precio);
  const QVariant precioExt = QVariant::fromValue(f.PrecioExt);
  const QVariant fecha = f.FechaAjuste.isValid() ? QVariant(f.FechaAjuste) : QVariant();
  const QVariantList clave{f.Inv, f.idLista, f.idItem, f.idUnidad, capa(f)};

  // The old values are read before they are replaced on both engines:
  // SQLite takes every right-hand side from the old row, MariaDB assigns
  // from left to right.
  QString set = QStringLiteral("PrecioAnterior = Precio, Precio = ?, PrecioAnterior_Ext = Precio_Ext, Precio_Ext = ?, "
                               "Exento = ?, Fijo = ?, FechaAjuste = ?, idUsuario = ?");
  // Values follow the order of the question marks: these six, then the margin if written, then the
  // five of the key, 11 or 12 in all. A column added to the text needs its value at the same
  // position.
  QVariantList valores{precio, precioExt, f.Exento ? 1 : 0, f.Fijo ? 1 : 0, fecha, f.idUsuario};
  if (f.escribirMargen) {
    set += QStringLiteral(", MargenFijado = ?");
    valores << margen(f);
  }
  if (f.quitarFinanciamiento) set += QStringLiteral(", TipoFinanciamiento = 0");
  qint32 filas = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Precios SET ") + set +
                               QStringLiteral(" WHERE Inv = ? AND idLista = ? AND idItem = ? AND idUnidad = ? AND "
                                              "ItemCapaCodigo = ?"),
                           &filas, valores + clave, {.avisarError = avisarError}))
    return Resultado::Fallido;
  // For a stored price of 10 and a new one of 12, the row now holds 12 with 10 as the previous
  // price.
  if (filas == 1) return Resultado::Actualizado;
  return InsertarOActualizar(db, f, avisarError);
}

AlmacenPrecios::Resultado AlmacenPrecios::InsertarOActualizar(clsDB& db, const FilaPrecio& f, bool avisarError) {
  // No row yet. Another station may insert the same key meanwhile: the
  // insert then becomes the same update, never a duplicate-key failure.
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QVariant precio = QVariant::fromValue(f.Precio);
  const QVariant precioExt = QVariant::fromValue(f.PrecioExt);
  const QVariant fecha = f.FechaAjuste.isValid() ? QVariant(f.FechaAjuste) : QVariant();
  const QVariantList clave{f.Inv, f.idLista, f.idItem, f.idUnidad, capa(f)};
  QList<clsSQLSyntaxEngine::ColumnaValor> columnasClave;
  for (const char* c : {"Inv", "idLista", "idItem", "idUnidad", "ItemCapaCodigo"})
    columnasClave << clsSQLSyntaxEngine::ColumnaValor{QString::fromLatin1(c), QStringLiteral("?")};
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valoresInsert = clave;
  // Adds a column and its value together, which keeps the placeholders and the bound values in
  // step. The key values are already at the front of the list.
  auto columna = [&](const char* nombre, const QVariant& v) {
    columnas << clsSQLSyntaxEngine::ColumnaValor{QString::fromLatin1(nombre), QStringLiteral("?")};
    valoresInsert << v;
  };
  columna("Precio", precio);
  columna("Precio_Ext", precioExt);
  columna("Exento", f.Exento ? 1 : 0);
  columna("Fijo", f.Fijo ? 1 : 0);
  columna("FechaAjuste", fecha);
  columna("idUsuario", f.idUsuario);
  if (f.escribirMargen) columna("MargenFijado", margen(f));
  // The replacements below look for the exact words that open the conflict branch in this text. If
  // SentenciaUpsert worded them differently, nothing would be replaced and the previous price
  // would be lost on a conflict.
  QString sql = s.SentenciaUpsert(QStringLiteral("Precios"), columnasClave, columnas);
  // The conflict branch must move the old price too, ahead of the new one.
  const QString sinFinanciamiento = f.quitarFinanciamiento ? QStringLiteral("TipoFinanciamiento = 0, ") : QString();
  // Both texts go in ahead of the generated assignments, hence their trailing commas. They affect
  // the conflict branch alone: a new row names neither the previous prices nor TipoFinanciamiento
  // and takes the columns' defaults.
  if (s.SintaxisSQL() == esSQL_SQLite)
    sql.replace(QStringLiteral("DO UPDATE SET "),
                QStringLiteral("DO UPDATE SET PrecioAnterior = Precios.Precio, PrecioAnterior_Ext = Precios.Precio_Ext, ") +
                    sinFinanciamiento);
  else
    sql.replace(QStringLiteral("ON DUPLICATE KEY UPDATE "),
                QStringLiteral("ON DUPLICATE KEY UPDATE PrecioAnterior = Precio, PrecioAnterior_Ext = Precio_Ext, ") +
                    sinFinanciamiento);
  if (!db.EjecutarSQLParam(sql, nullptr, valoresInsert, {.avisarError = avisarError})) return Resultado::Fallido;
  // Insertado is also the answer when the conflict branch ran, as the row count is not requested.
  return Resultado::Insertado;
}
