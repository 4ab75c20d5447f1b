/*
 * Guards a row against lost updates by remembering its RWVS value and comparing it later.
 * CapturarTS takes the value on loading, TSOK compares it with a fresh read, and
 * ActualizarConSello puts the comparison into the UPDATE itself. Both checks leave the stored
 * stamp as it is; after a commit the caller passes the new one to AdoptarSello.
 */
#include "cambios/clsRegTS.h"

#include <QByteArray>
#include <QMetaType>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kColumnaSello = QStringLiteral("RWVS");

bool esBinario(const QVariant& v) { return v.typeId() == QMetaType::QByteArray; }

// Whole-number stamps as both engines return them (integer types, or a
// numeric text on some drivers); anything else cannot be compared.
bool comoEntero(const QVariant& v, qint64& n) {
  // Bytes are refused before the conversion, since a byte array holding digits would convert to a
  // number.
  if (esBinario(v)) return false;
  bool ok = false;
  n = v.toLongLong(&ok);
  return ok;
}

bool leible(const clsRecordset& rs) { return rs.EstaAbierto() && !rs.Eof() && !rs.Bof() && rs.ExisteCampo(kColumnaSello); }
}  // namespace

void clsRegTS::Olvidar() {
  sello_ = QVariant();
  capturado_ = false;
}

void clsRegTS::AdoptarSello(const QVariant& sello) {
  sello_ = sello;
  // A NULL stamp counts as nothing captured, so a later write goes by the key alone.
  capturado_ = !sello.isNull() && sello.isValid();
}

void clsRegTS::CapturarTS(const clsRecordset& rs) {
  // Forgotten first, so an unreadable row does not leave the stamp of an earlier record.
  Olvidar();
  if (!leible(rs)) return;
  AdoptarSello(rs.Valor(kColumnaSello));
}

bool clsRegTS::TSOK(const clsRecordset& rs) const {
  if (!capturado_) return true;
  if (!leible(rs)) return false;
  const QVariant actual = rs.Valor(kColumnaSello);
  if (actual.isNull() || !actual.isValid()) return true;
  if (esBinario(sello_) || esBinario(actual)) {
    // Bytes against a number never match; two byte stamps must be identical.
    if (!esBinario(sello_) || !esBinario(actual)) return false;
    return sello_.toByteArray() == actual.toByteArray();
  }
  qint64 a = 0, b = 0;
  if (!comoEntero(sello_, a) || !comoEntero(actual, b)) return false;
  return a == b;
}

QString clsRegTS::TituloConflicto() { return QStringLiteral("Conflicto de concurrencia"); }

QString clsRegTS::TextoConflicto(const QString& Encabezado) {
  const QString primero =
      Encabezado.isEmpty()
          ? QStringLiteral("Este elemento o ficha ha sido modificado desde otra estación mientras se mostraba aquí en pantalla")
          : Encabezado;
  return primero + QStringLiteral("\r\n\r\nPor razones de seguridad no se guardarán los cambios que haya realizado aquí.");
}

void clsRegTS::MensajeNoSeGuardaranCambios(const QString& Encabezado) const {
  ServicioMensajes::MsgBox(TextoConflicto(Encabezado), vb::Exclamation, TituloConflicto());
}

clsRegTS::ResultadoSello clsRegTS::ActualizarConSello(clsDB& db, const QString& Tabla, const QString& Asignaciones,
                                                      const QString& CondicionClave, qint64* SelloNuevo,
                                                      bool AvisarError) const {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  qint64 anterior = 0;
  const bool conSello = capturado_ && comoEntero(sello_, anterior);
  // A stamp that cannot be compared as a number can never match: report the
  // conflict rather than write over a row we cannot vouch for.
  if (capturado_ && !conSello) return ResultadoSello::Conflicto;

  QString sql = QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET ") + Asignaciones + s.Sep() +
                kColumnaSello + QStringLiteral(" = ");
  // With 7 captured the row gets 8. With none, NULL becomes 1 and 4 becomes 5, so stations holding
  // the old number still notice the change.
  if (conSello)
    sql += QString::number(anterior + 1);
  else
    sql += s.sIIF(kColumnaSello + QStringLiteral(" IS NULL"), QStringLiteral("1"), kColumnaSello + QStringLiteral(" + 1"));
  // The parentheses keep an OR in the key condition from escaping the stamp test added after it.
  sql += QStringLiteral(" WHERE (") + CondicionClave + u')';
  if (conSello) sql += QStringLiteral(" AND ") + kColumnaSello + QStringLiteral(" = ") + QString::number(anterior);

  qint32 afectados = 0;
  if (!db.EjecutarSQL(sql, &afectados, {.avisarError = AvisarError})) return ResultadoSello::Error;
  // No row matched: the stamp has moved on or the row is gone, and the count cannot tell which.
  if (afectados <= 0) return ResultadoSello::Conflicto;
  if (SelloNuevo) *SelloNuevo = conSello ? anterior + 1 : 0;
  return ResultadoSello::Guardado;
}
