/*
 * Reads, writes and deletes the rows of a table made of a code and a description, with the table
 * and its key column named by tabla_ and clave_. Each call builds its own SQL, with values quoted
 * by the syntax engine of the connection, and writes are judged by the number of rows they
 * touched. Reading also records the defined size of the description column in longitud_.
 */
#include "fichas/AlmacenCodigoDescripcion.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString AlmacenCodigoDescripcion::kPredeterminada = QStringLiteral("DEF");

LecturaFicha AlmacenCodigoDescripcion::Leer(const QString& codigo, bool agregar, QString& descripcion) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  descripcion.clear();
  clsRecordset rs;
  const QString select = QStringLiteral("SELECT ") + clave_ + QStringLiteral(", Descripcion FROM ") + tabla_;
  // For a new record one row of whatever code is enough, as only the column's size is wanted: the
  // description stays empty and an empty table still counts as read.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, select)
                              : select + QStringLiteral(" WHERE ") + clave_ + QStringLiteral(" = ") +
                                    s.Strg(codigo, false);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  longitud_ = rs.DefinedSize(QStringLiteral("Descripcion"));
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return LecturaFicha::Leido;
}

bool AlmacenCodigoDescripcion::Guardar(const QString& codigo, const QString& descripcion, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString c = codigo.trimmed();
  const QString d = descripcion.trimmed().toUpper();
  // The description is stored in capitals, " caja " as "CAJA", while the code keeps its case.
  // Blank values are refused before any SQL is run.
  if (c.isEmpty() || d.isEmpty()) return false;
  const QString sql = nuevo ? QStringLiteral("INSERT INTO ") + tabla_ + QStringLiteral(" (") + clave_ +
                                  QStringLiteral(", Descripcion) VALUES (") + s.Strg(c, false) + s.Sep() + s.Strg(d) +
                                  QLatin1Char(')')
                            : QStringLiteral("UPDATE ") + tabla_ + QStringLiteral(" SET Descripcion = ") + s.Strg(d) +
                                  QStringLiteral(" WHERE ") + clave_ + QStringLiteral(" = ") + s.Strg(c, false);
  qint32 filas = 0;
  // Success needs exactly one row: an UPDATE whose code matches nothing runs without error but
  // returns false.
  return db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1;
}

bool AlmacenCodigoDescripcion::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed();
  // The predefined code cannot be deleted in any spelling: " def " is trimmed and compared without
  // regard to case.
  if (c.isEmpty() || c.compare(kPredeterminada, Qt::CaseInsensitive) == 0) return false;
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM ") + tabla_ + QStringLiteral(" WHERE ") + clave_ +
                             QStringLiteral(" = ") + db_.Sintaxis().Strg(c, false),
                         &filas, {.codigoExplicacionError = 15001}) &&
         filas > 0;
}

bool AlmacenCodigoDescripcion::Existe(const QString& codigo, bool* exito) {
  const QString c = codigo.trimmed();
  if (c.isEmpty()) {
    // An empty code is a valid question with the answer no, so exito is set to true to keep it
    // apart from a failed query.
    if (exito) *exito = true;
    return false;
  }
  return db_.HayRegistrosSQL(QStringLiteral("SELECT ") + clave_ + QStringLiteral(" FROM ") + tabla_ +
                                 QStringLiteral(" WHERE ") + clave_ + QStringLiteral(" = ") +
                                 db_.Sintaxis().Strg(c, false),
                             exito);
}
