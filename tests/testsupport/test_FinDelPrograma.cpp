// A test program that dies, however it dies, leaves nothing on the machine:
// its private print and database servers end, its temporary folders go,
// and so do the servers of a run that is killed outright. What the program
// ended or let go of itself is left alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "BaseDePruebas.h"
#include "ServidorCupsPrivado.h"
#include "ServidorMariaDB.h"
#include "VigiaDelProceso.h"

namespace {

const char* const kFin = "VELMORA_PRUEBA_FIN";
const char* const kCups = "VELMORA_PRUEBA_CUPS";
const char* const kMariaDB = "VELMORA_PRUEBA_MARIADB";

// What the helper tells its parent, one a line: "proceso <pid> <start>" and
// "carpeta <path>" for what must go, "queda-proceso ..." and "queda-carpeta
// ..." for what it let go of and must stay, then "listo".
void decir(const char* que, const QString& valor) {
  std::printf("%s %s\n", que, qPrintable(valor));
  std::fflush(stdout);
}
void decirProceso(const char* que, qint64 pid) {
  decir(que, QStringLiteral("%1 %2").arg(pid).arg(VigiaDelProceso::InicioDelProceso(static_cast<pid_t>(pid))));
}

// A process of this program that stays until it is killed.
qint64 dormilon() {
  qint64 pid = 0;
  QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("600")}, QString(), &pid);
  return pid;
}

// The child program: starts what it is told, then ends as it is told.
TEST(AyudanteFin, DISABLED_ArrancaYTermina) {
  const QByteArray fin = qgetenv(kFin);
  if (fin.isEmpty()) GTEST_SKIP();
  // The program's own temporary folder (main makes it) with a file in it.
  const QString temporal = QDir::tempPath();
  QFile archivo(temporal + QStringLiteral("/dato.txt"));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write("x");
  archivo.close();
  decir("carpeta", temporal);
  // A folder outside it, watched, and one watched and then let go of.
  QTemporaryDir fuera(CarpetaRapida() + QStringLiteral("/velmora-fin-XXXXXX"));
  fuera.setAutoRemove(false);
  VigiaDelProceso::VigilarCarpeta(fuera.path());
  decir("carpeta", fuera.path());
  QTemporaryDir suelta(CarpetaRapida() + QStringLiteral("/velmora-fin-XXXXXX"));
  suelta.setAutoRemove(false);
  VigiaDelProceso::VigilarCarpeta(suelta.path());
  VigiaDelProceso::OlvidarCarpeta(suelta.path());
  decir("queda-carpeta", suelta.path());
  const qint64 vigilado = dormilon();
  VigiaDelProceso::VigilarProceso(static_cast<pid_t>(vigilado));
  decirProceso("proceso", vigilado);
  const qint64 suelto = dormilon();
  VigiaDelProceso::VigilarProceso(static_cast<pid_t>(suelto));
  VigiaDelProceso::OlvidarProceso(static_cast<pid_t>(suelto));
  decirProceso("queda-proceso", suelto);
  if (qgetenv(kCups) == "1") {
    auto* cups = new ServidorCupsPrivado;  // never ended here
    ASSERT_TRUE(cups->Disponible()) << cups->Razon().toStdString();
    decirProceso("proceso", cups->Pid());
    decir("carpeta", cups->Carpeta());
  }
  if (qgetenv(kMariaDB) == "1") {
    ServidorMariaDB& m = ServidorMariaDB::compartido();
    ASSERT_TRUE(m.iniciar()) << m.error().toStdString();
    ASSERT_GT(m.pid(), 0) << "the run's server was used";
    decirProceso("proceso", m.pid());
    decir("carpeta", m.carpeta());
  }
  decir("listo", QString());
  // It ends once the parent has seen what it started alive: on the parent's
  // word (or the parent gone), never on its own time.
  if (fin != "matar") {
    char palabra[16];
    (void)!std::fgets(palabra, sizeof palabra, stdin);
  }
  if (fin == "abortar") std::abort();
  // Ends at once, no destructor run, no file closed.
  if (fin == "salir") std::_Exit(0);
  QThread::sleep(120);  // until it is killed
}

struct Restos {
  QStringList procesos, carpetas;            // must go
  QStringList procesosQuedan, carpetasQuedan;  // must stay
};

bool vive(const QString& proceso) {
  const QStringList p = proceso.split(u' ');
  return p.size() == 2 && !p[1].isEmpty() && VigiaDelProceso::InicioDelProceso(p[0].toInt()) == p[1];
}

// Waits until nothing of the list is left (or a limit passes); what is left.
QStringList loQueQueda(const Restos& r) {
  QStringList quedan;
  QDeadlineTimer plazo(30000);
  do {
    quedan.clear();
    for (const QString& p : r.procesos)
      if (vive(p)) quedan << QStringLiteral("process ") + p;
    for (const QString& c : r.carpetas)
      if (QFileInfo::exists(c)) quedan << QStringLiteral("folder ") + c;
    if (quedan.isEmpty()) break;
    QThread::msleep(50);
  } while (!plazo.hasExpired());
  return quedan;
}

