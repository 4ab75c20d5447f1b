/*
 * Reads the database server's clock with a one-row query and compares it with the workstation's in
 * whole minutes. Each request queries again; the only state kept is the flag that stops a second
 * warning.
 */
#include "seguridad/RelojServidor.h"

#include <QCoreApplication>

#include "clsDB.h"
#include "clsRecordset.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"

QDateTime RelojServidor::Leer(clsDB& db) {
  const QDateTime local = QDateTime::currentDateTime();
  if (!db.EstaAbierta()) return local;
  clsRecordset rs;
  const QString sql = QStringLiteral("SELECT ") + db.Sintaxis().AhoraServidor() + QStringLiteral(" AS FechaHora");
  if (!db.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false}) || rs.Eof()) return local;
  const QDateTime servidor = rs.FechaHora(QStringLiteral("FechaHora"));
  return servidor.isValid() ? servidor : local;
}

qint64 RelojServidor::MinutosDeDiferencia(const QDateTime& a, const QDateTime& b) {
  auto minuto = [](const QDateTime& t) {
    const qint64 s = t.toSecsSinceEpoch();
    // Division truncates toward zero, so times before 1970 are shifted to round down: second -1
    // gives -60/60 = -1, not minute 0.
    return s >= 0 ? s / 60 : (s - 59) / 60;
  };
  const qint64 d = minuto(a) - minuto(b);
  return d < 0 ? -d : d;
}

bool RelojServidor::RelojDesviado(const QDateTime& servidor, const QDateTime& local) {
  // Boundaries count, not elapsed time: 10:00:00 to 10:05:59 gives 5 and passes, 10:00:59 to
  // 10:06:00 gives 6 and does not.
  return MinutosDeDiferencia(servidor, local) > kMinutosTolerados;
}

QDateTime RelojServidor::FechaHoraServidor(clsDB& db, bool Sincronizar) {
  const QDateTime servidor = Leer(db);
  if (Sincronizar && !avisado_) {
    const QDateTime local = QDateTime::currentDateTime();
    if (RelojDesviado(servidor, local)) {
      // Set only on a deviation, so a clock that drifts later is still noticed.
      avisado_ = true;
      const QString producto =
          QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Velmora") : QCoreApplication::applicationName();
      EventosZel::Eventos_RegistrarMensaje(
          producto, LogWarning,
          QStringLiteral("El reloj de esta estación difiere en %1 minutos del servidor de base de datos (%2). "
                         "Ajuste la hora del sistema.")
              .arg(MinutosDeDiferencia(servidor, local))
              .arg(servidor.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    }
  }
  return servidor;
}
