/*
 * Reads and writes the external database records, keeping the connection string sealed in the
 * table and open in the record the caller sees. Guardar normalizes, checks and seals outside the
 * transaction, then writes the row and its update flag inside it. marcar is the shared step that
 * moves the flag; it opens no transaction, so Guardar and MarcarActiva supply one. The write
 * methods clear error_ on entry, so the text in it belongs to the latest write.
 */
#include "sincronizacion/AlmacenDBExterna.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString AlmacenDBExterna::kPredeterminado = QStringLiteral("DEF");

// The output is emptied first, so a failed read leaves no stale codes. An empty table is a success
// with an empty list, and a failure here does not touch error_.
bool AlmacenDBExterna::Codigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idDBExterna FROM DBExterna ORDER BY idDBExterna"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idDBExterna"));
  return true;
}

LecturaFicha AlmacenDBExterna::Leer(const QString& codigo, bool nuevo, DatosDBExterna& d) {
  // Resets the record so that no field of a previously loaded row survives, whichever way the read
  // ends.
  d = DatosDBExterna();
  // A new record needs no query: the code is carried over trimmed, and whether it already exists
  // is not checked here.
  if (nuevo) {
    d.idDBExterna = codigo.trimmed();
    return LecturaFicha::Leido;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idDBExterna, Descripcion, CadenaConexion, Act FROM DBExterna "
                                       "WHERE idDBExterna = ?"),
                        {codigo.trimmed()}))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idDBExterna = rs.Texto(QStringLiteral("idDBExterna"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Act = rs.Logico(QStringLiteral("Act"));
  // The opened string goes into the record and the outcome into Estado. The read still counts as
  // Leido whatever that outcome is, so callers must look at Estado before relying on the string.
  d.Estado = ConexionDBExterna::Abrir(rs.Texto(QStringLiteral("CadenaConexion")), d.CadenaConexion);
  return LecturaFicha::Leido;
}

DatosDBExterna AlmacenDBExterna::Normalizado(const DatosDBExterna& d) {
  DatosDBExterna n = d;
  // Trimming comes before the cut, so leading spaces do not use up the 12 places: "
  // deposito-norte-1" becomes "DEPOSITO-NOR". The connection string and Act pass through
  // unchanged.
  n.idDBExterna = d.idDBExterna.trimmed().toUpper().left(kLongitudCodigo);
  n.Descripcion = d.Descripcion.trimmed().toUpper();
  return n;
}

bool AlmacenDBExterna::Guardar(const DatosDBExterna& datos, bool nuevo) {
  error_.clear();
  const DatosDBExterna d = Normalizado(datos);
  // Tested after normalizing, so a code of spaces counts as empty. This refusal leaves error_
  // empty.
  if (d.idDBExterna.isEmpty() || d.Descripcion.isEmpty()) return false;
  if (!ConexionDBExterna::EsPropia(d.CadenaConexion)) {
    error_ = ConexionDBExterna::MensajeCadenaAjena();
    return false;
  }
  // Sealed before the transaction starts, so a key that cannot be read stops the save before
  // anything is written.
  const QString sellada = ConexionDBExterna::Guardar(d.CadenaConexion);
  if (sellada.isEmpty()) {
    error_ = QStringLiteral("No se pudo leer la clave de instalación de este equipo.");
    return false;
  }
  bool faltaba = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    faltaba = false;
    qint32 filas = 0;
    const bool ok =
        nuevo ? db_.EjecutarSQLParam(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, "
                                                    "CadenaConexion) VALUES (?, ?, ?)"),
                                     &filas, {d.idDBExterna, d.Descripcion, sellada},
                                     {.codigoExplicacionError = 15002})
              : db_.EjecutarSQLParam(QStringLiteral("UPDATE DBExterna SET Descripcion = ?, CadenaConexion = ? "
                                                    "WHERE idDBExterna = ?"),
                                     &filas, {d.Descripcion, sellada, d.idDBExterna},
                                     {.codigoExplicacionError = 15003});
    if (!ok) {
      error_ = db_.UltimoError().text();
      return false;
    }
    // Exactly one row must be written. An UPDATE for a code that another station has deleted
    // changes 0 rows, so the save fails and the flag step is skipped.
    faltaba = filas != 1;
    // The INSERT and UPDATE above leave Act out, so marcar is what stores it, for false as well as
    // true. It runs second because a new row must exist before it can be flagged.
    return !faltaba && marcar(d.idDBExterna, d.Act);
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}

