// The system's named locks: held, found while their holder lives, ignored
// once it is gone, and the close request.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

#include "EntornoTemporal.h"
#include "TenedorBloqueo.h"
#include "sistema/BloqueoSistema.h"

VELMORA_TENEDOR_BLOQUEO()

namespace {
// Supplies `entorno`, the temporary folder whose "run" subfolder receives the lock files, so these
// tests don't meet locks held elsewhere on the machine.
class BloqueoSistemaTest : public PruebaConEntorno {};
}  // namespace

TEST_F(BloqueoSistemaTest, AnotherProcesssLiveLockIsFoundAndIsGoneWhenItCloses) {
  // The locks are read with no wait after this call, so the test relies on the child already
  // holding its lock when iniciar returns.
  auto hijo = tenedor_bloqueo::iniciar(entorno.ruta(), QStringLiteral("VelmoraShell"));
  ASSERT_TRUE(hijo);
  const auto vivos = BloqueoSistema::vivos();
  ASSERT_EQ(vivos.size(), 1);
  EXPECT_EQ(vivos[0].nombre, QStringLiteral("VelmoraShell"));
  EXPECT_EQ(vivos[0].pid, hijo->processId());
  // The child is expected to run this same test executable, which is why its program name is
  // compared with our own.
  EXPECT_EQ(vivos[0].programa, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  EXPECT_EQ(vivos[0].ruta, BloqueoSistema::rutaDe(QStringLiteral("VelmoraShell")));

  BloqueoSistema mio(QStringLiteral("VelmoraShell"));
  // A failed attempt must not disturb the real holder: the next line checks that the lock still
  // has an owner.
  EXPECT_FALSE(mio.tomar());
  ASSERT_TRUE(BloqueoSistema::dueno(QStringLiteral("VelmoraShell")));

  // Asked to close, it lets its lock go by itself.
  EXPECT_TRUE(BloqueoSistema::pedirCierre(vivos[0]));
  EXPECT_TRUE(hijo->waitForFinished(10000));
  EXPECT_TRUE(BloqueoSistema::vivos().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(vivos[0].ruta));
}

TEST_F(BloqueoSistemaTest, LockOfAKilledProcessIsStale) {
  auto hijo = tenedor_bloqueo::iniciar(entorno.ruta(), QStringLiteral("Zel_Fondo"));
  ASSERT_TRUE(hijo);
  const QString ruta = BloqueoSistema::rutaDe(QStringLiteral("Zel_Fondo"));
  hijo->kill();
  // Waiting also reaps the child. A killed but unreaped process keeps its pid on Unix and could
  // still look alive to the checks below.
  ASSERT_TRUE(hijo->waitForFinished(10000));
  ASSERT_TRUE(QFileInfo::exists(ruta)) << "a killed holder leaves its file behind";

  EXPECT_TRUE(BloqueoSistema::vivos().isEmpty());
  EXPECT_FALSE(BloqueoSistema::dueno(QStringLiteral("Zel_Fondo")));
  InfoBloqueo muerto{QStringLiteral("Zel_Fondo"), hijo->processId(), QString(), ruta};
  EXPECT_FALSE(BloqueoSistema::pedirCierre(muerto));

  // The file left by the dead holder must not block a new one. The owner read back has to be this
  // process, which shows that the old record was replaced.
  BloqueoSistema nuevo(QStringLiteral("Zel_Fondo"));
  EXPECT_TRUE(nuevo.tomar());
  EXPECT_EQ(BloqueoSistema::dueno(QStringLiteral("Zel_Fondo"))->pid, QCoreApplication::applicationPid());
}

TEST_F(BloqueoSistemaTest, OwnLocksAreLeftOutUnlessAskedForAndHeldOnlyOnce) {
  {
    // The inner scope matters: leaving it destroys the holder without a call to soltar, and the
    // checks after it expect the lock and its file to be gone.
    BloqueoSistema a(QStringLiteral("Velmora"));
    ASSERT_TRUE(a.tomar());
    EXPECT_TRUE(a.tomado());
    EXPECT_TRUE(BloqueoSistema::vivos().isEmpty());
    const auto todos = BloqueoSistema::vivos(true);
    ASSERT_EQ(todos.size(), 1);
    EXPECT_EQ(todos[0].pid, QCoreApplication::applicationPid());

    // Ownership belongs to the object and not to the process, so a second object with the same
    // name is refused even here.
    BloqueoSistema otra(QStringLiteral("Velmora"));
    EXPECT_FALSE(otra.tomar());
  }
  EXPECT_TRUE(BloqueoSistema::vivos(true).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(BloqueoSistema::rutaDe(QStringLiteral("Velmora"))));
}

TEST_F(BloqueoSistemaTest, ACloseRequestLeftForAnEarlierHolderIsDropped) {
  BloqueoSistema a(QStringLiteral("Velmora"));
  ASSERT_TRUE(a.tomar());
  ASSERT_TRUE(BloqueoSistema::pedirCierre(*BloqueoSistema::dueno(QStringLiteral("Velmora"))));
  EXPECT_TRUE(a.cierrePedido());
  // Releasing must discard the pending request. If it outlived the release, the next holder would
  // see a request meant for the previous one and close at once, hence the second check after
  // taking the lock again.
  a.soltar();
  EXPECT_FALSE(a.cierrePedido());
  ASSERT_TRUE(a.tomar());
  EXPECT_FALSE(a.cierrePedido());
}

TEST_F(BloqueoSistemaTest, NamesStayInsideTheRuntimeFolder) {
  struct Caso { QString nombre; QString archivo; };
  // Separators, spaces and accented letters each become one underscore, and a name starting with a
  // dot gets one in front. So "../../etc/passwd" first gives ".._.._etc_passwd" and then
  // "_.._.._etc_passwd". An empty name still yields a usable file name, "_".
  const Caso casos[] = {{QStringLiteral("Velmora"), QStringLiteral("Velmora")},
                        {QStringLiteral("../../etc/passwd"), QStringLiteral("_.._.._etc_passwd")},
                        {QStringLiteral(".oculto"), QStringLiteral("_.oculto")},
                        {QStringLiteral("Impresión Fiscal"), QStringLiteral("Impresi_n_Fiscal")},
                        {QString(), QStringLiteral("_")}};
  for (const Caso& c : casos) {
    EXPECT_EQ(BloqueoSistema::nombreArchivo(c.nombre), c.archivo);
    EXPECT_EQ(QFileInfo(BloqueoSistema::rutaDe(c.nombre)).absolutePath(), QDir(entorno.ruta(QStringLiteral("run"))).absolutePath());
  }
  // Repeats the rule on disk: the lock file must appear inside "run", and "../fuera" must not have
  // climbed to the folder above.
  BloqueoSistema b(QStringLiteral("../fuera"));
  ASSERT_TRUE(b.tomar());
  EXPECT_TRUE(QFileInfo::exists(entorno.ruta(QStringLiteral("run/_.._fuera.lock"))));
  EXPECT_FALSE(QFileInfo::exists(entorno.ruta(QStringLiteral("fuera.lock"))));
}

TEST(ProcesoVive, DeadReusedAndForeignPids) {
  const QString yo = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const qint64 pid = QCoreApplication::applicationPid();
  QProcess p;
  p.start(QStringLiteral("/bin/true"));
  ASSERT_TRUE(p.waitForStarted());
  // The pid has to be read before waiting, because QProcess reports 0 once the process has
  // finished.
  const qint64 muerto = p.processId();
  ASSERT_GT(muerto, 0);
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_TRUE(BloqueoSistema::procesoVive(pid, yo));
  EXPECT_TRUE(BloqueoSistema::procesoVive(pid, QString()));
  // A live pid with another program name counts as dead, which covers a pid reused by an unrelated
  // process. The empty name above skips that comparison.
  EXPECT_FALSE(BloqueoSistema::procesoVive(pid, QStringLiteral("otro-programa")));
  EXPECT_FALSE(BloqueoSistema::procesoVive(muerto, QStringLiteral("true")));
  EXPECT_FALSE(BloqueoSistema::procesoVive(0, yo));
  // The same dead pid counts as alive when the lock names another machine: a pid can't be checked
  // from here, so the holder gets the benefit of the doubt.
  EXPECT_TRUE(BloqueoSistema::procesoVive(muerto, QStringLiteral("true"), QStringLiteral("otro-equipo")));
}
