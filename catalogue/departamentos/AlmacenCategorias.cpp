/*
 * Reads, writes and deletes category records in one of two tables picked at construction. Banderas
 * ties the parts together: its list gives the flag columns of the chosen table, and Leer and
 * Guardar use the same order for the values in Datos. Codes are trimmed and upper-cased on each
 * path, so " a1 " and "A1" name the same record.
 */
#include "departamentos/AlmacenCategorias.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "departamentos/AlmacenDepartamentos.h"

QString AlmacenCategorias::NombreTabla(Tabla tabla) {
  return tabla == Tabla::Transacciones ? QStringLiteral("CategoriasTransacciones")
                                       : QStringLiteral("CategoriasRenglones");
}

// The position in this list is the position in Datos::Banderas. Activo must stay first, because
// Leer ticks index 0 for a new category.
QStringList AlmacenCategorias::Banderas(Tabla tabla) {
  QStringList b{QStringLiteral("Activo"), QStringLiteral("AplicaVentasPorOficina"), QStringLiteral("AplicaPuntoDeVenta"),
                QStringLiteral("AplicaIngresoMercancia"), QStringLiteral("AplicaEgresoMercancia")};
  if (tabla == Tabla::Transacciones) b << QStringLiteral("AplicaACompras");
  return b;
}

LecturaFicha AlmacenCategorias::Leer(const QString& codigo, bool agregar, Datos& d) {
  const QStringList banderas = Banderas(tabla_);
  // Cleared first, so that after Error or NoExiste only the code is filled. The flag list is then
  // empty, and Guardar would refuse such a record.
  d = Datos{};
  d.idCategoria = codigo.trimmed().toUpper();
  if (agregar) {
    for (int i = 0; i < banderas.size(); ++i) d.Banderas << (i == 0);
    return LecturaFicha::Leido;
  }
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM ") + NombreTabla() + QStringLiteral(" WHERE idCategoria = ") +
                           db_.Sintaxis().Strg(d.idCategoria, false)))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  for (const QString& b : banderas) d.Banderas << (!rs.EsNulo(b) && rs.Entero(b) == 1);
  return LecturaFicha::Leido;
}

bool AlmacenCategorias::Guardar(const Datos& d, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QStringList banderas = Banderas(tabla_);
  const QString codigo = d.idCategoria.trimmed().toUpper();
  const QString descripcion = d.Descripcion.trimmed().toUpper();
  // The flag count is checked before any SQL is built: a short list would be indexed past its end
  // in the UPDATE, or give an INSERT with fewer values than columns.
  if (codigo.isEmpty() || descripcion.isEmpty() || d.Banderas.size() != banderas.size()) return false;
  QString sql;
  if (nuevo) {
    sql = QStringLiteral("INSERT INTO ") + NombreTabla() + QStringLiteral(" ( idCategoria, Descripcion, ") +
          banderas.join(s.Sep()) + QStringLiteral(" ) VALUES (") + s.Strg(codigo, false) + s.Sep() +
          s.Strg(descripcion);
    for (bool b : d.Banderas) sql += s.Sep() + s.Logico(b);
    sql += QLatin1Char(')');
  } else {
    sql = QStringLiteral("UPDATE ") + NombreTabla() + QStringLiteral(" SET ");
    // Each flag is followed by a separator and the description closes the list, so no separator is
    // left hanging before WHERE.
    for (int i = 0; i < banderas.size(); ++i)
      sql += banderas[i] + QStringLiteral(" = ") + s.Logico(d.Banderas[i]) + s.Sep();
    sql += QStringLiteral("Descripcion = ") + s.Strg(descripcion) + QStringLiteral(" WHERE idCategoria = ") +
           s.Strg(codigo, false);
  }
  qint32 filas = 0;
  // An UPDATE for a code that does not exist runs without error but touches 0 rows, so the row
  // count is needed to report it as not stored.
  return db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1;
}

bool AlmacenCategorias::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed().toUpper();
  // The code is normalised before the test, so "def " is refused as well.
  if (c.isEmpty() || AlmacenDepartamentos::EsPredeterminado(c)) return false;
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM ") + NombreTabla() + QStringLiteral(" WHERE idCategoria = ") +
                             db_.Sintaxis().Strg(c, false),
                         &filas, {.codigoExplicacionError = 15001}) &&
         filas > 0;
}
