/*
 * Runs the reception queue straight on the database and keeps no rows between calls, so a caller
 * has to fill its lists again to see a change. One query yields the open attentions; a reader
 * takes its columns by number and the stored position picks the list. Moves and removals are
 * single statements whose WHERE repeats the state the caller saw, and the count of affected rows
 * tells whether that state still held. Today's appointments are found with the same filter twice,
 * once as plain SQL text for a window and once with bound values.
 */
#include "clinica/ColaAtenciones.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include "atenciones/AtencionesClientes.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

namespace {

const QString kTabla = QStringLiteral("AtencionClientePaciente");

QVariant textoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
// Absent references are stored as NULL and not as 0, which RetirarDeLista relies on when it tests
// them with IS NULL.
QVariant enteroONulo(qint32 v) { return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int)); }

// The open rows of the company, for a list query.
QString condicionAbiertas(const clsSQLSyntaxEngine& s) {
  // Expects the attentions under the alias A and leaves one placeholder, to be bound to the
  // company after those of any condition put in front.
  return QStringLiteral("A.idCompania = ? AND A.Activo = ") + s.sTrue() + QStringLiteral(" AND A.Finiquitado = ") +
         s.sFalse();
}

}  // namespace

ColaAtenciones::ColaAtenciones(clsDB& db, const QString& idCompania, const QString& idSede)
    : db_(db), compania_(idCompania), sede_(idSede) {}

// The order of the columns is a contract with LeerFila, which reads them by number: a column added
// anywhere but at the end shifts the ones after it. idServicio comes last and is not read there.
QString ColaAtenciones::SQLListas(const clsSQLSyntaxEngine& s, bool conHistorias, const QString& condicion) {
  // A NULL column takes the place of the history when its table is not joined, so the columns
  // after it keep their numbers.
  const QString historias =
      conHistorias ? QStringLiteral("S.idHistoria") : QStringLiteral("CAST(NULL AS CHAR(1)) AS idHistoria");
  QString sql = QStringLiteral(
             "SELECT A.idAtencion, A.Posicion, A.FechaHoraEspera, A.FechaHoraAtendido, A.FechaHoraPorFacturar, A.Mesa, "
             "A.Personal, A.idPaciente AS Nombre, ") +
         s.CampoSiNoExt(QStringLiteral("A.idCita IS NOT NULL"), QStringLiteral("Citado")) +
         QStringLiteral(", ") + historias +
         QStringLiteral(", AC.Descripcion AS DescripcionActividad, V.idVenta, A.idMovimientoCuenta, V.VentaRealizada, "
                        "A.idServicio FROM AtencionClientePaciente A");
  if (conHistorias)
    sql += QStringLiteral(" LEFT JOIN ServiciosHistorias S ON (S.idCliente = A.idCliente AND S.idPaciente = "
                          "A.idPaciente AND S.Activa = ") +
           s.sTrue() + u')';
  // The test for annulled sales belongs to the join and not to the WHERE: an attention whose sale
  // was annulled stays in the list, with V.idVenta null, and LeerFila then judges it by its
  // account movement.
  sql += QStringLiteral(" LEFT JOIN tlvActividades AC ON (AC.idActividad = A.idActividad) LEFT JOIN Ventas V ON "
                        "(V.idVenta = A.idVenta AND V.Anulado = ") +
         s.sFalse() + QStringLiteral(") WHERE ") + condicion + condicionAbiertas(s) +
         QStringLiteral(" ORDER BY A.idAtencion");
  return sql;
}

FilaAtencion ColaAtenciones::LeerFila(const QSqlQuery& q) {
  // The columns in the order of SQLListas.
  enum { kId, kPosicion, kEspera, kAtendido, kPorFacturar, kMesa, kPersonal, kNombre, kCitado, kHistoria,
         kActividad, kVenta, kMovimiento, kRealizada };
  FilaAtencion f;
  f.idAtencion = clsRecordset::EnteroDe(q.value(kId));
  f.Posicion = clsRecordset::EnteroDe(q.value(kPosicion));
  f.Lista = ListaDePosicion(f.Posicion);
  // The three times stand side by side in the order of the lists, so the list number is the
  // offset: list 1 reads column 2 + 1 = 3, the attended time.
  f.Hora = clsRecordset::FechaHoraSinZonaDe(q.value(kEspera + f.Lista));
  f.Paciente = clsRecordset::TextoDe(q.value(kNombre));
  f.Citado = !q.value(kCitado).isNull();
  const QVariant historia = q.value(kHistoria);
  f.Historia = historia.isNull() ? QString() : clsRecordset::TextoDe(historia);
  f.Actividad = clsRecordset::TextoDe(q.value(kActividad));
  f.Mesa = clsRecordset::TextoDe(q.value(kMesa));
  f.Personal = clsRecordset::TextoDe(q.value(kPersonal));
  // Charged by its (not annulled) sale once completed, else by an account movement.
  f.Pagada = q.value(kVenta).isNull() ? !q.value(kMovimiento).isNull() : clsRecordset::LogicoDe(q.value(kRealizada));
  return f;
}

