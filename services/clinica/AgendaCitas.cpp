/*
 * Keeps a company's appointment book in tlvCitas: it lists a day, loads one appointment, and
 * books, moves or deletes them. Both reads add a condition to the same SELECT and turn rows into
 * CitaAgenda through leer. Booking and moving pass Validar before they touch the database. Moving
 * and cancelling do not look first: the statement itself carries the condition that the
 * appointment is still open, and when it does not change one row, sinCambio reads the appointment
 * again to explain why.
 */
#include "clinica/AgendaCitas.h"

#include <QTime>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Ends in the company condition, so a reader appends its own part starting with " AND" and binds
// the company first. The LEFT JOIN keeps appointments without a matching activity.
const QString kColumnas = QStringLiteral(
    "SELECT C.idCita, C.idCliente, C.idPaciente, C.NombrePrimeraVez, C.idActividad, A.Descripcion AS Actividad, "
    "C.Servidor, C.Notas, C.FechaInicio, C.FechaFin, C.CitaReprogramada, C.CitaFiniquitada, "
    "(SELECT COUNT(*) FROM AtencionClientePaciente ACP WHERE ACP.idCita = C.idCita) AS Atenciones "
    "FROM tlvCitas C LEFT JOIN tlvActividades A ON C.idActividad = A.idActividad WHERE C.idCompania = ?");

// Only an appointment still open in the book is changed: not settled, and
// not yet a visit of the reception.
const QString kAbierta = QStringLiteral(
    " AND CitaFiniquitada = 0 AND NOT EXISTS (SELECT 1 FROM AtencionClientePaciente ACP WHERE ACP.idCita = "
    "tlvCitas.idCita)");

const QVariant kTextoNulo = QVariant(QMetaType(QMetaType::QString));

QVariant textoONulo(const QString& t) { return t.trimmed().isEmpty() ? kTextoNulo : QVariant(t.trimmed()); }

CitaAgenda leer(const clsRecordset& rs) {
  CitaAgenda c;
  c.idCita = rs.Entero(QStringLiteral("idCita"));
  c.idCliente = rs.Texto(QStringLiteral("idCliente")).trimmed();
  c.idPaciente = rs.Texto(QStringLiteral("idPaciente")).trimmed();
  c.NombrePrimeraVez = rs.Texto(QStringLiteral("NombrePrimeraVez"));
  c.idActividad = rs.Texto(QStringLiteral("idActividad")).trimmed();
  c.Actividad = rs.Texto(QStringLiteral("Actividad"));
  c.Servidor = rs.Texto(QStringLiteral("Servidor")).trimmed();
  c.Notas = rs.Texto(QStringLiteral("Notas"));
  c.Inicio = rs.FechaHora(QStringLiteral("FechaInicio"));
  c.Fin = rs.FechaHora(QStringLiteral("FechaFin"));
  c.Reprogramada = rs.Entero(QStringLiteral("CitaReprogramada")) != 0;
  c.Finiquitada = rs.Entero(QStringLiteral("CitaFiniquitada")) != 0;
  c.EnRecepcion = rs.Entero(QStringLiteral("Atenciones")) > 0;
  return c;
}

}  // namespace

AgendaCitas::AgendaCitas(clsDB& db, const QString& idCompania, const QString& idSede)
    : db_(db), compania_(idCompania), sede_(idSede) {}

// The range is half open: for 5 March it binds 5 March 00:00 and 6 March 00:00, so 23:59 is in and
// the next midnight belongs to 6 March. Only the start counts. An invalid date also returns false,
// with the list already emptied.
bool AgendaCitas::Leer(const QDate& dia, std::vector<CitaAgenda>& citas) {
  citas.clear();
  if (!dia.isValid()) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        kColumnas + QStringLiteral(" AND C.FechaInicio >= ? AND C.FechaInicio < ? ORDER BY "
                                                   "C.FechaInicio, C.idCita"),
                        {compania_, QDateTime(dia, QTime(0, 0)), QDateTime(dia.addDays(1), QTime(0, 0))},
                        {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) citas.push_back(leer(rs));
  return true;
}

// False covers a failed query as well as a missing row, and `cita` is left untouched in both
// cases.
bool AgendaCitas::Cargar(qint32 idCita, CitaAgenda& cita) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, kColumnas + QStringLiteral(" AND C.idCita = ?"), {compania_, idCita},
                        {.soloAvance = true}) ||
      rs.Eof())
    return false;
  cita = leer(rs);
  return true;
}

