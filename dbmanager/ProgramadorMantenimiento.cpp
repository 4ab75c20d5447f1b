/*
 * Switches the scheduled maintenance on or off by running a helper program through pkexec and
 * waiting for it to end. The constructor settles both paths, Ejecutar checks them, starts the
 * process with the list from Argumentos and turns the exit code into a message with TextoSalida.
 * Outcomes are also logged, so the caller only has to show mensaje.
 */
#include "ProgramadorMantenimiento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "CadenasDBCnxManager.h"
#include "RegistroDBCnxManager.h"

const QString ProgramadorMantenimiento::kAyudante = QStringLiteral("velmora-mantenimiento-programado");

ProgramadorMantenimiento::ProgramadorMantenimiento()
    : RutaPkexec(qEnvironmentVariable("VELMORA_PKEXEC")), RutaAyudante(qEnvironmentVariable("VELMORA_AYUDANTE_MANTENIMIENTO")) {
  if (RutaPkexec.isEmpty()) RutaPkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
  if (RutaAyudante.isEmpty())
    RutaAyudante = AyudanteInstalado();
  else
    ComprobarAyudante = false;
}

// Requires a regular file owned by user 0 that neither group nor others may write: mode 0755
// passes and 0775 does not.
bool ProgramadorMantenimiento::ArchivoDeRoot(const QString& ruta) {
  const QFileInfo f(ruta);
  return f.isFile() && f.ownerId() == 0 &&
         !(f.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

QString ProgramadorMantenimiento::AyudanteInstalado() {
  QStringList candidatos;
  // The program's folder is known only while an application object exists; without one, just the
  // system folders are tried.
  if (QCoreApplication::instance())
    candidatos << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../libexec/velmora/") + kAyudante);
  candidatos << QStringLiteral("/usr/libexec/velmora/") + kAyudante << QStringLiteral("/usr/local/libexec/velmora/") + kAyudante;
  for (const QString& c : candidatos)
    if (QFileInfo(c).isExecutable()) return QDir::cleanPath(QFileInfo(c).absoluteFilePath());
  // With no helper found, a path is still returned. Ejecutar then fails its executable check and
  // can name that path in the message.
  return candidatos.last();
}

QStringList ProgramadorMantenimiento::Argumentos(Accion accion) const {
  return {RutaAyudante, accion == Accion::Activar ? QStringLiteral("activar") : QStringLiteral("quitar")};
}

// Codes without a text of their own, including the -1 that Ejecutar uses for a timeout or a crash,
// fall to the default.
QString ProgramadorMantenimiento::TextoSalida(int codigo) {
  switch (codigo) {
    case 64: return QStringLiteral("argumentos no válidos");
    case 65: return QStringLiteral("no se pudo saber qué usuario lo pidió");
    case 70: return QStringLiteral("no se pudieron escribir o borrar las unidades de systemd");
    case 71: return QStringLiteral("systemctl no pudo activar o detener el temporizador");
    // pkexec's own: the request was refused or dismissed.
    case 126: return QStringLiteral("no se autorizó la operación");
    case 127: return QStringLiteral("no se autorizó la operación o no se encontró el programa");
    default: return QStringLiteral("código de salida %1").arg(codigo);
  }
}

bool ProgramadorMantenimiento::Ejecutar(Accion accion, QString& mensaje) const {
  const bool activar = accion == Accion::Activar;
  // The ownership check is made on each run, right before the start, and not once in the
  // constructor.
  if (RutaPkexec.isEmpty() || !QFileInfo(RutaAyudante).isExecutable() ||
      (ComprobarAyudante && !ArchivoDeRoot(RutaAyudante))) {
    mensaje = CadenasDBCnxManager::TextoRecurso(63933) + QStringLiteral("\r\n") + RutaAyudante;
    RegistroDBCnxManager::RegistrarError(mensaje, QString(), false);
    return false;
  }
  QProcess p;
  p.setProgram(RutaPkexec);
  // Arguments go as a list with no shell in between, so a path with spaces needs no quoting.
  p.setArguments(Argumentos(accion));
  p.start();
  if (!p.waitForStarted(10000)) {
    mensaje = CadenasDBCnxManager::TextoRecurso(63933) + QStringLiteral("\r\n") + p.errorString();
    RegistroDBCnxManager::RegistrarError(mensaje, QString(), false);
    return false;
  }
  // This blocks the calling thread until the helper ends or EsperaMs passes, ten minutes by
  // default, which includes the time taken to answer the password request.
  const bool termino = p.waitForFinished(EsperaMs);
  if (!termino) {
    p.kill();
    p.waitForFinished(2000);
  }
  // termino keeps the first wait's result, so a process that ends after the kill still counts as a
  // failure. exitCode() has meaning only after a normal exit.
  const int codigo = termino && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  if (codigo == 0) {
    mensaje = CadenasDBCnxManager::texto(activar ? 63934 : 63935);
    RegistroDBCnxManager::RegistrarInformacion(mensaje);
    return true;
  }
  // The helper's own error output is appended to the explanation of the code.
  mensaje = CadenasDBCnxManager::texto(63936) + u' ' + TextoSalida(codigo) + QStringLiteral(".\r\n") +
            QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  RegistroDBCnxManager::RegistrarError(mensaje, QString(), false);
  return false;
}
