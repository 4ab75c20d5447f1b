// Presence marks: a second holder (another process or this one) sees the
// first, a mark left by a dead process does not count, and a marks folder
// that someone else could write in is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "EntornoTemporal.h"
#include "TenedorBloqueo.h"
#include "arranque/MuteX.h"
#include "entorno/EntornoVelmora.h"
#include "sistema/BloqueoSistema.h"

#include <sys/stat.h>

VELMORA_TENEDOR_BLOQUEO()

namespace {
class Marcas : public PruebaConEntorno {
 protected:
  void TearDown() override {
    MuteX::SoltarMarcas();
    for (auto& p : tenedores) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished();
      }
    }
  }
  QProcess* tener(const QString& nombre) {
    auto p = tenedor_bloqueo::iniciar(entorno.ruta(), nombre);
    if (!p) return nullptr;
    tenedores.push_back(std::move(p));
    return tenedores.back().get();
  }
  std::vector<std::unique_ptr<QProcess>> tenedores;
};

const QString kBase = QStringLiteral("VelmoraSystems-9E2B64A8-EF85-46D1-9561-11A2FF589935");

TEST(NombresMutex, FollowTheProductAndTheSuffix) {
  EXPECT_EQ(MuteX::NombreBaseMutex(false), kBase);
  EXPECT_EQ(MuteX::NombreBaseMutex(true), QStringLiteral("Global\\") + kBase);
  struct {
    QString sufijo, local;
  } casos[] = {{QString(), kBase},
               {QStringLiteral("ColaFiscal"), kBase + QStringLiteral("-ColaFiscal")},
               {QStringLiteral("VelmoraMantenimientoDB"), kBase + QStringLiteral("-VelmoraMantenimientoDB")}};
  for (const auto& c : casos) {
    const ParNombresMutex n = MuteX::NombresMutex(c.sufijo);
    EXPECT_EQ(n.local, c.local);
    EXPECT_EQ(n.global, QStringLiteral("Global\\") + c.local);
  }
}

TEST_F(Marcas, TheProgramsOwnPairIsHeldAndSeen) {
  ASSERT_TRUE(MuteX::CrearMutexAplicacion(QString(), true, false));
  const ParNombresMutex n = MuteX::NombresMutex(QString());
  for (const QString& nombre : {n.local, n.global}) {
    BloqueoSistema otro(nombre);
    EXPECT_FALSE(otro.tomar()) << qPrintable(nombre);
    ASSERT_TRUE(BloqueoSistema::dueno(nombre).has_value()) << qPrintable(nombre);
  }
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(QString(), true));
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(QString(), false));
  // Asking again with the existence test: this process has it already.
  EXPECT_FALSE(MuteX::CrearMutexAplicacion(QString(), true, true));
  EXPECT_TRUE(MuteX::CrearMutexAplicacion(QString(), true, false));
}

TEST_F(Marcas, ASuffixsMarksAreLetGoAloneAndOnlyThisProcesss) {
  const QString web = QStringLiteral("VelmoraWeb");
  const QString cola = QStringLiteral("ColaFiscal");
  ASSERT_TRUE(MuteX::CrearMutexAplicacion(web, true, true));
  ASSERT_TRUE(MuteX::CrearMutexAplicacion(cola, true, true));
  MuteX::SoltarMutexAplicacion(web);
  EXPECT_FALSE(MuteX::ExisteMutexAplicacion(web, true));
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(cola, true));
  // Taken again after the release, by this process or another.
  EXPECT_TRUE(MuteX::CrearMutexAplicacion(web, true, true));
  MuteX::SoltarMutexAplicacion(web);
  const ParNombresMutex n = MuteX::NombresMutex(web);
  ASSERT_NE(tener(n.global), nullptr);
  // Another process's mark is not this process's to let go.
  MuteX::SoltarMutexAplicacion(web);
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(web, true));
  EXPECT_FALSE(MuteX::CrearMutexAplicacion(web, true, true));
}