bool ColaAtenciones::ConHistorias(const clsDB& db) { return db.ExisteTabla(QStringLiteral("ServiciosHistorias")); }

QString ColaAtenciones::Rotulo(int lista, qsizetype entradas) {
  static const char* const kRotulos[kListas] = {"En Sala de Espera (", "En Área de Atención (", "Por Finiquitar ("};
  if (lista < 0 || lista >= kListas) return {};
  // The literals are read as UTF-8 because one of them holds an accented letter.
  return QString::fromUtf8(kRotulos[lista]) + QString::number(entradas) + QStringLiteral("):");
}

QString ColaAtenciones::TextoHora(const QDateTime& hora) {
  if (!hora.isValid()) return {};
  const QTime t = hora.time();
  // Hours 0 and 12 both show as 12: 00:05 gives "12:05 am", 12:30 gives "12:30 pm" and 15:07 gives
  // "03:07 pm".
  const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  return QStringLiteral("%1:%2 %3")
      .arg(h12, 2, 10, QLatin1Char('0'))
      .arg(t.minute(), 2, 10, QLatin1Char('0'))
      .arg(t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

bool ColaAtenciones::LlenarListas(Listas& listas) {
  // Rows are gathered in a local copy that replaces the caller's lists only at the end, so a query
  // that breaks off halfway leaves no partial list behind.
  Listas nuevas;
  QSet<qint32> vistas;  // a patient with two active histories would come twice
  if (!db_.SentenciaReutilizable(SQLListas(db_.Sintaxis(), ConHistorias(db_)))
           .Recorrer({compania_}, [&](const QSqlQuery& q) {
             FilaAtencion f = LeerFila(q);
             if (vistas.contains(f.idAtencion)) return;
             vistas.insert(f.idAtencion);
             // The index stays within the array because ListaDePosicion returns only 0, 1 or 2.
             // The query's order by idAtencion carries over into each list.
             nuevas[static_cast<size_t>(f.Lista)].push_back(std::move(f));
           }))
    return false;
  listas = std::move(nuevas);
  return true;
}

ColaAtenciones::Movimiento ColaAtenciones::MoverAtencion(qint32 idAtencion, qint32 de, qint32 a,
                                                         const UbicacionAtencion& ubicacion) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The kind of move is chosen by list, but the WHERE below compares the raw position. A row
  // stored with position 4 counts as waiting, so moving it to 1 follows the first branch and still
  // matches on Posicion = 4.
  const int lista = ListaDePosicion(de);
  QString sets = QStringLiteral("Posicion = ?");
  // Values must follow the placeholders of the finished text: the new position, then the placing
  // if there is one, then the key and the old position.
  QVariantList p{a};
  if (lista == 0 && a == 1) {
    sets += QStringLiteral(", FechaHoraAtendido = ") + s.AhoraServidor() +
            QStringLiteral(", Ambiente = ?, Mesa = ?, Personal = ?");
    p << textoONulo(ubicacion.Ambiente) << textoONulo(ubicacion.Mesa) << textoONulo(ubicacion.Personal);
  } else if (lista == 1 && a == 0) {
    // The attended time is left as it is; the next move into attention overwrites it.
    sets += QStringLiteral(", Ambiente = NULL, Mesa = NULL, Personal = NULL");
  } else if (lista == 1 && a == 2) {
    sets += QStringLiteral(", FechaHoraPorFacturar = ") + s.AhoraServidor();
  } else if (lista == 2 && a == 1) {
    // Coming back starts the attended time again, while the room, table and staff chosen earlier
    // stay.
    sets += QStringLiteral(", FechaHoraAtendido = ") + s.AhoraServidor();
  } else {
    // An unsupported pair ends here, before any statement is sent.
    return Movimiento::Error;
  }
  p << idAtencion << de;
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET ") + sets +
                                QStringLiteral(" WHERE idAtencion = ? AND Posicion = ? AND Activo = ") + s.sTrue() +
                                QStringLiteral(" AND Finiquitado = ") + s.sFalse(),
                            &filas, p))
    return Movimiento::Error;
  // No row matched means the position, the active flag or the settled flag changed, or the row is
  // gone. These cases are not told apart.
  return filas == 1 ? Movimiento::Movida : Movimiento::Perdida;
}

