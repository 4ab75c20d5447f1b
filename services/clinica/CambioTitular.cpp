/*
 * Changes the customer a waiting patient belongs to, moving the patient row, its histories, its
 * waiting attentions and its open appointments together. Cambiar screens the arguments and runs
 * cuerpo inside a transaction; cuerpo does all its reads and refusals first and its updates last.
 * Any result other than Hecho makes the transaction body return false, so a late refusal does not
 * keep the earlier updates. The Informe is filled along the way and supplies the names Mensaje
 * puts into its texts.
 */
#include "CambioTitular.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

// Blanks around the codes and letter case are ignored, so " ab1" and "AB1" are the same customer.
bool CambioTitular::MismoCliente(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

CambioTitular::Resultado CambioTitular::Cambiar(qint32 idAtencion, const QString& titularVisto,
                                                const QString& nuevoCliente, Informe* informe) {
  // Collected locally so that cuerpo can always write to it; the caller's copy, if wanted, is
  // filled on refusals as well as on success.
  Informe i;
  Resultado r = Resultado::Fallido;
  if (idAtencion <= 0) {
    r = Resultado::Caduco;
  } else if (nuevoCliente.trimmed().isEmpty()) {
    r = Resultado::ClienteNoExiste;
  } else {
    // The body's return value asks for commit or rollback, while the precise reason travels out
    // through r, captured by reference.
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      r = cuerpo(idAtencion, titularVisto, nuevoCliente, i);
      return r == Resultado::Hecho;
    });
    // Hecho is known only inside the body; if the commit then does not go through, nothing was
    // moved and the result must become Fallido. A refusal keeps its own reason.
    if (fin != clsDB::FinTransaccion::Confirmada && r == Resultado::Hecho) r = Resultado::Fallido;
  }
  if (informe) *informe = i;
  return r;
}