TEST_F(Marcas, AQueueServerInAnotherProcessStopsASecondOne) {
  const ParNombresMutex n = MuteX::NombresMutex(QStringLiteral("ColaFiscal"));
  ASSERT_NE(tener(n.global), nullptr);
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(QStringLiteral("ColaFiscal"), false));
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(QStringLiteral("ColaFiscal"), true));
  EXPECT_FALSE(MuteX::CrearMutexAplicacion(QStringLiteral("ColaFiscal"), true, true));
  // Nothing of the refused attempt stays behind.
  EXPECT_FALSE(BloqueoSistema::dueno(n.local).has_value());
  // Without the test the call goes on; the other process keeps its mark.
  EXPECT_TRUE(MuteX::CrearMutexAplicacion(QStringLiteral("ColaFiscal"), true, false));
  EXPECT_NE(BloqueoSistema::dueno(n.global)->pid, QCoreApplication::applicationPid());
}

TEST_F(Marcas, ALocalMarkCountsOnlyWhenTheGlobalPairIsAskedFor) {
  const QString sufijo = QStringLiteral("VelmoraMantenimientoDB");
  ASSERT_NE(tener(MuteX::NombresMutex(sufijo).local), nullptr);
  EXPECT_FALSE(MuteX::ExisteMutexAplicacion(sufijo, false));
  EXPECT_TRUE(MuteX::ExisteMutexAplicacion(sufijo, true));
  EXPECT_FALSE(MuteX::CrearMutexAplicacion(sufijo, true, true));
}

TEST_F(Marcas, TheMarkOfADeadProcessDoesNotCount) {
  const QString sufijo = QStringLiteral("VelmoraMantenimientoDB");
  const ParNombresMutex n = MuteX::NombresMutex(sufijo);
  QProcess* p = tener(n.global);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(MuteX::ExisteMutexAplicacion(sufijo, true));
  p->kill();  // no chance to clean up: the lock file stays
  ASSERT_TRUE(p->waitForFinished());
  ASSERT_TRUE(QFileInfo::exists(BloqueoSistema::rutaDe(n.global)));
  EXPECT_FALSE(MuteX::ExisteMutexAplicacion(sufijo, true));
  EXPECT_TRUE(MuteX::CrearMutexAplicacion(sufijo, true, true));
  EXPECT_EQ(BloqueoSistema::dueno(n.global)->pid, QCoreApplication::applicationPid());
}

TEST_F(Marcas, AFolderOthersCanWriteIsRefused) {
  const QString carpeta = EntornoVelmora::carpetaEjecucion();
  struct {
    mode_t modo;
    bool aceptada;
  } casos[] = {{0700, true}, {0755, true}, {0777, false}, {0770, false}, {0722, false}, {01777, false}};
  for (const auto& c : casos) {
    MuteX::SoltarMarcas();
    QDir(carpeta).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(carpeta));
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), c.modo), 0);
    const bool creada = MuteX::CrearMutexAplicacion(QStringLiteral("ColaFiscal"), true, true);
    EXPECT_EQ(creada, c.aceptada) << std::oct << c.modo;
    if (c.aceptada) {
      EXPECT_TRUE(MuteX::ultimoError().isEmpty());
      continue;
    }
    EXPECT_TRUE(MuteX::ultimoError().contains(carpeta)) << qPrintable(MuteX::ultimoError());
    EXPECT_TRUE(MuteX::ultimoError().contains(QStringLiteral("otros usuarios"))) << qPrintable(MuteX::ultimoError());
    EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files).isEmpty()) << "a mark was left in an unsafe folder";
    EXPECT_FALSE(MuteX::ExisteMutexAplicacion(QStringLiteral("ColaFiscal"), true));
  }
}

TEST_F(Marcas, ALinkInPlaceOfTheFolderIsRefused) {
  const QString carpeta = EntornoVelmora::carpetaEjecucion();
  const QString destino = entorno.ruta(QStringLiteral("otra"));
  ASSERT_TRUE(QDir().mkpath(destino));
  QDir(carpeta).removeRecursively();
  QDir().mkpath(QFileInfo(carpeta).path());
  ASSERT_TRUE(QFile::link(destino, carpeta));
  EXPECT_FALSE(MuteX::CrearMutexAplicacion(QString(), true, false));
  EXPECT_TRUE(MuteX::ultimoError().contains(carpeta));
  EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());
}
}  // namespace
