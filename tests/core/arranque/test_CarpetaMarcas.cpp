// The machine's folder of the "Global\" marks: only its one form is used,
// the runtime folder stands in otherwise, and in it a mark left by a dead
// process does not count while a live one of another user does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "EntornoTemporal.h"
#include "arranque/CarpetaMarcas.h"
#include "arranque/MuteX.h"
#include "entorno/EntornoVelmora.h"
#include "sistema/BloqueoSistema.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
class CarpetaMaquina : public PruebaConEntorno {
 protected:
  void SetUp() override { carpeta = entorno.ruta(QStringLiteral("maquina")); }
  void TearDown() override {
    MuteX::SoltarMarcas();
    CarpetaMarcas::EstablecerCarpetaMaquina(QString(), 0, 0);
    BloqueoSistema::EstablecerCarpetaGlobal(QString());
    for (auto& p : procesos) {
      p->kill();
      p->waitForFinished();
    }
  }

  // The machine folder as the tmpfiles.d entry makes it, owned by this
  // test's user and group in place of root and velmora.
  void crear(mode_t modo = 02770) {
    ASSERT_TRUE(QDir().mkpath(carpeta));
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), modo), 0);
    usar(::geteuid(), ::getegid());
  }
  void usar(uid_t dueno, gid_t grupo) { CarpetaMarcas::EstablecerCarpetaMaquina(carpeta, dueno, grupo); }

  // A lock file as QLockFile writes them, naming another process.
  static QByteArray marcaDe(qint64 pid, const QByteArray& programa) {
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

  // A live process of another user and its program's name: as root, a
  // sleep run as nobody; otherwise the machine's first process, which this
  // user can neither signal nor look into.
  std::pair<qint64, QByteArray> procesoDeOtroUsuario() {
    if (::geteuid() != 0) return {1, QByteArrayLiteral("init")};
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral("/usr/bin/setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                  QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/sleep"),
                                                  QStringLiteral("60")});
    if (!p->waitForStarted()) return {0, {}};
    const qint64 pid = p->processId();
    QElapsedTimer t;
    t.start();
    while (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != QStringLiteral("/usr/bin/sleep") &&
           t.elapsed() < 5000)
      QThread::msleep(10);
    procesos.push_back(std::move(p));
    return {pid, QByteArrayLiteral("sleep")};
  }

  qint64 procesoTerminado() {
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    if (!p.waitForFinished()) return 0;
    return p.processId() ? p.processId() : 999999;
  }

  QString carpeta;
  std::vector<std::unique_ptr<QProcess>> procesos;
};

TEST_F(CarpetaMaquina, OnlyItsOneFormIsUsedForTheGlobalMarks) {
  const uid_t yo = ::geteuid();
  const gid_t grupo = ::getegid();
  struct Caso {
    const char* nombre;
    mode_t modo;
    uid_t dueno;  // the owner and group the folder must have
    gid_t grupo;
    bool aceptada;
    const char* motivo;
  } casos[] = {
      {"2770", 02770, yo, grupo, true, ""},
      {"sin setgid", 0770, yo, grupo, false, "2770"},
      {"otros leen", 02775, yo, grupo, false, "2770"},
      {"otros escriben", 02777, yo, grupo, false, "2770"},
      {"con sticky", 03770, yo, grupo, false, "2770"},
      {"solo el dueno", 02700, yo, grupo, false, "2770"},
      {"otro dueno", 02770, yo + 1, grupo, false, "root"},
      {"otro grupo", 02770, yo, grupo + 1, false, "grupo velmora"},
  };
  const ParNombresMutex n = MuteX::NombresMutex(QString());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MuteX::SoltarMarcas();
    QDir(carpeta).removeRecursively();
    crear(c.modo);
    usar(c.dueno, c.grupo);
    QString motivo;
    EXPECT_EQ(CarpetaMarcas::esCarpetaMaquina(carpeta, c.dueno, c.grupo, &motivo), c.aceptada);
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << qPrintable(motivo);
    QString aviso;
    const QString elegida = CarpetaMarcas::carpetaGlobal(&aviso);
    EXPECT_EQ(elegida, c.aceptada ? carpeta : EntornoVelmora::carpetaEjecucion());
    EXPECT_EQ(aviso.isEmpty(), c.aceptada) << qPrintable(aviso);

    ASSERT_TRUE(MuteX::CrearMutexAplicacion(QString(), true, true));
    const bool enMaquina = QFileInfo::exists(carpeta + QStringLiteral("/") +
                                             BloqueoSistema::nombreArchivo(n.global) + QStringLiteral(".lock"));
    EXPECT_EQ(enMaquina, c.aceptada);
    EXPECT_TRUE(BloqueoSistema::rutaDe(n.local).startsWith(EntornoVelmora::carpetaEjecucion()));
    EXPECT_TRUE(MuteX::ExisteMutexAplicacion(QString(), false));
    if (c.aceptada) {
      // The program's group reads who holds it, nobody else comes in.
      const QFileInfo marca(BloqueoSistema::rutaDe(n.global));
      EXPECT_TRUE(marca.permissions() & QFileDevice::ReadGroup);
      EXPECT_FALSE(marca.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther));
    }
  }
}

