/*
 * Reads, writes and deletes the records of ClasesDepartamentos, one statement per call. Codes are
 * trimmed and upper-cased on each path that uses them, so " a1 " and "A1" reach the same record.
 */
#include "departamentos/AlmacenClasesDepartamentos.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "departamentos/AlmacenDepartamentos.h"

LecturaFicha AlmacenClasesDepartamentos::Leer(const QString& codigo, bool agregar, QString& descripcion) {
  descripcion.clear();
  // A new class needs no query: the description starts empty, and whether the code is already
  // taken is not looked up here.
  if (agregar) return LecturaFicha::Leido;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM ClasesDepartamentos WHERE idClaseDepartamento = ") +
                           db_.Sintaxis().Strg(codigo.trimmed().toUpper(), false)))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return LecturaFicha::Leido;
}

bool AlmacenClasesDepartamentos::Guardar(const QString& codigo, const QString& descripcion, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString c = codigo.trimmed().toUpper();
  const QString d = descripcion.trimmed().toUpper();
  // Both texts are tested after trimming, so a description of blanks is refused before any
  // statement is sent.
  if (c.isEmpty() || d.isEmpty()) return false;
  const QString sql = nuevo ? QStringLiteral("INSERT INTO ClasesDepartamentos ( idClaseDepartamento, Descripcion ) "
                                             "VALUES (") +
                                  s.Strg(c, false) + s.Sep() + s.Strg(d) + QLatin1Char(')')
                            : QStringLiteral("UPDATE ClasesDepartamentos SET Descripcion = ") + s.Strg(d) +
                                  QStringLiteral(" WHERE idClaseDepartamento = ") + s.Strg(c, false);
  qint32 filas = 0;
  // The row count matters for the UPDATE: with an unknown code it succeeds as a statement but
  // changes 0 rows, and that must not count as saved.
  return db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1;
}

bool AlmacenClasesDepartamentos::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed().toUpper();
  if (c.isEmpty() || AlmacenDepartamentos::EsPredeterminado(c)) return false;
  qint32 filas = 0;
  // Deleting a code that is not there is also reported as false, through the count of 0 rows.
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM ClasesDepartamentos WHERE idClaseDepartamento = ") +
                             db_.Sintaxis().Strg(c, false),
                         &filas, {.codigoExplicacionError = 15001}) &&
         filas > 0;
}