bool ColaAtenciones::AgregarAtencion(const NuevaAtencion& n, qint32& idAtencion, bool* citaYaAtendida) {
  idAtencion = 0;
  bool yaAtendida = false;
  // A failed read gives the same false as finding no attention, so it does not stop the
  // registration; the insert then decides.
  const auto citaConAtencion = [&] {
    clsRecordset rs;
    return db_.AbrirRsParam(rs, QStringLiteral("SELECT idAtencion FROM AtencionClientePaciente WHERE idCita = ?"),
                            {n.idCita}, {.soloAvance = true}) &&
           !rs.Eof();
  };
  // Asking first spares an insert that could not succeed. It does not replace the second check
  // after a failed insert, since another station may register the same appointment between the
  // two.
  if (n.idCita > 0) yaAtendida = citaConAtencion();
  bool ok = false;
  if (!yaAtendida) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    // Nine values in the order of the nine placeholders below; the two times come from the server
    // inside the text. A negative prepayment level is stored as 0.
    const QVariantList p{textoONulo(compania_),     textoONulo(sede_),
                         n.idCliente,               n.idPaciente,
                         textoONulo(n.idActividad), enteroONulo(n.idCita),
                         enteroONulo(n.idVenta),    enteroONulo(n.idMovimientoCuenta),
                         qMax<qint32>(0, n.PrepagarNivel)};
    qint32 filas = 0;
    // An appointment's insert may meet its unique attention, made meanwhile
    // by another station: that one is told apart below, not shown as an error.
    ok = db_.EjecutarSQLParam(
             QStringLiteral("INSERT INTO AtencionClientePaciente (idCompania, idSedeCompania, idCliente, idPaciente, "
                            "idActividad, idCita, idVenta, idMovimientoCuenta, PrepagarNivel, FechaHoraEspera, "
                            "FechaCreacion) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ") +
                 s.AhoraServidor() + QStringLiteral(", ") + s.AhoraServidor() + u')',
             &filas, p, {.avisarError = n.idCita <= 0}) &&
         filas == 1;
    if (ok) idAtencion = static_cast<qint32>(db_.UltimoIdInsertado());
    // Only a failed insert for an appointment is looked into again: if an attention now exists,
    // the caller learns of it through citaYaAtendida and still gets false.
    if (!ok && n.idCita > 0) yaAtendida = citaConAtencion();
  }
  if (citaYaAtendida) *citaYaAtendida = yaAtendida;
  return ok && idAtencion > 0;
}

ColaAtenciones::Retiro ColaAtenciones::RetirarDeLista(qint32 idAtencion, qint32 posicion) {
  // A position shown in another list is refused without touching the database.
  if (ListaDePosicion(posicion) != 0) return Retiro::NoRetirable;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  // The payment tests are part of the DELETE itself. Checked beforehand, they would miss a payment
  // that another station records just before the row goes.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM AtencionClientePaciente WHERE idAtencion = ? AND Posicion = ? "
                                           "AND idVenta IS NULL AND idMovimientoCuenta IS NULL AND idServicio IS NULL "
                                           "AND Finiquitado = ") +
                                s.sFalse(),
                            &filas, {idAtencion, posicion}))
    return Retiro::Error;
  return filas == 1 ? Retiro::Retirada : Retiro::NoRetirable;
}

// Taken from the database and not from the local clock, so that stations whose clocks differ work
// with the same time.
QDateTime ColaAtenciones::AhoraServidor() {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora"),
                   {.soloAvance = true}) ||
      rs.Eof())
    return {};
  return rs.FechaHora(QStringLiteral("Ahora"));
}