TEST_F(CarpetaMaquina, ALinkOrAFileInItsPlaceIsNotUsed) {
  const QString destino = entorno.ruta(QStringLiteral("destino"));
  ASSERT_TRUE(QDir().mkpath(destino));
  ASSERT_EQ(::chmod(QFile::encodeName(destino).constData(), 02770), 0);
  ASSERT_TRUE(QFile::link(destino, carpeta));
  usar(::geteuid(), ::getegid());
  EXPECT_FALSE(CarpetaMarcas::esCarpetaMaquina(carpeta, ::geteuid(), ::getegid()));
  EXPECT_EQ(CarpetaMarcas::carpetaGlobal(), EntornoVelmora::carpetaEjecucion());
  ASSERT_TRUE(MuteX::CrearMutexAplicacion(QString(), true, true));
  EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());

  MuteX::SoltarMarcas();
  ASSERT_TRUE(QFile::remove(carpeta));
  QFile archivo(carpeta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  EXPECT_FALSE(CarpetaMarcas::esCarpetaMaquina(carpeta, ::geteuid(), ::getegid()));
  EXPECT_EQ(CarpetaMarcas::carpetaGlobal(), EntornoVelmora::carpetaEjecucion());
}

TEST_F(CarpetaMaquina, WithoutItTheRuntimeFolderHoldsTheGlobalMarks) {
  usar(::geteuid(), ::getegid());  // named, never made
  QString aviso;
  EXPECT_EQ(CarpetaMarcas::carpetaGlobal(&aviso), EntornoVelmora::carpetaEjecucion());
  EXPECT_TRUE(aviso.isEmpty());
  ASSERT_TRUE(MuteX::CrearMutexAplicacion(QStringLiteral("Updater"), true, true));
  EXPECT_TRUE(QFileInfo::exists(BloqueoSistema::rutaDe(MuteX::NombresMutex(QStringLiteral("Updater")).global)));
  EXPECT_TRUE(BloqueoSistema::rutaDe(MuteX::NombresMutex(QString()).global)
                  .startsWith(EntornoVelmora::carpetaEjecucion()));
}

TEST_F(CarpetaMaquina, ADeadProcesssMarkDoesNotCountAnotherUsersLiveOneDoes) {
  crear();
  const ParNombresMutex n = MuteX::NombresMutex(QString());
  const auto otro = procesoDeOtroUsuario();
  ASSERT_GT(otro.first, 0);
  struct Caso {
    const char* nombre;
    qint64 pid;
    QByteArray programa;
    bool cuenta;
  } casos[] = {
      {"proceso terminado", procesoTerminado(), QByteArrayLiteral("true"), false},
      {"vivo, de otro usuario", otro.first, otro.second, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MuteX::SoltarMarcas();
    ASSERT_GT(c.pid, 0);
    // Looked at once so that the machine folder is the one in force.
    EXPECT_FALSE(MuteX::ExisteMutexAplicacion(QString(), true));
    const QString ruta = BloqueoSistema::rutaDe(n.global);
    ASSERT_TRUE(ruta.startsWith(carpeta)) << qPrintable(ruta);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray contenido = marcaDe(c.pid, c.programa);
    ASSERT_FALSE(contenido.isEmpty());
    f.write(contenido);
    f.close();
    if (::geteuid() == 0) ASSERT_EQ(::chown(QFile::encodeName(ruta).constData(), 65534, 65534), 0);

    EXPECT_EQ(MuteX::ExisteMutexAplicacion(QString(), true), c.cuenta);
    EXPECT_EQ(MuteX::ExisteMutexAplicacion(QString(), false), c.cuenta);
    bool listada = false;
    for (const auto& b : BloqueoSistema::vivos())
      if (b.pid == c.pid) listada = true;
    EXPECT_EQ(listada, c.cuenta);
    // A second copy of the program may start only where the mark is stale.
    EXPECT_EQ(MuteX::CrearMutexAplicacion(QString(), true, true), !c.cuenta);
    if (!c.cuenta) EXPECT_EQ(BloqueoSistema::dueno(n.global)->pid, QCoreApplication::applicationPid());
    MuteX::SoltarMarcas();
    QFile::remove(ruta);
  }
}
}  // namespace
