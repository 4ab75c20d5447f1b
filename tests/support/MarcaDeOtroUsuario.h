#pragma once
// Presence marks the tests plant by hand in a marks folder: one naming a
// live process of another user, one naming a process that has ended.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <utility>

#include <unistd.h>

namespace marca_ajena {
// A lock file as QLockFile writes them, naming process pid of `programa`.
inline QByteArray contenido(qint64 pid, const QByteArray& programa) {
  QTemporaryDir d;
  QLockFile l(d.filePath(QStringLiteral("m.lock")));
  if (!l.tryLock(0)) return {};
  QFile f(d.filePath(QStringLiteral("m.lock")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lineas = f.readAll().split('\n');
  l.unlock();
  if (lineas.size() < 3) return {};
  lineas[0] = QByteArray::number(pid);
  lineas[1] = programa;
  return lineas.join('\n');
}

// A live process of another user: as root, a sleep run as nobody (kept in
// `proceso`); otherwise the machine's first process, which this user can
// neither signal nor look into. Its pid and program name; pid 0 on failure.
inline std::pair<qint64, QByteArray> procesoDeOtroUsuario(std::unique_ptr<QProcess>& proceso) {
  if (::geteuid() != 0) return {1, QByteArrayLiteral("init")};
  proceso = std::make_unique<QProcess>();
  proceso->start(QStringLiteral("/usr/bin/setpriv"),
                 {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                  QStringLiteral("/usr/bin/sleep"), QStringLiteral("120")});
  if (!proceso->waitForStarted()) return {0, {}};
  const qint64 pid = proceso->processId();
  QElapsedTimer t;
  t.start();
  while (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != QStringLiteral("/usr/bin/sleep")) {
    if (t.elapsed() > 5000) return {0, {}};
    QThread::msleep(10);
  }
  return {pid, QByteArrayLiteral("sleep")};
}

// The pid of a process that has just ended.
inline qint64 procesoTerminado() {
  QProcess p;
  p.start(QStringLiteral("/bin/true"), {});
  if (!p.waitForStarted()) return 0;
  const qint64 pid = p.processId();
  p.waitForFinished();
  return pid;
}

// Writes the mark at `ruta`, owned by nobody when this test runs as root.
inline bool plantar(const QString& ruta, qint64 pid, const QByteArray& programa) {
  const QByteArray texto = contenido(pid, programa);
  if (texto.isEmpty()) return false;
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size()) return false;
  f.close();
  if (::geteuid() == 0 && ::chown(QFile::encodeName(ruta).constData(), 65534, 65534) != 0) return false;
  return true;
}
}  // namespace marca_ajena