TEST(FinDelPrograma, NoDejaServidoresNiCarpetas) {
  const bool hayCups =
      !QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
           .isEmpty();
  const struct {
    const char* caso;
    const char* fin;
    bool cups;
    bool mariadb;
  } casos[] = {
      {"killed with SIGKILL", "matar", true, true},
      {"aborted", "abortar", true, false},
      {"ended without its destructors", "salir", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const bool cups = c.cups && hayCups;
    const bool mariadb = c.mariadb && !MariaDBDesactivada();
    QProcess hijo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFin), QString::fromLatin1(c.fin));
    env.insert(QString::fromLatin1(kCups), cups ? QStringLiteral("1") : QStringLiteral("0"));
    env.insert(QString::fromLatin1(kMariaDB), mariadb ? QStringLiteral("1") : QStringLiteral("0"));
    // A server of its own, not the run's.
    env.remove(QStringLiteral("VELMORA_MARIADB_PRUEBAS"));
    hijo.setProcessEnvironment(env);
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=AyudanteFin.DISABLED_ArrancaYTermina")});
    ASSERT_TRUE(hijo.waitForStarted());
    Restos r;
    bool listo = false;
    QDeadlineTimer plazo(180000);
    while (!listo && !plazo.hasExpired()) {
      while (hijo.canReadLine()) {
        const QString l = QString::fromLocal8Bit(hijo.readLine()).trimmed();
        const QString valor = l.section(u' ', 1);
        if (l == QLatin1String("listo")) listo = true;
        else if (l.startsWith(QLatin1String("proceso "))) r.procesos << valor;
        else if (l.startsWith(QLatin1String("carpeta "))) r.carpetas << valor;
        else if (l.startsWith(QLatin1String("queda-proceso "))) r.procesosQuedan << valor;
        else if (l.startsWith(QLatin1String("queda-carpeta "))) r.carpetasQuedan << valor;
      }
      if (!listo && !hijo.waitForReadyRead(1000) && hijo.state() == QProcess::NotRunning) break;
    }
    ASSERT_TRUE(listo) << "the child did not get ready";
    ASSERT_EQ(r.procesos.size(), 1 + (cups ? 1 : 0) + (mariadb ? 1 : 0));
    for (const QString& p : r.procesos) ASSERT_TRUE(vive(p)) << p.toStdString();
    if (QByteArray(c.fin) == "matar") {
      hijo.kill();
    } else {
      hijo.write("fin\n");
      hijo.closeWriteChannel();
    }
    ASSERT_TRUE(hijo.waitForFinished(30000));
    const QStringList quedan = loQueQueda(r);
    EXPECT_TRUE(quedan.isEmpty()) << "left behind: " << quedan.join(QStringLiteral(", ")).toStdString();
    // What it let go of is its own business.
    for (const QString& p : r.procesosQuedan) {
      EXPECT_TRUE(vive(p)) << p.toStdString();
      ::kill(p.section(u' ', 0, 0).toInt(), SIGKILL);
    }
    for (const QString& d : r.carpetasQuedan) {
      EXPECT_TRUE(QFileInfo::exists(d)) << d.toStdString();
      QDir(d).removeRecursively();
    }
  }
}

// The processes whose parent is the given one.
QStringList hijosDe(pid_t padre) {
  QStringList r;
  for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numero = false;
    const pid_t pid = n.toInt(&numero);
    if (!numero) continue;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray s = f.readAll();
    const QList<QByteArray> campos = s.mid(s.lastIndexOf(") ") + 2).split(' ');
    if (campos.size() > 1 && campos[1].toInt() == padre)
      r << QStringLiteral("%1 %2").arg(pid).arg(VigiaDelProceso::InicioDelProceso(pid));
  }
  return r;
}

// The run's servers stop when the run that started them is killed outright
// (mariadb_detener never runs then).
TEST(FinDelPrograma, LosServidoresDeLaCorridaTerminanConElla) {
  if (MariaDBDesactivada()) GTEST_SKIP() << "MariaDB turned off for this run";
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QString archivo = d.filePath(QStringLiteral("servidor.txt"));
  QProcess corrida;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VELMORA_MARIADB_SERVIDORES"), QStringLiteral("1"));
  corrida.setProcessEnvironment(env);
  corrida.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // As ctest does: the run starts the servers and goes on.
  corrida.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("\"$0\" iniciar \"$1\" >/dev/null && echo listo && exec sleep 600"),
                 QStringLiteral(VELMORA_SERVIDOR_PRUEBAS), archivo});
  ASSERT_TRUE(corrida.waitForStarted());
  QDeadlineTimer plazo(180000);
  while (!corrida.canReadLine() && corrida.state() == QProcess::Running && !plazo.hasExpired())
    corrida.waitForReadyRead(1000);
  ASSERT_EQ(corrida.readLine().trimmed(), QByteArray("listo"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lineas = f.readAll().split('\n');
  ASSERT_GE(lineas.size(), 3);
  const QString socket = QFile::decodeName(lineas[0]);
  const pid_t guardian = lineas[2].toInt();
  Restos r;
  r.procesos << QStringLiteral("%1 %2").arg(guardian).arg(VigiaDelProceso::InicioDelProceso(guardian));
  r.procesos << hijosDe(guardian);
  r.carpetas << QFileInfo(socket).absolutePath();
  ASSERT_EQ(r.procesos.size(), 2) << "the guardian and its server";
  for (const QString& p : r.procesos) ASSERT_TRUE(vive(p)) << p.toStdString();
  ASSERT_TRUE(QFileInfo::exists(r.carpetas[0]));
  corrida.kill();
  ASSERT_TRUE(corrida.waitForFinished(30000));
  const QStringList quedan = loQueQueda(r);
  EXPECT_TRUE(quedan.isEmpty()) << "left behind: " << quedan.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
