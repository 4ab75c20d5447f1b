// Running and opening files, the administrator test and ending the session.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "sistema/EjecucionAdministrador.h"
#include "sistema/EjecucionArchivos.h"
#include "sistema/EjecutorQProcess.h"
#include "texto/TablaCadenas.h"

namespace {
using Tipo = EjecutorGrabado::Tipo;

// Drives EjecucionArchivos through its launches, its administrator test and its end-of-session
// request, mostly without starting anything. The tests with EjecutorGrabado hand it prepared
// results and then compare the recorded call, while those with EjecutorQProcess run small shell
// scripts and look at the files these leave behind. MensajesGuionados catches the warnings, so a
// test can tell a silent failure from an announced one. The identity is passed in rather than
// taken from the session, so the results do not depend on who runs the tests.
const IdentidadProceso kUsuario(1000, {QStringLiteral("usuarios")});
const IdentidadProceso kRoot(0, {QStringLiteral("root")});

// The parent folder is made first, since opening a QFile for writing does not create it. The
// executable bit matters to the tests: with it a file is started as a program, without it the file
// goes to xdg-open. EXPECT is used because ASSERT cannot return from a function that has a value
// to give back. The result is absolute, so that it can be compared with recorded arguments.
QString crear(const QString& ruta, const QByteArray& contenido, bool ejecutable) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
  f.write(contenido);
  f.close();
  if (ejecutable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  return QFileInfo(ruta).absoluteFilePath();
}

// Looks every 10 ms until the file appears or the time is up. The last look decides the result, so
// a file that appears during the final sleep still counts.
bool esperarArchivo(const QString& ruta, int ms) {
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(ruta) && t.elapsed() < ms) QThread::msleep(10);
  return QFileInfo::exists(ruta);
}

// One closing newline is cut before the split, which would otherwise add an empty last entry. A
// file that cannot be opened gives an empty list, whereas an empty file gives one empty string.
QStringList lineas(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString t = QString::fromUtf8(f.readAll());
  if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
  return t.split(QLatin1Char('\n'));
}

class EjecutarArchivoTest : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // Blanks, quotes, a semicolon and a command substitution sit in the file name itself, so the
    // program's path is put to the same test as its arguments.
    programa = crear(entorno.ruta(QStringLiteral("bin/mi programa; $(rm -rf ~) 'x' \"y\".sh")), "#!/bin/sh\n", true);
    documento = crear(entorno.ruta(QStringLiteral("docs/informe (1); $(id) `x`.pdf")), "%PDF", false);
  }
  // Each call builds a new object over the fixture's one recorder, so the recorded calls add up
  // across calls within a test.
  EjecucionArchivos ejecucion(const IdentidadProceso& id = kUsuario) {
    return EjecucionArchivos(QStringLiteral("MiProducto"), ejecutor, id);
  }

  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  QString programa;
  QString documento;
};
}  // namespace

