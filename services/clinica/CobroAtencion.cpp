/*
 * Both entry points build their SET list with the same helper, so a plain charge and a check-out
 * write the payment references alike. The charge is a single UPDATE, while the check-out runs a
 * chain inside one transaction: settle the row, read it back, create and link an appointment if it
 * has none, close the appointment. The transaction body can only say go on or give up, so the
 * finer outcome leaves it through captured variables. When an UPDATE of the check-out matches no
 * row, a separate read finds out why.
 */
#include "clinica/CobroAtencion.h"

#include <QVariantList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

}  // namespace

CobroAtencion::CobroAtencion(clsDB& db, const QString& idCompania, const QString& idSede, const QString& producto)
    : db_(db), compania_(idCompania), sede_(idSede), producto_(producto) {}

QDateTime CobroAtencion::FinCita(const QDateTime& inicio, const QDateTime& fin) {
  // Whole minutes between the two, as a date difference in minutes counts.
  const auto minutos = [](const QDateTime& t) { return t.toSecsSinceEpoch() / 60; };
  // An end before the start gives a negative difference and takes the minimum too. With a start at
  // 10:00, an end at 10:09 becomes 10:15, while 10:40 is kept.
  if (!fin.isValid() || minutos(fin) - minutos(inicio) < 15) return inicio.addSecs(15 * 60);
  return fin;
}

// Appends the values in the order of their placeholders, so a caller must add its own WHERE values
// afterwards. Sale 12 and service 7 give "idVenta = ?, idServicio = ?" with 12 and 7. A reference
// of 0 or less is left out, which keeps what the row already holds in that column.
QString CobroAtencion::setsPago(const Pago& p, QVariantList& valores) const {
  QString sets;
  const auto poner = [&](const char* columna, qint32 v) {
    if (v <= 0) return;
    if (!sets.isEmpty()) sets += QStringLiteral(", ");
    sets += QLatin1String(columna) + QStringLiteral(" = ?");
    valores << v;
  };
  poner("idVenta", p.venta);
  poner("idMovimientoCuenta", p.movimiento);
  poner("idServicio", p.servicio);
  return sets;
}

// Hecho means here only that the row exists and is still open; each caller translates it into its
// own result.
CobroAtencion::Resultado CobroAtencion::existe(qint32 idAtencion) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Finiquitado FROM AtencionClientePaciente WHERE idAtencion = ?"),
                        {idAtencion}, {.soloAvance = true}))
    return Resultado::Error;
  if (rs.Eof()) return Resultado::NoEncontrada;
  return rs.Logico(QStringLiteral("Finiquitado")) ? Resultado::YaFiniquitada : Resultado::Hecho;
}

CobroAtencion::Resultado CobroAtencion::RegistrarPago(qint32 idAtencion, const Pago& pago) {
  if (idAtencion <= 0) return Resultado::NoEncontrada;
  QVariantList valores;
  const QString sets = setsPago(pago, valores);
  // Without references the SET list would be empty and the UPDATE invalid, so the row is only
  // looked up. A settled row counts as Hecho, since the UPDATE below does not test the flag
  // either.
  if (sets.isEmpty()) {
    const Resultado r = existe(idAtencion);
    return r == Resultado::YaFiniquitada ? Resultado::Hecho : r;
  }
  valores << idAtencion;
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET ") + sets +
                                QStringLiteral(" WHERE idAtencion = ?"),
                            &filas, valores))
    return Resultado::Error;
  return filas == 1 ? Resultado::Hecho : Resultado::NoEncontrada;
}

