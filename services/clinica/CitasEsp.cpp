/*
 * Reads one day's appointments, optionally narrowed to one staff member, into a list ready to
 * show. The constructor fixes the company and the trimmed staff code. Leer then builds the query
 * around them, runs it and turns each row into a CitaEsp, taking the shown name from
 * NombreMostrado and evening out line breaks in the texts. Nothing is kept between calls, so each
 * Leer starts from a cleared list.
 */
#include "clinica/CitasEsp.h"

#include <QTime>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// The LEFT JOIN keeps an appointment whose activity no longer matches a row; an inner join would
// drop it from the day.
const QString kConsulta = QStringLiteral(
    "SELECT C.idCliente AS Cliente, A.Descripcion AS Actividad, C.idPaciente AS Paciente, C.FechaInicio AS FechaHora, "
    "C.NombrePrimeraVez AS NombrePrimeraVez FROM tlvCitas C LEFT JOIN tlvActividades A ON C.idActividad = "
    "A.idActividad WHERE C.idCompania = ? AND C.FechaInicio >= ? AND C.FechaInicio < ?");
const QString kPorServidor = QStringLiteral(" AND C.Servidor = ?");
// The appointments program sets no order; the day reads from its start.
const QString kOrden = QStringLiteral(" ORDER BY C.FechaInicio, C.idCita");

}  // namespace

CitasEsp::CitasEsp(clsDB& db, const QString& idCompania, const QString& servidor)
    : db_(db), compania_(idCompania), servidor_(servidor.trimmed()) {}

QString CitasEsp::SaltosDeLinea(const QString& texto) {
  QString t = texto;
  // The pair goes first: the other way round, "a\r\nb" would become "a\n\nb", two breaks instead
  // of one.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QString CitasEsp::NombreMostrado(const QString& idCliente, const QString& idPaciente,
                                          const QString& nombrePrimeraVez) {
  if (!idCliente.trimmed().isEmpty() && !idPaciente.trimmed().isEmpty()) return SaltosDeLinea(idPaciente);
  return SaltosDeLinea(nombrePrimeraVez) + QStringLiteral(" (Primera Vez)");
}

bool CitasEsp::Leer(const QDate& dia, std::vector<CitaEsp>& citas) {
  citas.clear();
  // An invalid day also gives false, but before any query has run.
  if (!dia.isValid()) return false;
  const QDateTime desde(dia, QTime(0, 0));
  const QDateTime hasta(dia.addDays(1), QTime(0, 0));
  QVariantList valores{compania_, desde, hasta};
  QString sql = kConsulta;
  if (!servidor_.isEmpty()) {
    sql += kPorServidor;
    // Values are bound by position, so the staff code must follow the two dates just as its
    // condition follows theirs.
    valores << servidor_;
  }
  sql += kOrden;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    CitaEsp c;
    const QString cliente = rs.Texto(QStringLiteral("Cliente")).trimmed();
    const QString paciente = rs.Texto(QStringLiteral("Paciente")).trimmed();
    c.Nombre = NombreMostrado(cliente, paciente, rs.Texto(QStringLiteral("NombrePrimeraVez")));
    // The keys are filled both or neither. With only a customer they stay empty, so that
    // CitaEsp::PrimeraVez agrees with the " (Primera Vez)" already put in the name.
    if (!cliente.isEmpty() && !paciente.isEmpty()) {
      c.idCliente = cliente;
      c.idPaciente = paciente;
    }
    c.FechaHora = rs.FechaHora(QStringLiteral("FechaHora"));
    c.Actividad = SaltosDeLinea(rs.Texto(QStringLiteral("Actividad")));
    citas.push_back(std::move(c));
  }
  return true;
}
