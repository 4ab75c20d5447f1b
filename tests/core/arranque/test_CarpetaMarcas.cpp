// The machine's folder of the "Global\" marks: only its one form is used,
// the runtime folder stands in otherwise, and in it a mark left by a dead
// process does not count while a live one of another user does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "EntornoTemporal.h"
#include "MarcaDeOtroUsuario.h"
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
  std::unique_ptr<QProcess> proceso;
  const auto otro = marca_ajena::procesoDeOtroUsuario(proceso);
  ASSERT_GT(otro.first, 0);
  if (proceso) procesos.push_back(std::move(proceso));
  struct Caso {
    const char* nombre;
    qint64 pid;
    QByteArray programa;
    bool cuenta;
  } casos[] = {
      {"proceso terminado", marca_ajena::procesoTerminado(), QByteArrayLiteral("true"), false},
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
    ASSERT_TRUE(marca_ajena::plantar(ruta, c.pid, c.programa));

    EXPECT_EQ(MuteX::ExisteMutexAplicacion(QString(), true), c.cuenta);
    EXPECT_EQ(MuteX::ExisteMutexAplicacion(QString(), false), c.cuenta);
    bool listada = false;
    for (const auto& b : BloqueoSistema::vivos()) {
      if (b.pid != c.pid) continue;
      listada = true;
      // The update's request to close lands beside the mark, in the machine's folder.
      EXPECT_TRUE(BloqueoSistema::pedirCierre(b));
      QString cierre = ruta;
      cierre.replace(QStringLiteral(".lock"), QStringLiteral(".cerrar"));
      EXPECT_TRUE(QFileInfo::exists(cierre)) << qPrintable(cierre);
      QFile::remove(cierre);
    }
    EXPECT_EQ(listada, c.cuenta);
    // A second copy of the program may start only where the mark is stale.
    EXPECT_EQ(MuteX::CrearMutexAplicacion(QString(), true, true), !c.cuenta);
    if (!c.cuenta) {
      EXPECT_EQ(BloqueoSistema::dueno(n.global)->pid, QCoreApplication::applicationPid());
    }
    MuteX::SoltarMarcas();
    QFile::remove(ruta);
  }
}
}  // namespace
