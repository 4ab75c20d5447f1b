// The built VelmoraUpdater, run as a station runs it (its pkexec and helper
// are stand-ins compiled into this build): its exit status and its log.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

#include "CodigosSalidaActualizador.h"
#include "EntornoTemporal.h"
#include "MarcaDeOtroUsuario.h"
#include "ProgramaActualizador.h"
#include "actualizacion/VerificadorFirma.h"
#include "arranque/CarpetaMarcas.h"
#include "arranque/MuteX.h"
#include "sistema/BloqueoSistema.h"
#include "texto/Win1252.h"

namespace cs = CodigosSalidaActualizador;

namespace {
// Each test gets the environment of PruebaConEntorno plus two shell scripts in a folder fixed when
// the suite is built. Scripts and tests talk through files in the home folder: a test writes the
// wanted exit status to codigo, and the helper script leaves the package bytes it was given in
// recibido.
class ProgramaActualizadorConstruido : public PruebaConEntorno {
 protected:
  void SetUp() override {
    sustitutos = QStringLiteral(VELMORA_CARPETA_SUSTITUTOS);
    ASSERT_TRUE(QDir().mkpath(sustitutos));
    escribir(sustitutos + QStringLiteral("/pkexec"), "#!/bin/sh\nexec \"$@\"\n", true);
    // The package is the third argument. With no codigo file the inner cat fails and echo supplies
    // 0, so the helper reports success by default.
    escribir(sustitutos + QStringLiteral("/velmora-instalar-paquete"),
             "#!/bin/sh\nd=$(dirname \"$0\")\ncat \"$3\" > \"$VELMORA_HOME/recibido\"\n"
             "exit $(cat \"$VELMORA_HOME/codigo\" 2>/dev/null || echo 0)\n",
             true);
  }
  void TearDown() override {
    // Set through a static call, so the folder would outlive this fixture and reach later tests of
    // the same process.
    BloqueoSistema::EstablecerCarpetaGlobal(QString());
    if (otro) {
      otro->kill();
      otro->waitForFinished();
    }
  }

  static void escribir(const QString& ruta, const QByteArray& texto, bool ejecutable = false) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
    f.close();
    if (ejecutable) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  static QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Gives the exit status, or -1 when the updater does not start, crashes or runs past two
  // minutes; no normal status is negative.
  int ejecutar(const QStringList& argumentos) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VELMORA_ACTUALIZADOR_PRUEBAS), argumentos);
    if (!p.waitForFinished(120000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  // Reduces the log to its messages: what follows the first " -- " of a line, with lines lacking
  // it dropped. NULs and carriage returns go first, since a NUL between those characters would
  // hide the separator.
  QStringList lineas() const {
    QStringList r;
    const QString texto = Win1252::aTexto(leer(entorno.ruta(QStringLiteral("documents/Velmora_UpdaterLog.txt"))));
    for (QString l : texto.split(QLatin1Char('\n'))) {
      l.remove(QChar(0));
      l.remove(QLatin1Char('\r'));
      const qsizetype i = l.indexOf(QStringLiteral(" -- "));
      if (i >= 0) r << l.mid(i + 4);
    }
    return r;
  }

  QString sustitutos;
  std::unique_ptr<QProcess> otro;
};

TEST_F(ProgramaActualizadorConstruido, AHandedOverPackageEndsWithTheHelpersOutcome) {
  QByteArray publica, secreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica, secreta));
  const QByteArray paquete("paquete entregado por el programa");
  const QString ruta = entorno.ruta(QStringLiteral("Velmora_Act.exe"));
  struct Caso {
    int ayudante;
    int salida;
  } casos[] = {{0, cs::kInstalado}, {3, cs::kInstalacionRechazada}, {5, cs::kInstalacionRechazada},
               {6, cs::kInstalacionFallida}, {9, cs::kInstalacionFallida}};
  // 3 and 5 share one exit status, as do 6 and 9, so the log line is checked as well: it keeps the
  // helper's own number. Package and signature are written anew each round because the updater
  // deletes the package, even after a refusal.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ayudante);
    escribir(ruta, paquete);
    ASSERT_TRUE(VerificadorFirma::EscribirArchivoFirma(ruta + QStringLiteral(".sig"),
                                                       VerificadorFirma::Firmar(paquete, secreta)));
    escribir(entorno.ruta(QStringLiteral("codigo")), QByteArray::number(c.ayudante));
    EXPECT_EQ(ejecutar({QStringLiteral("--instalar"), ruta, QStringLiteral("--firma"), ruta + QStringLiteral(".sig")}),
              c.salida);
    EXPECT_EQ(leer(entorno.ruta(QStringLiteral("recibido"))), paquete);
    EXPECT_EQ(lineas().last(), QStringLiteral("Instalación terminada con código ") + QString::number(c.ayudante));
    EXPECT_FALSE(QFile::exists(ruta));
  }
}

TEST_F(ProgramaActualizadorConstruido, AnotherUsersRunningProgramStopsIt) {
  // Where this machine keeps the marks every account sees, as the program
  // finds it.
  BloqueoSistema::EstablecerCarpetaGlobal(CarpetaMarcas::carpetaGlobal());
  QDir().mkpath(BloqueoSistema::carpetaGlobal());
  const QString marca = BloqueoSistema::rutaDe(MuteX::NombresMutex(QString()).global);
  // Passing the fixture's otro lets TearDown end the process kept there, even if an assertion
  // below leaves the test early.
  const auto p = marca_ajena::procesoDeOtroUsuario(otro);
  ASSERT_GT(p.first, 0);
  ASSERT_TRUE(marca_ajena::plantar(marca, p.first, p.second));
  EXPECT_EQ(ejecutar({QStringLiteral("/cualquier"), QStringLiteral("argumento")}), cs::kProgramaEnEjecucion);
  // The whole list is compared, so a line written after the abort message would fail the test too.
  EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Iniciando VelmoraUpdater"), QStringLiteral("Log Preparado"),
                                   QStringLiteral("Se detectó que alguno de los programas está ejecutandose. Se "
                                                  "abortará la operación.")}));
  QFile::remove(marca);
}
}  // namespace
