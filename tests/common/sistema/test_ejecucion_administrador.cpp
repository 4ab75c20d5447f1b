// Starting programs as administrator through pkexec, and the credentials
// that are no longer kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "sistema/EjecucionAdministrador.h"
#include "sistema/EjecutorQProcess.h"

namespace {
using Tipo = EjecutorGrabado::Tipo;
using Elevacion = EjecucionAdministrador::Elevacion;

// An ordinary user, the default identity for admin(), so calls take the pkexec path. The root test
// passes user id 0 instead.
const IdentidadProceso kUsuario(1000, {QStringLiteral("sudo")});
const QString kPkexec = QStringLiteral("/usr/bin/pkexec");
const QString kAutenticacion = QStringLiteral("Se necesita una contraseña de administrador para poder continuar");

// Creates the missing parent folders and returns the absolute path, which the tests compare with
// the recorded program. It uses EXPECT because a gtest ASSERT can't be used in a function that
// returns a value.
QString crearEjecutable(const QString& ruta, const QByteArray& contenido) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  return QFileInfo(ruta).absoluteFilePath();
}

class EjecutarComoAdminTest : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // The quotes, semicolon and $(reboot) in the file name would change the command if the path
    // were ever pasted into shell text. It has to travel as one plain argument.
    instalador = crearEjecutable(entorno.ruta(QStringLiteral("descargas/instalar \"v2\"; $(reboot).sh")), "#!/bin/sh\n");
  }
  // Builds a new object on each call, but all of them use the fixture's recorder, so the recorded
  // calls add up within a test.
  EjecucionAdministrador admin(const IdentidadProceso& id = kUsuario) { return EjecucionAdministrador(ejecutor, id); }

  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  QString instalador;
};
}  // namespace