// Each argument, blanks, quotes, ";" and "$(...)" included, reaches the
// program as one argument, never read by a shell.
TEST_F(EjecutarArchivoTest, ProgramsDocumentsAndAddressesGetExactArgumentLists) {
  // Blanks separate arguments and double quotes group them and vanish: "primer arg" stays whole
  // and "a""b" joins into ab. Single quotes are ordinary characters, so 'x' keeps them, and $(id)
  // stays as text.
  const QString argumentos = QStringLiteral(R"("primer arg" $(id) ; 'x' --opcion "a""b")");
  const QStringList separados{QStringLiteral("primer arg"), QStringLiteral("$(id)"), QStringLiteral(";"),
                              QStringLiteral("'x'"), QStringLiteral("--opcion"), QStringLiteral("ab")};
  const QString url = QStringLiteral("https://ejemplo.com/?q=a;b&c=$(id)");
  struct Caso {
    const char* que;
    QString ruta;
    bool esperar, runas;
    IdentidadProceso identidad;
    Tipo tipo;
    QString llamado;
    QStringList recibidos;
    int espera;
  };
  // A program is started with Iniciar, or run with Ejecutar and no time limit (-1) when the caller
  // waits. Documents, folders and addresses go to xdg-open through Ejecutar even without waiting,
  // then limited by kEsperaAbrir, and the caller's arguments are dropped: only the path or address
  // is passed. Elevation goes through pkexec, except for root, who starts the program directly.
  const Caso casos[] = {
      {"program", programa, false, false, kUsuario, Tipo::Iniciar, programa, separados, 0},
      {"program, waiting", programa, true, false, kUsuario, Tipo::Ejecutar, programa, separados, -1},
      {"document", documento, false, false, kUsuario, Tipo::Ejecutar, QStringLiteral("/usr/bin/xdg-open"),
       {documento}, EjecucionArchivos::kEsperaAbrir},
      {"document, waiting", documento, true, false, kUsuario, Tipo::Ejecutar, QStringLiteral("/usr/bin/xdg-open"),
       {documento}, -1},
      {"address", url, false, false, kUsuario, Tipo::Ejecutar, QStringLiteral("/usr/bin/xdg-open"), {url},
       EjecucionArchivos::kEsperaAbrir},
      {"folder", entorno.ruta(QStringLiteral("docs")), false, false, kUsuario, Tipo::Ejecutar,
       QStringLiteral("/usr/bin/xdg-open"), {entorno.ruta(QStringLiteral("docs"))}, EjecucionArchivos::kEsperaAbrir},
      {"program on PATH", QStringLiteral("busctl"), false, false, kUsuario, Tipo::Iniciar,
       QStringLiteral("/usr/bin/busctl"), separados, 0},
      {"elevated", programa, false, true, kUsuario, Tipo::HastaSenal, QStringLiteral("/usr/bin/pkexec"),
       EjecucionAdministrador::argumentosPkexec(programa, separados), 0},
      {"elevated as root", programa, false, true, kRoot, Tipo::Iniciar, programa, separados, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The recorder is shared by the whole table, so each case is measured by the growth of the
    // list. Without the exact count below, a case that launched nothing would be judged by the
    // previous case's call.
    const size_t antes = ejecutor.llamadas().size();
    EXPECT_TRUE(ejecucion(c.identidad).EjecutarArchivo(c.ruta, argumentos, 0, c.esperar, c.runas));
    ASSERT_EQ(ejecutor.llamadas().size(), antes + 1);
    const auto& l = ejecutor.ultima();
    EXPECT_EQ(l.tipo, c.tipo);
    EXPECT_EQ(l.programa, c.llamado);
    EXPECT_EQ(l.argumentos, c.recibidos);
    // The time limit is compared only for Ejecutar; the 0 in the other rows is not checked.
    if (c.tipo == Tipo::Ejecutar) {
      EXPECT_EQ(l.esperaMs, c.espera);
    }
    if (c.tipo == Tipo::HastaSenal) {
      EXPECT_EQ(l.esperarFin, c.esperar);
    }
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// An absolute path begins with a slash, so xdg-open cannot take a file called "-rf --help.txt" for
// options.
TEST_F(EjecutarArchivoTest, RelativeNameBeginningWithDashIsPassedAsAbsolutePath) {
  const QString archivo = crear(entorno.ruta(QStringLiteral("docs/-rf --help.txt")), "x", false);
  const QString anterior = QDir::currentPath();
  // The current folder belongs to the whole process. It is put back before the checks, because a
  // failing ASSERT leaves the test at once and would carry the changed folder into later tests.
  QDir::setCurrent(entorno.ruta(QStringLiteral("docs")));
  const bool ok = ejecucion().EjecutarArchivo(QStringLiteral("-rf --help.txt"));
  QDir::setCurrent(anterior);
  EXPECT_TRUE(ok);
  ASSERT_EQ(ejecutor.llamadas().size(), 1u);
  EXPECT_EQ(ejecutor.ultima().argumentos, QStringList{archivo});
}

// Two things are checked per row: whether the executor was reached at all and whether the person
// was told. A path that cannot be resolved, or a document with elevation asked for, fails with no
// call made; the other rows fail on the result the executor returns.
TEST_F(EjecutarArchivoTest, FailuresReturnFalseAndShowTheMessageExceptAPersonsCancel) {
  struct Caso {
    const char* que;
    QString ruta;
    bool runas;
    std::vector<ResultadoComando> respuestas;
    bool avisa;
    size_t llamadas;
  };
  // pkexec ends with 126 when the person dismisses the password request and with 127 when
  // authorization is not obtained. Only the first stays silent, since the person already knows
  // that they cancelled. The 3 in the document row stands for xdg-open ending with an error, which
  // is announced.
  const Caso casos[] = {
      {"missing file", entorno.ruta(QStringLiteral("no/existe.exe")), false, {}, true, 0},
      {"empty path", QString(), false, {}, true, 0},
      {"unknown program", QStringLiteral("programa-que-no-hay"), false, {}, true, 0},
      {"cannot start", programa, false, {ResultadoComando::noIniciado(QStringLiteral("Permission denied"))}, true, 1},
      {"no program for the document", documento, false, {ResultadoComando::terminado(3)}, true, 1},
      {"a document cannot be elevated", documento, true, {}, true, 0},
      {"password request dismissed", programa, true, {ResultadoComando::terminado(126)}, false, 1},
      {"elevation refused", programa, true, {ResultadoComando::terminado(127)}, true, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A recorder per row keeps a prepared result that was not consumed from answering the next
    // row, and lets the call count start at zero.
    EjecutorGrabado propio;
    for (const auto& r : c.respuestas) propio.responder(r);
    // The message recorder belongs to the fixture and outlives the row, so it is emptied before
    // each launch.
    mensajes.limpiar();
    EXPECT_FALSE(EjecucionArchivos(QStringLiteral("MiProducto"), propio, kUsuario)
                     .EjecutarArchivo(c.ruta, QString(), 0, false, c.runas));
    EXPECT_EQ(propio.llamadas().size(), c.llamadas);
    // ASSERT guards the reads below, which need a recorded message. The text ends with the path
    // just as the caller gave it, so for the empty path it is the bare sentence.
    ASSERT_EQ(mensajes.preguntas().size(), c.avisa ? 1u : 0u);
    if (c.avisa) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Ocurrio un error al intentar ejecutar ") + c.ruta);
      EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("MiProducto"));
    }
  }
}

// The real executor: waiting, not waiting and the arguments as the program
// receives them.
class EjecutarArchivoRealTest : public PruebaConEntorno {
 protected:
  EjecutorQProcess real;
  MensajesGuionados mensajes;
};

// The script creates the marker as its last act, after 0.3 seconds. Finding it straight after the
// call, with no polling, shows that the call outlasted the script.
TEST_F(EjecutarArchivoRealTest, WaitingReturnsOnlyAfterTheProgramHasEnded) {
  const QString marca = entorno.ruta(QStringLiteral("terminado"));
  const QString guion = crear(entorno.ruta(QStringLiteral("lento.sh")),
                              "#!/bin/sh\nsleep 0.3\n: > \"$1\"\n", true);
  EXPECT_TRUE(EjecucionArchivos(QStringLiteral("V"), real, kUsuario)
                  .ejecutarArchivo(guion, {marca}, true, false));
  EXPECT_TRUE(QFileInfo::exists(marca));
}

TEST_F(EjecutarArchivoRealTest, NotWaitingReturnsAtOnce) {
  const QString marca = entorno.ruta(QStringLiteral("terminado"));
  // One second leaves a wide gap between the return of the call and the marker. A call that waited
  // would find the marker already there.
  const QString guion = crear(entorno.ruta(QStringLiteral("lento.sh")),
                              "#!/bin/sh\nsleep 1\n: > \"$1\"\n", true);
  EXPECT_TRUE(EjecucionArchivos(QStringLiteral("V"), real, kUsuario)
                  .ejecutarArchivo(guion, {marca}, false, false));
  EXPECT_FALSE(QFileInfo::exists(marca));
  // The marker must still appear later, which shows that the script survives the end of the
  // temporary EjecucionArchivos. The generous limit is for slow machines; polling stops as soon as
  // the file exists.
  EXPECT_TRUE(esperarArchivo(marca, 5000));
}

TEST_F(EjecutarArchivoRealTest, TrickyArgumentsArriveVerbatim) {
  const QString salida = entorno.ruta(QStringLiteral("argumentos.txt"));
  // The script takes its first argument as the output file, shifts it away and prints each
  // remaining argument on a line of its own, so the lines of the file are the arguments as
  // received.
  const QString guion = crear(entorno.ruta(QStringLiteral("eco $(id); x.sh")),
                              "#!/bin/sh\nout=\"$1\"; shift\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out\"\n",
                              true);
  // The output path is quoted so that a blank in it could not split it. $(touch /tmp/x) has an
  // unquoted blank and therefore arrives as two arguments, "$(touch" and "/tmp/x)"; the lone
  // asterisk must arrive unexpanded.
  const QString argumentos = QStringLiteral("\"") + salida + QStringLiteral(R"(" "a b" $(touch /tmp/x) ; `id` '|' *)");
  EXPECT_TRUE(EjecucionArchivos(QStringLiteral("V"), real, kUsuario).EjecutarArchivo(guion, argumentos, 0, true));
  EXPECT_EQ(lineas(salida), (QStringList{QStringLiteral("a b"), QStringLiteral("$(touch"), QStringLiteral("/tmp/x)"),
                                         QStringLiteral(";"), QStringLiteral("`id`"), QStringLiteral("'|'"),
                                         QStringLiteral("*")}));
}

TEST(EsAdministrador, RootOrAMemberOfAnAdministratorsGroup) {
  struct Caso { unsigned euid; QStringList grupos; bool es; };
  // User id 0 is enough without any group. Otherwise a group name has to match whole and in the
  // same case: "adm" and "lpadmin" would slip through a partial comparison and "Sudo" through one
  // that ignores case.
  const Caso casos[] = {
      {0, {}, true},
      {1000, {QStringLiteral("usuarios"), QStringLiteral("sudo")}, true},
      {1000, {QStringLiteral("wheel")}, true},
      {1000, {QStringLiteral("admin")}, true},
      {1000, {QStringLiteral("adm"), QStringLiteral("lpadmin")}, false},
      {1000, {QStringLiteral("Sudo")}, false},
      {1000, {}, false},
  };
  for (const Caso& c : casos) {
    MensajesGuionados mensajes;
    EjecutorGrabado ejecutor;
    EjecucionArchivos e(QStringLiteral("MiProducto"), ejecutor, IdentidadProceso(c.euid, c.grupos));
    // Passing false turns the warning off, so even the rows that are refused leave the message
    // list empty.
    EXPECT_EQ(e.EsAdministrador(false), c.es) << c.euid << " " << c.grupos.join(',').toStdString();
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST(EsAdministrador, WarnsWithTheGivenOrTheStandardText) {
  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  EjecucionArchivos e(QStringLiteral("MiProducto"), ejecutor, kUsuario);
  // Called without arguments, the test warns with text 45212 of the string table; a text given by
  // the caller replaces it.
  EXPECT_FALSE(e.EsAdministrador());
  EXPECT_FALSE(e.EsAdministrador(true, QStringLiteral("Solo administradores")));
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].texto, TablaCadenas::zelVuzazir().texto(45212));
  EXPECT_EQ(mensajes.preguntas()[1].texto, QStringLiteral("Solo administradores"));
  for (const auto& p : mensajes.preguntas()) {
    EXPECT_EQ(p.estilo, vb::Exclamation);
    EXPECT_EQ(p.titulo, QStringLiteral("MiProducto"));
  }
  // A successful test shows nothing even with warnings on, so the count stays at the two earlier
  // messages.
  EXPECT_TRUE(EjecucionArchivos(QStringLiteral("MiProducto"), ejecutor, kRoot).EsAdministrador());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
}

TEST(ApagarWindows, FlagsFromTypeAndForce) {
  struct Caso { int tipo; bool forzar, colgado; int flags; };
  // The type gives the base value: 1 and 2 stay, 3 becomes 8, and types outside the range give 0.
  // Forcing adds 4 and the hung option adds 0x10, so type 1 with both is 1 + 4 + 0x10 = 0x15, and
  // type -1 with force is 0 + 4 = 4.
  const Caso casos[] = {{0, false, false, 0}, {1, false, false, 1}, {2, false, false, 2}, {3, false, false, 8},
                        {3, true, false, 12}, {2, false, true, 0x12}, {1, true, true, 0x15}, {7, false, false, 0},
                        {-1, true, false, 4}};
  for (const Caso& c : casos)
    EXPECT_EQ(EjecucionArchivos::flagsApagado(c.tipo, c.forzar, c.colgado), c.flags) << c.tipo;
}

TEST(ApagarWindows, AsksLogindThroughBusctlAndReportsARefusal) {
  const QStringList manager{QStringLiteral("--system"), QStringLiteral("call"), QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager")};
  const QStringList sesion{QStringLiteral("--system"), QStringLiteral("call"), QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1/session/auto"),
                           QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Terminate")};
  // The "b" is the D-Bus signature of a single boolean, and the "true" after it is logind's
  // interactive parameter, which lets polkit ask for authorization.
  const QStringList apagar = manager + QStringList{QStringLiteral("PowerOff"), QStringLiteral("b"), QStringLiteral("true")};
  const QStringList reiniciar = manager + QStringList{QStringLiteral("Reboot"), QStringLiteral("b"), QStringLiteral("true")};
  struct Caso { int tipo; bool forzar; QStringList argumentos; };
  // Types 0 and 9 both end only the session, so an unknown type never powers off the machine.
  // Types 1 and 3 send the same PowerOff, and forcing does not change the arguments.
  const Caso casos[] = {{0, false, sesion}, {9, false, sesion}, {1, false, apagar}, {3, true, apagar},
                        {2, true, reiniciar}};
  for (const Caso& c : casos) {
    EjecutorGrabado ejecutor;
    EXPECT_TRUE(EjecucionArchivos(QStringLiteral("V"), ejecutor, kUsuario).ApagarWindows(c.tipo, c.forzar));
    ASSERT_EQ(ejecutor.llamadas().size(), 1u);
    EXPECT_EQ(ejecutor.ultima().programa, QStringLiteral("/usr/bin/busctl"));
    EXPECT_EQ(ejecutor.ultima().argumentos, c.argumentos) << c.tipo;
  }

  // busctl did run here but ended with 1, and that exit code alone turns the result into false.
  EjecutorGrabado rechaza;
  rechaza.responder(ResultadoComando::terminado(1));
  EXPECT_FALSE(EjecucionArchivos(QStringLiteral("V"), rechaza, kUsuario).ApagarWindows(1));

  // With busctl absent the request fails before the executor is called, so no launch is recorded.
  EjecutorGrabado sinBusctl;
  sinBusctl.instalados.remove(QStringLiteral("busctl"));
  EXPECT_FALSE(EjecucionArchivos(QStringLiteral("V"), sinBusctl, kUsuario).ApagarWindows(2));
  EXPECT_TRUE(sinBusctl.llamadas().empty());
}
