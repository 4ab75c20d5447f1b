#include "sistema/EjecutorQProcess.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <memory>

namespace {
ResultadoComando alTerminar(const QProcess& p, bool conSenal = false) {
  ResultadoComando r = ResultadoComando::terminado(p.exitCode(), conSenal);
  r.fallo = p.exitStatus() != QProcess::NormalExit;
  return r;
}

// The QProcess of every program we stopped waiting for, until it ends. The
// list itself is never destroyed: a program still running when this one exits
// keeps running, so its QProcess stays owned here to the end instead of lying
// about unreferenced.
QSet<QProcess*>& procesosSueltos() {
  static auto* const sueltos = new QSet<QProcess*>;
  return *sueltos;
}

// A program we stop waiting for keeps its QProcess until it ends: deleting
// it earlier would kill the program.
void dejarCorriendo(std::unique_ptr<QProcess> p) {
  QProcess* suelto = p.release();
  procesosSueltos().insert(suelto);
  QObject::connect(suelto, &QProcess::finished, suelto, [suelto] {
    procesosSueltos().remove(suelto);
    suelto->deleteLater();
  });
  QObject::connect(suelto, &QProcess::readyReadStandardOutput, suelto,
                   [suelto] { suelto->readAllStandardOutput(); });
}

std::unique_ptr<QProcess> nuevoProceso(const QString& programa, const QStringList& argumentos,
                                       QProcess::ProcessChannelMode canales) {
  auto p = std::make_unique<QProcess>();
  p->setProgram(programa);
  p->setArguments(argumentos);
  p->setProcessChannelMode(canales);
  p->setStandardInputFile(QProcess::nullDevice());
  return p;
}
}  // namespace

QString EjecutorQProcess::buscarPrograma(const QString& programa) {
  if (programa.isEmpty()) return QString();
  if (programa.contains(QLatin1Char('/'))) {
    const QFileInfo fi(programa);
    return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
  }
  return QStandardPaths::findExecutable(programa);
}

ResultadoComando EjecutorQProcess::iniciar(const QString& programa, const QStringList& argumentos) {
  auto p = nuevoProceso(programa, argumentos, QProcess::ForwardedChannels);
  qint64 pid = 0;
  if (!p->startDetached(&pid)) return ResultadoComando::noIniciado(p->errorString());
  return ResultadoComando::corriendo();
}

ResultadoComando EjecutorQProcess::ejecutar(const QString& programa, const QStringList& argumentos,
                                            int esperaMs) {
  auto p = nuevoProceso(programa, argumentos, QProcess::ForwardedChannels);
  p->start();
  if (!p->waitForStarted(-1)) return ResultadoComando::noIniciado(p->errorString());
  if (p->waitForFinished(esperaMs < 0 ? -1 : esperaMs) || p->state() == QProcess::NotRunning)
    return alTerminar(*p);
  dejarCorriendo(std::move(p));
  return ResultadoComando::corriendo();
}

ResultadoComando EjecutorQProcess::ejecutarHastaSenal(const QString& programa,
                                                      const QStringList& argumentos,
                                                      const QByteArray& senal, bool esperarFin) {
  auto p = nuevoProceso(programa, argumentos, QProcess::ForwardedErrorChannel);
  p->start();
  if (!p->waitForStarted(-1)) return ResultadoComando::noIniciado(p->errorString());
  for (;;) {
    while (p->canReadLine()) {
      if (p->readLine().trimmed() != senal) continue;
      if (esperarFin) {
        p->waitForFinished(-1);
        return alTerminar(*p, true);
      }
      dejarCorriendo(std::move(p));
      return ResultadoComando::corriendo(true);
    }
    // Ended without the signal (or with it on an unfinished last line, which
    // makes no difference once it has ended).
    if (p->state() == QProcess::NotRunning) return alTerminar(*p);
    if (!p->waitForReadyRead(-1) && p->state() != QProcess::NotRunning) p->waitForFinished(-1);
  }
}
