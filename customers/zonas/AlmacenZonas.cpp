/*
 * Reads, writes and deletes rows of Zonas for a card that edits a code and a description. Codes
 * are trimmed before they are written, deleted or checked for existence, and a blank one never
 * reaches the database there. Leer also records the description's column width in longitud_, for
 * new zones as well as stored ones.
 */
#include "zonas/AlmacenZonas.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString AlmacenZonas::kPredeterminada = QStringLiteral("DEF");

LecturaFicha AlmacenZonas::Leer(const QString& codigo, bool agregar, QString& descripcion) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  descripcion.clear();
  clsRecordset rs;
  // A new zone has no row to read, so one arbitrary row is requested just to learn the column's
  // width.
  const QString sql =
      agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idZona, Descripcion FROM Zonas"))
              : QStringLiteral("SELECT idZona, Descripcion FROM Zonas WHERE idZona = ") + s.Strg(codigo, false);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  // Taken before the Eof test, since the width belongs to the column and not to a row.
  longitud_ = rs.DefinedSize(QStringLiteral("Descripcion"));
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return LecturaFicha::Leido;
}

bool AlmacenZonas::Guardar(const QString& codigo, const QString& descripcion, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString c = codigo.trimmed();
  // " norte " is stored as "NORTE"; a description of blanks alone is refused below.
  const QString d = descripcion.trimmed().toUpper();
  if (c.isEmpty() || d.isEmpty()) return false;
  const QString sql = nuevo ? QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES (") + s.Strg(c, false) +
                                  s.Sep() + s.Strg(d) + QLatin1Char(')')
                            : QStringLiteral("UPDATE Zonas SET Descripcion = ") + s.Strg(d) +
                                  QStringLiteral(" WHERE idZona = ") + s.Strg(c, false);
  qint32 filas = 0;
  return db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1;
}

bool AlmacenZonas::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed();
  // The comparison ignores case, so "def" is protected as well as "DEF".
  if (c.isEmpty() || c.compare(kPredeterminada, Qt::CaseInsensitive) == 0) return false;
  qint32 filas = 0;
  // Deleting a zone that is already gone affects no rows and returns false.
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM Zonas WHERE idZona = ") + db_.Sintaxis().Strg(c, false), &filas,
                         {.codigoExplicacionError = 15001}) &&
         filas > 0;
}

bool AlmacenZonas::Existe(const QString& codigo, bool* exito) {
  const QString c = codigo.trimmed();
  if (c.isEmpty()) {
    // A blank code is a definite no, not a failed query, so exito is set to true.
    if (exito) *exito = true;
    return false;
  }
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idZona FROM Zonas WHERE idZona = ") + db_.Sintaxis().Strg(c, false),
                             exito);
}