CambioTitular::Resultado CambioTitular::cuerpo(qint32 idAtencion, const QString& titularVisto,
                                               const QString& nuevoCliente, Informe& i) {
  // Starting from an empty report keeps names and counts of an earlier run out of this one.
  i = Informe{};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The attention, read again inside the transaction.
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idCliente, idPaciente, Posicion, Activo, Finiquitado, idCompania "
                                         "FROM AtencionClientePaciente WHERE idAtencion = ?"),
                          {idAtencion}, {.avisarError = false}))
      return Resultado::Fallido;
    // An attention of another company is treated like one that is gone.
    if (rs.Eof() || !rs.Logico(QStringLiteral("Activo")) || rs.Logico(QStringLiteral("Finiquitado")) ||
        rs.Texto(QStringLiteral("idCompania")) != compania_)
      return Resultado::Caduco;
    // The titular and patient are kept exactly as stored, because the updates below look for them
    // with plain equality, without UPPER.
    i.titularAnterior = rs.Texto(QStringLiteral("idCliente"));
    i.paciente = rs.Texto(QStringLiteral("idPaciente"));
    // An empty titularVisto skips this comparison, so the caller then accepts whichever titular
    // the row has now.
    if (!titularVisto.isEmpty() && !MismoCliente(titularVisto, i.titularAnterior)) return Resultado::Caduco;
    // Position 0 is the waiting room. The test comes after the names are read, so the report has
    // them for this refusal too.
    if (rs.Entero(QStringLiteral("Posicion")) != 0) return Resultado::NoEnEspera;
  }
  // The new titular as the customers' table keeps it.
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCliente FROM Clientes WHERE UPPER(idCliente) = UPPER(?)"),
                          {nuevoCliente.trimmed()}, {.avisarError = false}))
      return Resultado::Fallido;
    if (rs.Eof()) {
      i.titularNuevo = nuevoCliente.trimmed();
      return Resultado::ClienteNoExiste;
    }
    // The stored spelling replaces the typed one: if "ab1" was entered and the table has "AB1",
    // the rows are written with "AB1".
    i.titularNuevo = rs.Texto(QStringLiteral("idCliente"));
  }
  // Without this stop, the next check would find the patient under its own titular and report
  // YaTienePaciente.
  if (MismoCliente(i.titularNuevo, i.titularAnterior)) return Resultado::MismoTitular;
  // Success and count are returned separately, so a failed query cannot pass for a count of 0.
  auto cuenta = [&](const QString& sql, const QVariantList& p, qint32& n) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, sql, p, {.avisarError = false}) || rs.Eof()) return false;
    n = rs.Entero(QStringLiteral("N"));
    return true;
  };
  qint32 n = 0;
  // Case is ignored on both keys, so a patient "LUNA" of the new titular blocks the arrival of
  // "Luna".
  if (!cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ClientesPacientes WHERE UPPER(idCliente) = UPPER(?) AND "
                             "UPPER(idPaciente) = UPPER(?)"),
              {i.titularNuevo, i.paciente}, n))
    return Resultado::Fallido;
  if (n > 0) return Resultado::YaTienePaciente;
  // The attention update below touches position 0 only. An open attention elsewhere would stay
  // under the old titular while its patient row moved, so the change is refused.
  if (!cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AtencionClientePaciente WHERE idCliente = ? AND idPaciente = "
                             "? AND Activo = ") +
                  s.sTrue() + QStringLiteral(" AND Finiquitado = ") + s.sFalse() +
                  QStringLiteral(" AND Posicion <> 0"),
              {i.titularAnterior, i.paciente}, n))
    return Resultado::Fallido;
  if (n > 0) return Resultado::EnAtencion;

  // The patient row first: when another station moved it meanwhile this
  // finds nothing and the whole change is dropped.
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE ClientesPacientes SET idCliente = ? WHERE idCliente = ? AND idPaciente = ?"), &filas,
          {i.titularNuevo, i.titularAnterior, i.paciente}, {.avisarError = false}))
    return Resultado::Fallido;
  if (filas != 1) return Resultado::Caduco;
  // Any number of rows is fine here, 0 included, since a patient may have no histories.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE ServiciosHistorias SET idCliente = ? WHERE idCliente = ? AND idPaciente = ?"),
          &i.historias, {i.titularNuevo, i.titularAnterior, i.paciente}, {.avisarError = false}))
    return Resultado::Fallido;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET idCliente = ? WHERE idCliente = ? AND "
                                           "idPaciente = ? AND Activo = ") +
                                s.sTrue() + QStringLiteral(" AND Finiquitado = ") + s.sFalse() +
                                QStringLiteral(" AND Posicion = 0"),
                            &i.atenciones, {i.titularNuevo, i.titularAnterior, i.paciente}, {.avisarError = false}))
    return Resultado::Fallido;
  // At least the attention that started the change must have moved; 0 means it left the waiting
  // room or was closed after it was read. A patient with one waiting visit and three histories
  // ends with atenciones 1 and historias 3.
  if (i.atenciones < 1) return Resultado::Caduco;
  // The patient's open appointments follow it, as its waiting visit does:
  // today's list would otherwise show them under a customer the patient
  // no longer has. Settled ones stay with whom they were settled for.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE tlvCitas SET idCliente = ? WHERE idCliente = ? AND idPaciente = ? "
                                           "AND CitaFiniquitada = 0"),
                            nullptr, {i.titularNuevo, i.titularAnterior, i.paciente}, {.avisarError = false}))
    return Resultado::Fallido;
  return Resultado::Hecho;
}

// The actor is the word the caller uses for the patient and is inserted into the sentences as
// given. An empty text, as for MismoTitular, means there is nothing to show.
QString CambioTitular::Mensaje(Resultado r, const Informe& i, const QString& actor) {
  switch (r) {
    case Resultado::Hecho:
      return QStringLiteral("Cambio de titular realizado con éxito");
    case Resultado::Caduco:
      return QStringLiteral("Este renglón está caduco, se refrescará el listado");
    case Resultado::NoEnEspera:
      return QStringLiteral("Sólo se puede cambiar de titular a quien está en la sala de espera");
    case Resultado::MismoTitular:
      return {};
    case Resultado::ClienteNoExiste:
      return QStringLiteral("El cliente ") + i.titularNuevo + QStringLiteral(" no existe");
    case Resultado::YaTienePaciente:
      return QStringLiteral("El cliente ") + i.titularNuevo + QStringLiteral(" ya tiene un(a) ") + actor +
             QStringLiteral(" asignado(a) con el nombre ") + i.paciente;
    case Resultado::EnAtencion:
      return QStringLiteral("El (la) ") + actor + QStringLiteral(" ") + i.paciente +
             QStringLiteral(" tiene otra atención abierta fuera de la sala de espera; no se puede cambiar de titular");
    case Resultado::Fallido:
      break;
  }
  return QStringLiteral("No se pudo realizar cambio de titular");
}
