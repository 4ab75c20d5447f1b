#pragma once
// A print server of the test's own: the system's cupsd started on a socket
// in a temporary folder, with queues whose device appends each job to a
// file, so a test sees every job the printing library sent, byte by byte.
// The library of this process is pointed at it (CUPS_SERVER) before its
// first use. Without cupsd on this computer, Disponible() is false and says
// why. The server and its folder end with the test program, however it ends.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "VigiaDelProceso.h"

class ServidorCupsPrivado {
 public:
  ServidorCupsPrivado() {
    cupsd_ = buscar(QStringLiteral("cupsd"));
    if (cupsd_.isEmpty() || buscar(QStringLiteral("lpadmin")).isEmpty()) {
      razon_ = QStringLiteral("cupsd or lpadmin is not installed (Debian packages cups-daemon, cups-client)");
      return;
    }
    if (!dir_.isValid()) {
      razon_ = QStringLiteral("no temporary folder");
      return;
    }
    const QString d = dir_.path();
    VigiaDelProceso::VigilarCarpeta(d);
    for (const char* s : {"spool", "tmp", "cache", "state", "out", "bin/backend"}) QDir(d).mkpath(QLatin1String(s));
    // The server drops to its own user for the queues' devices: they must
    // reach the output folder and run the device program.
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                 QFileDevice::ExeGroup);
    QFile::setPermissions(d + QStringLiteral("/out"), QFileDevice::Permissions(0x7777));
    for (const char* s : {"filter", "daemon", "cgi-bin", "notifier", "monitor"})
      QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(s), d + QStringLiteral("/bin/") + QLatin1String(s));
    escribir(d + QStringLiteral("/bin/backend/colaprueba"),
             "#!/bin/sh\n"
             "# Every job appended to the file the queue's address names, then a record separator.\n"
             "[ $# -eq 0 ] && { echo 'direct colaprueba \"Unknown\" \"Cola de prueba\"'; exit 0; }\n"
             "umask 022\n"
             "f=\"${DEVICE_URI#colaprueba:}\"\n"
             "if [ -n \"$6\" ]; then cat \"$6\" >> \"$f\"; else cat >> \"$f\"; fi\n"
             "printf '\\036' >> \"$f\"\n");
    QFile::setPermissions(d + QStringLiteral("/bin/backend/colaprueba"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::ExeOther);
    socket_ = d + QStringLiteral("/cups.sock");
    escribir(d + QStringLiteral("/cupsd.conf"),
             (QStringLiteral("Listen ") + socket_ +
              QStringLiteral("\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"))
                 .toUtf8());
    const bool root = ::geteuid() == 0;
    escribir(d + QStringLiteral("/cups-files.conf"),
             QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                            "StateDir %1/state\nErrorLog %1/error_log\nAccessLog %1/access_log\n"
                            "PageLog %1/page_log\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                            "DocumentRoot /usr/share/cups/doc-root\nSandboxing Relaxed\n%2")
                 .arg(d, root ? QStringLiteral("User lp\nGroup lp\nSystemGroup root\n") : QString())
                 .toUtf8());
    proceso_ = std::make_unique<QProcess>();
    proceso_->setProcessChannelMode(QProcess::MergedChannels);
    // Killed by the system the moment this program dies.
    proceso_->setChildProcessModifier([padre = ::getpid()] {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != padre) ::_exit(127);
    });
    proceso_->start(cupsd_, {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                             QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
    if (!proceso_->waitForStarted(5000)) {
      razon_ = QStringLiteral("cupsd did not start: ") + proceso_->errorString();
      return;
    }
    VigiaDelProceso::VigilarProceso(static_cast<pid_t>(proceso_->processId()));
    // The socket's file appears when the server binds it, a moment before
    // it listens: a client that came in between would be refused. Ready is
    // when a connection is taken.
    QDeadlineTimer plazo(30000);
    while (!acepta() && !plazo.hasExpired()) {
      if (proceso_->state() == QProcess::NotRunning) break;
      QThread::msleep(20);
    }
    if (!acepta()) {
      razon_ = QStringLiteral("cupsd stopped: ") + QString::fromUtf8(proceso_->readAll()) + leerLog();
      return;
    }
    ::setenv("CUPS_SERVER", socket_.toUtf8().constData(), 1);
    listo_ = true;
  }
  ~ServidorCupsPrivado() {
    if (proceso_) {
      const auto pid = static_cast<pid_t>(proceso_->processId());
      proceso_->terminate();
      if (!proceso_->waitForFinished(5000)) proceso_->kill();
      proceso_->waitForFinished(2000);
      VigiaDelProceso::OlvidarProceso(pid);
    }
    dir_.remove();
    VigiaDelProceso::OlvidarCarpeta(dir_.path());
  }
  ServidorCupsPrivado(const ServidorCupsPrivado&) = delete;
  ServidorCupsPrivado& operator=(const ServidorCupsPrivado&) = delete;

  bool Disponible() const { return listo_; }
  QString Razon() const { return razon_; }
  // The server's process and its folder.
  qint64 Pid() const { return proceso_ ? proceso_->processId() : 0; }
  QString Carpeta() const { return dir_.path(); }

  // A raw queue whose jobs land in its own file.
  bool CrearCola(const QString& nombre) {
    return ejecutar(QStringLiteral("lpadmin"), {QStringLiteral("-p"), nombre, QStringLiteral("-E"), QStringLiteral("-v"),
                                                QStringLiteral("colaprueba:") + salida(nombre)});
  }
  // A queue that refuses new jobs, and one that takes them again.
  bool Rechazar(const QString& cola) { return ejecutar(QStringLiteral("cupsreject"), {cola}); }
  bool Aceptar(const QString& cola) { return ejecutar(QStringLiteral("cupsaccept"), {cola}); }
  // A stopped queue keeps the jobs it takes until it is started again.
  bool Detener(const QString& cola) { return ejecutar(QStringLiteral("cupsdisable"), {cola}); }
  bool Reanudar(const QString& cola) { return ejecutar(QStringLiteral("cupsenable"), {cola}); }
  // The server's default queue.
  bool Predeterminada(const QString& cola) { return ejecutar(QStringLiteral("lpadmin"), {QStringLiteral("-d"), cola}); }

  // The jobs the queue's device received, once the server has none of the
  // queue's left to send (a stopped queue's are left waiting) and, with
  // `alMenos`, once the device has that many: a job just queued may not be
  // listed yet, and a busy server may not answer the first time.
  QList<QByteArray> Trabajos(const QString& cola, bool esperar = true, qsizetype alMenos = 0) {
    const auto leer = [&] {
      QFile f(salida(cola));
      if (!f.open(QIODevice::ReadOnly)) return QList<QByteArray>{};
      QList<QByteArray> r = f.readAll().split('\036');
      if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
      return r;
    };
    if (esperar) {
      // Generous: on a loaded machine the server's jobs wait their turn.
      QDeadlineTimer plazo(60000);
      while (!plazo.hasExpired()) {
        QByteArray pendientes;
        if (ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-o"), cola}, &pendientes) &&
            pendientes.trimmed().isEmpty() && leer().size() >= alMenos)
          break;
        QThread::msleep(50);
      }
    }
    return leer();
  }

 private:
  static QString buscar(const QString& programa) {
    QString r = QStandardPaths::findExecutable(programa);
    if (r.isEmpty())
      r = QStandardPaths::findExecutable(programa, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return r;
  }
  static void escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto);
  }
  bool acepta() const {
    const QByteArray ruta = socket_.toLocal8Bit();
    sockaddr_un dir{};
    if (ruta.size() >= qsizetype(sizeof dir.sun_path)) return false;
    dir.sun_family = AF_UNIX;
    std::memcpy(dir.sun_path, ruta.constData(), size_t(ruta.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) == 0;
    ::close(fd);
    return ok;
  }
  QString leerLog() const {
    QFile f(dir_.path() + QStringLiteral("/error_log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
  }
  QString salida(const QString& cola) const { return dir_.path() + QStringLiteral("/out/") + cola + QStringLiteral(".out"); }
  bool ejecutar(const QString& programa, QStringList args, QByteArray* salidaOrden = nullptr) {
    QProcess p;
    args.prepend(socket_);
    args.prepend(QStringLiteral("-h"));
    p.start(buscar(programa), args);
    if (!p.waitForFinished(60000)) return false;
    if (salidaOrden) *salidaOrden = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  QTemporaryDir dir_;
  QString cupsd_, socket_, razon_;
  std::unique_ptr<QProcess> proceso_;
  bool listo_ = false;
};
