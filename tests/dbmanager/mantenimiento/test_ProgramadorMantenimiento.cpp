// The scheduled maintenance switched on and off through pkexec and the
// root helper: the test build of the helper writes its units into the
// build tree and a stand-in answers for systemctl; a recording stand-in
// takes pkexec's place.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

#include <memory>

#include "EntornoTemporal.h"
#include "ProgramadorMantenimiento.h"

namespace {

using A = ProgramadorMantenimiento::Accion;

QString leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void escribirGuion(const QString& ruta, const QByteArray& texto) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto);
  f.close();
  ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

class Programacion : public ::testing::Test {
 protected:
  void SetUp() override {
    ayudante_ = QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-mantenimiento-programado-pruebas");
    ASSERT_TRUE(QFileInfo(ayudante_).isExecutable()) << ayudante_.toStdString();
    // Where the test build of the helper writes and which systemctl it calls.
    const QString base = QCoreApplication::applicationDirPath() + QStringLiteral("/../pruebas-programado");
    // That folder is one for the whole build: tests run in parallel take it
    // in turns.
    QDir().mkpath(base);
    turno_ = std::make_unique<QLockFile>(base + QStringLiteral("/turno.lock"));
    turno_->setStaleLockTime(0);
    ASSERT_TRUE(turno_->tryLock(120000));
    unidades_ = base + QStringLiteral("/unidades");
    QDir(unidades_).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(unidades_));
    llamadas_ = base + QStringLiteral("/systemctl.txt");
    salidaSystemctl_ = base + QStringLiteral("/systemctl.salida");
    QFile::remove(llamadas_);
    QFile::remove(salidaSystemctl_);
    escribirGuion(base + QStringLiteral("/systemctl"),
                  "#!/bin/sh\necho \"$*\" >> '" + llamadas_.toUtf8() + "'\n"
                  "[ -f '" + salidaSystemctl_.toUtf8() + "' ] && exit $(cat '" + salidaSystemctl_.toUtf8() + "')\nexit 0\n");
    // pkexec as it is seen from the helper: the asking user's uid in
    // PKEXEC_UID (an ordinary account, whoever runs the tests).
    const passwd* pw = getpwnam("nobody");
    ASSERT_NE(pw, nullptr);
    pkexec_ = dir_.filePath(QStringLiteral("pkexec"));
    registroPkexec_ = dir_.filePath(QStringLiteral("pkexec.txt"));
    escribirGuion(pkexec_, "#!/bin/sh\necho \"$*\" >> '" + registroPkexec_.toUtf8() + "'\nPKEXEC_UID=" +
                               QByteArray::number(pw->pw_uid) + " exec \"$@\"\n");
  }

  ProgramadorMantenimiento programador() const {
    ProgramadorMantenimiento p;
    p.RutaPkexec = pkexec_;
    p.RutaAyudante = ayudante_;
    p.ComprobarAyudante = false;
    p.EsperaMs = 30000;
    return p;
  }
  QString servicio() const { return leer(unidades_ + QStringLiteral("/velmora-mantenimiento.service")); }
  QString temporizador() const { return leer(unidades_ + QStringLiteral("/velmora-mantenimiento.timer")); }

  std::unique_ptr<QLockFile> turno_;
  QTemporaryDir dir_;
  QString ayudante_, unidades_, llamadas_, salidaSystemctl_, pkexec_, registroPkexec_;
};