CobroAtencion::Resultado CobroAtencion::Finiquitar(qint32 idAtencion, const Pago& pago, qint32* idCita) {
  // Cleared before anything can fail: the caller reads 0 unless the result is Hecho.
  if (idCita) *idCita = 0;
  if (idAtencion <= 0) return Resultado::NoEncontrada;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  Resultado resultado = Resultado::Error;
  qint32 cita = 0;
  // An unset Fallar lets every step pass; calling an empty std::function would throw.
  const auto paso = [this](const char* p) { return !Fallar || Fallar(p); };
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    resultado = Resultado::Error;
    cita = 0;
    // The row is settled first, guarded by its flag: of two stations only
    // one finds it open.
    QVariantList valores;
    QString sets = setsPago(pago, valores);
    if (!sets.isEmpty()) sets += QStringLiteral(", ");
    // COALESCE keeps an end time already stored. The CASE must see idCita before the link further
    // down fills it, or a walk-in would be marked as having kept an appointment.
    sets += QStringLiteral("Finiquitado = ") + s.sTrue() + QStringLiteral(", FechaHoraPorFacturar = COALESCE(") +
            QStringLiteral("FechaHoraPorFacturar, ") + s.AhoraServidor() +
            QStringLiteral("), CumplioCitaOriginal = CASE WHEN idCita IS NULL THEN CumplioCitaOriginal ELSE ") +
            s.sTrue() + QStringLiteral(" END");
    valores << idAtencion;
    qint32 filas = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET ") + sets +
                                  QStringLiteral(" WHERE idAtencion = ? AND Finiquitado = ") + s.sFalse(),
                              &filas, valores))
      return false;
    // If the lookup finds the row open after all, its Hecho must become Error, because this run is
    // rolled back.
    if (filas != 1) {
      resultado = existe(idAtencion);
      if (resultado == Resultado::Hecho) resultado = Resultado::Error;
      return false;
    }
    if (!paso("atencion")) return false;
    // Read again inside the transaction: what the row holds now.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idCliente, idPaciente, idActividad, idCita, FechaHoraEspera, "
                                         "FechaHoraAtendido, FechaHoraPorFacturar, ") +
                              s.AhoraServidor() +
                              QStringLiteral(" AS Ahora FROM AtencionClientePaciente WHERE idAtencion = ?"),
                          {idAtencion}, {.soloAvance = true}) ||
        rs.Eof())
      return false;
    cita = rs.EsNulo(QStringLiteral("idCita")) ? 0 : rs.Entero(QStringLiteral("idCita"));
    if (cita <= 0) {
      QDateTime inicio = rs.FechaHora(QStringLiteral("FechaHoraAtendido"));
      if (!inicio.isValid()) inicio = rs.FechaHora(QStringLiteral("FechaHoraEspera"));
      if (!inicio.isValid()) inicio = rs.FechaHora(QStringLiteral("Ahora"));
      // The UPDATE above has already filled FechaHoraPorFacturar where it was empty. Attended at
      // 09:00 and ended at 09:05 gives an appointment until 09:15.
      const QDateTime fin = FinCita(inicio, rs.FechaHora(QStringLiteral("FechaHoraPorFacturar")));
      const QVariantList v{textoONulo(compania_),
                           textoONulo(sede_),
                           rs.Texto(QStringLiteral("idCliente")).trimmed(),
                           rs.Texto(QStringLiteral("idPaciente")).trimmed(),
                           rs.Texto(QStringLiteral("idActividad")).trimmed(),
                           inicio,
                           inicio,
                           fin,
                           fin,
                           QStringLiteral("Creada por ") + producto_};
      if (!db_.EjecutarSQLParam(
              QStringLiteral("INSERT INTO tlvCitas (idCompania, idSedeCompania, idCliente, idPaciente, idActividad, "
                             "FechaInicio, FechaOriginalInicio, FechaFin, FechaOriginalFin, Notas, FechaCreacion, "
                             "CitaConfirmada, CitaFiniquitada, CitaReprogramada, CitaNoAsistio, EsDiario) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ") +
                  s.AhoraServidor() + QStringLiteral(", 0, 0, 0, 0, 0)"),
              &filas, v) ||
          filas != 1)
        return false;
      // The key has to be read before another statement runs on the connection.
      cita = static_cast<qint32>(db_.UltimoIdInsertado());
      if (cita <= 0 || !paso("cita")) return false;
      // A row that got an appointment in the meantime is not overwritten: no row matches, and the
      // rollback takes the new appointment away with it.
      if (!db_.EjecutarSQLParam(
              QStringLiteral("UPDATE AtencionClientePaciente SET idCita = ? WHERE idAtencion = ? AND idCita IS NULL"),
              &filas, {cita, idAtencion}) ||
          filas != 1)
        return false;
    }
    if (!paso("enlace")) return false;
    if (!db_.EjecutarSQLParam(
            QStringLiteral("UPDATE tlvCitas SET CitaFiniquitada = 1, CitaNoAsistio = 0, EsDiario = 1 WHERE idCita = ?"),
            &filas, {cita}))
      return false;
    if (!paso("cierre")) return false;
    resultado = Resultado::Hecho;
    return true;
  });
  // Hecho from the body says only that its steps ran; without a confirmed commit nothing was kept,
  // so it turns into Error. YaFiniquitada and NoEncontrada pass through unchanged.
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (resultado == Resultado::Hecho) resultado = Resultado::Error;
    return resultado;
  }
  if (idCita) *idCita = cita;
  return Resultado::Hecho;
}
