/*
 * Reads and writes the rows of the Bancos table for the bank card, and deletes a bank together
 * with its cheque layout. Reading also records the widths of the text columns, so the card can ask
 * for them afterwards. Saving and deleting clear the stored error first and fill it when a
 * statement fails, so it describes the last of those two operations and not a failed read.
 */
#include "bancos/AlmacenBancos.h"

#include "clsDB.h"
#include "clsRecordset.h"

const QString AlmacenBancos::kPredeterminado = QStringLiteral("DEF");

namespace {
// The null keeps its string type, so the parameter is still bound as text.
QVariant textoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
}  // namespace

bool AlmacenBancos::Codigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idBanco FROM Bancos ORDER BY idBanco"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idBanco"));
  return true;
}

LecturaFicha AlmacenBancos::Leer(const QString& codigo, bool nuevo, DatosBanco& banco) {
  banco = DatosBanco();
  clsRecordset rs;
  const QString select = QStringLiteral("SELECT idBanco, Descripcion, Direccion, Telefonos FROM Bancos");
  // A new bank needs no row of its own: a query limited to one record is enough to learn the
  // column sizes, even when the table is empty.
  const bool ok = nuevo ? db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, select))
                        : db_.AbrirRsParam(rs, select + QStringLiteral(" WHERE idBanco = ?"), {codigo.trimmed()});
  if (!ok) return LecturaFicha::Error;
  // Taken before the end-of-rows check, so the sizes are known even when the code does not exist.
  longitudDescripcion_ = rs.DefinedSize(QStringLiteral("Descripcion"));
  longitudDireccion_ = rs.DefinedSize(QStringLiteral("Direccion"));
  longitudTelefonos_ = rs.DefinedSize(QStringLiteral("Telefonos"));
  if (nuevo) {
    banco.idBanco = codigo.trimmed();
    return LecturaFicha::Leido;
  }
  if (rs.Eof()) return LecturaFicha::NoExiste;
  banco.idBanco = rs.Texto(QStringLiteral("idBanco"));
  banco.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  banco.Direccion = rs.Texto(QStringLiteral("Direccion"));
  banco.Telefonos = rs.Texto(QStringLiteral("Telefonos"));
  return LecturaFicha::Leido;
}

DatosBanco AlmacenBancos::Normalizado(const DatosBanco& b) {
  DatosBanco n;
  n.idBanco = b.idBanco.trimmed().toUpper();
  n.Descripcion = b.Descripcion.trimmed().toUpper();
  n.Direccion = b.Direccion.trimmed().toUpper();
  n.Telefonos = b.Telefonos.trimmed().toUpper();
  return n;
}

bool AlmacenBancos::Guardar(const DatosBanco& banco, bool nuevo) {
  error_.clear();
  const DatosBanco b = Normalizado(banco);
  if (b.idBanco.isEmpty() || b.Descripcion.isEmpty()) return false;
  // These three follow the column order of both statements; the code goes before them in the
  // INSERT and after them in the UPDATE, where it belongs to the WHERE.
  const QVariantList textos{b.Descripcion, textoONulo(b.Direccion), textoONulo(b.Telefonos)};
  qint32 filas = 0;
  const bool ok =
      nuevo ? db_.EjecutarSQLParam(
                  QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion, Direccion, Telefonos) VALUES (?, ?, ?, ?)"),
                  &filas, QVariantList{b.idBanco} + textos, {.codigoExplicacionError = 15002})
            : db_.EjecutarSQLParam(
                  QStringLiteral("UPDATE Bancos SET Descripcion = ?, Direccion = ?, Telefonos = ? WHERE idBanco = ?"),
                  &filas, textos + QVariantList{b.idBanco}, {.codigoExplicacionError = 15003});
  if (!ok) error_ = db_.UltimoError().text();
  // An UPDATE that matches no row succeeds in the database but changes 0 rows, so it returns false
  // with an empty error text.
  return ok && filas == 1;
}

AlmacenBancos::Eliminacion AlmacenBancos::Eliminar(const QString& codigo) {
  error_.clear();
  const QString c = codigo.trimmed();
  // Compared after trimming and without regard to case, so " def " is refused as well.
  if (c.compare(kPredeterminado, Qt::CaseInsensitive) == 0) return Eliminacion::Predeterminado;
  if (c.isEmpty()) return Eliminacion::NoExiste;
  bool faltaba = false;
  // The layout rows go with their bank, whether or not the database
  // cascades the delete itself.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Each run of the body starts afresh, so an earlier result cannot leak into the answer.
    faltaba = false;
    qint32 filas = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM FormatosCheques WHERE idBanco = ?"), nullptr, {c},
                              {.avisarError = false}) ||
        !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Bancos WHERE idBanco = ?"), &filas, {c},
                              {.avisarError = false})) {
      error_ = db_.UltimoError().text();
      return false;
    }
    // With no bank deleted, returning false keeps the removal of the layout rows from being
    // committed. The flag then lets the caller tell a missing bank from a failed statement.
    faltaba = filas != 1;
    return !faltaba;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Eliminacion::Eliminado;
  return faltaba ? Eliminacion::NoExiste : Eliminacion::Fallido;
}