QString ColaAtenciones::SQLCitasHoy(const QDate& hoy) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Without the patients' table the patient comes from the appointment itself, and the join
  // further down is left out as well, since its alias CP would have nothing to refer to.
  const bool conPacientes = db_.ExisteTabla(QStringLiteral("ClientesPacientes"));
  // An appointment with no matching customer is shown as a first visit: the name noted in it
  // stands for the customer and "(Primera vez)" for the patient.
  const QString nulo = QStringLiteral("CL.idCliente IS NULL");
  QString sql = QStringLiteral("SELECT CI.idCita, CI.idCita AS Codigo, ") +
                s.sIIF(nulo, QStringLiteral("CI.NombrePrimeraVez"), QStringLiteral("CL.Descripcion"),
                       QStringLiteral("Cliente")) +
                QStringLiteral(", ") +
                s.sIIF(nulo, s.Strg(QStringLiteral("(Primera vez)")),
                       conPacientes ? QStringLiteral("CP.idPaciente") : QStringLiteral("CI.idPaciente"),
                       QStringLiteral("Paciente")) +
                QStringLiteral(", CI.FechaInicio AS Hora, CI.idActividad AS Actividad FROM tlvCitas CI");
  if (conPacientes)
    sql += QStringLiteral(" LEFT JOIN ClientesPacientes CP ON (CP.idCliente = CI.idCliente AND CP.idPaciente = "
                          "CI.idPaciente)");
  // The join to the attentions with ATP.idCita IS NULL keeps only appointments nobody has
  // registered yet. The day runs from midnight up to but not including the next midnight, so
  // 23:59:59 belongs to it and 00:00 of the next day does not.
  sql += QStringLiteral(" LEFT JOIN Clientes CL ON (CL.idCliente = CI.idCliente) LEFT JOIN AtencionClientePaciente "
                        "ATP ON (ATP.idCita = CI.idCita) WHERE CI.idCompania = ") +
         s.Strg(compania_, false) + QStringLiteral(" AND CI.FechaInicio >= ") +
         s.Fecha(QDateTime(hoy, QTime(0, 0))) + QStringLiteral(" AND CI.FechaInicio < ") +
         s.Fecha(QDateTime(hoy.addDays(1), QTime(0, 0))) + QStringLiteral(" AND ATP.idCita IS NULL");
  return sql;
}

// Repeats the filter of SQLCitasHoy, so a change to one has to be made in the other or the two
// will disagree. The caller's vector is replaced only when the whole read succeeds.
bool ColaAtenciones::CitasHoy(const QDate& hoy, QVector<qint32>& citas) {
  QVector<qint32> r;
  if (!db_.SentenciaReutilizable(QStringLiteral("SELECT CI.idCita FROM tlvCitas CI LEFT JOIN AtencionClientePaciente "
                                                "ATP ON (ATP.idCita = CI.idCita) WHERE CI.idCompania = ? AND "
                                                "CI.FechaInicio >= ? AND CI.FechaInicio < ? AND ATP.idCita IS NULL"))
           .Recorrer({compania_, QDateTime(hoy, QTime(0, 0)), QDateTime(hoy.addDays(1), QTime(0, 0))},
                     [&](const QSqlQuery& q) { r.push_back(clsRecordset::EnteroDe(q.value(0))); }))
    return false;
  citas = std::move(r);
  return true;
}

bool ColaAtenciones::LeerCita(qint32 idCita, DatosCita& cita) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCita, idCliente, idPaciente, idActividad FROM tlvCitas WHERE idCita = ?"),
                        {idCita}, {.soloAvance = true}) ||
      rs.Eof())
    return false;
  // Nothing is written to `cita` until a row was found. Trimming makes a customer code of blanks
  // only come out empty, which marks a first-time visitor.
  cita.idCita = rs.Entero(QStringLiteral("idCita"));
  cita.idCliente = rs.Texto(QStringLiteral("idCliente")).trimmed();
  cita.idPaciente = rs.Texto(QStringLiteral("idPaciente")).trimmed();
  cita.idActividad = rs.Texto(QStringLiteral("idActividad")).trimmed();
  return true;
}

bool ColaAtenciones::CompletarCita(qint32 idCita, const QString& idCliente, const QString& idPaciente) {
  qint32 filas = 0;
  // Both NULL and an empty text count as having no customer. Of two stations completing the same
  // appointment, the second matches no row and gets false, and the first one's customer stays.
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE tlvCitas SET idCliente = ?, idPaciente = ? WHERE idCita = ? AND "
                                             "(idCliente IS NULL OR idCliente = '')"),
                              &filas, {idCliente, idPaciente, idCita}) &&
         filas == 1;
}

QString ColaAtenciones::SQLActividades() {
  return QStringLiteral("SELECT idActividad, Descripcion FROM tlvActividades ORDER BY MRU DESC");
}

bool ColaAtenciones::ContarActividad(const QString& idActividad) {
  // The addition is done by the database, so picks made at the same moment on two stations both
  // count. The number of rows is not asked for, so an unknown activity is not reported.
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE tlvActividades SET MRU = MRU + 1 WHERE idActividad = ?"), nullptr,
                              {idActividad});
}

qint32 ColaAtenciones::NivelPrepagoActividad(const QString& idActividad) {
  clsRecordset rs;
  // The error notice is switched off because the caller goes on with 0 and cannot tell a failed
  // read from an activity without prepayment.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idActividad, PrepagarNivel FROM tlvActividades WHERE idActividad = ?"),
                        {idActividad}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return 0;
  return rs.Entero(QStringLiteral("PrepagarNivel"));
}