TEST_F(Programacion, ActivarYQuitarInstalanYBorranElTemporizador) {
  QString mensaje;
  ASSERT_TRUE(programador().Ejecutar(A::Activar, mensaje)) << mensaje.toStdString();
  EXPECT_TRUE(mensaje.startsWith(QStringLiteral("El comando se ejecutó con éxito.")));
  // The helper got one fixed word, nothing of the caller's.
  EXPECT_EQ(leer(registroPkexec_), ayudante_ + QStringLiteral(" activar\n"));
  EXPECT_TRUE(servicio().contains(QStringLiteral("\nExecStart=/opt/velmora/bin/Velmora /mantenimientodb2\n")));
  EXPECT_TRUE(servicio().contains(QStringLiteral("\nUser=nobody\n"))) << servicio().toStdString();
  EXPECT_TRUE(temporizador().contains(QStringLiteral("\nOnCalendar=*:0/15\n")));
  EXPECT_EQ(leer(llamadas_), QStringLiteral("daemon-reload\nenable --now velmora-mantenimiento.timer\n"));

  QFile::remove(llamadas_);
  ASSERT_TRUE(programador().Ejecutar(A::Quitar, mensaje)) << mensaje.toStdString();
  EXPECT_TRUE(servicio().isEmpty());
  EXPECT_TRUE(temporizador().isEmpty());
  EXPECT_EQ(leer(llamadas_), QStringLiteral("disable --now velmora-mantenimiento.timer\ndaemon-reload\n"));
  // Removing what is not there is no error and asks systemctl nothing.
  QFile::remove(llamadas_);
  EXPECT_TRUE(programador().Ejecutar(A::Quitar, mensaje));
  EXPECT_FALSE(QFileInfo::exists(llamadas_));
}

TEST_F(Programacion, UnaSalidaDistintaDeCeroEsUnFalloDicho) {
  {
    QFile f(salidaSystemctl_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3");
  }
  QString mensaje;
  EXPECT_FALSE(programador().Ejecutar(A::Activar, mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("systemctl"))) << mensaje.toStdString();

  // A refused password request (pkexec's 126) and a helper that is missing.
  ProgramadorMantenimiento rechazado = programador();
  escribirGuion(pkexec_, "#!/bin/sh\nexit 126\n");
  EXPECT_FALSE(rechazado.Ejecutar(A::Activar, mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("no se autorizó"))) << mensaje.toStdString();
  ProgramadorMantenimiento sinAyudante = programador();
  sinAyudante.RutaAyudante = dir_.filePath(QStringLiteral("no-existe"));
  EXPECT_FALSE(sinAyudante.Ejecutar(A::Activar, mensaje));
  // A helper anybody may change is never run as root.
  const QString abierto = dir_.filePath(QStringLiteral("ayudante-abierto"));
  escribirGuion(abierto, "#!/bin/sh\nexit 0\n");
  QFile(abierto).setPermissions(QFile(abierto).permissions() | QFileDevice::WriteOther | QFileDevice::ExeOther);
  ProgramadorMantenimiento inseguro = programador();
  inseguro.RutaAyudante = abierto;
  inseguro.ComprobarAyudante = true;
  QFile::remove(registroPkexec_);
  escribirGuion(pkexec_, "#!/bin/sh\necho \"$*\" >> '" + registroPkexec_.toUtf8() + "'\nexit 0\n");
  EXPECT_FALSE(inseguro.Ejecutar(A::Activar, mensaje));
  EXPECT_FALSE(QFileInfo::exists(registroPkexec_));
}

TEST_F(Programacion, ElAyudanteNoAceptaOtraCosa) {
  struct Caso {
    QStringList argumentos;
    QByteArray uid;
    int salida;
  } casos[] = {
      {{}, "1000", 64},
      {{QStringLiteral("activar"), QStringLiteral("/tmp/x")}, "1000", 64},
      {{QStringLiteral("/bin/sh")}, "1000", 64},
      // Root, or nobody known, never becomes the unit's user.
      {{QStringLiteral("activar")}, "0", 65},
      {{QStringLiteral("activar")}, "", 65},
      {{QStringLiteral("activar")}, "12x", 65},
  };
  for (const Caso& c : casos) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("PKEXEC_UID"), QString::fromLatin1(c.uid));
    p.setProcessEnvironment(e);
    p.start(ayudante_, c.argumentos);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), c.salida) << c.argumentos.join(u' ').toStdString() << " uid " << c.uid.constData();
  }
  EXPECT_TRUE(servicio().isEmpty());
}

}  // namespace