// Gives marcar a transaction of its own, so clearing the other rows and marking this one are kept
// or undone together.
bool AlmacenDBExterna::MarcarActiva(const QString& codigo, bool activa) {
  error_.clear();
  const QString c = codigo.trimmed();
  if (c.isEmpty()) return false;
  return db_.EjecutarTransaccion([&] { return marcar(c, activa); }) == clsDB::FinTransaccion::Confirmada;
}

// Must be called inside a transaction, with the code already trimmed. Clearing touches just the
// given row; marking also takes the flag from whichever row had it.
bool AlmacenDBExterna::marcar(const QString& codigo, bool activa) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!activa) {
    if (db_.EjecutarSQLParam(QStringLiteral("UPDATE DBExterna SET Act = ") + s.sFalse() +
                                 QStringLiteral(" WHERE idDBExterna = ?"),
                             nullptr, {codigo}))
      return true;
    error_ = db_.UltimoError().text();
    return false;
  }
  bool ok = false;
  // With A marked and B requested, the MySQL statement picks both rows, writes A first as false
  // and then B as true; the code is bound three times, for the CASE, the WHERE and the ORDER BY.
  // The other branch uses two statements, and && skips the second if the first fails.
  if (db_.SintaxisSQL() == esSQL_MySQL) {
    // One statement moves the flag. The server checks the unique index row
    // by row, so the rows that lose the flag are written first.
    ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE DBExterna SET Act = CASE WHEN idDBExterna = ? THEN ") +
                                  s.sTrue() + QStringLiteral(" ELSE ") + s.sFalse() +
                                  QStringLiteral(" END WHERE idDBExterna = ? OR Act = ") + s.sTrue() +
                                  QStringLiteral(" ORDER BY CASE WHEN idDBExterna = ? THEN 1 ELSE 0 END"),
                              nullptr, {codigo, codigo, codigo});
  } else {
    // SQLite checks the unique index row by row in an order of its own, so
    // one statement over both rows can trip over itself: the flag is
    // cleared first and then set, inside the caller's transaction (SQLite
    // has one writer at a time, so no other station comes between them).
    ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE DBExterna SET Act = ") + s.sFalse() +
                                  QStringLiteral(" WHERE Act = ") + s.sTrue() + QStringLiteral(" AND idDBExterna <> ?"),
                              nullptr, {codigo}) &&
         db_.EjecutarSQLParam(QStringLiteral("UPDATE DBExterna SET Act = ") + s.sTrue() +
                                  QStringLiteral(" WHERE idDBExterna = ?"),
                              nullptr, {codigo});
  }
  if (!ok) error_ = db_.UltimoError().text();
  return ok;
}

AlmacenDBExterna::Eliminacion AlmacenDBExterna::Eliminar(const QString& codigo) {
  error_.clear();
  const QString c = codigo.trimmed();
  // Compared without regard to case after trimming, so " def " is refused as well, before any SQL
  // runs.
  if (c.compare(kPredeterminado, Qt::CaseInsensitive) == 0) return Eliminacion::Predeterminado;
  if (c.isEmpty()) return Eliminacion::NoExiste;
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM DBExterna WHERE idDBExterna = ?"), &filas, {c},
                            {.codigoExplicacionError = 15001})) {
    error_ = db_.UltimoError().text();
    return Eliminacion::Fallido;
  }
  // A delete that runs but matches no row is reported as NoExiste, separate from Fallido, where
  // the database refused and error_ holds its text.
  return filas == 1 ? Eliminacion::Eliminado : Eliminacion::NoExiste;
}
