/*
 * Reads, saves and deletes a user group together with its start screen in the main module. Codes
 * are trimmed and upper-cased on the way in by Leer, Guardar and Eliminar alike, so the three
 * address the same row however the code was typed. The screen lives in its own table, which is why
 * Guardar needs a transaction while Eliminar runs a single statement.
 */
#include "seguridad/AlmacenGrupos.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString AlmacenGrupos::kGrupoAdministradores = QStringLiteral("ADMIN");
const QString AlmacenGrupos::kModuloPrincipal = QStringLiteral("VELMORA");

// Ignores case and surrounding blanks, so " admin " is recognised too.
bool AlmacenGrupos::EsAdministradores(const QString& codigo) {
  return codigo.trimmed().compare(kGrupoAdministradores, Qt::CaseInsensitive) == 0;
}

LecturaFicha AlmacenGrupos::Leer(const QString& codigo, bool agregar, DatosGrupoFicha& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosGrupoFicha{};
  d.idGrupo = codigo.trimmed().toUpper();
  clsRecordset rs;
  // For a new group the query only proves that Grupos can be read: its row is not used, and d
  // returns with just the code filled in.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM Grupos"))
                              : QStringLiteral("SELECT * FROM Grupos WHERE idGrupo = ") + s.Strg(d.idGrupo, false);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  clsRecordset rp;
  // The start screen is optional: a group without a row here still counts as read, with idPantalla
  // as the fresh record left it.
  if (db_.AbrirRs(rp, QStringLiteral("SELECT idPantalla FROM GruposPantallas WHERE idGrupo = ") +
                          s.Strg(d.idGrupo, false) + QStringLiteral(" AND idModulo = ") + s.Strg(kModuloPrincipal)) &&
      !rp.Eof())
    d.idPantalla = rp.Texto(QStringLiteral("idPantalla"));
  return LecturaFicha::Leido;
}

bool AlmacenGrupos::LeerPantallas(QStringList& pantallas) {
  // Emptied before the query, so after a failure the caller does not keep the screens of an
  // earlier call.
  pantallas.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idPantalla FROM Pantallas WHERE idModulo = ") +
                           db_.Sintaxis().Strg(kModuloPrincipal) + QStringLiteral(" ORDER BY idPantalla")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) pantallas << rs.Texto(QStringLiteral("idPantalla"));
  return true;
}

bool AlmacenGrupos::Guardar(const DatosGrupoFicha& d, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = d.idGrupo.trimmed().toUpper();
  const QString descripcion = d.Descripcion.trimmed().toUpper();
  if (codigo.isEmpty() || descripcion.isEmpty()) return false;
  const QString clave = s.Strg(codigo, false);
  const QString modulo = s.Strg(kModuloPrincipal);
  const QString sql =
      nuevo ? QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES (") + clave + s.Sep() +
                  s.Strg(descripcion) + QLatin1Char(')')
            : QStringLiteral("UPDATE Grupos SET Descripcion = ") + s.Strg(descripcion) +
                  QStringLiteral(" WHERE idGrupo = ") + clave;
  if (!db_.vBeginTrans()) return false;
  // Exactly one row must be affected. An UPDATE for a code that is no longer in Grupos changes
  // none, and the save is then undone instead of storing a screen for a missing group.
  qint32 filas = 0;
  // Only the main module's start screen is the card's: those of other
  // modules stay as they are.
  bool ok = db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1 &&
            db_.EjecutarSQL(QStringLiteral("DELETE FROM GruposPantallas WHERE idGrupo = ") + clave +
                            QStringLiteral(" AND idModulo = ") + modulo);
  // The old row was deleted above, so a blank screen simply leaves the group without one, and a
  // new choice never meets the previous row.
  if (ok && !d.idPantalla.trimmed().isEmpty())
    ok = db_.EjecutarSQL(QStringLiteral("INSERT INTO GruposPantallas (idGrupo, idModulo, idPantalla) VALUES (") + clave +
                         s.Sep() + modulo + s.Sep() + s.Strg(d.idPantalla.trimmed(), false) + QLatin1Char(')'));
  if (ok && db_.vCommitTrans()) return true;
  // Reached after a failed step or a failed commit. The level is checked so that a rollback is
  // asked for only while a transaction is still open.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

bool AlmacenGrupos::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed().toUpper();
  if (c.isEmpty() || EsAdministradores(c)) return false;
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM Grupos WHERE idGrupo = ") + db_.Sintaxis().Strg(c, false), &filas,
                         {.codigoExplicacionError = 15001}) &&
         filas > 0;
}
