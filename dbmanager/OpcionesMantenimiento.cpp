/*
 * Loads, normalizes and stores the maintenance settings of one database, and judges from them
 * where the present moment falls in the working day. Leer must come first, since it sets the name
 * by which Guardar and RegistrarRespaldoCompleto find the row. EstablecerFecha then combines the
 * loaded hours and last backup with the server's clock through CalcularJornada.
 */
#include "OpcionesMantenimiento.h"

#include <QSqlQuery>
#include <QVariant>

#include "EjecutorAccionesSQL.h"

namespace {
const QString kFormatoFecha = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Accepts a native date or text, as drivers may return either. For text, the T separator becomes a
// space and the first 19 characters are parsed, which drops fractions of a second. Null or
// unparsable values give an invalid date.
QDateTime leerFecha(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  QString t = v.toString().trimmed();
  t.replace(u'T', u' ');
  return QDateTime::fromString(t.left(19), kFormatoFecha);
}

// An empty folder is stored as NULL, typed as text, and not as an empty string.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

QDateTime relojServidor(QSqlDatabase& db) {
  if (EjecutorAccionesSQL::SintaxisDeConexion(db) == esSQL_MySQL) {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT NOW()")) && q.next()) {
      const QDateTime t = leerFecha(q.value(0));
      if (t.isValid()) return t;
    }
  }
  return QDateTime::currentDateTime();
}
}  // namespace

bool OpcionesMantenimiento::Leer(QSqlDatabase& db, const QString& nombreDB) {
  nombre_ = nombreDB;
  auto seleccionar = [&](QSqlQuery& q) {
    q.prepare(QStringLiteral("SELECT Desde, Hasta, Dias, Carpeta1, Carpeta2, Carpeta3, "
                             "ApagarAlTerminarRespaldoCompleto, UltimoRespaldoCompleto FROM VelmoraMantenimiento "
                             "WHERE DB = ?"));
    q.addBindValue(nombre_);
    return q.exec();
  };
  QSqlQuery q(db);
  if (!seleccionar(q)) return false;
  // The result of the insert is not checked because the second read decides: it succeeds whether
  // this call or another one added the row.
  if (!q.next()) {
    QSqlQuery i(db);
    i.prepare(QStringLiteral("INSERT INTO VelmoraMantenimiento (DB) VALUES (?)"));
    i.addBindValue(nombre_);
    // Another window may have added it meanwhile: the row is read again
    // either way.
    i.exec();
    if (!seleccionar(q) || !q.next()) return false;
  }
  const int desde = q.value(0).toInt();
  const int hasta = q.value(1).toInt();
  // An hour outside 0 to 23 is ignored and the member keeps the value it had.
  if (desde >= 0 && desde <= 23) Desde = desde;
  if (hasta >= 0 && hasta <= 23) Hasta = hasta;
  Dias = q.value(2).toInt();
  for (int i = 0; i < 3; ++i) Carpetas[i] = q.value(3 + i).toString();
  ApagarAlTerminar = q.value(6).toInt() != 0;
  UltimoRespaldoCompleto = leerFecha(q.value(7));
  Compactar(Carpetas);
  return true;
}

void OpcionesMantenimiento::Normalizar() {
  if (Desde == Hasta) {
    if (Hasta == 23)
      Desde = 22;
    else
      Hasta = Desde + 1;
  }
  Compactar(Carpetas);
  if (Dias < 1) Dias = 1;
}

bool OpcionesMantenimiento::Guardar(QSqlDatabase& db) {
  // This changes the object itself, so the caller sees the corrected values afterwards.
  Normalizar();
  QSqlQuery q(db);
  q.prepare(QStringLiteral("UPDATE VelmoraMantenimiento SET Desde = ?, Hasta = ?, Dias = ?, Carpeta1 = ?, "
                           "Carpeta2 = ?, Carpeta3 = ?, ApagarAlTerminarRespaldoCompleto = ? WHERE DB = ?"));
  // The values must be bound in the order of the placeholders. UltimoRespaldoCompleto is left out
  // of the statement, so saving the settings cannot overwrite a backup time recorded meanwhile.
  q.addBindValue(Desde);
  q.addBindValue(Hasta);
  q.addBindValue(Dias);
  for (const QString& c : Carpetas) q.addBindValue(textoONulo(c));
  q.addBindValue(ApagarAlTerminar ? 1 : 0);
  q.addBindValue(nombre_);
  return q.exec();
}

bool OpcionesMantenimiento::RegistrarRespaldoCompleto(QSqlDatabase& db, const QDateTime& fin) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("UPDATE VelmoraMantenimiento SET UltimoRespaldoCompleto = ? WHERE DB = ?"));
  q.addBindValue(fin.toString(kFormatoFecha));
  q.addBindValue(nombre_);
  if (!q.exec()) return false;
  // The member changes only after the write succeeds, so it does not run ahead of the table.
  UltimoRespaldoCompleto = fin;
  return true;
}

void OpcionesMantenimiento::Compactar(std::array<QString, 3>& carpetas) {
  std::array<QString, 3> r;
  int n = 0;
  // For example, {"", " /a ", "/b"} becomes {"/a", "/b", ""}.
  for (const QString& c : carpetas)
    if (!c.trimmed().isEmpty()) r[n++] = c.trimmed();
  carpetas = r;
}

QString OpcionesMantenimiento::TextoHora(int hora) {
  const int h12 = hora > 12 ? hora - 12 : hora;
  return QStringLiteral("%1:00 %2").arg(h12, 2, 10, QLatin1Char('0')).arg(hora < 12 ? QStringLiteral("am")
                                                                                     : QStringLiteral("pm"));
}

OpcionesMantenimiento::Jornada OpcionesMantenimiento::CalcularJornada(const QDateTime& ahora, int desde, int hasta) {
  const QDate hoy = ahora.date();
  const QDateTime inicio(hoy, QTime(desde, 0));
  QDateTime fin(hoy, QTime(hasta, 0));
  Jornada j;
  // The reference is today's closing hour, taken before fin may move to tomorrow. For a day from
  // 20 to 4 seen at 12:00, it is today at 04:00, when the last shift ended.
  j.referencia = fin;
  const bool cruza = hasta < desde;
  if (cruza) fin = fin.addDays(1);
  // Before opening time the last day to end was yesterday's: with 8 to 20 seen at 07:00, the
  // reference is yesterday at 20:00.
  if (ahora < inicio && !cruza) j.referencia = j.referencia.addDays(-1);
  j.dentro = inicio <= ahora && ahora <= fin;
  // The small hours belong to the working day that began yesterday.
  if (!j.dentro && cruza) j.dentro = ahora < j.referencia;
  return j;
}

void OpcionesMantenimiento::EstablecerFecha(QSqlDatabase& db, bool& dentroDeJornada, bool& respaldoCompletoHecho,
                                            int& diasPreservar) {
  const Jornada j = CalcularJornada(relojServidor(db), Desde, Hasta);
  dentroDeJornada = j.dentro;
  // Inside the working hours respaldoCompletoHecho is left as the caller set it.
  if (!j.dentro) respaldoCompletoHecho = UltimoRespaldoCompleto.isValid() && UltimoRespaldoCompleto >= j.referencia;
  diasPreservar = Dias;
}