QString AgendaCitas::Validar(const CitaAgenda& c) {
  // Both keys are needed to name a patient; one alone counts as none, and the first-visit name
  // must then be given.
  const bool conPaciente = !c.idCliente.trimmed().isEmpty() && !c.idPaciente.trimmed().isEmpty();
  if (!conPaciente && c.NombrePrimeraVez.trimmed().isEmpty())
    return QStringLiteral("Debe indicar el cliente y el paciente de la cita, o el nombre de quien viene por primera "
                          "vez.");
  if (!c.Inicio.isValid()) return QStringLiteral("Debe indicar la fecha y hora de la cita.");
  if (!c.Fin.isValid() || c.Fin <= c.Inicio)
    return QStringLiteral("La hora de fin de la cita debe ser posterior a la hora de inicio.");
  // Midnight carries a later date, so an appointment from 23:00 to 00:00 would fail the date
  // comparison without this exception.
  if (c.Fin.date() != c.Inicio.date() && c.Fin.time() != QTime(0, 0))
    return QStringLiteral("La cita debe terminar el mismo día en que comienza.");
  return {};
}

// These are the two conditions of kAbierta put into words; a change to one needs the same change
// in the other.
QString AgendaCitas::RazonBloqueada(const CitaAgenda& c) {
  if (c.Finiquitada) return QStringLiteral("Esta cita ya fue finiquitada.");
  if (c.EnRecepcion)
    return QStringLiteral("Esta cita ya fue registrada en la recepción: el paciente se atiende desde allí.");
  return {};
}

bool AgendaCitas::Crear(CitaAgenda& c, const QDateTime& ahora, QString& razon) {
  razon = Validar(c);
  if (!razon.isEmpty()) return false;
  // The row holds either the two keys or the first-visit name, with the other side NULL.
  const bool conPaciente = !c.PrimeraVez();
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO tlvCitas (idCompania, idSedeCompania, idCliente, idPaciente, NombrePrimeraVez, "
                         "idActividad, FechaInicio, FechaFin, FechaOriginalInicio, FechaOriginalFin, FechaCreacion, "
                         "CitaConfirmada, CitaFiniquitada, CitaReprogramada, CitaNoAsistio, EsDiario, Notas, Servidor) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, ?)"),
          &n,
          {compania_, textoONulo(sede_), conPaciente ? QVariant(c.idCliente.trimmed()) : kTextoNulo,
           conPaciente ? QVariant(c.idPaciente.trimmed()) : kTextoNulo,
           conPaciente ? kTextoNulo : QVariant(c.NombrePrimeraVez.trimmed()), textoONulo(c.idActividad), c.Inicio,
           c.Fin, c.Inicio, c.Fin, ahora, textoONulo(c.Notas), textoONulo(c.Servidor)}) ||
      n != 1) {
    razon = QStringLiteral("No se pudo guardar la cita.");
    return false;
  }
  // Read straight after the insert, before another one on the same connection can replace the last
  // id.
  c.idCita = static_cast<qint32>(db_.UltimoIdInsertado());
  if (!conPaciente) {
    c.idCliente.clear();
    c.idPaciente.clear();
  }
  return true;
}

// Returns false on every path, so callers can return its result directly once it has filled
// `razon`.
bool AgendaCitas::sinCambio(qint32 idCita, QString& razon) {
  CitaAgenda actual;
  if (!Cargar(idCita, actual)) {
    razon = QStringLiteral("La cita ya no existe: pudo haber sido cancelada desde otra estación.");
    return false;
  }
  razon = RazonBloqueada(actual);
  if (razon.isEmpty()) razon = QStringLiteral("No se pudo modificar la cita.");
  return false;
}

bool AgendaCitas::Mover(qint32 idCita, const QDateTime& inicio, const QDateTime& fin, QString& razon) {
  CitaAgenda c;
  // A filler name gets past Validar's check for a patient or a name, so that the times alone
  // decide; it is not written.
  c.NombrePrimeraVez = QStringLiteral("-");
  c.Inicio = inicio;
  c.Fin = fin;
  razon = Validar(c);
  if (!razon.isEmpty()) return false;
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE tlvCitas SET FechaInicio = ?, FechaFin = ?, CitaReprogramada = 1 "
                                           "WHERE idCita = ? AND idCompania = ?") +
                                kAbierta,
                            &n, {inicio, fin, idCita, compania_}))
    return sinCambio(idCita, razon);
  if (n == 1) return true;
  return sinCambio(idCita, razon);
}

bool AgendaCitas::Cancelar(qint32 idCita, QString& razon) {
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM tlvCitas WHERE idCita = ? AND idCompania = ?") + kAbierta, &n,
                            {idCita, compania_}))
    return sinCambio(idCita, razon);
  // A repeated cancellation matches no row and ends in sinCambio.
  if (n == 1) return true;
  return sinCambio(idCita, razon);
}
