/*
 * Reads and writes the per-printer rows of CorrelativosIF with bound parameters. The methods that
 * store something share one path: refuse a printer without a serial, make sure the row exists,
 * then update exactly that row. ObtenerCorrelativoDB also makes a missing row, while UltimoNumero
 * just looks. No transaction is opened here; the caller's transaction level decides whether a
 * database error is shown at once or left for the caller to tell.
 */
#include "numeracion/ContadoresImpresoraFiscal.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// A statement run inside the caller's transaction keeps its error for the
// caller, who tells the user after the rollback; outside one it is shown.
bool mostrarErrores(const clsDB& db) { return db.NivelTransaccion() == 0; }

}  // namespace

bool ContadoresImpresoraFiscal::SinSerial(const QString& serial) {
  // The trimming serves this test alone: the other methods bind the serial as it was passed.
  const QString s = serial.trimmed();
  return s.isEmpty() || s.compare(QStringLiteral("IF"), Qt::CaseInsensitive) == 0;
}

bool ContadoresImpresoraFiscal::AsegurarFila(const QString& serial, qint32 tipo) {
  clsRecordset rs;
  if (db_.AbrirRsParam(rs, QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE Tipo = ? AND SerialIF = ?"),
                       {tipo, serial}, {.avisarError = mostrarErrores(db_)}) &&
      !rs.Eof())
    return true;
  // A new row asks for its first number. Two stations making it at once
  // meet on the key: the second only sets the same flag again.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Numero is left out of the statement, so meeting a row that another station has just made does
  // not reset its number.
  const QString sql = s.SentenciaUpsert(
      QStringLiteral("CorrelativosIF"),
      {{QStringLiteral("SerialIF"), QStringLiteral("?")}, {QStringLiteral("Tipo"), QStringLiteral("?")}},
      {{QStringLiteral("SolicitarProximo"), s.sTrue()}});
  // Bound in the order of the key columns above, serial first; the SELECT and UPDATE statements of
  // this class take the kind first.
  return db_.EjecutarSQLParam(sql, nullptr, {serial, tipo}, {.avisarError = mostrarErrores(db_)});
}

bool ContadoresImpresoraFiscal::Actualizar(const QString& asignaciones, const QString& serial, qint32 tipo,
                                           const QVariantList& valores) {
  // The values of the SET part come first because its placeholders do: storing 250 for kind 6
  // binds 250, 6, serial.
  QVariantList p = valores;
  p << tipo << serial;
  qint32 n = 0;
  // The SET text is joined into the statement, so values must travel in valores. A statement that
  // runs but matches no row gives n = 0 and counts as a failure.
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE CorrelativosIF SET ") + asignaciones +
                                  QStringLiteral(" WHERE Tipo = ? AND SerialIF = ?"),
                              &n, p, {.avisarError = mostrarErrores(db_)}) &&
         n == 1;
}

bool ContadoresImpresoraFiscal::ObtenerCorrelativoDB(const QString& serial, qint32 tipo, qint32& numero,
                                                     bool& solicitar) {
  if (SinSerial(serial)) {
    Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoNumeracion, QStringLiteral("CORM"),
                                                    QStringLiteral("Correlativo ") + QString::number(numero) +
                                                        QStringLiteral(" establecido por DB en IF ") + serial,
                                                    numero, QString(), 0, &db_);
    solicitar = true;
    return true;
  }
  if (!AsegurarFila(serial, tipo)) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Numero, SolicitarSiempre, SolicitarProximo FROM CorrelativosIF "
                                       "WHERE Tipo = ? AND SerialIF = ?"),
                        {tipo, serial}, {.avisarError = mostrarErrores(db_)}) ||
      rs.Eof())
    return false;
  // With 41 stored the caller gets 42 and the row still holds 41, so two calls without a save
  // between them give the same number.
  numero = rs.Entero(QStringLiteral("Numero")) + 1;
  solicitar = rs.Logico(QStringLiteral("SolicitarSiempre")) || rs.Logico(QStringLiteral("SolicitarProximo"));
  return true;
}

std::optional<qint32> ContadoresImpresoraFiscal::UltimoNumero(const QString& serial, qint32 tipo, bool* ok) {
  // Set first so that the early exits for no serial and no row count as successful reads; only a
  // failed query turns it false.
  if (ok) *ok = true;
  if (SinSerial(serial)) return std::nullopt;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE Tipo = ? AND SerialIF = ?"),
                        {tipo, serial}, {.avisarError = mostrarErrores(db_)})) {
    if (ok) *ok = false;
    return std::nullopt;
  }
  if (rs.Eof()) return std::nullopt;
  return rs.Entero(QStringLiteral("Numero"));
}

bool ContadoresImpresoraFiscal::GuardarCorrelativoDB(const QString& serial, qint32 tipo, qint32 numero) {
  if (SinSerial(serial) || !AsegurarFila(serial, tipo)) return false;
  // A row just made by AsegurarFila keeps its SolicitarProximo flag here, so the number after the
  // first one is still confirmed by the user.
  return Actualizar(QStringLiteral("Numero = ?"), serial, tipo, {numero});
}

bool ContadoresImpresoraFiscal::GuardarCorrelativoConfirmado(const QString& serial, qint32 tipo, qint32 numero) {
  if (SinSerial(serial) || !AsegurarFila(serial, tipo)) return false;
  // Number and flag change in one UPDATE, so the row never holds the confirmed number with the
  // question still pending.
  return Actualizar(QStringLiteral("Numero = ?, SolicitarProximo = ") + db_.Sintaxis().sFalse(), serial, tipo,
                    {numero});
}

bool ContadoresImpresoraFiscal::MarcarSolicitarProximo(const QString& serial, qint32 tipo) {
  if (SinSerial(serial) || !AsegurarFila(serial, tipo)) return false;
  // The SET part has no placeholder, hence the empty value list; the stored number is not touched.
  return Actualizar(QStringLiteral("SolicitarProximo = ") + db_.Sintaxis().sTrue(), serial, tipo, {});
}