TEST_F(EjecutarComoAdminTest, ElevatesThroughPkexecWithEveryArgumentSeparate) {
  // Splitting the argument string groups the quoted part into one argument and drops its quotes,
  // while the backslash, the backticks and the semicolon stay as ordinary characters. Three
  // arguments result.
  EXPECT_TRUE(admin().EjecutarComoAdmin(0, instalador, QStringLiteral(R"(/silencioso "C:\Archivos de programa" `id`;ls)"),
                                        QStringLiteral("Administrador"), QStringLiteral("secreto")));
  ASSERT_EQ(ejecutor.llamadas().size(), 1u);
  const auto& l = ejecutor.ultima();
  // The launch waits for the start signal and not for the program to end, so a long installer
  // doesn't hold up the caller.
  EXPECT_EQ(l.tipo, Tipo::HastaSenal);
  EXPECT_EQ(l.programa, kPkexec);
  EXPECT_FALSE(l.esperarFin);
  EXPECT_EQ(l.senal, EjecucionAdministrador::kSenalIniciado);
  // Element 2 is the script text, copied from the call itself, so this comparison doesn't check
  // it; the helper script test runs it for real. After `sh -c script`, the next word becomes $0,
  // so the installer is $1 and its own arguments follow.
  const QStringList esperados{QStringLiteral("/bin/sh"), QStringLiteral("-c"), l.argumentos.value(2),
                              QStringLiteral("velmora-elevar"), instalador, QStringLiteral("/silencioso"),
                              QStringLiteral("C:\\Archivos de programa"), QStringLiteral("`id`;ls")};
  EXPECT_EQ(l.argumentos, esperados);
  // The caller's credentials go nowhere.
  EXPECT_FALSE(l.argumentos.join(QLatin1Char(' ')).contains(QStringLiteral("secreto")));
  EXPECT_FALSE(l.argumentos.contains(QStringLiteral("Administrador")));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(EjecutarComoAdminTest, RootStartsTheProgramDirectly) {
  EXPECT_TRUE(admin(IdentidadProceso(0, {})).EjecutarComoAdmin(0, instalador, QStringLiteral("-q")));
  ASSERT_EQ(ejecutor.llamadas().size(), 1u);
  // User id 0 needs neither pkexec nor the helper shell: the program is started directly with its
  // arguments.
  EXPECT_EQ(ejecutor.ultima().tipo, Tipo::Iniciar);
  EXPECT_EQ(ejecutor.ultima().programa, instalador);
  EXPECT_EQ(ejecutor.ultima().argumentos, QStringList{QStringLiteral("-q")});
}

TEST_F(EjecutarComoAdminTest, RefusalsAskToRetryAndCancelEndsWithFalse) {
  struct Caso {
    const char* que;
    std::vector<ResultadoComando> resultados;
    std::vector<int> respuestas;
    bool resultado;
    std::vector<QString> titulos;
  };
  const QString autenticacion = QStringLiteral("Autenticación");
  const QString ejecutar = QStringLiteral("Ejecutar Programa");
  // Code 126 leads straight to the retry question, while 127 first shows a message and then asks.
  // A pkexec that can't start ends after its message, since trying again is not offered.
  const Caso casos[] = {
      {"dismissed, retry, authorised", {ResultadoComando::terminado(126)}, {vb::Retry}, true, {autenticacion}},
      {"dismissed, cancel", {ResultadoComando::terminado(126)}, {vb::Cancel}, false, {autenticacion}},
      {"refused, cancel", {ResultadoComando::terminado(127)}, {vb::OK, vb::Cancel}, false, {ejecutar, autenticacion}},
      {"refused twice, then authorised",
       {ResultadoComando::terminado(127), ResultadoComando::terminado(127)},
       {vb::OK, vb::Retry, vb::OK, vb::Retry},
       true,
       {ejecutar, autenticacion, ejecutar, autenticacion}},
      {"pkexec cannot start", {ResultadoComando::noIniciado(QStringLiteral("x"))}, {vb::OK}, false, {ejecutar}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Each case gets its own script and recorder, so unused answers or calls can't leak into the
    // next. The script is never passed to the code under test, so it has to exist before the call
    // to catch its messages.
    MensajesGuionados guion;
    EjecutorGrabado propio;
    for (const auto& r : c.resultados) propio.responder(r);
    for (int r : c.respuestas) guion.responder(r);
    EXPECT_EQ(EjecucionAdministrador(propio, kUsuario).EjecutarComoAdmin(0, instalador), c.resultado);
    // The queued results cover only the failed attempts; an authorised one uses the recorder's
    // default answer and adds one call. "Refused twice, then authorised" therefore makes 2 + 1 = 3
    // calls, and a cancelled case just 1.
    const size_t intentos = c.resultados.size() + (c.resultado ? 1 : 0);
    EXPECT_EQ(propio.llamadas().size(), intentos);
    // Must stop here on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(guion.preguntas().size(), c.titulos.size());
    for (size_t i = 0; i < c.titulos.size(); ++i) {
      const auto& p = guion.preguntas()[i];
      EXPECT_EQ(p.titulo, c.titulos[i]);
      if (p.titulo == autenticacion) {
        EXPECT_EQ(p.texto, kAutenticacion);
        EXPECT_EQ(p.estilo, vb::RetryCancel | vb::Exclamation);
      }
    }
    // No message may have appeared beyond those with a scripted answer.
    EXPECT_EQ(guion.sinGuion(), 0);
  }
}

TEST_F(EjecutarComoAdminTest, MissingProgramOrPkexecIsToldOnceAndNothingStarts) {
  EXPECT_FALSE(admin().EjecutarComoAdmin(0, entorno.ruta(QStringLiteral("no/existe.sh"))));
  EXPECT_TRUE(ejecutor.llamadas().empty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Ejecutar Programa"));

  // The program exists this time, so only the absence of pkexec can cause the refusal. The message
  // count goes from 1 to 2 because the fixture's list keeps the earlier one.
  ejecutor.instalados.remove(QStringLiteral("pkexec"));
  EXPECT_FALSE(admin().EjecutarComoAdmin(0, instalador));
  EXPECT_TRUE(ejecutor.llamadas().empty());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
}

TEST_F(EjecutarComoAdminTest, ElevationOutcomesFromPkexecsExitCodes) {
  struct Caso { ResultadoComando r; Elevacion e; };
  // Once the start signal has been seen, the exit code belongs to the program: code 3 with the
  // signal still means Iniciado. Without the signal, 126 is a cancellation and both 127 and 1 are
  // NoAutorizado.
  const Caso casos[] = {{ResultadoComando::corriendo(true), Elevacion::Iniciado},
                        {ResultadoComando::terminado(3, true), Elevacion::Iniciado},
                        {ResultadoComando::terminado(126), Elevacion::Cancelado},
                        {ResultadoComando::terminado(127), Elevacion::NoAutorizado},
                        {ResultadoComando::terminado(1), Elevacion::NoAutorizado},
                        {ResultadoComando::noIniciado(QStringLiteral("x")), Elevacion::NoIniciado}};
  for (const Caso& c : casos) {
    // Queues exactly one result for the single launch that follows, which keeps each outcome
    // paired with its case.
    ejecutor.responder(c.r);
    EXPECT_EQ(admin().elevar(instalador, {}, false), c.e) << c.r.codigoSalida;
  }
}

TEST_F(EjecutarComoAdminTest, CredentialsAreNeverStored) {
  EXPECT_FALSE(admin().Registro_GuardarCredenciales(QStringLiteral("A1B2C3"), QStringLiteral("D4E5F6")));
  EXPECT_FALSE(admin().Registro_GuardarCredenciales(QString(), QString()));
  // Hidden files are included because settings are often kept in dot files. The installer written
  // by SetUp lives under "descargas" and is skipped, so any other file found was written during
  // the test.
  QDirIterator it(entorno.ruta(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList escritos;
  while (it.hasNext()) {
    const QString f = it.next();
    if (!f.contains(QStringLiteral("/descargas/"))) escritos << f;
  }
  EXPECT_TRUE(escritos.isEmpty()) << escritos.join(',').toStdString();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The helper script pkexec runs, run here by /bin/sh itself: it signals,
// becomes the program in the program's folder, passes every argument as it
// is and is not waited for.
TEST_F(EjecutarComoAdminTest, HelperScriptSignalsAndPassesArgumentsVerbatim) {
  const QString salida = entorno.ruta(QStringLiteral("salida.txt"));
  // The half-second sleep keeps the program running when the call returns, so the checks below can
  // tell an early return from a finished run. Output goes to a temporary name and is then renamed,
  // so the polling loop never opens a half-written file.
  const QString programa = crearEjecutable(
      entorno.ruta(QStringLiteral("prog dir/inst $(id).sh")),
      "#!/bin/sh\nsleep 0.5\nout=\"$1\"; shift\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
      "mv \"$out.tmp\" \"$out\"\n");
  // The first argument tells the program where to write and is shifted away before the rest are
  // printed. The others would expand, end a quoted string or look like a shell option if the
  // helper script parsed them again.
  const QStringList argumentos{salida, QStringLiteral("a b"), QStringLiteral("$(touch x)"), QStringLiteral("\";'"),
                               QStringLiteral("-c")};
  // These are the arguments pkexec would receive. Taking off the first one leaves the shell as the
  // program to run, so the real script is exercised without asking for elevation.
  QStringList conSh = EjecucionAdministrador::argumentosPkexec(programa, argumentos);
  const QString sh = conSh.takeFirst();

  EjecutorQProcess real;
  const ResultadoComando r = real.ejecutarHastaSenal(sh, conSh, EjecucionAdministrador::kSenalIniciado, false);
  EXPECT_TRUE(r.senal);
  EXPECT_EQ(r.estado, ResultadoComando::SigueCorriendo);
  // The output must not exist yet: the call came back at the signal, while the program was still
  // in its sleep.
  EXPECT_FALSE(QFileInfo::exists(salida));

  QElapsedTimer t;
  // Nothing reports the program's end, so the test polls for the output file for up to five
  // seconds. If it never appears, opening it below fails the test.
  t.start();
  while (!QFileInfo::exists(salida) && t.elapsed() < 5000) QThread::msleep(10);
  QFile f(salida);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The first line is the working folder, which must be the program's own, followed by the four
  // arguments after the output path: five lines in all. Dropping empty parts removes the one left
  // by the final newline.
  EXPECT_EQ(lineas, (QStringList{QFileInfo(programa).absolutePath()} + argumentos.mid(1)));
}
